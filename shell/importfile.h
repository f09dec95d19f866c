// The import of field values from a text file: one line per value, the field
// name, ";" and the value.
//
// A line is split at its first ";": the name before it (upper-cased, then
// trimmed of blanks and control characters) and the value after it (trimmed
// the same way, letter case kept; it may hold further ";"). A line without ";"
// is skipped. A name holding "#" addresses a row: the one character after the
// first "#" must be a digit d and the name is the text before the "#"
// (characters after the digit are ignored); without "#" the row is 0.
//
// The name is looked up in the data sets in their order; the first data set
// that has the field wins, and a name that none has is skipped. In a data set
// of several rows row d is used when 0 < d < its row count, else its first
// row. The value is set through the field's own text conversion, so an empty
// value empties the cell, which the write-back into the record then leaves at
// the record's value.
//
// The first line that fails (a "#" without a digit, a value the field cannot
// take, a line longer than kMaxImportLineBytes) ends the import: the values of
// the lines before it stay set, and the result names the line by its number
// and says why.
//
// Only a regular file of at most kMaxImportFileBytes is read; a device or
// FIFO is refused at once and a larger file is refused without being read.
// A UTF-8 byte-order mark at the start is dropped; a file holding a NUL byte
// (UTF-16, binary) is no text file of lines and yields none. Other bytes are
// taken as they are, so files in a single-byte code page import their ASCII
// names.
//
// A blank line (nothing but blanks and control characters) is passed over;
// any other line that sets no value is skipped and counted, the first
// kMaxSkippedNamed of them kept with their number and name for the report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memtable.h"

namespace sedrano {

// The largest import file and the longest line taken.
inline constexpr std::size_t kMaxImportFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxImportLineBytes = 4096;

// How many skipped lines the result names.
inline constexpr std::size_t kMaxSkippedNamed = 5;

// One line of an import file, split.
struct TImportLine {
    std::string Name;  // upper case, trimmed, without the row suffix
    std::string Value;
    int Row = 0;
};

// Splits one line. nullopt for a line without ";". Throws EConvertError for a
// "#" that is not followed by a digit.
std::optional<TImportLine> SplitImportLine(std::string_view line);

// A skipped line: its number (from 1) and the name it gives (the text before
// ";", or the whole line without one), trimmed and cut to kMaxSkippedName
// bytes.
struct TSkippedLine {
    int Line = 0;
    std::string Name;
    friend bool operator==(const TSkippedLine&, const TSkippedLine&) = default;
};
inline constexpr std::size_t kMaxSkippedName = 40;

struct TImportResult {
    int ValuesSet = 0;  // values written into the data sets
    // Lines without ";" or with a name that no data set has (blank lines are
    // not counted), and the first kMaxSkippedNamed of them.
    int Skipped = 0;
    std::vector<TSkippedLine> SkippedLines;
    int FailedLine = 0;  // the number (from 1) of the line that ended the import; 0: none
    std::string Error;   // why that line failed
    bool Ok() const { return FailedLine == 0; }
};

// Writes the lines' values into the data sets (see the top of this file).
TImportResult ImportLines(const std::vector<std::string>& lines, const TDataSetList& dataSets);

// What ReadTextLines found.
struct TTextLines {
    std::vector<std::string> Lines;
    // The file holds a NUL byte: no text file of lines (Lines is empty).
    bool NotText = false;
    // Why the file could not be read (Lines is empty); empty when it was.
    std::string Error;
    bool Ok() const { return !NotText && Error.empty(); }
};

// The lines of a text file ("\n" or "\r\n" line ends), without a leading UTF-8
// byte-order mark. Error is set when the file cannot be read, is no regular
// file or is larger than kMaxImportFileBytes; NotText when it holds a NUL
// byte.
TTextLines ReadTextLines(const std::filesystem::path& file);

}  // namespace sedrano
