// The template engine's names: the name list that maps template names to
// table fields (with the renaming file "VarNames.tra"), the field lookup with
// its row rules, the variable lookups and the file access.
#include "report/report.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/fileio.h"
#include "report/reporttext.h"

namespace sedrano {

// An empty path returns nullopt before ReadRegularFile is called; every other path is read with
// the byte cap kMaxFileBytes.
std::optional<std::string> ReadFileFromDisk(const std::string& path) {
    std::string data;
    if (path.empty() || !ReadRegularFile(path, TReport::kMaxFileBytes, data)) return std::nullopt;
    return data;
}

TReport::TReport() : readFile_(ReadFileFromDisk) {}

void TReport::SetReadFile(TReadFileHook hook) {
    // An empty hook falls back to the disk reader, so readFile_ always holds a callable.
    readFile_ = hook ? std::move(hook) : TReadFileHook(ReadFileFromDisk);
}

void TReport::LoadVarNames(const std::string& fileName) {
    if (!dataSets_) return;
    // The list is cleared first, so calling this again replaces the entries instead of adding to
    // them. Each entry points at the field itself, not at a copy.
    nameList_.clear();
    for (TMemTable* table : *dataSets_) {
        if (!table) continue;
        for (int i = 0; i < table->FieldCount(); ++i) {
            TField& field = table->Field(i);
            nameList_.push_back({field.FieldName(), &field});
        }
    }
    // Renaming runs before RebuildIndex, so the index keys are the renamed names.
    ReadVarNames(fileName);
    RebuildIndex();
}

void TReport::ReadVarNames(const std::string& fileName) {
    if (fileName.empty()) return;
    const std::optional<std::string> content = readFile_(fileName);
    if (!content) return;
    std::string_view text = *content;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // UTF-8 byte order mark
    while (!text.empty()) {
        // Lines split at either "\r" or "\n". A "\r\n" therefore leaves an empty line between
        // them, which has no "=" and is skipped, like any other line without "=".
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view oldName = reporttext::Trim(line.substr(0, eq));
        // Only the first entry whose current name matches is renamed, and it is matched
        // case-insensitively. Because later lines see earlier renames, "A=B" followed by "B=C"
        // leaves that entry named "C".
        for (TNameEntry& entry : nameList_) {
            if (reporttext::SameText(entry.Name, oldName)) {
                entry.Name = std::string(reporttext::Trim(line.substr(eq + 1)));
                break;
            }
        }
    }
}

void TReport::RebuildIndex() {
    nameIndex_.clear();
    nameIndex_.reserve(nameList_.size());
    for (std::size_t i = 0; i < nameList_.size(); ++i)
        nameIndex_.try_emplace(reporttext::UpperCase(nameList_[i].Name), i);  // first entry wins
}

TField* TReport::FindField(std::string_view name) {
    std::string_view base = name;
    int row = currentRow_;
    // A "#" is searched for only within the first 255 characters. Only the single digit behind it
    // is read, so "QD#12" addresses row 1.
    const std::size_t hash = name.substr(0, reporttext::CharsToBytes(name, 255)).find('#');
    if (hash != std::string_view::npos) {
        base = name.substr(0, hash);
        const std::string_view behind = name.substr(hash + 1);
        if (behind.empty() || behind[0] < '0' || behind[0] > '9') {
            throw ETemplateConvertError("'" + std::string(reporttext::CutChars(behind, 1)) +
                                        "' is not a valid integer value");
        }
        row = behind[0] - '0';
    }
    // The check on the "#" suffix comes first, so a malformed suffix throws even when no names are
    // loaded.
    if (nameIndex_.empty()) return nullptr;
    const auto it = nameIndex_.find(reporttext::UpperCase(base));
    if (it == nameIndex_.end()) return nullptr;
    TField* field = nameList_[it->second].Field;
    TMemTable& table = field->DataSet();
    // Each successful lookup moves the table's cursor. The table goes to its first record, and
    // moves by row only when it has at least two records and more records than row. With 3
    // records, row 2 reaches the third record, while row 3 stays on the first.
    table.First();
    const int count = table.RecordCount();
    if (count >= 2 && row > 0 && count > row) table.MoveBy(row);
    return field;
}

int TReport::FindNumVar(std::string_view name) const {
    // Stored names are trimmed but compared case-sensitively, and the first match wins.
    for (std::size_t i = 0; i < numVars_.size(); ++i)
        if (reporttext::Trim(numVars_[i].Name) == name) return static_cast<int>(i);
    return -1;
}

int TReport::FindStrVar(std::string_view name) const {
    for (std::size_t i = 0; i < strVars_.size(); ++i)
        if (reporttext::Trim(strVars_[i].Name) == name) return static_cast<int>(i);
    return -1;
}

}  // namespace sedrano
