// Keep with next: a title and a table header row that the layout would leave
// at a page foot move to the next page together with the first row they head;
// the breaks follow the paper and margins; a heading that starts its page
// stays where it is.
#include <cmath>
#include <memory>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include "print/pagerenderer.h"
#include "tests/print/breaksearch.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// The page (0-based) of the first block whose text is `text`; -1 when none.
int PageOfText(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.text() != text) continue;
        const double y = doc.documentLayout()->blockBoundingRect(b).top();
        return static_cast<int>(std::floor(y / doc.pageSize().height()));
    }
    return -1;
}

// `filler` lines, then a section title over a table with a header row.
QString TitledTable(int filler, bool thead = false) {
    QString html;
    for (int i = 0; i < filler; ++i) html += QStringLiteral("<p>Filler line %1</p>").arg(i);
    html += QStringLiteral("<h2>Section title</h2><table border=\"1\">");
    html += thead ? QStringLiteral("<thead><tr><td>Value</td><td>Unit</td></tr></thead>")
                  : QStringLiteral("<tr><th>Value</th><th>Unit</th></tr>");
    for (int r = 1; r <= 8; ++r)
        html += QStringLiteral("<tr><td>Row %1</td><td>m</td></tr>").arg(r);
    html += QStringLiteral("</table><p>After the table</p>");
    return html;
}

TEST(KeepWithNext, TitleAndHeaderRowMoveWithTheFirstRow) {
    // Over a range of filler lengths the title, the header row or both come to
    // lie at the foot of page 1 in turn; whatever the length, they share their
    // page with the first row.
    for (const bool thead : {false, true}) {
        int moved = 0;
        for (int filler = 30; filler <= 60; ++filler) {
            SCOPED_TRACE(testing::Message() << "filler " << filler << " thead " << thead);
            TPageRenderer r;
            r.LoadHtml(TitledTable(filler, thead));
            const QTextDocument& doc = r.Document();
            const int title = PageOfText(doc, QStringLiteral("Section title"));
            const int header = PageOfText(doc, QStringLiteral("Value"));
            const int first = PageOfText(doc, QStringLiteral("Row 1"));
            ASSERT_GE(title, 0);
            EXPECT_EQ(title, header);
            EXPECT_EQ(header, first);
            if (title == 1 &&
                PageOfText(doc, QStringLiteral("Filler line %1").arg(filler - 1)) == 0)
                ++moved;
        }
        // The range holds cases where the layout alone would have split them.
        EXPECT_GE(moved, 2) << "thead " << thead;
    }
}

TEST(KeepWithNext, OnlyTheSplitCasesGetABreak) {
    QTextDocument doc;
    doc.setPageSize(QSizeF(600, 400));
    int withBreak = 0;
    for (int filler = 5; filler <= 30; ++filler) {
        doc.setHtml(TitledTable(filler));
        const int before = PageOfText(doc, QStringLiteral("Row 1")) -
                           PageOfText(doc, QStringLiteral("Section title"));
        const int breaks = KeepHeadingsWithNext(doc);
        EXPECT_EQ(breaks, before > 0 ? 1 : 0) << filler;
        withBreak += breaks;
        // A second run takes its own breaks away first and sets the same again.
        EXPECT_EQ(KeepHeadingsWithNext(doc), breaks) << filler;
    }
    EXPECT_GT(withBreak, 0);
}

TEST(KeepWithNext, BreaksFollowTheMargins) {
    // Laid out for one top margin, then changed to another: the breaks are
    // worked out anew, so the pages are those of a report laid out for the
    // second margin from the start, and the title still shares its page with
    // the first row. A break left over from the first margin would push the
    // title onto a page of its own.
    struct Case {
        double from, to;
    } const cases[] = {{2.0, 4.5}, {4.5, 2.0}};
    for (const Case& c : cases) {
        int differ = 0;
        for (int filler = 25; filler <= 60; ++filler) {
            SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", filler " << filler);
            TPrintMargins from, to;
            from.Top = c.from;
            to.Top = c.to;
            TPageRenderer changed, fresh;
            changed.SetMargins(from);
            changed.LoadHtml(TitledTable(filler));
            const int before = PageOfText(changed.Document(), QStringLiteral("Section title"));
            changed.SetMargins(to);
            fresh.SetMargins(to);
            fresh.LoadHtml(TitledTable(filler));
            const int title = PageOfText(changed.Document(), QStringLiteral("Section title"));
            EXPECT_EQ(title, PageOfText(fresh.Document(), QStringLiteral("Section title")));
            EXPECT_EQ(title, PageOfText(changed.Document(), QStringLiteral("Row 1")));
            differ += title != before ? 1 : 0;
        }
        EXPECT_GT(differ, 0) << "the margins move the title in some of the cases";
    }
}

// The page (0-based) of every paragraph.
std::vector<int> BlockPages(const QTextDocument& doc) {
    std::vector<int> pages;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        pages.push_back(static_cast<int>(std::floor(
            doc.documentLayout()->blockBoundingRect(b).top() / doc.pageSize().height())));
    return pages;
}

TEST(KeepWithNext, SectionsSideBySideSetTheBreaksOneByOneWould) {
    // Three stretches between forced page breaks, each with a title over a
    // table that the filler brings near a page foot; the middle one has a
    // second titled table whose break depends on the first's. The breaks set
    // for all stretches with one layout are those set one at a time, and the
    // pages are those the document lays out to from the start.
    const QString forced = QStringLiteral("<p style=\"page-break-before: always\"></p>");
    int several = 0;
    for (int filler = 4; filler <= 26; filler += 2) {
        for (int second = 0; second <= 20; second += 2) {
            SCOPED_TRACE(testing::Message() << "filler " << filler << " second " << second);
            QString html = TitledTable(filler) + forced + TitledTable(filler + 1);
            if (second > 0) html += TitledTable(second);
            html += QStringLiteral("<h2 style=\"page-break-before: always\">Last</h2>") +
                    TitledTable(filler + 3);
            QTextDocument bySection, oneByOne;
            for (QTextDocument* doc : {&bySection, &oneByOne}) {
                doc->setPageSize(QSizeF(600, 400));
                doc->setHtml(html);
            }
            const int breaks = KeepHeadingsWithNext(bySection);
            EXPECT_EQ(KeepHeadingsOneByOne(oneByOne), breaks);
            EXPECT_EQ(BreakPolicies(bySection), BreakPolicies(oneByOne));
            std::unique_ptr<QTextDocument> fresh(bySection.clone());
            fresh->setPageSize(bySection.pageSize());
            EXPECT_EQ(BlockPages(bySection), BlockPages(*fresh));
            several += breaks >= 2 ? 1 : 0;
        }
    }
    // The range holds cases with breaks in more than one stretch.
    EXPECT_GT(several, 0);
}

TEST(KeepWithNext, HeadingOnTopOfItsPageStays) {
    // A heading that starts page 2 and is followed by a forced break: moving
    // it would only leave page 2 empty, so no break is set.
    QTextDocument doc;
    doc.setPageSize(QSizeF(400, 300));
    doc.setHtml(
        QStringLiteral("<p>one</p><h1 style=\"page-break-before: always\">Title</h1>"
                       "<p style=\"page-break-before: always\">next</p>"));
    EXPECT_EQ(KeepHeadingsWithNext(doc), 0);
    EXPECT_EQ(PageOfText(doc, QStringLiteral("Title")), 1);
    EXPECT_EQ(PageOfText(doc, QStringLiteral("next")), 2);
}

}  // namespace
}  // namespace sedrano::test
