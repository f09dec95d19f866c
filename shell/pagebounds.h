// The bounds of a page the views lay out: generated output goes to the
// results page or to print only as far as Qt's HTML reader and layout stay
// quick and small, whatever the template writes.
//
// The page is read here the way Qt's HTML reader (QTextHtmlParser) reads it,
// before Qt sees it, so that Qt never meets a page past a bound:
// - every "<" opens a tag; blanks after it are skipped; "<!--" opens a
//   comment up to "-->", "<!" anything else up to ">"; "</" closes;
// - a tag name is a word as Qt reads it: up to a blank, "<", ">", "=" or
//   "/>", a quoted word when it starts with a quote, character references
//   ("&#116;") resolved; any such name is an element, also one that starts
//   with a digit or that Qt does not know;
// - attributes follow only after a blank; a quote opens a quoted value only
//   at the start of a value, and the tag ends at the next ">" after them;
// - an element's parent is found as Qt finds it: a cell outside a row gets a
//   table and a row of its own, a row outside a table a table; a new
//   paragraph or list item closes an open one; a cell, row or table section
//   goes to its nearest row or table; a close tag closes everything opened
//   after its element, and one without an open element is ignored;
// - the text of script and style elements is read as markup too, as Qt
//   does; tables inside head, script, style, title, link or meta elements
//   are never shown and do not count as tables.
//
// The bounds (TPageBounds, defaults in brackets): the page's bytes
// [256 KB]; tables inside tables [4]; elements inside elements [512]; the
// number of elements [30,000]; style rules [256], counted as the selectors
// of the page's style elements, where a linked sheet (any link element) or
// an imported one counts as kSheetRules, the most a loaded sheet keeps
// (platform/qt/pagefiles.h); and style rules times elements [1,000,000],
// as Qt matches every rule against every element while it reads. Style
// attributes apply to their own element only; their cost is bounded by the
// page's bytes. Within these bounds Qt reads a page well under a second.
//
// A page within all bounds is shown exactly as generated; a page past one
// is cut before the tag (or at the byte) that passes it, and the caller
// appends a line that says so (after TPageCut::Close). Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sedrano {

// The rules a linked or imported style sheet keeps at most (the loader of
// page files cuts the rest).
inline constexpr int kSheetRules = 64;

struct TPageBounds {
    std::size_t MaxBytes = std::size_t{256} << 10;
    int MaxTableDepth = 4;
    int MaxNesting = 512;
    int MaxElements = 30000;
    int MaxStyleRules = 256;
    long MaxRuleMatches = 1000000;  // style rules times elements
};

struct TPageCut {
    enum class Reason { None, Size, Nesting, Elements, Style };
    Reason Why = Reason::None;
    std::size_t At = 0;  // bytes of the page kept (the whole page when Why is None)
    // The close tag that ends the elements open at the cut which are never
    // shown (head, link, script, style, title), so that a line after it is
    // shown: "" when none is open.
    std::string Close;
};

// Where `html` (UTF-8) must be cut to stay within `bounds`. A cut never
// splits a tag or a UTF-8 character.
TPageCut FindPageCut(std::string_view html, const TPageBounds& bounds = {});

}  // namespace sedrano
