// Folder names with and without their trailing "/". Every folder the program
// keeps exists in both forms: with the "/", ready for a file name to be
// appended, and without it, for controls and links that want a bare folder.
#pragma once

#include <QLatin1Char>
#include <QString>

namespace sedrano {

// `text` with one trailing "/" (an empty text gives "/").
inline QString IncludeTrailingSlash(const QString& text) {
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

// `text` without its trailing "/" ("/" itself stays "/").
inline QString ExcludeTrailingSlash(const QString& text) {
    if (text.size() > 1 && text.endsWith(QLatin1Char('/'))) return text.left(text.size() - 1);
    return text;
}

}  // namespace sedrano
