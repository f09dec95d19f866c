// A page as Qt reads it. Generated output and the files of frames reach Qt
// only as the page cleaner wrote them (platform/html/cleanpage.h): parsed,
// kept to Qt's subset with every value bounded and written anew. Linked and
// imported style sheets are read by the page-file loader
// (platform/qt/pagefiles.h) from the places the browser looks for them; Qt
// reads no sheet itself. A page the cleaner cut ends with the line that
// names the bound that cut it (print/pagenotes.h).
#pragma once

#include <cstddef>
#include <string_view>

#include <QString>
#include <QStringList>

#include "platform/html/cleanpage.h"

namespace sedrano {

struct TPageHtmlOptions {
    // Where relative names of linked sheets are looked for, in order.
    QStringList SearchPaths;
    // The selectors of the default style sheet of the document the page
    // goes into.
    int ProgramRules = 0;
    // The bytes of the page read at most (a frame of a set reads its share
    // of one page).
    std::size_t MaxBytes = page::kMaxPageBytes;
};

// The cleaned page, with the line of its cut at the end of TCleanPage::Html.
page::TCleanPage CleanedPage(std::string_view page, const TPageHtmlOptions& options = {});

// The same as the text Qt is given.
QString PageHtml(std::string_view page, const TPageHtmlOptions& options = {});

}  // namespace sedrano
