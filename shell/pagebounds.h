// The bounds of a page the views lay out: generated output goes to the
// results page or to print only as far as the HTML layout stays quick and
// small, whatever the template writes.
//
// Three things make the layout slow or large: the page's size, tables inside
// tables (each level multiplies the work), and elements nested very deep
// (the work grows with the square of the depth). A page within all bounds is
// shown exactly as generated; a page past one is cut before the tag (or at
// the byte) that passes it, and the caller appends a line that says so.
//
// Nesting is counted the way an HTML reader closes elements: an end tag
// closes everything opened after its element; a new cell or row closes the
// open cell or row of its table, a new list item the open item of its list,
// a new paragraph an open paragraph; elements without content (br, img, ...)
// never nest. Comments, and the text of script and style elements, are
// skipped. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <string_view>

namespace sedrano {

struct TPageBounds {
    std::size_t MaxBytes = std::size_t{256} << 10;
    int MaxTableDepth = 4;
    int MaxNesting = 512;
};

struct TPageCut {
    enum class Reason { None, Size, Nesting };
    Reason Why = Reason::None;
    std::size_t At = 0;  // bytes of the page kept (the whole page when Why is None)
};

// Where `html` (UTF-8) must be cut to stay within `bounds`. A cut never
// splits a tag or a UTF-8 character.
TPageCut FindPageCut(std::string_view html, const TPageBounds& bounds = {});

}  // namespace sedrano
