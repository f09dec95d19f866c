/*
 * Keeps the current plant record, the defaults record and three tables that mirror the current
 * record. NewData and LoadFromFile change Rec and then copy it into the tables through
 * RecordToTables, while the stream and file saves and the stream load touch only the records.
 * TablesToRecord copies edits back the other way. NewData resets DefaultRec to the built-ins
 * before it reads the defaults file, so a defaults file that cannot be read leaves the built-ins
 * and not an earlier defaults record.
 */
#include "plant/datamodul.h"

#include <istream>
#include <ostream>
#include <system_error>

#include "plant/defaults.h"
#include "plant/recordfile.h"
#include "plant/xmlexport.h"
#include "platform/datetime.h"

namespace sedrano {

TDataModul::TDataModul()
    : d("d", PlantTableFields()),
      dl("dl", LoadCaseTableFields()),
      dp("dp", ParameterTableFields()),
      Rec(ZeroPlantData()),
      DefaultRec(ZeroPlantData()) {
    // Runs after the members are built, so the pointers it stores in TableList point at the
    // finished tables.
    DataModuleCreate();
}

void TDataModul::DataModuleCreate() {
    // Each added at the front, so that the list reads d, dl, dp.
    AddDataSet(dp);
    AddDataSet(dl);
    AddDataSet(d);
}

TDataModul::~TDataModul() = default;

void TDataModul::AddDataSet(TMemTable& dataSet) {
    // Each call puts its set first, so the list reads in the reverse order of the calls.
    TableList.insert(TableList.begin(), &dataSet);
}

bool TDataModul::NewData(const std::string& fileName) {
    DefaultsFile = fileName;
    // The built-ins come first, so a failed or absent defaults file leaves exactly these values in
    // DefaultRec.
    BuiltInDefaults(DefaultRec);
    const bool defaultsRead = LoadDefaultsFromFile(DefaultsFile);
    Rec = DefaultRec;
    Rec.Datum = Today();
    // Refreshed here, so that no view shows the previous calculation.
    const bool refreshed = RecordToTables();
    // The refresh runs even when the defaults file failed, so the tables always show the new Rec.
    return defaultsRead && refreshed;
}

FileResult TDataModul::LoadFromFile(const std::filesystem::path& file) {
    // A failed read returns here, before the tables are refreshed, so Rec and the views stay as
    // they were.
    if (FileResult r = ReadRecordFile(file, Rec); !r) return r;
    if (!RecordToTables())
        return FileResult::Failed(FileResult::Fault::Other, "The tables cannot show the record");
    return {};
}

FileResult TDataModul::SaveToFile(const std::filesystem::path& file) {
    return WriteRecordFile(file, Rec);
}

FileResult TDataModul::LoadDefaultsFromFile(const std::filesystem::path& file) {
    // An empty name counts as success and reads nothing.
    if (file.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};  // no defaults file: the built-ins stay
    return ReadRecordFile(file, DefaultRec);
}

FileResult TDataModul::SaveDefaultsToFile(const std::filesystem::path& file) {
    if (file.empty()) return {};
    return WriteRecordFile(file, DefaultRec);
}

FileResult TDataModul::SaveDefaults() {
    return SaveDefaultsToFile(DefaultsFile);
}

bool TDataModul::SaveToStream(std::ostream& stream) {
    return WriteRecordToStream(stream, Rec);
}

bool TDataModul::LoadFromStream(std::istream& stream) {
    // Any positive count of bytes read counts as success, even a short record.
    return ReadRecordFromStream(stream, Rec) > 0;
}

FileResult TDataModul::ExportToXml(const std::filesystem::path& file) {
    return ExportDataPacket(dl, file);
}

void TDataModul::SetLoadCaseNames() {
    SetBuiltInLoadCaseNames(Rec);
}

bool TDataModul::RecordToTables() {
    return sedrano::RecordToTables(Rec, ModulTemplPath, d, dl, dp);
}

void TDataModul::TablesToRecord() {
    sedrano::TablesToRecord(d, dl, dp, Rec);
}

}  // namespace sedrano
