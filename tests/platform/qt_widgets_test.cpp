// Colours, screen scaling, hints, HTML label text, page control, grid and
// the modal seam of the Qt platform layer.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPalette>

#include <gtest/gtest.h>

#include "platform/qt/colors.h"
#include "platform/qt/dpi.h"
#include "platform/qt/grid.h"
#include "platform/qt/help.h"
#include "platform/qt/hint.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::test {
namespace {

// A stored colour is blue * 65536 + green * 256 + red. For example, 12615680 = 192 * 65536 + 128 *
// 256 + 0, which is red 0, green 128, blue 192. Each row is checked in both directions.
TEST(Colors, StoredValuesHaveRedInTheLowByte) {
    struct Case {
        TColor stored;
        int r, g, b;
    } const cases[] = {
        {12615680, 0, 128, 192},  // the wizard's form colour
        {clYellow, 255, 255, 0}, {clRed, 255, 0, 0},  {clWhite, 255, 255, 255},
        {clMaroon, 128, 0, 0},   {clNavy, 0, 0, 128}, {clSilver, 192, 192, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ToQColor(c.stored), QColor(c.r, c.g, c.b));
        EXPECT_EQ(FromQColor(QColor(c.r, c.g, c.b)), c.stored);
    }
    // Builds the same number from its parts: 0 + 128 * 256 + 192 * 65536.
    EXPECT_EQ(RGBColor(0, 128, 192), 12615680);
}

// System colours are not fixed values: they read the application's active palette, with clWindow
// mapped to Base, clWindowText to Text and clBtnFace to Button.
TEST(Colors, SystemColoursFollowThePalette) {
    const QPalette pal = QGuiApplication::palette();
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_FALSE(IsSystemColor(clWhite));
    EXPECT_EQ(ToQColor(clWindow), pal.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ToQColor(clWindowText), pal.color(QPalette::Active, QPalette::Text));
    EXPECT_EQ(ToQColor(clBtnFace), pal.color(QPalette::Active, QPalette::Button));
}

// The result is design * ppi / 96, cut to a whole number. For example, 490 at 120 ppi gives 612.5,
// so 612; 17 at 120 gives 21.25, so 21; 25 at 72 gives 18.75, so 18. At 96 ppi the value is
// unchanged.
TEST(Dpi, ScalingTruncatesTowardZero) {
    struct Case {
        int ppi, design, scaled;
    } const cases[] = {
        {96, 490, 490},  {120, 490, 612}, {144, 490, 735}, {96, 640, 640},
        {120, 640, 800}, {144, 640, 960}, {120, 17, 21},   {72, 25, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi);
        EXPECT_EQ(ScaleByPpi(c.design, c.ppi), c.scaled);
    }
}

// The override is global state: with 120 set, ScaleToScreen(490) gives 612, the same as
// ScaleByPpi. After setting 0, the reported value is again positive, so 0 is not kept as a value.
// This also means later tests do not see 120.
TEST(Dpi, OverrideTakesPrecedenceOverTheScreen) {
    SetScreenPixelsPerInch(120);
    EXPECT_EQ(ScreenPixelsPerInch(), 120);
    EXPECT_EQ(ScaleToScreen(490), 612);
    SetScreenPixelsPerInch(0);
    EXPECT_GT(ScreenPixelsPerInch(), 0);
}

// The hint splits at its first bar only: "a|b|c" gives short "a" and long "b|c". A hint without a
// bar is both texts, and a leading bar gives an empty short text. For an action only the status
// tip is checked.
TEST(Hint, ShortTextIsTheToolTipLongTextTheStatusTip) {
    struct Case {
        const char* hint;
        const char* shortText;
        const char* longText;
    } const cases[] = {
        {"Open|Opens a calculation file", "Open", "Opens a calculation file"},
        {"Cancel edit", "Cancel edit", "Cancel edit"},
        {"a|b|c", "a", "b|c"},
        {"|only long", "", "only long"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const QString hint = QString::fromUtf8(c.hint);
        EXPECT_EQ(GetShortHint(hint), QString::fromUtf8(c.shortText));
        EXPECT_EQ(GetLongHint(hint), QString::fromUtf8(c.longText));
        QWidget w;
        ApplyHint(&w, hint);
        EXPECT_EQ(w.toolTip(), QString::fromUtf8(c.shortText));
        EXPECT_EQ(w.statusTip(), QString::fromUtf8(c.longText));
        QAction a;
        ApplyHint(&a, hint);
        EXPECT_EQ(a.statusTip(), QString::fromUtf8(c.longText));
    }
}

// Lines split at "\n", and "\r\n" reads back as "\n". "<br>" is not a line break. Each line reads
// back followed by "\n", and empty text has zero lines.
TEST(HTMLabel, TextReadsBackAsLinesWithLineBreaks) {
    struct Case {
        const char* written;
        int lines;
        const char* read;
    } const cases[] = {
        {"Bezeichnung", 1, "Bezeichnung\n"}, {"a<br>b", 1, "a<br>b\n"}, {"a\nb", 2, "a\nb\n"},
        {"a\r\nb\r\n", 2, "a\nb\n"},         {"a\n\nb", 3, "a\n\nb\n"}, {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        THTMLabel label(QStringLiteral("FBezeichnung"));
        label.SetHTMLText(QString::fromUtf8(c.written));
        EXPECT_EQ(label.Lines().size(), c.lines);
        EXPECT_EQ(label.HTMLText(), QString::fromUtf8(c.read));
    }
}

// ClearLines drops the earlier text. Each AddLine appends one line, and the label renders as rich
// text.
TEST(HTMLabel, LinesCanBeClearedAndAdded) {
    THTMLabel label(QStringLiteral("lblLF"));
    label.SetHTMLText(QStringLiteral("old"));
    label.ClearLines();
    label.AddLine(QStringLiteral("Load case 1: Dimensioning<BR>"));
    label.AddLine(QStringLiteral("Load case 2: Highest<BR>"));
    EXPECT_EQ(label.HTMLText(),
              QStringLiteral("Load case 1: Dimensioning<BR>\nLoad case 2: Highest<BR>\n"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
}

// size="6" becomes a 6pt style, and the opening tag name is written in lower case while the
// closing FONT tag and other tags stay as written.
TEST(HTMLabel, FontSizesArePointSizes) {
    EXPECT_EQ(
        ToQtRichText(QStringLiteral("m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>")),
        QStringLiteral("m<font face=\"small fonts\" style=\"font-size:6pt\"><sup>3</sup></font>"));
    EXPECT_EQ(ToQtRichText(QStringLiteral("<FONT color=\"#FF0000\">x</FONT>")),
              QStringLiteral("<font color=\"#FF0000\">x</FONT>"));
    EXPECT_EQ(ToQtRichText(QStringLiteral("Q<sub>DW,d</sub>")), QStringLiteral("Q<sub>DW,d</sub>"));
}

// The remembered hint is the label's own hint, also after labels with the
// same text but another font, format, alignment or shape asked first.
TEST(HTMLabel, RememberedSizeHintIsTheLabelsOwn) {
    QWidget parent;
    QFont bold = parent.font();
    bold.setBold(true);
    QFont large = parent.font();
    large.setPointSize(large.pointSize() + 6);
    struct Case {
        const char* text;
        Qt::TextFormat format;
        QFont font;
        Qt::Alignment align;
        int margin;
    } const cases[] = {
        {"mg/l", Qt::PlainText, parent.font(), Qt::AlignLeft, 0},
        {"mg/l", Qt::PlainText, bold, Qt::AlignLeft, 0},
        {"mg/l", Qt::PlainText, large, Qt::AlignLeft, 0},
        {"mg/l", Qt::PlainText, parent.font(), Qt::AlignLeft, 7},
        {"mg/l", Qt::PlainText, parent.font(), Qt::AlignRight, 0},
        {"m<sup>3</sup>/d", Qt::RichText, parent.font(), Qt::AlignLeft, 0},
        {"m<sup>3</sup>/d", Qt::PlainText, parent.font(), Qt::AlignLeft, 0},
        {"m<sup>3</sup>/d", Qt::RichText, large, Qt::AlignLeft, 0},
        {"Chosen:", Qt::PlainText, bold, Qt::AlignLeft, 0},
        {"", Qt::PlainText, parent.font(), Qt::AlignLeft, 0},
    };
    // The cases share text but differ in font, format, alignment or margin. An answer remembered
    // for the text alone would differ from the fresh label's. The second round reads what the
    // first one remembered.
    for (int round = 0; round < 2; ++round) {  // the second round reads remembered hints
        for (const Case& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2 %3").arg(c.text).arg(c.format).arg(round).toStdString());
            QLabel label(&parent);
            label.setTextFormat(c.format);
            label.setFont(c.font);
            label.setAlignment(c.align);
            label.setMargin(c.margin);
            label.setText(QString::fromUtf8(c.text));
            const QSize remembered = LabelSizeHint(label);
            // Built the same way but never passed to LabelSizeHint, so its own sizeHint is the
            // reference.
            QLabel fresh(&parent);
            fresh.setTextFormat(c.format);
            fresh.setFont(c.font);
            fresh.setAlignment(c.align);
            fresh.setMargin(c.margin);
            fresh.setText(QString::fromUtf8(c.text));
            EXPECT_EQ(remembered, fresh.sizeHint());
        }
    }
}

// Adding pages does not show one. Indexes -1, 2 and 255 each show no page instead of being
// clamped, and page 1 is set first each time so the change is visible. A widget that is not a page
// has index -1.
TEST(PageControl, CanShowNoPage) {
    TPageControl pc(QStringLiteral("PageControl1"));
    EXPECT_EQ(pc.PageCount(), 0);
    EXPECT_EQ(pc.ActivePageIndex(), -1);
    TTabSheet* p0 = pc.AddPage(QStringLiteral("Page1"));
    TTabSheet* p1 = pc.AddPage(QStringLiteral("Page2"));
    EXPECT_EQ(pc.PageCount(), 2);
    EXPECT_EQ(pc.ActivePageIndex(), -1);
    EXPECT_EQ(p1->PageIndex(), 1);
    EXPECT_EQ(p0->PageControl(), &pc);
    pc.SetActivePageIndex(1);
    EXPECT_EQ(pc.ActivePage(), p1);
    for (int outside : {-1, 2, 255}) {
        SCOPED_TRACE(outside);
        pc.SetActivePageIndex(1);
        pc.SetActivePageIndex(outside);
        EXPECT_EQ(pc.ActivePageIndex(), -1);
        EXPECT_EQ(pc.ActivePage(), nullptr);
    }
    pc.SetActivePage(p0);
    EXPECT_EQ(pc.ActivePageIndex(), 0);
    pc.SetActivePage(nullptr);
    EXPECT_EQ(pc.ActivePageIndex(), -1);
    EXPECT_EQ(pc.Page(2), nullptr);
    EXPECT_EQ(pc.IndexOf(&pc), -1);
}

// Enabled reports the page's own flag, not the form's. It is true while the form is disabled, and
// false after the page is disabled, even with the form enabled again.
TEST(PageControl, PageEnabledIsThePagesOwnState) {
    QWidget form;
    auto* pc = new TPageControl(QStringLiteral("PageControl1"), &form);
    TTabSheet* page = pc->AddPage(QStringLiteral("Page1"));
    form.setEnabled(false);
    EXPECT_TRUE(page->Enabled());
    page->SetEnabled(false);
    form.setEnabled(true);
    EXPECT_FALSE(page->Enabled());
    EXPECT_FALSE(page->isEnabled());
}

TEST(Grid, CellsByColumnAndRow) {
    // Six columns and seven rows. Cells and SetCells take the column first, and cells outside the
    // grid are ignored and read back empty.
    TStringGrid grid(QStringLiteral("OVGrid1"), nullptr, 6, 7);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.RowCount(), 7);
    grid.SetCells(1, 0, QStringLiteral("Dimens."));
    grid.SetCells(0, 4, QStringLiteral("Total (OUd)"));
    grid.SetCells(6, 0, QStringLiteral("outside"));
    grid.SetCells(-1, 0, QStringLiteral("outside"));
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Dimens."));
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("Total (OUd)"));
    EXPECT_EQ(grid.Cells(2, 2), QString());
    EXPECT_EQ(grid.Cells(6, 0), QString());
    grid.SetDefaultColWidth(75);
    grid.SetColWidths(0, 193);
    grid.SetDefaultRowHeight(17);
    grid.SetRowHeights(0, 30);
    EXPECT_EQ(grid.ColWidths(0), 193);
    EXPECT_EQ(grid.ColWidths(3), 75);
    EXPECT_EQ(grid.RowHeights(0), 30);
    EXPECT_EQ(grid.RowHeights(5), 17);
    // Heading cells in the button face colour, the others in the window colour.
    EXPECT_EQ(grid.item(0, 3)->background().color(), ToQColor(clBtnFace));
    EXPECT_EQ(grid.item(2, 3)->background().color(), ToQColor(clWindow));
}

TEST(ModalSeam, RunnerDrivesTheDialogAndItsResultIsAnswered) {
    QDialog dialog;
    {
        // While a runner is in scope, RunModal hands it the shown dialog. Here the dialog's own
        // result 1 is returned, not the runner's 7.
        ScopedModalRunner runner([](QDialog& d) {
            EXPECT_TRUE(d.isVisible());
            d.done(1);
            return 7;
        });
        EXPECT_EQ(RunModal(dialog), 1);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // A runner that leaves the dialog open: it is closed with the
        // runner's answer.
        ScopedModalRunner runner([](QDialog&) { return 2; });
        // The runner left the dialog open, so its answer 2 is the result and the dialog is closed.
        EXPECT_EQ(RunModal(dialog), 2);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// An unset context reads 0, and the effective one walks up the parents from edit through group to
// page, giving 1400. The edit's own 1411 takes precedence. Opening a file that does not exist
// returns false, and the help file is reset afterwards because it is global.
TEST(Help, ContextFallsBackToTheParents) {
    QWidget page;
    auto* group = new QWidget(&page);
    auto* edit = new QWidget(group);
    SetHelpContext(&page, 1400);
    EXPECT_EQ(HelpContext(edit), 0);
    EXPECT_EQ(EffectiveHelpContext(edit), 1400);
    SetHelpContext(edit, 1411);
    EXPECT_EQ(EffectiveHelpContext(edit), 1411);
    SetApplicationHelpFile(QStringLiteral("/nonexistent/help/Sedrano.chm"));
    EXPECT_EQ(ApplicationHelpFile(), QStringLiteral("/nonexistent/help/Sedrano.chm"));
    EXPECT_FALSE(OpenHelpFile(ApplicationHelpFile()));
    SetApplicationHelpFile(QString());
}

}  // namespace
}  // namespace sedrano::test
