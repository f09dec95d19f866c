#include "platform/html/pagetree.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/html/pagecss.h"
#include "platform/html/pagelimits.h"
#include "platform/html/pagetext.h"
#include "platform/html/pagevalues.h"

namespace sedrano::page {

namespace {

// Characters of a tool tip, an alt text, an anchor name or a class kept.
constexpr std::size_t kMaxAttributeChars = 300;

// The elements of Qt's rich text the cleaner keeps, sorted.
constexpr std::array<std::string_view, 50> kElements = {
    "a",     "address", "b",    "big",    "blockquote", "br",    "caption", "center", "cite",
    "code",  "dd",      "dfn",  "div",    "dl",         "dt",    "em",      "font",   "h1",
    "h2",    "h3",      "h4",   "h5",     "h6",         "hr",    "i",       "img",    "kbd",
    "li",    "nobr",    "ol",   "p",      "pre",        "s",     "samp",    "small",  "span",
    "strong", "sub",    "sup",  "table",  "tbody",      "td",    "tfoot",   "th",     "thead",
    "tr",    "tt",      "u",    "ul",     "var",
};

bool Kept(std::string_view tag) {
    return std::binary_search(kElements.begin(), kElements.end(), tag);
}

// libxml2's start tags that close the element open before them (the parent
// first, then the new tag), for the elements the cleaner writes, sorted.
constexpr std::pair<std::string_view, std::string_view> kCloses[] = {
    {"a", "a"},        {"a", "table"},     {"a", "td"},          {"a", "th"},
    {"address", "dd"}, {"address", "dl"},  {"address", "dt"},    {"address", "li"},
    {"address", "ul"}, {"b", "center"},    {"b", "p"},           {"b", "td"},
    {"b", "th"},       {"big", "p"},       {"caption", "tbody"}, {"caption", "tfoot"},
    {"caption", "thead"}, {"caption", "tr"}, {"dd", "dt"},       {"dl", "li"},
    {"dt", "dd"},      {"dt", "dl"},       {"font", "center"},   {"font", "td"},
    {"font", "th"},    {"h1", "li"},       {"h1", "p"},          {"h1", "table"},
    {"h2", "li"},      {"h2", "p"},        {"h2", "table"},      {"h3", "li"},
    {"h3", "p"},       {"h3", "table"},    {"h4", "li"},         {"h4", "p"},
    {"h4", "table"},   {"h5", "li"},       {"h5", "p"},          {"h5", "table"},
    {"h6", "li"},      {"h6", "p"},        {"h6", "table"},      {"i", "center"},
    {"i", "p"},        {"i", "td"},        {"i", "th"},          {"li", "li"},
    {"p", "address"},  {"p", "blockquote"}, {"p", "body"},       {"p", "caption"},
    {"p", "center"},   {"p", "dd"},        {"p", "div"},         {"p", "dl"},
    {"p", "dt"},       {"p", "h1"},        {"p", "h2"},          {"p", "h3"},
    {"p", "h4"},       {"p", "h5"},        {"p", "h6"},          {"p", "head"},
    {"p", "hr"},       {"p", "li"},        {"p", "ol"},          {"p", "p"},
    {"p", "pre"},      {"p", "table"},     {"p", "tbody"},       {"p", "td"},
    {"p", "tfoot"},    {"p", "th"},        {"p", "title"},       {"p", "tr"},
    {"p", "ul"},       {"pre", "dd"},      {"pre", "dl"},        {"pre", "dt"},
    {"pre", "li"},     {"pre", "table"},   {"pre", "ul"},        {"s", "p"},
    {"small", "p"},    {"span", "td"},     {"span", "th"},       {"tbody", "tbody"},
    {"tbody", "tfoot"}, {"td", "tbody"},   {"td", "td"},         {"td", "tfoot"},
    {"td", "th"},      {"td", "tr"},       {"tfoot", "tbody"},   {"th", "tbody"},
    {"th", "td"},      {"th", "tfoot"},    {"th", "th"},         {"th", "tr"},
    {"thead", "tbody"}, {"thead", "tfoot"}, {"tr", "tbody"},     {"tr", "tfoot"},
    {"tr", "tr"},      {"tt", "p"},        {"u", "p"},           {"u", "td"},
    {"u", "th"},       {"ul", "address"},  {"ul", "pre"},
};

static_assert(std::is_sorted(std::begin(kCloses), std::end(kCloses)));
static_assert(std::is_sorted(kElements.begin(), kElements.end()));

bool Closes(std::string_view parent, std::string_view child) {
    return std::binary_search(std::begin(kCloses), std::end(kCloses),
                              std::pair<std::string_view, std::string_view>(parent, child));
}

bool IsCell(std::string_view t) { return t == "td" || t == "th"; }
bool IsSection(std::string_view t) { return t == "thead" || t == "tbody" || t == "tfoot"; }
bool IsTablePart(std::string_view t) {
    return t == "table" || IsSection(t) || t == "tr";
}

std::string Value(xmlAttr* a) {
    std::string v;
    for (xmlNode* c = a->children; c; c = c->next) {
        if (c->content) v += reinterpret_cast<const char*>(c->content);
    }
    return v;
}

std::string TextOf(xmlNode* n) {
    std::string v;
    for (xmlNode* c = n->children; c; c = c->next) {
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
            v += reinterpret_cast<const char*>(c->content);
        }
    }
    return v;
}

// The checked value of one attribute of a kept element, or empty.
std::string CheckAttribute(std::string_view tag, std::string_view name, const std::string& raw) {
    if (name == "style") {
        std::vector<std::string> refs;
        return CheckDeclarations(raw, refs);
    }
    if (name == "align") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "left" || v == "right" || v == "center" || v == "justify" ? v : std::string();
    }
    if (name == "valign") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "top" || v == "middle" || v == "bottom" ? v : std::string();
    }
    if (name == "dir") {
        const std::string v = AsciiLower(Trim(raw));
        return v == "ltr" || v == "rtl" ? v : std::string();
    }
    if (name == "title" || name == "id" || name == "class") {
        return CutText(CleanText(raw), kMaxAttributeChars);
    }
    if (tag == "a") {
        if (name == "href") return CleanText(raw);
        if (name == "name") return CutText(CleanText(raw), kMaxAttributeChars);
        return {};
    }
    if (tag == "img") {
        if (name == "src") return CleanText(raw);
        if (name == "width" || name == "height") return CheckPixels(raw);
        if (name == "alt") return CutText(CleanText(raw), kMaxAttributeChars);
        return {};
    }
    if (tag == "font") {
        if (name == "size") return CheckFontSize(raw);
        if (name == "color") return CheckColor(raw);
        if (name == "face") {
            const std::string v = CutText(CleanText(raw), kMaxAttributeChars);
            return Trim(v).empty() ? std::string() : v;
        }
        return {};
    }
    if (tag == "ol" || tag == "ul") {
        if (name != "type") return {};
        const std::string v(Trim(raw));
        if (v == "1" || v == "a" || v == "A" || v == "i" || v == "I") return v;
        const std::string lower = AsciiLower(v);
        return lower == "square" || lower == "disc" || lower == "circle" || lower == "none"
                   ? lower
                   : std::string();
    }
    const bool background = tag == "body" || tag == "tr" || tag == "td" || tag == "th" ||
                            tag == "table";
    if (background && name == "bgcolor") return CheckColor(raw);
    if (background && name == "background") return CleanText(raw);
    if (IsCell(tag)) {
        if (name == "width") return CheckHtmlLength(raw, true);
        if (name == "rowspan" || name == "colspan") return CheckSpan(raw);
        return {};
    }
    if (tag == "table") {
        if (name == "border" || name == "cellspacing" || name == "cellpadding") return CheckPixels(raw);
        if (name == "bordercolor") return CheckColor(raw);
        if (name == "width" || name == "height") return CheckHtmlLength(raw, true);
        return {};
    }
    if (tag == "hr" && name == "width") return CheckHtmlLength(raw, true);
    return {};
}

