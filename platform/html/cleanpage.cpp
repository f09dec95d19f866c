/*
 * Rebuilds an HTML page in a bounded form: the input is cut to the byte limit and parsed, its
 * linked, imported and inline sheets are read and capped by selector count, and a new head with
 * title and style is written. TBounds then walks the body in document order, starting its running
 * totals from the head's size, element count and depth sum, and cuts at the first node past a
 * bound. The body is serialized by WriteNode, and TCounter walks the same tree to report counts
 * and image references. The rules must be known before TBounds runs, because its rule-match bound
 * multiplies the rule count by the depth sum.
 */
#include "platform/html/cleanpage.h"

#include <algorithm>
#include <set>

#include "platform/html/pagecss.h"
#include "platform/html/pageguard.h"
#include "platform/html/pagetext.h"
#include "platform/html/pagetree.h"

namespace sedrano::page {

namespace {

// Linked and imported sheets read for one page at most, and imports
// followed inside imports at most.
constexpr int kMaxSheets = 16;
// Linked sheets start at depth 0 and imports of style elements at depth 1; a sheet read at depth 4
// has its own imports ignored.
constexpr int kMaxImportDepth = 4;

// These elements get no closing tag: WriteNode writes no children for them and TBounds reserves no
// closing bytes.
bool IsVoid(std::string_view tag) {
    return tag == "br" || tag == "img" || tag == "hr";
}

// Attributes are written in stored order, each value escaped and always in double quotes.
void WriteOpenTag(std::string& out, const TNode& n) {
    out += '<';
    out += n.Tag;
    for (const auto& [name, value] : n.Attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        AppendEscapedAttribute(out, value);
        out += '"';
    }
    out += '>';
}

void WriteNode(std::string& out, const TNode& n) {
    if (n.IsText()) {
        AppendEscapedText(out, n.Text);
        return;
    }
    WriteOpenTag(out, n);
    if (IsVoid(n.Tag)) return;
    for (const TNode& c : n.Children) WriteNode(out, c);
    out += "</" + n.Tag + '>';
}

// Counts the growth from escaping: 4 extra bytes per '&' and 3 per '<' or '>', so "a<b" counts 6.
std::size_t EscapedSize(std::string_view text) {
    std::size_t n = text.size();
    for (char c : text) {
        if (c == '&') n += 4;
        if (c == '<' || c == '>') n += 3;
    }
    return n;
}

// The rows of a table, its own and those of its sections.
template <typename F>
void ForRows(const TNode& table, F&& f) {
    for (const TNode& c : table.Children) {
        if (c.Tag == "tr") {
            f(c);
        } else if (c.Tag == "thead" || c.Tag == "tbody" || c.Tag == "tfoot") {
            for (const TNode& r : c.Children) {
                if (r.Tag == "tr") f(r);
            }
        }
    }
}

// A missing attribute gives 1; atol gives 0 for "abc", and 0 or a negative span is raised to 1.
long SpanOf(const TNode& cell, std::string_view name) {
    const std::string* v = cell.Attribute(name);
    return v ? std::max(1L, std::atol(v->c_str())) : 1L;
}

// Rows times columns of a table, spans included; more than `limit` as soon
// as it is known to be larger.
long TableGrid(const TNode& table, long limit) {
    // Worked example: a row with one td colspan=3, then a row with one td, gives columns 3, rows
    // 2, extent 2, so 2 * 3 = 6.
    std::vector<long> busy;  // rows still taken in each column by a span from above
    long rows = 0, columns = 0, extent = 0;
    bool over = false;
    ForRows(table, [&](const TNode& row) {
        if (over) return;
        std::size_t col = 0;
        for (const TNode& cell : row.Children) {
            if (cell.IsText()) continue;
            while (col < busy.size() && busy[col] > 0) ++col;
            const long cs = SpanOf(cell, "colspan"), rs = SpanOf(cell, "rowspan");
            if (col + static_cast<std::size_t>(cs) > busy.size()) busy.resize(col + cs, 0);
            for (long k = 0; k < cs; ++k) busy[col + k] = rs;
            col += cs;
            // Extent is the furthest row a rowspan reaches, so a span past the last row still
            // enlarges the grid.
            extent = std::max(extent, rows + rs);
            columns = std::max(columns, static_cast<long>(busy.size()));
            // Checked after every cell, so a huge table stops early instead of being measured in
            // full.
            if (std::max(rows + 1, extent) * columns > limit) {
                over = true;
                return;
            }
        }
        for (long& b : busy) {
            if (b > 0) --b;
        }
        ++rows;
    });
    if (over) return limit + 1;
    return std::max(rows, extent) * columns;
}

// Reads the page's sheets: linked and imported sheets first (Qt matches them
// before the style elements), then the style elements, in document order.
class TSheets {
  public:
    explicit TSheets(const TCleanOptions& options) : Options(options) {}

