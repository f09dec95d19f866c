// The template engine: turns a screen, print or export template (HTML or XML
// with a small directive language) into the text the shell shows, prints or
// saves. Values come from the fields of the module's tables and from the
// template variables that templates assign; the variables live as long as the
// engine and every generation shares them.
//
// The language, line by line:
//   $?condition:    conditional block (output stays on when it holds)
//   ${file:         include another template file in place
//   $#text:         comment
//   $               any other "$" ends the innermost block opened while
//                   output was off
//   |name,width,decimals|   placeholder (width 8 and decimals 2 by default)
//   |expression,width,decimals|
//   |NAME=expression|  |NAME="text"|   numeric or string variable
//
// Nothing is reported to the user: a value that cannot be computed prints as
// a row of "#", an expression that cannot be parsed as a row of "*", and an
// unknown name as itself. The errors that leave Generate (ETemplateConvertError)
// are a "#" without a digit behind it in a placeholder name, and a generation
// that grows past its bounds: more than kMaxOutputBytes of output, more
// than kMaxIncludes include files (a template that includes itself many
// times per line would otherwise write gigabytes) or more than
// kMaxIncludeBytes read through includes (the message names the include
// that passed it). What was written to the output until then stays there.
//
// An include reads only files inside the folder of the template being
// generated, or inside a folder of IncludeRoots (the shell's template folders
// and program folder), with their subfolders, after symbolic links and ".."
// are resolved, and only when no file or folder below that folder has a
// hidden name (see report/includepath.h). An include refused for that is
// skipped as a missing file is, and the generation ends with one paragraph
// per refused include that names it and says why (at most kMaxRefusalNotes,
// then one that counts the rest; as many as fit within kMaxOutputBytes).
// Relative include names resolve against the folder of the including file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/memtable.h"
#include "platform/numtext.h"

namespace sedrano {

// A numeric template variable.
struct TVarEntry {
    std::string Name;  // upper case, trimmed
    double Value = 0;
};

// A string template variable.
struct TStrEntry {
    std::string Name;  // upper case, trimmed
    std::string Value;
};

// One name under which templates reach a field.
struct TNameEntry {
    std::string Name;
    TField* Field = nullptr;
};

// A "#" in a placeholder name without a digit behind it. Leaves Generate;
// the caller decides what to show.
class ETemplateConvertError : public EConvertError {
  public:
    using EConvertError::EConvertError;
};

// A template in memory, read from Position to its end.
struct TTemplateStream {
    std::string Data;
    std::size_t Position = 0;
};

// One node of an expression tree.
struct ExprNode {
    enum : std::uint8_t { Negation = 0, Binary = 1, Function = 2, Number = 3, Name = 4 };
    std::uint8_t Kind = Number;
    char Operator = 0;                // Binary: + - * / ^ _
    std::string FunctionName;         // Function: ABS EXP INT LN SQR SQRT SQRT3, "" for parentheses
    std::unique_ptr<ExprNode> Left;   // Negation: operand; Binary: left operand
    std::unique_ptr<ExprNode> Right;  // Binary: right operand; Function: argument
    double Value = 0;                 // Number, Name: the value (a name's value when parsed)
};
using ExprTree = std::unique_ptr<ExprNode>;

// Reads a whole file; nullopt when it does not exist or cannot be read.
using TReadFileHook = std::function<std::optional<std::string>(const std::string& path)>;

class TReport {
  public:
    // Create: empty variable lists, empty name list, no include in progress,
    // current row 0, no data sets.
    TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    // The data sets whose fields templates read (not owned; nullptr: none).
    void DataSets(const TDataSetList* dataSets) { dataSets_ = dataSets; }
    const TDataSetList* DataSets() const { return dataSets_; }

    // The row of a multi-row table that an unqualified name reads (the shell
    // passes its output mode 0 to 3).
    void SetCurrentRow(std::uint8_t row) { currentRow_ = row; }
    std::uint8_t CurrentRow() const { return currentRow_; }

    // Rebuilds the name list from the data sets (field names in table and
    // field order), then applies the renaming file "old=new" lines. Does
    // nothing while no data sets are assigned.
    void LoadVarNames(const std::string& fileName);

    // Expands Template from its position to its end and appends the result to
    // Output. Relative include names resolve against templateFolder (the
    // folder of the template file; empty: the current directory). Throws
    // ETemplateConvertError (see above).
    void Generate(TTemplateStream* Template, std::string* Output,
                  const std::string& templateFolder = {});

