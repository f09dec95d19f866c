// Shared helpers of the printing tests: reports whose pages are forced by CSS
// page breaks (never by how much text fits), a PDF page counter, ink probes
// on rendered pages, and the stand-in for a progress form's modal loop (it
// lets events through until the form closes, so the form's run starts from
// its zero-time timer as it does under exec()).
#pragma once

#include <vector>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace sedrano::test {

// A report of `pages` pages: each starts with a page break (except the
// first) and holds one short line naming its page.
inline QString PagedReport(int pages) {
    QString html = QStringLiteral("<html><body>");
    for (int i = 1; i <= pages; ++i) {
        html += i == 1 ? QStringLiteral("<p>")
                       : QStringLiteral("<p style=\"page-break-before: always\">");
        html += QStringLiteral("Report page %1</p>").arg(i);
    }
    html += QStringLiteral("</body></html>");
    return html;
}

// The page count of a PDF file from its page tree; -1 when the file is
// missing or holds no page tree.
// The page-break policy of every paragraph and of every table (after its
// first paragraph), in document order: where the breaks are.
inline std::vector<int> BreakPolicies(const QTextDocument& doc) {
    std::vector<int> policies;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        policies.push_back(static_cast<int>(b.blockFormat().pageBreakPolicy()));
        if (auto* table = qobject_cast<QTextTable*>(doc.frameAt(b.position())))
            if (table->firstPosition() == b.position())
                policies.push_back(static_cast<int>(table->format().pageBreakPolicy()) + 0x100);
    }
    return policies;
}

inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression pages(
        QStringLiteral("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pages.match(text);
    if (!m.hasMatch()) return -1;
    // Every page object too, as a check on the tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
    const int objects = static_cast<int>(text.count(page));
    const int count = m.captured(1).toInt();
    return objects == count ? count : -2;
}

// True when some pixel inside `r` is clearly darker than white.
inline bool HasInk(const QImage& image, const QRect& r) {
    const QRect area = r.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
}

// The bounding box of the ink inside `r`; empty when there is none.
inline QRect InkBox(const QImage& image, const QRect& r) {
    QRect box;
    const QRect area = r.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    return box;
}

// Lets events through until `dialog` closes (at most ten seconds).
inline int SpinUntilClosed(QDialog& dialog) {
    QElapsedTimer timer;
    timer.start();
    while (dialog.isVisible() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return dialog.result();
}

}  // namespace sedrano::test
