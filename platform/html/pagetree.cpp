/*
 * Rebuilds the tree under the body so that only nesting Qt's rich text and libxml2 both keep as
 * written remains. TStructure::Fix takes a node's children out and hands them back one at a time
 * to Place. For each parent and child pair, Place keeps the child, puts it into a table, ul or dl
 * made for it, puts a stray cell into a row made for it, or unwraps it, which drops the element
 * and places its children in its spot. Group and CellRow remember the wrapper or row made last, so
 * that neighbouring stray items share it. Closes asks libxml2's htmlAutoCloseTag and caches its
 * answers for kept elements. DropEmptyTables then clears tables, sections and rows left without
 * cells, working from the leaves up.
 */
#include "platform/html/pagetree.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/html/pagetext.h"

namespace sedrano::page {

namespace {

// The elements of Qt's rich text the cleaner keeps, sorted.
constexpr std::array<std::string_view, 50> kElements = {
    "a",     "address", "b",    "big",    "blockquote", "br",    "caption", "center", "cite",
    "code",  "dd",      "dfn",  "div",    "dl",         "dt",    "em",      "font",   "h1",
    "h2",    "h3",      "h4",   "h5",     "h6",         "hr",    "i",       "img",    "kbd",
    "li",    "nobr",    "ol",   "p",      "pre",        "s",     "samp",    "small",  "span",
    "strong", "sub",    "sup",  "table",  "tbody",      "td",    "tfoot",   "th",     "thead",
    "tr",    "tt",      "u",    "ul",     "var",
};

// ElementIndex looks names up by binary search, and Closes uses the same index as a row and a
// column, so a name added out of order would give wrong answers.
static_assert(std::is_sorted(kElements.begin(), kElements.end()));

// Index of a kept element, or -1.
int ElementIndex(std::string_view tag) {
    // Gives the position in kElements, for example "nobr" gives 28.
    const auto it = std::lower_bound(kElements.begin(), kElements.end(), tag);
    return it != kElements.end() && *it == tag ? static_cast<int>(it - kElements.begin()) : -1;
}

// Answers whether libxml2 ends an open `parent` when a `child` element starts.
bool AskLibxml2(std::string_view parent, std::string_view child) {
    // For equal names the answer comes from this fixed list, and libxml2 is not called.
    if (parent == child) {
        // libxml2's own check answers no for an element of the same name.
        return parent == "a" || parent == "li" || parent == "p" || parent == "tbody" ||
               parent == "td" || parent == "th" || parent == "tr";
    }
    // std::string copies give the NUL-terminated strings the C API needs, which a string_view does
    // not promise.
    const std::string p(parent), c(child);
    // The node is value-initialized, so every field except type and name is null or zero. The
    // result 1 means that the child closes the parent.
    xmlNode node{};
    node.type = XML_ELEMENT_NODE;
    node.name = reinterpret_cast<const xmlChar*>(c.c_str());
    return htmlAutoCloseTag(nullptr, reinterpret_cast<const xmlChar*>(p.c_str()), &node) == 1;
}

bool IsCell(std::string_view t) { return t == "td" || t == "th"; }
bool IsSection(std::string_view t) { return t == "thead" || t == "tbody" || t == "tfoot"; }
// Cells are left out on purpose, so text inside td or th is kept.
bool IsTablePart(std::string_view t) {
    return t == "table" || IsSection(t) || t == "tr";
}

// --- Structure -------------------------------------------------------------

using TNodePtr = std::unique_ptr<TNode>;

// Empty text counts as white as well. Only the ASCII blanks that Trim removes are ignored.
bool WhiteText(const TNode& n) {
    return n.IsText() && Trim(n.Text).empty();
}

// Group and CellRow are indices into the children of the node whose children are being placed, so
// they are only meaningful during one placing loop.
class TStructure {
  public:
    // Places the children of `parent` anew; `inParagraph` tells whether the
    // nearest block around the children is a paragraph.
    void Fix(TNode& parent, bool inParagraph) {
        // Take empties the parent, so every child goes back through Place in order. The indices
        // are reset because they point into the list that was just taken out.
        std::vector<TNodePtr> in = parent.Children.Take();
        parent.Children.reserve(in.size());
        Group = -1;
        CellRow = -1;
        for (TNodePtr& c : in) Place(parent, std::move(c), inParagraph);
        for (TNode& c : parent.Children) {
            if (c.IsText()) continue;
            // A p puts its contents in a paragraph and any other block ends the paragraph, while
            // inline elements inherit the flag. For example, a b inside a p gets true and a div
            // inside a p gets false.
            const bool inner = c.Tag == "p" ? true : (IsBlock(c.Tag) ? false : inParagraph);
            Fix(c, inner);
        }
    }

  private:
    // The element's own tag and attributes are lost. Its children go through Place against the
    // same parent, so they are kept, wrapped or unwrapped further by the same rules.
    void Unwrap(TNode& parent, TNodePtr c, bool inParagraph) {
        std::vector<TNodePtr> kids = c->Children.Take();
        for (TNodePtr& k : kids) Place(parent, std::move(k), inParagraph);
    }

    // Two texts next to each other are merged into one node. The new text is cleaned with the
    // trailing mark count of the old one, so a run of marks that crosses the join is capped as one
    // run.
    void Append(TNode& parent, TNodePtr c) {
        if (c->IsText() && !parent.Children.empty() && parent.Children.back().IsText()) {
            // One text now: its marks are capped as one run.
            std::string& text = parent.Children.back().Text;
            text += CleanText(c->Text, TrailingMarks(text));
            return;
        }
        parent.Children.push_back(std::move(c));
    }

