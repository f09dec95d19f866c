// The data store of the worksheet module: the current plant record, the
// defaults record and the three tables that show the current record to
// templates, the import and the data export.
//
// Every file transfer tells its caller whether it worked and, if not, why: it
// answers a FileResult (platform/fileio.h), true on success, whose reason()
// is the text after "Cannot save FILE: " ("No space left on device",
// "Permission denied", "Not a calculation file").
//   - reading a record is all or nothing: a missing, unreadable or short file
//     leaves the record (and the tables) as they were and fails;
//   - saving writes a temporary file beside the target and renames it over
//     the target, so a failed save leaves the old file intact.
// Nothing here shows a message; the callers decide what the user sees.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "plant/plantdata.h"
#include "plant/tables.h"
#include "platform/fileio.h"
#include "platform/memtable.h"

namespace sedrano {

class TDataModul {
  public:
    // Creates the three empty tables and the table list `d`, `dl`, `dp`; both
    // records are all zero.
    TDataModul();
    ~TDataModul();  // frees the tables and the list
    TDataModul(const TDataModul&) = delete;
    TDataModul& operator=(const TDataModul&) = delete;

    // Plant table (one row), load-case table (four rows), parameter table (one row).
    TMemTable d;
    TMemTable dl;
    TMemTable dp;
    // The three tables in the order d, dl, dp.
    TDataSetList TableList;

    TPlantData Rec;              // the current record
    TPlantData DefaultRec;       // the record a new calculation starts from
    std::string DefaultsFile;    // argument of the last NewData
    std::string ModulTemplPath;  // fills the plant field PATH

  private:
    // Fills TableList: dp, dl and d, each added at the front.
    void DataModuleCreate();

  public:
    // Inserts a data set at the front of TableList.
    void AddDataSet(TMemTable& dataSet);

    // A new calculation: DefaultsFile := fileName; DefaultRec := the built-in
    // defaults, replaced as a whole by the defaults file when fileName names an
    // existing file; Rec := DefaultRec with today's date; then the tables are
    // refreshed from Rec. False when an existing defaults file could not be
    // read (the built-in defaults stay then) or the refresh failed.
    bool NewData(const std::string& fileName);

    // Reads the file's first record into Rec and refreshes the tables. On
    // failure Rec and the tables stay as they were.
    FileResult LoadFromFile(const std::filesystem::path& file);
    // Writes Rec as the file's only record.
    FileResult SaveToFile(const std::filesystem::path& file);
    // Reads the file's first record into DefaultRec. An empty name, or a name
    // that is no existing file (a folder does not count), does nothing and
    // gives true; a file that cannot be read as a record gives false and
    // leaves DefaultRec as it was.
    FileResult LoadDefaultsFromFile(const std::filesystem::path& file);
    // Writes DefaultRec as the file's only record; an empty name writes
    // nothing and gives true.
    FileResult SaveDefaultsToFile(const std::filesystem::path& file);
    // SaveDefaultsToFile(DefaultsFile).
    FileResult SaveDefaults();

    // Writes the 6,784 bytes of Rec at the start of the stream; false when the
    // stream reports an error. The tables are not refreshed.
    bool SaveToStream(std::ostream& stream);
    // Reads as many of 6,784 bytes as the stream holds, from its start, into
    // the start of Rec; false when nothing could be read. The tables are not
    // refreshed.
    bool LoadFromStream(std::istream& stream);

    // Exports the load-case table as an XML data packet (plant/xmlexport.h);
    // fails with the reason when the file cannot be written.
    FileResult ExportToXml(const std::filesystem::path& file);

    // Sets the short and long names of the four load cases of Rec to the
    // built-in names.
    void SetLoadCaseNames();

    // Rec to the tables (plant/tables.h); false when an error ended the refresh.
    bool RecordToTables();
    // The tables back into Rec (plant/tables.h); errors reach the caller.
    void TablesToRecord();
};

}  // namespace sedrano
