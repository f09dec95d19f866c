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

inline QString BoundedPageHtml(const std::string& output, const TPageBounds& bounds = {}) {
    const TPageCut cut = FindPageCut(output, bounds);
    if (cut.Why == TPageCut::Reason::None) return QString::fromUtf8(output);
    const QString note =
        cut.Why == TPageCut::Reason::Size
            ? FormatStr(str::PageCutSize, {QString::number(bounds.MaxBytes >> 10)})
            : FormatStr(str::PageCutNesting, {QString::number(bounds.MaxTableDepth),
                                              QString::number(bounds.MaxNesting)});
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(cut.At)) +
           QStringLiteral("<p><b>") + note.toHtmlEscaped() + QStringLiteral("</b></p>");
}

}  // namespace sedrano
