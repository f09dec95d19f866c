// Message texts of the string table with their "%s" and "%d" filled in, in
// order, by the given texts (a "%%" stands for "%").
#pragma once

#include <QString>
#include <QStringList>

#include "platform/qt/qstrings.h"

namespace sedrano {

inline QString FillIn(const QString& pattern, const QStringList& values) {
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const QChar kind = pattern[i + 1];
            if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
                out += next < values.size() ? values[next] : QString();
                ++next;
                ++i;
                continue;
            }
            if (kind == QLatin1Char('%')) {
                out += c;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The string table's text `id` with its placeholders filled in.
inline QString FormatStr(int id, const QStringList& values) {
    return FillIn(LoadQStr(id), values);
}

}  // namespace sedrano