    // Linked sheets go to External and style elements to Inline; a style element's imports are
    // followed right after its own rules are taken.
    void Read(const std::vector<TParsedPage::TSheetSource>& sources) {
        for (const auto& s : sources) {
            if (s.Linked) {
                Linked(s.Text, 0);
            } else {
                bool cut = false;
                TSheet sheet = ReadSheet(s.Text, kMaxStyleRules + 1, cut);
                Append(Inline, sheet);
                for (const std::string& href : sheet.Imports) Linked(href, 1);
            }
        }
    }

    // The rules kept, at most kMaxStyleRules selectors with the program's.
    std::vector<TStyleRule> Rules(bool& cut) {
        // Moves External and Inline out, so it gives its rules only once after Read. Linked rules
        // come first; room is the selector bound minus the program's rules, never below 0.
        std::vector<TStyleRule> all = std::move(External);
        for (TStyleRule& r : Inline) all.push_back(std::move(r));
        const int room = std::max(0, kMaxStyleRules - Options.ProgramRules);
        int used = 0;
        std::vector<TStyleRule> kept;
        for (TStyleRule& r : all) {
            // With room 10 and 8 used, a rule of 5 selectors keeps 2; once room is used up, every
            // later rule shrinks to none and is dropped.
            if (used + static_cast<int>(r.Selectors.size()) > room) {
                r.Selectors.resize(static_cast<std::size_t>(room - used));
                cut = true;
            }
            used += static_cast<int>(r.Selectors.size());
            if (!r.Selectors.empty()) kept.push_back(std::move(r));
        }
        return kept;
    }

    // A linked or imported sheet held more rules than a sheet keeps.
    bool SheetCut = false;

  private:
    static void Append(std::vector<TStyleRule>& to, TSheet& sheet) {
        for (TStyleRule& r : sheet.Rules) to.push_back(std::move(r));
    }

    void Linked(const std::string& href, int depth) {
        // Each href is tried once and at most kMaxSheets in all; an href counts as loaded even
        // when LoadSheet fails, so it is never retried.
        if (!Options.LoadSheet || Loaded.size() >= kMaxSheets || Loaded.count(href)) return;
        Loaded.insert(href);
        std::string css;
        if (!Options.LoadSheet(href, css)) return;
        bool cut = false;
        TSheet sheet = ReadSheet(css, kSheetRules, cut);
        if (cut) SheetCut = true;
        Append(External, sheet);
        if (depth >= kMaxImportDepth) return;
        // A sheet's own rules are appended before those of the sheets it imports.
        for (const std::string& imported : sheet.Imports) Linked(imported, depth + 1);
    }

    const TCleanOptions& Options;
    std::set<std::string> Loaded;
    std::vector<TStyleRule> External, Inline;
};

// Holds the body to every bound in document order and cuts it at the first
// element (or text) past one: that node and everything after it go, the
// open ancestors stay.
class TBounds {
  public:
    TBounds(long rules, std::size_t prefixBytes, int elementsBefore, long depthsBefore)
        : Rules(rules), Bytes(prefixBytes), Elements(elementsBefore), DepthSum(depthsBefore) {}

    TCutReason Cut = TCutReason::None;

