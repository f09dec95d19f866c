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

// One line of an import file, split.
struct TImportLine {
    std::string Name;  // upper case, trimmed, without the row suffix
    std::string Value;
    int Row = 0;
};

// Splits one line. nullopt for a line without ";". Throws EConvertError for a
// "#" that is not followed by a digit.
std::optional<TImportLine> SplitImportLine(std::string_view line);

struct TImportResult {
    int ValuesSet = 0;   // values written into the data sets
    int Skipped = 0;     // lines without ";" or with a name that no data set has
    int FailedLine = 0;  // the number (from 1) of the line that ended the import; 0: none
    std::string Error;   // why that line failed
    bool Ok() const { return FailedLine == 0; }
};

// Writes the lines' values into the data sets (see the top of this file).
TImportResult ImportLines(const std::vector<std::string>& lines, const TDataSetList& dataSets);

// The lines of a UTF-8 text file ("\n" or "\r\n" line ends). nullopt, with the
// reason in *error, when the file cannot be read, is no regular file or is
// larger than kMaxImportFileBytes.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      std::string* error);

}  // namespace sedrano
