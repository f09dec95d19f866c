// Qt's document of a page, bounded before its layout: each bound changes
// only what passes it, says so, and leaves an ordinary page untouched.
#include "print/documentbounds.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

#include "platform/qt/pagefiles.h"

namespace sedrano::test {
namespace {

QString Repeat(const QString& s, int n) {
    return s.repeated(n);
}

// The largest image width and height Qt will lay out in `doc`.
QSizeF LargestImage(const QTextDocument& doc) {
    QSizeF most;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            most = most.expandedTo({f.toImageFormat().width(), f.toImageFormat().height()});
        }
    }
    return most;
}

TEST(DocumentBounds, EachBoundChangesWhatPassesItAndSaysSo) {
    const TDocumentLimits limits{.MaxHeight = page::kMaxScreenHeight};
    struct Case {
        const char* name;
        QString html;
        bool tablesCut;
        bool heightCut;
        bool reduced;
        QString note;  // a part of the line appended, "" for none
    } const cases[] = {
        {"an ordinary page",
         "<h1>Title</h1>" + Repeat("<p>text <b>bold</b></p>", 200) +
             "<table border=1><tr><td>a</td><td>1,5</td></tr></table>",
         false, false, false, ""},
        {"six tables deep", Repeat("<table><tr><td>x", 6), true, false, false, "more than 4 deep"},
        {"a tall image", "<p>first</p><img width=10 height=12000000>", false, false, true,
         "were reduced"},
        {"a wide image", "<p>first</p><img width=900000 height=10>", false, false, true,
         "were reduced"},
        {"many tall images", "<p>first</p>" + Repeat("<p><img width=10 height=10000></p>", 1000),
         false, true, false, "higher than"},
        {"a tall table",
         "<p>first</p><table>" + Repeat("<tr><td><img width=10 height=9000>", 300) + "</table>",
         false, true, false, "higher than"},
        {"a huge line height",
         "<p>first</p><p style=\"line-height: 100000000%\">" + Repeat("word ", 40), false, false,
         true, "were reduced"},
        {"a huge fixed line height",
         "<p>first</p><p style=\"line-height: 100000000px\">" + Repeat("word ", 40), false, false,
         true, "were reduced"},
        {"a huge font", "<p>first</p><p style=\"font-size: 100000000pt\">x", false, false, true,
         "were reduced"},
        {"a huge margin", "<p>first</p><p style=\"margin-top: 100000000px\">x", false, false, true,
         "were reduced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        doc.setHtml(c.html);
        const TDocumentCheck check = BoundDocument(doc, limits);
        EXPECT_EQ(check.TablesCut, c.tablesCut);
        EXPECT_EQ(check.HeightCut, c.heightCut);
        EXPECT_EQ(check.SizesReduced, c.reduced);
        EXPECT_EQ(check.Changed(), !c.note.isEmpty());
        EXPECT_LE(TableDepth(doc), limits.MaxTableDepth);
        EXPECT_LE(LargestImage(doc).width(), limits.MaxImageSide);
        EXPECT_LE(LargestImage(doc).height(), limits.MaxImageSide);
        const QString text = doc.toPlainText();
        if (c.note.isEmpty()) {
            EXPECT_EQ(text, [&] {
                QTextDocument plain;
                plain.setHtml(c.html);
                return plain.toPlainText();
            }());
        } else {
            EXPECT_TRUE(text.startsWith("first") || c.tablesCut) << text.left(80).toStdString();
            EXPECT_TRUE(text.contains(c.note)) << text.right(200).toStdString();
        }
        // The estimate never falls short of the layout by much.
        doc.setPageSize(QSizeF(limits.Width, -1));
        EXPECT_LE(doc.size().height(), page::kMaxScreenHeight);
    }
}

// Images of a page within one budget: past it an image is renamed to the
// refused image, so a copy of the document refuses it too; a small picture
// the page stretches stays as it is.
TEST(DocumentBounds, ImagesPastTheBudgetAreRefused) {
    struct Case {
        const char* name;
        QSize size;
        int count;
        qint64 budget;
        int refused;
    } const cases[] = {
        {"a stretched dot", {1, 1}, 3, 100, 0},
        {"two of three fit", {300, 300}, 3, 200000, 1},
        {"none fits", {300, 300}, 2, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString html = "<p>first</p>";
        for (int i = 0; i < c.count; ++i) {
            // Pictures of their own (one picture under two names counts once).
            QImage image(c.size, QImage::Format_RGB32);
            image.fill(QColor(i * 60, 0, 255));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            html += QString("<img width=50 height=5 src=\"data:image/png;base64,%1\">")
                        .arg(QString::fromLatin1(png.toBase64()));
        }
        QTextDocument doc;
        const auto budget = std::make_shared<TImageBudget>(c.budget);
        BoundResources(doc, budget);
        doc.setHtml(html);
        const TDocumentCheck check = BoundDocument(doc);
        EXPECT_EQ(check.ImagesRefused, c.refused);
        EXPECT_LE(budget->Used(), c.budget);
        int unnamed = 0;
        for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() && f.toImageFormat().name().isEmpty()) ++unnamed;
        }
        EXPECT_EQ(unnamed, c.refused);
        EXPECT_EQ(doc.toPlainText().contains("are not shown"), c.refused > 0);
        doc.setParent(nullptr);
        // Its pictures go back with the document's loader.
        EXPECT_EQ(budget->Used(), 0);
    }
}

}  // namespace
}  // namespace sedrano::test
