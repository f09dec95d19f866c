// A page as Qt may read it: any HTML (generated output, a frame's file) is
// parsed by libxml2's HTML parser into a tree, kept to the subset of HTML
// and CSS that Qt's rich text supports with every value bounded
// (pagelimits.h), and written anew in one canonical form whose structures
// Qt keeps as written. Every bound is counted on that tree; a page past a
// bound is cut at an element boundary, keeping what fits before it, and the
// caller appends the note of TCleanPage::Cut.
// Plain C++, no Qt.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/pagelimits.h"

namespace sedrano::page {

struct TCleanOptions {
    // Reads a linked or imported style sheet (href as written): true with
    // its text, false when it is refused or missing (nothing is kept of
    // it). Not set: no sheet is read.
    std::function<bool(std::string_view href, std::string& css)> LoadSheet;
    // The selectors of a sheet the program adds to every page (its default
    // style sheet), counted with the page's own.
    int ProgramRules = 0;
};

// What the written page holds, counted on the tree that was written.
struct TPageCounts {
    int Elements = 0;
    int Depth = 0;          // deepest element (html = 1)
    int Tables = 0;
    int TableDepth = 0;     // deepest table in tables (one table = 1)
    long Cells = 0;         // td and th elements (Qt makes one cell of each)
    long LargestGrid = 0;   // rows times columns of the largest table
    long GridCells = 0;     // rows times columns summed over every table (the
                            // cell positions of Qt's tables, ragged rows filled)
    int StyleRules = 0;     // selectors of the written style element
    long RuleMatches = 0;   // (StyleRules + ProgramRules) times the sum of depths
    int Images = 0;         // img elements
    long LineBreaks = 0;    // br elements (line and paragraph separators are written as br)
};

struct TCleanPage {
    std::string Html;       // the canonical page, UTF-8
    TCutReason Cut = TCutReason::None;
    TPageCounts Counts;
    // Every image reference of the written page, as written: img src,
    // background attributes and CSS url() values, in document order.
    std::vector<std::string> ImageRefs;
};

TCleanPage CleanPage(std::string_view html, const TCleanOptions& options = {});

}  // namespace sedrano::page
