/*
 * Reads "name;value" import files and writes each value into a field of the caller's data sets.
 * ReadTextLines turns a size-bounded regular file into lines, and ImportLines walks those lines.
 * For each line it splits the text with SplitImportLine, takes the field from the first data set
 * that has the name, moves that table to the addressed row and stores the value through the field.
 * An exception from any line ends the walk with that line's number and message; values already set
 * stay set.
 */
#include "shell/importfile.h"

#include <string>

#include "platform/fileio.h"
#include "platform/numtext.h"

namespace sedrano {
namespace {

// Blanks and control characters (every byte up to the space).
bool IsTrimmed(char c) {
    // The cast to unsigned keeps bytes 0x80 and above from being trimmed, since a plain char would
    // be negative there.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

TField* FindInDataSets(const TDataSetList& dataSets, const std::string& name) {
    for (TMemTable* table : dataSets) {
        if (!table) continue;
        if (TField* field = table->FindField(name)) return field;
    }
    return nullptr;
}

}  // namespace

std::optional<TImportLine> SplitImportLine(std::string_view line) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return std::nullopt;
    TImportLine out;
    // The temporary from AsciiUpper lives until name is built, so the view that Trim returns is
    // still valid.
    std::string name(Trim(AsciiUpper(line.substr(0, semicolon))));
    out.Value = std::string(Trim(line.substr(semicolon + 1)));
    const std::size_t hash = name.find('#');
    if (hash != std::string::npos) {
        // "PRICE#2X;10" gives the name "PRICE" and row 2, and the "X" is dropped. A "#" at the end
        // yields '\0', which fails, and the message then quotes an empty string.
        const char digit = hash + 1 < name.size() ? name[hash + 1] : '\0';
        if (digit < '0' || digit > '9') {
            throw EConvertError("'" + name.substr(hash + 1, 1) + "' is not a valid row number");
        }
        out.Row = digit - '0';
        name.resize(hash);
    }
    out.Name = std::move(name);
    return out;
}

TImportResult ImportLines(const std::vector<std::string>& lines, const TDataSetList& dataSets) {
    TImportResult result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            if (lines[i].size() > kMaxImportLineBytes)
                throw EConvertError("the line is longer than " +
                                    std::to_string(kMaxImportLineBytes) + " characters");
            std::optional<TImportLine> split = SplitImportLine(lines[i]);
            TField* field = split ? FindInDataSets(dataSets, split->Name) : nullptr;
            if (!field) {
                const std::string_view line = lines[i];
                // This name comes from the raw line and is not upper-cased. Without ";", find
                // gives npos, so the whole line is the name.
                const std::string_view name = Trim(line.substr(0, line.find(';')));
                // Only a line without ";" that is all blanks is passed over. A lone ";" has an
                // empty name but is still counted.
                if (name.empty() && line.find(';') == std::string_view::npos) continue;  // blank
                ++result.Skipped;
                if (result.SkippedLines.size() < kMaxSkippedNamed) {
                    result.SkippedLines.push_back(
                        {static_cast<int>(i) + 1, std::string(name.substr(0, kMaxSkippedName))});
                }
                continue;
            }
            TMemTable& table = field->DataSet();
            table.First();
            // With 3 rows, row 2 moves by 2 to the third row, while row 0 or row 3 stays on the
            // first row.
            if (table.RecordCount() > 1 && split->Row > 0 && split->Row < table.RecordCount()) {
                table.MoveBy(split->Row);
            }
            table.Open();
            table.Edit();
            field->SetAsString(split->Value);
            table.Post();
            ++result.ValuesSet;
        } catch (const std::exception& e) {
            result.FailedLine = static_cast<int>(i) + 1;
            result.Error = e.what();
            break;
        }
    }
    return result;
}

TTextLines ReadTextLines(const std::filesystem::path& file) {
    TTextLines out;
    std::string text;
    const FileResult read = ReadRegularFile(file, kMaxImportFileBytes, text);
    if (!read) {
        out.Error = read.reason();
        return out;
    }
    // UTF-16 of ASCII text, with or without its mark, holds a NUL in every
    // other byte; binary files hold them too. No text has one.
    if (text.find('\0') != std::string::npos) {
        out.NotText = true;
        return out;
    }
    std::vector<std::string>& lines = out.Lines;
    std::string_view rest = text;
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (rest.starts_with(kUtf8Mark)) rest.remove_prefix(kUtf8Mark.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The loop stops once rest is empty, so a final newline adds no empty line: "a\r\nb\n"
        // gives "a" and "b".
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return out;
}

}  // namespace sedrano