    // The wrapper element at the end of the children, made when missing.
    TNode& Wrapper(TNode& parent, std::string_view tag) {
        // Reuse needs Group to name the last child and that child to have the same tag. Otherwise
        // a new wrapper is made. For example, li, li under a div gives one ul holding both.
        if (Group < 0 || parent.Children.empty() ||
            Group != static_cast<int>(parent.Children.size()) - 1 ||
            parent.Children.back().Tag != tag) {
            TNode w;
            w.Tag = std::string(tag);
            parent.Children.push_back(std::move(w));
            Group = static_cast<int>(parent.Children.size()) - 1;
            // A new table has no row made for stray cells yet.
            CellRow = -1;
        }
        return parent.Children.back();
    }

    // A cell into the row made for stray cells at the end of `table`.
    void CellInto(TNode& table, TNodePtr cell) {
        // Consecutive stray cells share one made row. After a kept tr, CellRow is -1 or no longer
        // the last index, so the next stray cell starts a new row after it.
        if (CellRow < 0 || CellRow != static_cast<int>(table.Children.size()) - 1) {
            TNode row;
            row.Tag = "tr";
            table.Children.push_back(std::move(row));
            CellRow = static_cast<int>(table.Children.size()) - 1;
        }
        table.Children.back().Children.push_back(std::move(cell));
    }

    void Place(TNode& parent, TNodePtr c, bool inParagraph) {
        const std::string& p = parent.Tag;
        if (c->IsText()) {
            // Text placed straight into a table, section or row is dropped, and that includes text
            // that comes out of unwrapped elements.
            if (IsTablePart(p)) return;  // text between rows and cells is not shown
            // Blank text between two stray items does not split their wrapper. Any other text
            // resets Group, so the next li starts a new ul.
            if (WhiteText(*c) && Group >= 0) return;
            Group = -1;
            Append(parent, std::move(c));
            return;
        }
        const std::string tag = c->Tag;
        // Inside a table or a section, rows are kept. Sections are kept only straight inside a
        // table, and a caption only as the table's first child. Cells go into a made row, and
        // anything else is unwrapped.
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
        // Inside a row only cells are kept.
        if (p == "tr") {
            if (IsCell(tag)) {
                parent.Children.push_back(std::move(c));
            } else {
                Unwrap(parent, std::move(c), inParagraph);
            }
            return;
        }
        // A table part outside a table is put into a made table, unless the start of a table would
        // close the parent in libxml2's reading. In that case it is unwrapped.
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
        // An li outside a list gets a made ul, unless a ul would close the parent there.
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
        // A caption outside a table, document-level tags, a p inside a paragraph and any child
        // that libxml2 lets close the parent are unwrapped. For example, a p whose nearest block
        // is a p.
        if (tag == "caption" || tag == "body" || tag == "html" || tag == "head" ||
            (tag == "p" && inParagraph) || Closes(p, tag)) {
            Unwrap(parent, std::move(c), inParagraph);
            return;
        }
        // A kept element ends any open wrapper, so later stray items start a new one.
        Group = -1;
        parent.Children.push_back(std::move(c));
    }

    int Group = -1;    // index of the wrapper being filled, or -1
    int CellRow = -1;  // index of the row made for stray cells, or -1
};

// Looks only at direct children.
bool HasCells(const TNode& n) {
    for (const TNode& c : n.Children) {
        if (IsCell(c.Tag)) return true;
    }
    return false;
}

}  // namespace

// Linear search that returns the first pair with this name, or nullptr. The pointer refers into
// Attributes, so it stays valid only while that vector is not changed.
const std::string* TNode::Attribute(std::string_view name) const {
    for (const auto& [n, v] : Attributes) {
        if (n == name) return &v;
    }
    return nullptr;
}

bool IsKept(std::string_view tag) {
    return ElementIndex(tag) >= 0;
}

// The table is built on the first call, with 50 × 50 = 2500 entries in row-major order. For
// example, Closes("p", "div") reads entry 30 × 50 + 12 = 1512.
bool Closes(std::string_view parent, std::string_view child) {
    // libxml2 looks its table through for every question: asked once for
    // every pair of kept elements.
    static const std::vector<bool> table = [] {
        std::vector<bool> t(kElements.size() * kElements.size());
        for (std::size_t p = 0; p < kElements.size(); ++p) {
            for (std::size_t c = 0; c < kElements.size(); ++c) {
                t[p * kElements.size() + c] = AskLibxml2(kElements[p], kElements[c]);
            }
        }
        return t;
    }();
    const int p = ElementIndex(parent), c = ElementIndex(child);
    // Names that are not kept are not cached, so each call for them asks libxml2 again.
    if (p < 0 || c < 0) return AskLibxml2(parent, child);
    return table[static_cast<std::size_t>(p) * kElements.size() + static_cast<std::size_t>(c)];
}

bool IsBlock(std::string_view t) {
    static constexpr std::string_view kBlocks[] = {
        "blockquote", "body", "caption", "center", "dd", "div", "dl", "dt", "h1", "h2", "h3",
        "h4",         "h5",   "h6",      "hr",     "li", "ol",  "p",  "pre", "td", "th", "ul"};
    // Linear search. The list includes "body", which is not a kept element, and the cells and li.
    return std::find(std::begin(kBlocks), std::end(kBlocks), t) != std::end(kBlocks);
}

void FixStructure(TNode& body) {
    // A fresh TStructure, so both indices start at -1. The body is not inside a paragraph.
    TStructure().Fix(body, false);
}

// Children are handled first, so emptiness spreads upward. For example, in table > tbody > tr with
// no cell, the tr is removed inside tbody, then the empty tbody, and then the table, which has no
// row or section left. A table that holds only a caption is removed too.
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
    node.Children.RemoveIf(empty);
}

}  // namespace sedrano::page
