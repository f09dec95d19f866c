/*
 * Builds the line that says why a page was cut: it loads the reason's text by id and fills in that
 * bound's value. Every reason but Pages fills "%d" through Note, by plain replacement. Pages uses
 * QString::arg, so its text takes Qt's numbered placeholder instead.
 */
#include "print/pagenotes.h"

#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {
namespace {

// The text `id` with its one number filled in.
QString Note(int id, long long value) {
    // Every "%d" in the text gets the number; a text without one comes back unchanged.
    return LoadQStr(id).replace(QLatin1String("%d"), QString::number(value));
}

}  // namespace

QString PageCutNote(page::TCutReason why, std::size_t maxBytes) {
    using page::TCutReason;
    switch (why) {
        case TCutReason::None:
            return {};
        case TCutReason::Bytes:
            // Shifting by 10 gives whole kibibytes, rounded down: 1,500,000 bytes gives 1464.
            return Note(str::PageCutSize, static_cast<long long>(maxBytes >> 10));
        case TCutReason::Depth:
            return Note(str::PageCutDepth, page::kMaxDepth);
        case TCutReason::Elements:
            return Note(str::PageCutElements, page::kMaxElements);
        case TCutReason::TableDepth:
            return Note(str::PageCutTableDepth, page::kMaxTableDepth);
        case TCutReason::TableGrid:
            return Note(str::PageCutTableGrid, page::kMaxTableGrid);
        case TCutReason::Cells:
            return Note(str::PageCutCells, page::kMaxCells);
        case TCutReason::StyleRules:
            return Note(str::PageCutStyle, page::kMaxStyleRules);
        case TCutReason::SheetRules:
            return Note(str::PageCutSheetRules, page::kSheetRules);
        case TCutReason::RuleMatches:
            return Note(str::PageCutRuleMatches, page::kMaxRuleMatches);
        case TCutReason::Height:
            return Note(str::PageCutHeight, static_cast<long long>(page::kMaxScreenHeight));
        case TCutReason::Pages:
            return LoadQStr(str::ReportCutPages).arg(page::kMaxReportPages);
    }
    // Reached only for a value outside the listed reasons, which answers "" as None does.
    return {};
}

}  // namespace sedrano