void CheckAttributes(TNode& node, xmlNode* n) {
    for (xmlAttr* a = n->properties; a; a = a->next) {
        if (!a->name) continue;
        std::string name = reinterpret_cast<const char*>(a->name);
        if (node.Tag == "img" && name == "source") name = "src";
        if (node.Attribute(name)) continue;
        std::string value = CheckAttribute(node.Tag, name, Value(a));
        if (value.empty()) continue;
        node.Attributes.emplace_back(std::move(name), std::move(value));
    }
}

// Appends text, splitting it at line and paragraph separators (written as
// line breaks) and joining it to a text node before it.
void AppendText(std::vector<TNode>& out, std::string_view raw) {
    const std::string text = CleanText(raw);
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        if (end <= start) return;
        if (!out.empty() && out.back().IsText()) {
            out.back().Text.append(text, start, end - start);
        } else {
            TNode t;
            t.Text = text.substr(start, end - start);
            out.push_back(std::move(t));
        }
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const char32_t c = NextCodePoint(text, pos);
        if (c == 0x2028 || c == 0x2029) {
            flush(at);
            TNode br;
            br.Tag = "br";
            out.push_back(std::move(br));
            start = pos;
        }
    }
    flush(text.size());
}

class TConverter {
  public:
    explicit TConverter(TParsedPage& page) : Page(page) {}