    // The field that a name addresses ("QD", "QD#3"), its table moved to the
    // addressed row; nullptr when no name matches. Throws
    // ETemplateConvertError for a "#" without a digit behind it.
    TField* FindField(std::string_view name);
    // Index of the variable of that (upper-case) name, or -1.
    int FindNumVar(std::string_view name) const;
    int FindStrVar(std::string_view name) const;

    // Expressions and conditions.
    ExprTree Parse(std::string_view text);
    double Evaluate(const ExprNode* tree) const;
    bool EvalCondition(std::string_view text);
    std::string FormatNumber(int width, int decimals, double value) const;
    std::string FormatExpression(std::string_view text, std::uint8_t width, std::uint8_t decimals);
    // The numeric value of a field or numeric variable; false when the name
    // is unknown (or its lookup fails).
    bool GetValue(std::string_view name, double& value);

    const std::vector<TVarEntry>& NumVars() const { return numVars_; }
    const std::vector<TStrEntry>& StrVars() const { return strVars_; }
    const std::vector<TNameEntry>& NameList() const { return nameList_; }
    std::uint8_t IncludeDepth() const { return includeDepth_; }

    // Where include files and the renaming file are read from (default: the
    // file system).
    void SetReadFile(TReadFileHook hook);

    // The folders whose files includes may read besides the folder of the
    // template being generated (none by default). Read at the start of
    // each generation.
    void SetIncludeRoots(std::vector<std::string> folders) { includeRoots_ = std::move(folders); }
    const std::vector<std::string>& IncludeRoots() const { return includeRoots_; }

    // Limits of the output: a wider placeholder or more decimals are cut back.
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxDecimals = 20;
    // Include levels below the template being generated.
    static constexpr int kMaxIncludeDepth = 3;
    // Bounds of one generation (a call of Generate with its includes): the
    // bytes it appends to the output, the includes it opens and the bytes it
    // reads through them.
    static constexpr std::size_t kMaxOutputBytes = std::size_t{64} << 20;
    static constexpr int kMaxIncludes = 1024;
    static constexpr std::size_t kMaxIncludeBytes = std::size_t{16} << 20;
    // The largest include or renaming file read from disk.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
    // Refused includes named at the end of a generation; more are counted.
    static constexpr std::size_t kMaxRefusalNotes = 16;
    // Characters of an include name that its refusal note shows.
    static constexpr std::size_t kMaxNoteNameChars = 200;

  private:
    struct LineState;
    struct RunState;

    void ReadVarNames(const std::string& fileName);
    void RebuildIndex();
    static void ReadLine(TTemplateStream& in, std::string& line);
    void ExpandLine(std::string_view line, RunState& run, LineState& ls);
    // Throws when the output with `pending` more bytes would pass its cap.
    void CheckOutputSize(std::size_t pending) const;
    std::size_t DoDirective(std::string_view rest, RunState& run, LineState& ls);
    void Include(std::string_view name, const RunState& run);
    void NoteRefusal(std::string_view name, int textId);
    void WriteRefusalNotes();
    void ExpandPlaceholder(std::string_view text, LineState& ls);
    void AssignVariable(std::string_view text);
    void FormatName(const std::string& name, int width, int decimals, std::string& out);
    ExprTree BuildNode(std::string_view text, bool& ok);

    std::vector<TVarEntry> numVars_;
    std::vector<TStrEntry> strVars_;
    std::uint8_t includeDepth_ = 0;
    std::string* currentOutput_ = nullptr;
    std::size_t outputStart_ = 0;   // size of the output when the generation began
    int includesOpened_ = 0;        // includes the generation has opened
    std::size_t includeBytes_ = 0;  // bytes the generation has read through includes
    std::vector<std::string> includeRoots_;
    // Of the generation: the canonical folders includes may read from, the
    // refusal notes (text and include name) and the refusals past them.
    std::vector<std::filesystem::path> allowedRoots_;
    std::vector<std::pair<int, std::string>> refusals_;
    std::size_t moreRefusals_ = 0;
    std::vector<TNameEntry> nameList_;
    std::unordered_map<std::string, std::size_t> nameIndex_;  // upper-case name -> first entry
    std::uint8_t currentRow_ = 0;
    const TDataSetList* dataSets_ = nullptr;
    TReadFileHook readFile_;
};

// Reads a file from the file system; nullopt when it is missing, no regular
// file (a device or FIFO is never waited on) or larger than
// TReport::kMaxFileBytes.
std::optional<std::string> ReadFileFromDisk(const std::string& path);

}  // namespace sedrano