    // The body sits at depth 2 under html.
    void Run(TNode& body) {
        // Pending holds the closing-tag bytes still owed, starting with "</html>", so every byte
        // check leaves room to close all open elements.
        Pending = std::string_view("</html>").size();
        Node(body, 2, 0);
    }

  private:
    // False when the page was cut at or inside `n`.
    bool Node(TNode& n, int depth, int tables) {
        if (n.IsText()) {
            const std::size_t size = EscapedSize(n.Text);
            if (Bytes + size + Pending > kMaxPageBytes) return Stop(TCutReason::Bytes);
            Bytes += size;
            return true;
        }
        // The bounds are tried in this order and the first one passed names the cut.
        if (Elements + 1 > kMaxElements) return Stop(TCutReason::Elements);
        if (depth > kMaxDepth) return Stop(TCutReason::Depth);
        if (n.Tag == "table") {
            if (tables + 1 > kMaxTableDepth) return Stop(TCutReason::TableDepth);
            if (TableGrid(n, kMaxTableGrid) > kMaxTableGrid) return Stop(TCutReason::TableGrid);
            ++tables;
        }
        if ((n.Tag == "td" || n.Tag == "th") && Cells + 1 > kMaxCells) {
            return Stop(TCutReason::Cells);
        }
        // The estimated matching work is every rule times the sum of all element depths so far,
        // this element included.
        if (Rules * (DepthSum + depth) > kMaxRuleMatches) return Stop(TCutReason::RuleMatches);
        std::string open;
        WriteOpenTag(open, n);
        const std::size_t close = IsVoid(n.Tag) ? 0 : n.Tag.size() + 3;
        // Body is exempt from the byte bound, so the page always keeps a body element.
        if (n.Tag != "body" && Bytes + open.size() + close + Pending > kMaxPageBytes) {
            return Stop(TCutReason::Bytes);
        }
        ++Elements;
        DepthSum += depth;
        if (n.Tag == "td" || n.Tag == "th") ++Cells;
        Bytes += open.size();
        Pending += close;
        for (std::size_t i = 0; i < n.Children.size(); ++i) {
            if (!Node(n.Children[i], depth + 1, tables)) {
                // The cut child goes when nothing of it was kept.
                const bool keep = !n.Children[i].IsText() && Kept == &n.Children[i];
                n.Children.EraseFrom(i + (keep ? 1 : 0));
                Kept = &n;
                return false;
            }
        }
        // Once all children fit, the closing tag moves from owed to written.
        Bytes += close;
        Pending -= close;
        return true;
    }

    bool Stop(TCutReason reason) {
        Cut = reason;
        Kept = nullptr;
        return false;
    }

    long Rules;
    std::size_t Bytes;
    std::size_t Pending = 0;
    int Elements;
    long DepthSum;
    long Cells = 0;
    const TNode* Kept = nullptr;  // the element the cut stopped inside
};

// Counts the written page.
class TCounter {
  public:
    TPageCounts Counts;
    std::vector<std::string> ImageRefs;

    void Node(const TNode& n, int depth, int tables) {
        if (n.IsText()) return;
        ++Counts.Elements;
        Counts.Depth = std::max(Counts.Depth, depth);
        DepthSum += depth;
        if (n.Tag == "table") {
            ++tables;
            ++Counts.Tables;
            Counts.TableDepth = std::max(Counts.TableDepth, tables);
            // The limit is four times the bound, so counts can show by how much a grid is over it,
            // up to that.
            const long grid = TableGrid(n, kMaxTableGrid * 4L);
            Counts.LargestGrid = std::max(Counts.LargestGrid, grid);
            Counts.GridCells += grid;
        }
        if (n.Tag == "td" || n.Tag == "th") ++Counts.Cells;
        if (n.Tag == "br") ++Counts.LineBreaks;
        if (n.Tag == "img") {
            ++Counts.Images;
            if (const std::string* src = n.Attribute("src")) ImageRefs.push_back(*src);
        }
        // A background attribute and url() values in a style attribute also give image references.
        for (const auto& [name, value] : n.Attributes) {
            if (name == "background") ImageRefs.push_back(value);
            if (name == "style") Urls(value);
        }
        for (const TNode& c : n.Children) Node(c, depth + 1, tables);
    }