    void Document(xmlNode* root) {
        bool bodySeen = false;
        for (xmlNode* n = root; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            const std::string_view name = reinterpret_cast<const char*>(n->name);
            if (name != "html") {
                Node(n, Page.Body.Children, 1);
                continue;
            }
            for (xmlNode* c = n->children; c && !Stopped; c = c->next) {
                const std::string_view cn =
                    c->type == XML_ELEMENT_NODE ? reinterpret_cast<const char*>(c->name) : "";
                if (cn == "head") {
                    Head(c);
                } else if (cn == "body") {
                    if (!bodySeen) CheckAttributes(Page.Body, c);
                    bodySeen = true;
                    Children(c, Page.Body.Children, 2);
                } else {
                    Node(c, Page.Body.Children, 1);
                }
            }
        }
    }

  private:
    void Head(xmlNode* head) {
        for (xmlNode* c = head->children; c && !Stopped; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            const std::string_view name = reinterpret_cast<const char*>(c->name);
            if (name == "title") {
                if (Page.Title.empty()) Page.Title = CutText(CleanText(TextOf(c)), kMaxAttributeChars);
            } else if (name == "style" || name == "link") {
                Special(c, name);
            }
        }
    }

    // style and link: sheets; script and the like: nothing.
    void Special(xmlNode* n, std::string_view name) {
        if (name == "style") {
            Page.Sheets.push_back({false, TextOf(n)});
            return;
        }
        // Qt reads a linked sheet whose type is text/css, whatever its rel.
        std::string href, type;
        for (xmlAttr* a = n->properties; a; a = a->next) {
            const std::string_view an = reinterpret_cast<const char*>(a->name);
            if (an == "href" && href.empty()) href = Value(a);
            if (an == "type" && type.empty()) type = Value(a);
        }
        if (type == "text/css" && !href.empty()) Page.Sheets.push_back({true, href});
    }

    void Children(xmlNode* n, std::vector<TNode>& out, int depth) {
        for (xmlNode* c = n->children; c && !Stopped; c = c->next) Node(c, out, depth);
    }

    void Node(xmlNode* n, std::vector<TNode>& out, int parentDepth) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content) AppendText(out, reinterpret_cast<const char*>(n->content));
            return;
        }
        if (n->type != XML_ELEMENT_NODE || !n->name) return;
        const int depth = parentDepth + 1;
        if (depth > kMaxDepth) {
            Stopped = true;
            Page.DepthCut = true;
            return;
        }
        const std::string_view name = reinterpret_cast<const char*>(n->name);
        if (name == "script" || name == "head" || name == "meta" || name == "base") return;
        if (name == "style" || name == "link") {
            Special(n, name);
            return;
        }
        if (name == "title") {
            if (Page.Title.empty()) Page.Title = CutText(CleanText(TextOf(n)), kMaxAttributeChars);
            return;
        }
        if (!Kept(name)) {
            Children(n, out, depth);
            return;
        }
        TNode node;
        node.Tag = std::string(name);
        CheckAttributes(node, n);
        if (name != "br" && name != "img" && name != "hr") Children(n, node.Children, depth);
        out.push_back(std::move(node));
    }

    TParsedPage& Page;
    bool Stopped = false;
};

// --- Structure -------------------------------------------------------------

bool WhiteText(const TNode& n) {
    return n.IsText() && Trim(n.Text).empty();
}

class TStructure {
  public:
    // Places the children of `parent` anew; `inParagraph` tells whether the
    // nearest block around the children is a paragraph.
    void Fix(TNode& parent, bool inParagraph) {
        std::vector<TNode> in = std::move(parent.Children);
        parent.Children.clear();
        Group = -1;
        CellRow = -1;
        for (TNode& c : in) Place(parent, std::move(c), inParagraph);
        for (TNode& c : parent.Children) {
            if (c.IsText()) continue;
            const bool inner = c.Tag == "p" ? true : (IsBlock(c.Tag) ? false : inParagraph);
            Fix(c, inner);
        }
    }

  private:
    void Unwrap(TNode& parent, TNode&& c, bool inParagraph) {
        std::vector<TNode> kids = std::move(c.Children);
        for (TNode& k : kids) Place(parent, std::move(k), inParagraph);
    }

    void Append(TNode& parent, TNode&& c) {
        if (c.IsText() && !parent.Children.empty() && parent.Children.back().IsText()) {
            parent.Children.back().Text += c.Text;
            return;
        }
        parent.Children.push_back(std::move(c));
    }

    // The wrapper element at the end of the children, made when missing.
    TNode& Wrapper(TNode& parent, std::string_view tag) {
        if (Group < 0 || parent.Children.empty() ||
            Group != static_cast<int>(parent.Children.size()) - 1 ||
            parent.Children.back().Tag != tag) {
            TNode w;
            w.Tag = std::string(tag);
            parent.Children.push_back(std::move(w));
            Group = static_cast<int>(parent.Children.size()) - 1;
            CellRow = -1;
        }
        return parent.Children.back();
    }

