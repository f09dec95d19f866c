// The plant table `d` (one row), the load-case table `dl` (four rows, row k =
// load case k) and the parameter table `dp` (one row): the names, types and
// order of their fields, the refresh from a plant record (RecordToTables) and
// the write-back of the input fields (TablesToRecord).
//
// These field names are what templates, the import and the module's field
// lookup see of a calculation; record fields without a table field are
// invisible to them.
//
// Refresh (RecordToTables):
//   - resets the four load-case names of the record to the built-in names;
//   - `d` and `dp` keep their one row (it is appended the first time), so a
//     field that the refresh does not set keeps its earlier value; `dl` is
//     emptied and gets four new rows, and an inactive load case's row carries
//     only `Aktiv` = 0;
//   - `Datum` becomes an empty cell when the record's date is no valid date;
//     `_QSR` becomes an empty cell when `TSBS` is not above 0 or the flow
//     cannot be computed;
//   - afterwards `d` and `dp` stand on their row and `dl` on its last row.
// Write-back (TablesToRecord):
//   - copies the input fields back; an empty cell keeps the record's value and
//     a missing row is skipped, so an untouched inactive load case keeps its
//     inputs;
//   - `RZ` := (`RZ` and 15) + 16 x `DN` + 64 x `FS`, kept to 8 bits; `VE`,
//     `FT`, `NT`, `RT` take the low 8 bits; `DV` takes the low four bits of
//     the field and keeps bits 4 to 7 of the record; texts are stored cut to
//     255 characters; `Datum` takes the date.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plant/plantdata.h"
#include "platform/memtable.h"

namespace sedrano {

// Product title and version shown in the plant table.
inline constexpr const char* kProductTitle = "Sedrano";
inline constexpr const char* kProductVersionText = "Version 2.01";

// The fields of the three tables, in table order.
std::vector<TFieldDef> PlantTableFields();      // 92 fields of `d`
std::vector<TFieldDef> LoadCaseTableFields();   // 78 fields of `dl`
std::vector<TFieldDef> ParameterTableFields();  // 40 fields of `dp`

// Texts of the refresh. nullopt: the field keeps the text it had.
// Objective value O (RZ and 15): 0, 1 "Carbon removal"; 2, 3 "Nitrification";
// 4..7 "Aerobic sludge stabilization"; 8..15 nullopt.
std::optional<std::string> ObjectiveText(int objective);
// FT 0: ""; 1 "Iron (trivalent)", 2 "Iron (bivalent)", 3 "Aluminium"; else nullopt.
std::optional<std::string> PrecipitantText(int ft);
// NT 0: ""; 1 "Circular tank", 2 "Hopper tank", 3 "Rectangular tank"; else nullopt.
std::optional<std::string> TankTypeText(int nt);
// RT 0: ""; 1 "Suction scraper", 2 "Blade scraper", 3 "Flight scraper"; else nullopt.
std::optional<std::string> ScraperText(int rt);
// Flow type of the settling tank: 1 when VertShare < 0.05, 2 when > 0.95,
// otherwise 3 (NaN included).
int FlowType(double vertShare);
// ST 1 "horizontal", 2 "vertical", 3 "transition horiz./vertical"; else "".
std::string FlowTypeText(int st);
// Process number 0: ""; 1 "Pre-anoxic zone denitrification", 2 "Cascaded
// denitrification", 3 "Simultaneous denitrification", 4 "Alternating
// denitrification", 5 "Intermittend denitrification"; else nullopt (the cell
// stays empty).
std::optional<std::string> ProcessText(int process);

// Fills the tables from rec (and resets rec's load-case names first).
// modulTemplPath fills the plant field `PATH`. Guarded: an error ends the
// refresh, the tables keep what was filled so far, and the result is false.
bool RecordToTables(TPlantData& rec, std::string_view modulTemplPath, TMemTable& d, TMemTable& dl,
                    TMemTable& dp);

// Copies the input fields of the tables back into rec (rules above). Not
// guarded: an error (a cell whose text cannot be read as its type) reaches the
// caller, with the record fields set up to that point.
void TablesToRecord(TMemTable& d, TMemTable& dl, TMemTable& dp, TPlantData& rec);

}  // namespace sedrano
