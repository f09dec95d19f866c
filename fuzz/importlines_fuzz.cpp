// Fuzz target: the import lines of the file commands ("NAME;value", one per
// line) written into the real tables, then what follows an import: the
// write-back into the record, the full calculation, the table refresh, the
// advice topics, and the XML export of the load-case table both with the
// imported cells and after the refresh. The decimal separator is ",", as
// under a German locale. Besides the sanitizers' findings, the exported
// packet must parse and hold only characters XML 1.0 allows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plant/advice.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/xmlexport.h"
#include "platform/numtext.h"
#include "shell/importfile.h"

namespace {

using namespace sedrano;

void CheckExport(TMemTable& table) {
    fuzz::CheckExportedXml(DataPacketXml(table), "importlines");
}

// The lines of the input as a text file holds them ("\n" or "\r\n").
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FormatSettingsScope german(FormatSettings{',', '.'});
    // A data module of its own for each input, so that every finding
    // replays alone.
    auto dm = std::make_unique<TDataModul>();
    dm->Rec = BuiltInDefaults();
    dm->RecordToTables();

    const std::vector<std::string> lines =
        Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    ImportLines(lines, dm->TableList);
    CheckExport(dm->dl);  // the imported cells as they are

    try {
        dm->TablesToRecord();
    } catch (const std::exception&) {
        // a cell the record cannot take: the caller reports it
    }
    CalcAll(dm->Rec);
    dm->RecordToTables();
    std::vector<std::string> advice;
    for (std::uint8_t k = 0; k < 4; ++k) CheckTopic("*", dm->Rec, k, advice);
    CheckExport(dm->dl);
    return 0;
}
