// Fuzz target: bytes read as a calculation file, then everything the program
// does with a record it has read: the full calculation, the table refresh,
// every advice topic for every load case, the write-back of the tables and
// the XML export of the load-case table.
//
// The bytes replace the start of the built-in defaults record, as a stream
// read does, so short inputs vary the first fields and a whole record
// replaces it all. Besides the sanitizers' findings, the exported packet must
// parse and hold only characters XML 1.0 allows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plant/advice.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/recordfile.h"
#include "plant/xmlexport.h"
#include "platform/numtext.h"

using namespace sedrano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FormatSettingsScope german(FormatSettings{',', '.'});
    // A data module of its own for each input, so that every finding
    // replays alone.
    auto dm = std::make_unique<TDataModul>();

    TPlantData rec = BuiltInDefaults();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadRecordFromStream(in, rec);

    CalcAll(rec);
    dm->Rec = rec;
    dm->RecordToTables();

    std::vector<std::string> lines;
    for (std::uint8_t k = 0; k <= 4; ++k) CheckTopic("*", dm->Rec, k, lines);

    try {
        dm->TablesToRecord();
    } catch (const std::exception&) {
        // a cell the record cannot take: the caller reports it
    }

    fuzz::CheckExportedXml(DataPacketXml(dm->dl), "calcfile");
    return 0;
}
