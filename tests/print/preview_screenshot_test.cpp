// Renders the print preview in two-page mode over a results-like report to a
// PNG (for a person to look at: $SEDRANO_PREVIEW_SCREENSHOT, else
// sedrano-preview.png in the temporary folder) and checks the picture: two
// pages side by side on the shadow colour, each with its header and footer.
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/qt/modal.h"
#include "print/pagedecor.h"
#include "print/previewform.h"
#include "print/progressform.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// Three pages of tables like the printed results.
QString ResultsReport() {
    QString html = QStringLiteral("<html><body>");
    for (int page = 1; page <= 3; ++page) {
        html += page == 1 ? QStringLiteral("<h2>")
                          : QStringLiteral("<h2 style=\"page-break-before: always\">");
        html += QStringLiteral(
                    "Load case %1</h2><table border=\"1\" cellspacing=\"0\" "
                    "cellpadding=\"2\" width=\"100%\"><tr bgcolor=\"#e0e0e0\">"
                    "<th>Value</th><th>Required</th><th>Chosen</th><th>Unit</th></tr>")
                    .arg(page);
        for (int row = 0; row < 25; ++row)
            html += QStringLiteral(
                        "<tr><td>Design value %1</td><td align=\"right\">%2</td>"
                        "<td align=\"right\">%3</td><td>m<sup>3</sup>/d</td></tr>")
                        .arg(row)
                        .arg(row * 12.5, 0, 'f', 1)
                        .arg(row * 13.25, 0, 'f', 1);
        html += QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

TEST(PreviewScreenshot, TwoPageMode) {
    TPageRenderer viewer;
    viewer.LoadHtml(ResultsReport());
    viewer.Events().OnHeader = [](QPainter& p, int n, double w, double, bool&) {
        DrawPrintHeader(p, n, w);
    };
    viewer.Events().OnFooter = [](QPainter& p, int, double w, double, bool&) {
        DrawPrintFooter(p, QStringLiteral("/data/Northfield.gda"),
                        QStringLiteral("Sedrano Version 2.01"), w);
    };
    bool abort = false;
    ScopedModalRunner runner([](QDialog& d) { return SpinUntilClosed(d); });
    TPreviewForm form(nullptr, viewer, {}, abort);
    ASSERT_FALSE(abort);
    form.setWindowState(Qt::WindowNoState);
    form.resize(1200, 860);
    form.show();
    form.PreviewTwoPages->trigger();
    QCoreApplication::processEvents();

    const QImage shot = form.grab().toImage();
    const QString path = qEnvironmentVariableIsSet("SEDRANO_PREVIEW_SCREENSHOT")
                             ? qEnvironmentVariable("SEDRANO_PREVIEW_SCREENSHOT")
                             : QDir::temp().filePath(QStringLiteral("sedrano-preview.png"));
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();

    // Both pages white with ink, side by side; the container's colour between them.
    const QRect first(form.PagePanel->mapTo(&form, QPoint(0, 0)), form.PagePanel->size());
    const QRect second(form.PagePanel2->mapTo(&form, QPoint(0, 0)), form.PagePanel2->size());
    EXPECT_EQ(first.top(), second.top());
    EXPECT_EQ(second.left(), first.right() + 21);
    EXPECT_TRUE(HasInk(shot, first));
    EXPECT_TRUE(HasInk(shot, second));
    EXPECT_EQ(shot.pixel(first.center().x(), first.top() + 2), QColor(Qt::white).rgb());
    EXPECT_EQ(shot.pixel(first.right() + 10, first.center().y()),
              form.ContainPanel->palette().color(QPalette::Window).rgb());
    // Header near each page's top, footer near its bottom.
    const int band = first.height() / 12;
    for (const QRect& page : {first, second}) {
        EXPECT_TRUE(HasInk(shot, QRect(page.left(), page.top(), page.width(), band)));
        EXPECT_TRUE(HasInk(shot, QRect(page.left(), page.bottom() - band, page.width(), band)));
    }
}

}  // namespace
}  // namespace sedrano::test
