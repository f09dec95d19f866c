// Every bound of a page the program shows or prints, in one place: what the
// page cleaner (cleanpage.h) counts on its own tree, what the second look at
// Qt's built document (print/documentbounds.h) holds, and what the loaders
// of page files and images (platform/qt/pagefiles.h) allow. Each bound that
// can cut a page has its own reason, and each reason its own note.
// Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sedrano::page {

// --- Reading a page -------------------------------------------------------
// The bytes of one page (generated output or a frame's file) read at most.
inline constexpr std::size_t kMaxPageBytes = std::size_t{256} << 10;
// Attributes one element keeps (counted before the parser sees them).
inline constexpr int kMaxAttributes = 32;
// Elements inside elements (below the parser's own stop at 256).
inline constexpr int kMaxDepth = 200;
// Elements of a page in all.
inline constexpr int kMaxElements = 30000;
// Tables inside tables.
inline constexpr int kMaxTableDepth = 4;
// colspan and rowspan at most.
inline constexpr int kMaxSpan = 64;
// The grid of one table (rows times columns, spans included).
inline constexpr long kMaxTableGrid = 30000;
// The cells of a page in all.
inline constexpr long kMaxCells = 30000;
// Style rules of a page (selectors, the program's default sheet included).
inline constexpr int kMaxStyleRules = 256;
// The selectors one linked or imported sheet keeps.
inline constexpr int kSheetRules = 64;
// Style rules times the sum of every element's depth (Qt matches each rule
// against each ancestor of each element).
inline constexpr long kMaxRuleMatches = 2000000;
// Combining marks kept after one letter.
inline constexpr int kMaxCombiningMarks = 4;

// --- Values ---------------------------------------------------------------
// Pixels of an image side, a width, height, margin, padding, indent, border
// or spacing at most.
inline constexpr double kMaxLength = 10000;
// A font's height in pixels at most (points are converted at 96 dpi).
inline constexpr double kMaxFontPixels = 500;
// A line's height at most: percent of its font, or pixels.
inline constexpr double kMaxLineHeightPercent = 1000;
inline constexpr double kMaxLineHeightPixels = 1000;
// Letter and word spacing in pixels at most (either sign).
inline constexpr double kMaxSpacing = 100;

// --- Layout ---------------------------------------------------------------
// The height of 1,000 A4 pages at 96 pixels per inch: the most an unpaged
// screen document is laid out to.
inline constexpr double kMaxScreenHeight = 1000 * 297.0 / 25.4 * 96.0;
// Pages of one printed report at most.
inline constexpr int kMaxReportPages = 1000;

// --- Files and images -----------------------------------------------------
// The largest page, frame, image or style-sheet file read.
inline constexpr std::int64_t kMaxPageFileBytes = std::int64_t{4} << 20;
// Decoded pixels all images of one window's documents share.
inline constexpr std::int64_t kPageImagePixels = std::int64_t{16} * 1000 * 1000;
// Frames of one frame set.
inline constexpr std::size_t kMaxFrames = 32;

// Why a page was cut: the bound that cut it first.
enum class TCutReason {
    None,
    Bytes,       // kMaxPageBytes
    Depth,       // kMaxDepth
    Elements,    // kMaxElements
    TableDepth,  // kMaxTableDepth
    TableGrid,   // kMaxTableGrid
    Cells,       // kMaxCells
    StyleRules,  // kMaxStyleRules
    SheetRules,  // kSheetRules (a linked or imported sheet keeps its first rules)
    RuleMatches, // kMaxRuleMatches
    Height,      // kMaxScreenHeight
    Pages,       // kMaxReportPages
};

}  // namespace sedrano::page
