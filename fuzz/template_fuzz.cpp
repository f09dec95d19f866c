// Fuzz target: template bytes generated over the real tables.
//
// The tables hold the built-in defaults after a full calculation, with the
// field names of the program (no renaming file). Every include, whatever
// its name, reads the input itself, so the include limits are reached too.
// The decimal separator is ",", as under a German locale. The engine's own
// conversion error (a "#" without a digit, output or includes past their
// bounds) is an expected end of a generation; anything else that escapes is
// a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/numtext.h"
#include "report/report.h"

namespace {

using namespace sedrano;

TDataModul& Tables() {
    static TDataModul* dm = [] {
        auto* m = new TDataModul();
        m->Rec = BuiltInDefaults();
        CalcAll(m->Rec);
        m->ModulTemplPath = "/templates/EN/";
        m->RecordToTables();
        return m;
    }();
    return *dm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FormatSettingsScope german(FormatSettings{',', '.'});
    const std::string text(reinterpret_cast<const char*>(data), size);
    TDataModul& dm = Tables();

    TReport report;  // variables live as long as the engine: one per input
    report.SetReadFile([&text](const std::string&) -> std::optional<std::string> { return text; });
    report.DataSets(&dm.TableList);
    report.LoadVarNames("VarNames.tra");  // reads the input as a renaming file too
    report.SetCurrentRow(size > 0 ? data[0] % 4 : 0);

    std::string out;
    TTemplateStream stream{text, 0};
    try {
        report.Generate(&stream, &out, "/templates/EN");
    } catch (const ETemplateConvertError&) {
        // the engine's conversion error: the caller shows it
    }
    if (report.IncludeDepth() != 0) {
        std::fprintf(stderr, "fuzz_template: include depth not restored\n");
        std::abort();
    }
    if (out.size() > TReport::kMaxOutputBytes) {
        std::fprintf(stderr, "fuzz_template: output past its cap\n");
        std::abort();
    }
    return 0;
}