    // A cell into the row made for stray cells at the end of `table`.
    void CellInto(TNode& table, TNode&& cell) {
        if (CellRow < 0 || CellRow != static_cast<int>(table.Children.size()) - 1) {
            TNode row;
            row.Tag = "tr";
            table.Children.push_back(std::move(row));
            CellRow = static_cast<int>(table.Children.size()) - 1;
        }
        table.Children.back().Children.push_back(std::move(cell));
    }

    void Place(TNode& parent, TNode&& c, bool inParagraph) {
        const std::string& p = parent.Tag;
        if (c.IsText()) {
            if (IsTablePart(p)) return;  // text between rows and cells is not shown
            if (WhiteText(c) && Group >= 0) return;
            Group = -1;
            Append(parent, std::move(c));
            return;
        }
        const std::string tag = c.Tag;
        if (p == "table" || IsSection(p)) {
            if (tag == "tr" || (p == "table" && IsSection(tag))) {
                CellRow = -1;
                parent.Children.push_back(std::move(c));
            } else if (p == "table" && tag == "caption" && parent.Children.empty()) {
                parent.Children.push_back(std::move(c));
            } else if (IsCell(tag)) {
                CellInto(parent, std::move(c));
            } else {
                Unwrap(parent, std::move(c), inParagraph);
            }
            return;
        }
        if (p == "tr") {
            if (IsCell(tag)) {
                parent.Children.push_back(std::move(c));
            } else {
                Unwrap(parent, std::move(c), inParagraph);
            }
            return;
        }
        if (IsCell(tag) || tag == "tr" || IsSection(tag)) {
            if (Closes(p, "table")) {
                Unwrap(parent, std::move(c), inParagraph);
                return;
            }
            TNode& table = Wrapper(parent, "table");
            if (IsCell(tag)) {
                CellInto(table, std::move(c));
            } else {
                CellRow = -1;
                table.Children.push_back(std::move(c));
            }
            return;
        }
        if (tag == "li" && p != "ul" && p != "ol") {
            if (Closes(p, "ul")) {
                Unwrap(parent, std::move(c), inParagraph);
            } else {
                Wrapper(parent, "ul").Children.push_back(std::move(c));
            }
            return;
        }
        if ((tag == "dt" || tag == "dd") && p != "dl") {
            if (Closes(p, "dl")) {
                Unwrap(parent, std::move(c), inParagraph);
            } else {
                Wrapper(parent, "dl").Children.push_back(std::move(c));
            }
            return;
        }
        if (tag == "caption" || tag == "body" || tag == "html" || tag == "head" ||
            (tag == "p" && inParagraph) || Closes(p, tag)) {
            Unwrap(parent, std::move(c), inParagraph);
            return;
        }
        Group = -1;
        parent.Children.push_back(std::move(c));
    }

    int Group = -1;    // index of the wrapper being filled, or -1
    int CellRow = -1;  // index of the row made for stray cells, or -1
};

bool HasCells(const TNode& n) {
    for (const TNode& c : n.Children) {
        if (IsCell(c.Tag)) return true;
    }
    return false;
}

}  // namespace

const std::string* TNode::Attribute(std::string_view name) const {
    for (const auto& [n, v] : Attributes) {
        if (n == name) return &v;
    }
    return nullptr;
}

bool IsBlock(std::string_view t) {
    static constexpr std::string_view kBlocks[] = {
        "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt", "h1", "h2", "h3",
        "h4",         "h5",   "h6",      "hr",     "li", "ol",  "p",  "pre", "td", "th", "ul"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), t) != std::end(kBlocks);
}

TParsedPage ParsePage(std::string_view html) {
    TParsedPage page;
    page.Body.Tag = "body";
    if (html.empty()) return page;
    const int flags = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                      HTML_PARSE_IGNORE_ENC | HTML_PARSE_NODEFDTD;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", flags),
        xmlFreeDoc);
    if (!doc) return page;
    TConverter(page).Document(doc->children);
    return page;
}

void FixStructure(TNode& body) {
    TStructure().Fix(body, false);
}

void DropEmptyTables(TNode& node) {
    for (TNode& c : node.Children) {
        if (!c.IsText()) DropEmptyTables(c);
    }
    auto empty = [&](const TNode& c) {
        if (c.Tag == "tr") return !HasCells(c);
        if (IsSection(c.Tag)) return c.Children.empty();
        if (c.Tag == "table") {
            return std::none_of(c.Children.begin(), c.Children.end(), [](const TNode& k) {
                return k.Tag == "tr" || IsSection(k.Tag);
            });
        }
        return false;
    };
    node.Children.erase(std::remove_if(node.Children.begin(), node.Children.end(), empty),
                        node.Children.end());
}

}  // namespace sedrano::page
