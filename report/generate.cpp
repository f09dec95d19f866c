// Generating output from a template: line reading, directives (conditional
// blocks, includes, comments, block ends), placeholders, variable
// assignments and the printing of names.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "report/includepath.h"
#include "report/report.h"
#include "report/reporttext.h"
#include "resources/strid.h"
#include "resources/strings.h"

namespace sedrano {

// The on/off state and block depth of one run of Generate (an include starts
// its own run).
struct TReport::RunState {
    bool on = true;
    std::uint8_t depth = 0;  // levels opened while output was off (8 bits wide)
    std::string folder;      // folder of the template, for relative includes
};

// The expanded text of one line and whether it held a directive or an
// assignment.
struct TReport::LineState {
    std::string text;
    bool directive = false;
};

namespace {

constexpr std::size_t kMaxAssignChars = 255;
constexpr int kDefaultWidth = 8;
constexpr int kDefaultDecimals = 2;

bool IsNameChar(char c) {
    return c == '!' || c == '#' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

bool IsExprChar(char c) {
    return IsNameChar(c) || c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '.' ||
           c == '/' || c == '^';
}

bool HasExpressionMarker(std::string_view text) {
    static constexpr std::string_view kMarkers[] = {
        "+", "-", "*", "/", "^", "_", "ABS(", "EXP(", "INT(", "LN(", "SQR(", "SQRT(", "SQRT3("};
    for (std::string_view m : kMarkers)
        if (text.find(m) != std::string_view::npos) return true;
    return false;
}

// An include name as a path of this system, resolved against the folder of
// the including template.
std::string ResolveInclude(std::string_view name, const std::string& folder) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.starts_with('/') || folder.empty()) return path;
    return folder.ends_with('/') ? folder + path : folder + "/" + path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Restores the include depth however an include ends.
class IncludeLevel {
  public:
    explicit IncludeLevel(std::uint8_t& depth) : depth_(depth) { ++depth_; }
    ~IncludeLevel() { --depth_; }
    IncludeLevel(const IncludeLevel&) = delete;
    IncludeLevel& operator=(const IncludeLevel&) = delete;

  private:
    std::uint8_t& depth_;
};

}  // namespace

void TReport::Generate(TTemplateStream* Template, std::string* Output,
                       const std::string& templateFolder) {
    if (dataSets_)
        for (TMemTable* table : *dataSets_)
            if (table && !table->Active()) table->Open();
    if (!Template || !Output) return;
    const bool top = includeDepth_ == 0;  // a new generation, not an include of one
    if (top) {
        outputStart_ = Output->size();
        includesOpened_ = 0;
        includeBytes_ = 0;
        refusals_.clear();
        moreRefusals_ = 0;
        allowedRoots_.clear();
        allowedRoots_.push_back(includepath::CanonicalFolder(templateFolder));
        for (const std::string& folder : includeRoots_)
            if (!folder.empty()) allowedRoots_.push_back(includepath::CanonicalFolder(folder));
    }
    currentOutput_ = Output;
    RunState run;
    run.folder = templateFolder;
    std::string line;
    LineState ls;
    while (Template->Position < Template->Data.size()) {
        ReadLine(*Template, line);
        ls.text.clear();
        ls.directive = false;
        ExpandLine(line, run, ls);
        if (run.on && !(ls.text.empty() && ls.directive)) {
            CheckOutputSize(ls.text.size() + 2);
            Output->append(ls.text);
            Output->append("\r\n");
        }
    }
    if (top) WriteRefusalNotes();
}

void TReport::NoteRefusal(std::string_view name, int textId) {
    const std::string shown(reporttext::CutChars(name, kMaxNoteNameChars));
    for (const auto& [id, written] : refusals_)
        if (id == textId && written == shown) return;  // said once is enough
    if (refusals_.size() < kMaxRefusalNotes)
        refusals_.emplace_back(textId, shown);
    else
        ++moreRefusals_;
}

void TReport::WriteRefusalNotes() {
    std::vector<std::string> notes;
    for (const auto& [id, name] : refusals_)
        notes.push_back(reporttext::FillIn(LoadStr(id), {name}));
    if (moreRefusals_ > 0)
        notes.push_back(reporttext::FillIn(LoadStr(str::IncludesMoreRefused),
                                           {std::to_string(moreRefusals_)}));
    for (const std::string& note : notes) {
        std::string line = "<p>";
        reporttext::AppendHtmlEscaped(line, note);
        line += "</p>\r\n";
        // The notes stay within the output cap: one that would pass it is
        // left out (a page that long is cut before its end by the views).
        if (currentOutput_->size() - outputStart_ + line.size() > kMaxOutputBytes) break;
        currentOutput_->append(line);
    }
}

void TReport::CheckOutputSize(std::size_t pending) const {
    const std::size_t written = currentOutput_->size() - outputStart_;
    if (written + pending > kMaxOutputBytes)
        throw ETemplateConvertError("The template output exceeds " +
                                    std::to_string(kMaxOutputBytes >> 20) + " MB");
}

void TReport::ReadLine(TTemplateStream& in, std::string& line) {
    const std::string& data = in.Data;
    const std::size_t start = in.Position;
    const std::size_t brk = data.find_first_of("\r\n", start);
    if (brk == std::string::npos) {
        line.assign(data, start, std::string::npos);
        in.Position = data.size();
        return;
    }
    line.assign(data, start, brk - start);
    std::size_t pos = brk + 1;
    // CR LF, LF CR, CR CR and LF LF each make one break.
    if (pos < data.size() && (data[pos] == '\r' || data[pos] == '\n')) ++pos;
    in.Position = pos;
}

void TReport::ExpandLine(std::string_view line, RunState& run, LineState& ls) {
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (c == '$') {
            i += DoDirective(line.substr(i + 1), run, ls);
        } else if (c == '|' && run.on) {
            const std::size_t close = line.find('|', i + 1);
            std::string_view text;
            if (close != std::string_view::npos) {
                text = line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                // Without a closing bar the text runs to the end of the line,
                // less its last character.
                const std::size_t end = std::max(i + 1, n - reporttext::LastCharBytes(line));
                text = line.substr(i + 1, end - i - 1);
                i = n;
            }
            ExpandPlaceholder(text, ls);
            CheckOutputSize(ls.text.size());  // a long line of wide placeholders
        } else {
            // Ordinary text up to the next character that can start something.
            const std::size_t next = line.find_first_of(run.on ? "$|" : "$", i + 1);
            const std::size_t stop = next == std::string_view::npos ? n : next;
            if (run.on) ls.text.append(line.substr(i, stop - i));
            i = stop;
        }
    }
}

