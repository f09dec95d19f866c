// The page cleaner's one small CSS reader: style sheets (of style elements,
// linked and imported sheets) and style attributes are read into rules and
// declarations that keep only the selectors and properties Qt's rich text
// uses, with every value checked and bounded (pagelimits.h), and written in
// one canonical form without "<", "&" or "\" (Qt reads markup and references
// inside style text).
// Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sedrano::page {

// One rule as written: its selectors ("table.res td, th") and its checked
// declarations ("padding: 2px 6px; color: #c00000").
struct TStyleRule {
    std::vector<std::string> Selectors;
    std::string Declarations;
};

struct TSheet {
    std::vector<TStyleRule> Rules;
    // The hrefs of @import rules Qt would follow (no media, or "screen"),
    // in order.
    std::vector<std::string> Imports;
    // url() values of the kept declarations, in order.
    std::vector<std::string> ImageRefs;
    int Selectors = 0;
};

// Reads a sheet. At most `maxSelectors` selectors are kept; `cut` is set
// when more were there.
TSheet ReadSheet(std::string_view css, int maxSelectors, bool& cut);

// Checks the declarations of a style attribute (or of a rule): only the
// properties Qt reads, each value bounded; an unreadable declaration is
// dropped. The url() values kept are appended to `imageRefs`.
std::string CheckDeclarations(std::string_view text, std::vector<std::string>& imageRefs);

// The canonical text of rules, one rule a line.
std::string WriteRules(const std::vector<TStyleRule>& rules);

}  // namespace sedrano::page
