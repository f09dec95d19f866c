// Generated output as the views take it: the page within the bounds of
// shell/pagebounds.h, cut where it passes one, with a line at the cut that
// says why.
#pragma once

#include <string>

#include <QString>

#include "resources/strid.h"
#include "shell/pagebounds.h"
#include "shell/textformat.h"

namespace sedrano {

// The line that says why a page was cut, "" for a whole page.
inline QString PageCutNote(TPageCut::Reason why, const TPageBounds& bounds = {}) {
    switch (why) {
        case TPageCut::Reason::None:
            return {};
        case TPageCut::Reason::Size:
            return FormatStr(str::PageCutSize, {QString::number(bounds.MaxBytes >> 10)});
        case TPageCut::Reason::Nesting:
            return FormatStr(str::PageCutNesting, {QString::number(bounds.MaxTableDepth),
                                                   QString::number(bounds.MaxNesting)});
        case TPageCut::Reason::Elements:
            return FormatStr(str::PageCutElements, {QString::number(bounds.MaxElements)});
        case TPageCut::Reason::Style:
            return FormatStr(str::PageCutStyle, {QString::number(bounds.MaxStyleRules)});
    }
    return {};
}

inline QString BoundedPageHtml(const std::string& output, const TPageBounds& bounds = {}) {
    const TPageCut cut = FindPageCut(output, bounds);
    if (cut.Why == TPageCut::Reason::None) return QString::fromUtf8(output);
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(cut.At)) +
           QString::fromStdString(cut.Close) + QStringLiteral("<p><b>") +
           PageCutNote(cut.Why, bounds).toHtmlEscaped() + QStringLiteral("</b></p>");
}

}  // namespace sedrano