std::size_t TReport::DoDirective(std::string_view rest, RunState& run, LineState& ls) {
    ls.directive = true;
    const char kind = rest.empty() ? '\0' : rest[0];
    if (kind == '?' || kind == '{' || kind == '#') {
        const std::size_t colon = rest.find(':', 1);
        if (colon == std::string_view::npos) return 2;  // "$?", "${" or "$#" only
        const std::string_view body = rest.substr(1, colon - 1);
        if (kind == '?') {
            // The condition is tested in switched-off text too: its field
            // lookups leave the tables on the rows they read.
            const bool holds = EvalCondition(reporttext::Trim(body));
            if (run.on && !holds) run.on = false;
            if (!run.on) ++run.depth;
        } else if (kind == '{') {
            if (run.on) Include(reporttext::Trim(body), run);
        }
        return colon + 2;  // the "$" and everything through the ":"
    }
    // Block end: only the "$" is consumed.
    if (run.depth > 0) --run.depth;
    run.on = run.depth == 0;
    return 1;
}

void TReport::Include(std::string_view name, const RunState& run) {
    if (includeDepth_ >= kMaxIncludeDepth) return;
    if (includesOpened_ >= kMaxIncludes)
        throw ETemplateConvertError("The template includes more than " +
                                    std::to_string(kMaxIncludes) + " files");
    ++includesOpened_;
    const std::string path = ResolveInclude(name, run.folder);
    switch (includepath::Check(path, allowedRoots_)) {
        case includepath::TVerdict::Allowed:
            break;
        case includepath::TVerdict::Outside:
            return NoteRefusal(name, str::IncludeOutside);
        case includepath::TVerdict::Hidden:
            return NoteRefusal(name, str::IncludeHidden);
        case includepath::TVerdict::Unresolved:
            return NoteRefusal(name, str::IncludeUnresolved);
    }
    std::optional<std::string> content = readFile_(path);
    if (!content) return;
    // What a generation reads is bounded as what it writes: comment lines
    // that print nothing would otherwise cost the time of gigabytes.
    includeBytes_ += content->size();
    if (includeBytes_ > kMaxIncludeBytes)
        throw ETemplateConvertError("The template reads more than " +
                                    std::to_string(kMaxIncludeBytes >> 20) +
                                    " MB through its includes, at " + path);
    TTemplateStream stream{std::move(*content), 0};
    std::string* output = currentOutput_;
    IncludeLevel level(includeDepth_);
    Generate(&stream, output, FolderOf(path));
    currentOutput_ = output;
}

