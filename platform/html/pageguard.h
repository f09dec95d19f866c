// The guard the page cleaner runs before libxml2's HTML parser, which takes
// time quadratic in the attributes of one element: every start tag keeps at
// most `maxAttributes` attributes.
//
// The guard writes the bytes the parser reads, so it need not guess the
// parser's reading of doubtful forms: whatever the guard takes for an
// attribute value, a comment, a declaration or the text of a script or
// style element holds no "<" afterwards (a value's "<", ">" and quote are
// written as character references, which the parser reads back as the same
// value; comments, declarations and processing instructions are left out),
// so no start tag can hide from the guard inside them.
// Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace sedrano::page {

// `html` must be valid UTF-8 without NUL bytes (ValidUtf8).
std::string BoundAttributes(std::string_view html, int maxAttributes);

}  // namespace sedrano::page
