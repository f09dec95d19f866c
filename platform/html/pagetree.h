// The page cleaner's own tree: what libxml2 parsed, kept to the elements and
// attributes of Qt's rich text with every value checked, and put into the
// structures Qt and libxml2 both keep as written (cells in rows, rows in
// tables, list items in lists, no element whose start would close its
// parent in libxml2's reading, no paragraph that Qt would move out of a
// paragraph).
// Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace sedrano::page {

struct TNode {
    std::string Tag;  // lower-case; empty for text
    std::string Text;  // text nodes: cleaned UTF-8
    std::vector<std::pair<std::string, std::string>> Attributes;  // checked
    std::vector<TNode> Children;

    bool IsText() const { return Tag.empty(); }
    const std::string* Attribute(std::string_view name) const;
};

// What the parse left besides the body.
struct TParsedPage {
    TNode Body;                       // tag "body", with its checked attributes
    std::string Title;  // the head's title, cleaned
    // Style element texts and the hrefs of linked sheets, in document order.
    struct TSheetSource {
        bool Linked = false;
        std::string Text;  // the sheet's text, or the href of a linked sheet
    };
    std::vector<TSheetSource> Sheets;
    // Set when the parse tree was deeper than kMaxDepth: everything from the
    // first element past it on was left out.
    bool DepthCut = false;
};

// Parses `html` (valid UTF-8, attributes bounded) with libxml2 and converts
// the tree.
TParsedPage ParsePage(std::string_view html);

// Puts the body's children into the canonical structures (see above).
void FixStructure(TNode& body);

// Removes what Qt would not build: tables without a cell, rows without
// cells, empty sections.
void DropEmptyTables(TNode& node);

// Whether Qt lays the element out as a block (its own paragraph).
bool IsBlock(std::string_view tag);

}  // namespace sedrano::page