void TReport::ExpandPlaceholder(std::string_view text, LineState& ls) {
    if (text.find('=') != std::string_view::npos) {
        AssignVariable(text);
        ls.directive = true;
        return;
    }
    const bool expression = HasExpressionMarker(text);
    std::string parts[3];
    int count = 1;
    for (const char c : text) {
        if (c == ',' || c == ':') {
            if (count == 3) break;
            ++count;
            continue;
        }
        const bool allowed = (count == 1 && expression) ? IsExprChar(c) : IsNameChar(c);
        if (allowed) parts[count - 1] += c;
    }
    const bool hasWidth = count >= 2;
    const bool hasDecimals = count >= 3;

    if (expression) {
        std::int32_t width = kDefaultWidth, decimals = kDefaultDecimals;
        if (hasWidth) {
            if (!reporttext::ConvertInt(parts[1], width)) {
                width = reporttext::LeadingDigits(parts[1]);
            } else if (hasDecimals && !reporttext::ConvertInt(parts[2], decimals)) {
                decimals = reporttext::LeadingDigits(parts[2]);
            }
        }
        // Width and decimals reach the formatting as 8-bit values.
        ls.text += FormatExpression(parts[0], static_cast<std::uint8_t>(width & 0xFF),
                                    static_cast<std::uint8_t>(decimals & 0xFF));
        return;
    }

    const std::string& name = parts[0];
    // An empty placeholder prints nothing, even when a variable or a renamed
    // field carries the empty name.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return;
    std::int32_t width = kDefaultWidth, decimals = kDefaultDecimals;
    if (hasWidth && !reporttext::ConvertInt(parts[1], width)) return;
    if (hasDecimals && !reporttext::ConvertInt(parts[2], decimals)) return;
    // Decimals of a string field are a character position, so only the
    // number outputs cut them back.
    FormatName(name, std::min(width, kMaxWidth), decimals, ls.text);
}

void TReport::AssignVariable(std::string_view text) {
    text = reporttext::CutChars(text, kMaxAssignChars);
    const std::size_t eq = text.find('=');
    const std::string name = reporttext::UpperCase(reporttext::Trim(text.substr(0, eq)));
    const std::size_t quote = text.find('"');
    if (quote != std::string_view::npos) {
        const std::size_t last = text.rfind('"');
        const std::string_view value =
            last == quote ? text.substr(quote + 1) : text.substr(quote + 1, last - quote - 1);
        const int i = FindStrVar(name);
        if (i < 0)
            strVars_.push_back({name, std::string(value)});
        else
            strVars_[static_cast<std::size_t>(i)].Value = std::string(value);
        return;
    }
    ExprTree tree = Parse(text.substr(eq + 1));
    if (!tree) return;
    const double value = Evaluate(tree.get());
    const int i = FindNumVar(name);
    if (i < 0)
        numVars_.push_back({name, value});
    else
        numVars_[static_cast<std::size_t>(i)].Value = value;
}

void TReport::FormatName(const std::string& name, int width, int decimals, std::string& out) {
    const std::string upper = reporttext::UpperCase(name);
    if (TField* field = FindField(upper)) {
        switch (field->DataType()) {
            case TFieldType::String: {
                const std::string value = field->AsString();
                const std::string_view shown = decimals == 0
                                                   ? reporttext::Trim(value)
                                                   : reporttext::CopyChars(value, decimals, width);
                reporttext::AppendHtmlEscaped(out, shown);
                return;
            }
            case TFieldType::SmallInt:
            case TFieldType::Integer:
                out += FormatFixed(field->AsFloat(), 0, width);  // "%*.*f" with 0 decimals
                return;
            case TFieldType::Float:
                out += FormatNumber(width, decimals, field->AsFloat());
                return;
            case TFieldType::Date:
                out += DateToStr(field->AsDateTime());
                return;
        }
        out += name;
        return;
    }
    if (const int i = FindNumVar(upper); i >= 0) {
        out += FormatFixed(numVars_[static_cast<std::size_t>(i)].Value,
                           std::min(decimals, kMaxDecimals), width);
        return;
    }
    if (const int i = FindStrVar(upper); i >= 0) {
        out += strVars_[static_cast<std::size_t>(i)].Value;
        return;
    }
    out += name;
}

}  // namespace sedrano