    // The url() values of checked declarations.
    void Urls(std::string_view decls) {
        // The text between "url(" and the next ')' is taken as it stands, quotes and spaces
        // included; an unclosed url( ends the scan.
        std::size_t pos = 0;
        while ((pos = decls.find("url(", pos)) != std::string_view::npos) {
            const std::size_t end = decls.find(')', pos);
            if (end == std::string_view::npos) break;
            ImageRefs.emplace_back(decls.substr(pos + 4, end - pos - 4));
            pos = end + 1;
        }
    }

    long DepthSum = 0;
};

// The input cut at the last "<" before the byte bound.
std::string_view CutInput(std::string_view html, bool& cut) {
    if (html.size() <= kMaxPageBytes) return html;
    cut = true;
    // Cutting at the last '<' at or before the bound keeps a tag from being split; with no '<'
    // there, the cut falls at the bound itself.
    const std::size_t lt = html.rfind('<', kMaxPageBytes);
    return html.substr(0, lt == std::string_view::npos ? kMaxPageBytes : lt);
}

}  // namespace

TCleanPage CleanPage(std::string_view html, const TCleanOptions& options) {
    TCleanPage page;
    bool bytesCut = false;
    const std::string input = BoundAttributes(ValidUtf8(CutInput(html, bytesCut)), kMaxAttributes);
    TParsedPage parsed = ParsePage(input);
    FixStructure(parsed.Body);
    // Empty tables are dropped again after the bounds walk, since a cut can leave a table with
    // nothing in it.
    DropEmptyTables(parsed.Body);

    bool rulesCut = false;
    TSheets sheets(options);
    sheets.Read(parsed.Sheets);
    const std::vector<TStyleRule> rules = sheets.Rules(rulesCut);
    int selectors = 0;
    for (const TStyleRule& r : rules) selectors += static_cast<int>(r.Selectors.size());

    std::string head = "<html><head>";
    int headElements = 2;  // html, head
    if (!parsed.Title.empty()) {
        head += "<title>";
        AppendEscapedText(head, parsed.Title);
        head += "</title>";
        ++headElements;
    }
    const std::string css = WriteRules(rules);
    if (!css.empty()) {
        head += "<style>" + css + "</style>";
        ++headElements;
    }
    head += "</head>";

    // Depths: html 1, head 2, title and style 3.
    const long headDepths = 1 + 2 + 3L * (headElements - 2);
    const long ruleCount = selectors + options.ProgramRules;
    TBounds bounds(ruleCount, head.size(), headElements, headDepths);
    bounds.Run(parsed.Body);
    DropEmptyTables(parsed.Body);

    // Only one reason is reported: the style-rule cut wins over sheet cuts, then bounds, then
    // parse depth, then input bytes.
    if (rulesCut) {
        page.Cut = TCutReason::StyleRules;
    } else if (sheets.SheetCut) {
        page.Cut = TCutReason::SheetRules;
    } else if (bounds.Cut != TCutReason::None) {
        page.Cut = bounds.Cut;
    } else if (parsed.DepthCut) {
        page.Cut = TCutReason::Depth;
    } else if (bytesCut) {
        page.Cut = TCutReason::Bytes;
    }

    page.Html = head;
    WriteNode(page.Html, parsed.Body);
    page.Html += "</html>";

    TCounter counter;
    // References in the kept rules' declarations come before those of the body.
    for (const TStyleRule& r : rules) counter.Urls(r.Declarations);
    counter.Node(parsed.Body, 2, 0);
    page.Counts = counter.Counts;
    page.Counts.Elements += headElements;
    // The head alone reaches depth 2, or 3 when it holds a title or style.
    page.Counts.Depth = std::max(page.Counts.Depth, headElements > 2 ? 3 : 2);
    page.Counts.StyleRules = selectors;
    // This is the product TBounds checks, measured over the page as written.
    page.Counts.RuleMatches = ruleCount * (counter.DepthSum + headDepths);
    page.ImageRefs = std::move(counter.ImageRefs);
    return page;
}

}  // namespace sedrano::page
