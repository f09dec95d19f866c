// How the wizard is drawn: the navigation buttons keep their captions
// readable under the mouse, pressed and disabled; group captions stay clear
// of their frame lines; result captions, values, units and grid texts fit
// the widgets they are drawn in at the default size.
#include <cmath>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "module/labels.h"
#include "module/maindlg.h"
#include "module/z412dlg.h"
#include "module/z412par.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "platform/qt/controls.h"
#include "platform/qt/flatbutton.h"
#include "platform/qt/grid.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/htmllabel.h"
#include "tests/module/z412general_test_support.h"

namespace sedrano::test {
namespace {

double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    c = c.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The wizard shown on a worked plant, on a page (0 .. 18).
struct ShownWizard {
    TZ412Dlg dlg;
    explicit ShownWizard(int page, std::uint16_t bm = 0) {
        TPlantData rec = MakePlant();
        rec.BM = bm;
        CalcAll(rec);
        dlg.DataModul->Rec = rec;
        dlg.EditBegin(QString(), page + 1, 1);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
};

// The button as drawn on the form, with what lies behind it.
QImage Drawn(TZ412Dlg& dlg, QToolButton* b) {
    return dlg.grab(QRect(b->mapTo(&dlg, QPoint(0, 0)), b->size())).toImage();
}

// The pixels of the image that are close to a colour.
int PixelsNear(const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                    std::abs(p.blue() - c.blue()) <
                60)
                ++n;
        }
    }
    return n;
}

TEST(Z412Look, NavigationCaptionsStandOutFromTheirGroundInEveryState) {
    ShownWizard w(1);
    TZ412Dlg& dlg = w.dlg;
    ASSERT_TRUE(dlg.BtnNext->isEnabled());
    ASSERT_FALSE(dlg.BtnPrevious->isEnabled() && dlg.CurrentPage == 0);
    enum class State { Normal, Hovered, Pressed };
    for (QToolButton* b : {dlg.BtnCancel, dlg.BtnPrevious, dlg.BtnNext, dlg.BtnOK}) {
        auto* flat = qobject_cast<TFlatButton*>(b);
        ASSERT_NE(flat, nullptr) << b->objectName().toStdString();
        for (State s : {State::Normal, State::Hovered, State::Pressed}) {
            SCOPED_TRACE(testing::Message()
                         << b->objectName().toStdString() << " state " << static_cast<int>(s));
            b->setAttribute(Qt::WA_UnderMouse, s != State::Normal);
            b->setDown(s == State::Pressed);
            const QImage img = Drawn(dlg, b);
            // The ground: a pixel inside the panel, away from glyph and caption.
            const QColor ground = img.pixelColor(3, 3);
            const QColor caption = flat->CaptionColor();
            EXPECT_GE(Contrast(caption, ground), 3.0) << "caption " << caption.name().toStdString()
                                                      << " on " << ground.name().toStdString();
            EXPECT_GT(PixelsNear(img, caption), 20) << "no caption drawn";
            b->setDown(false);
            b->setAttribute(Qt::WA_UnderMouse, false);
        }
    }
}

TEST(Z412Look, DisabledNavigationCaptionIsGreyedButShown) {
    ShownWizard w(1);
    TZ412Dlg& dlg = w.dlg;
    dlg.DlgNext->setEnabled(false);
    auto* flat = qobject_cast<TFlatButton*>(dlg.BtnNext);
    ASSERT_NE(flat, nullptr);
    const QImage img = Drawn(dlg, dlg.BtnNext);
    const QColor ground = img.pixelColor(3, 3);
    EXPECT_NE(flat->CaptionColor(), QColor(Qt::white));  // greyed
    EXPECT_GE(Contrast(flat->CaptionColor(), ground), 2.0);
    EXPECT_GT(PixelsNear(img, flat->CaptionColor()), 20);
}

TEST(Z412Look, ParameterDialogCaptionsStandOutUnderTheMouse) {
    TZ412Par par;
    par.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&par));
    for (QToolButton* b : {par.BtnCancel, par.BtnNext, par.BtnOK}) {
        auto* flat = qobject_cast<TFlatButton*>(b);
        ASSERT_NE(flat, nullptr) << b->objectName().toStdString();
        for (bool down : {false, true}) {
            SCOPED_TRACE(testing::Message() << b->objectName().toStdString() << " down " << down);
            b->setAttribute(Qt::WA_UnderMouse, true);
            b->setDown(down);
            const QImage img = par.grab(QRect(b->mapTo(&par, QPoint(0, 0)), b->size())).toImage();
            EXPECT_GE(Contrast(flat->CaptionColor(), img.pixelColor(3, 3)), 3.0);
            EXPECT_GT(PixelsNear(img, flat->CaptionColor()), 20);
            b->setDown(false);
            b->setAttribute(Qt::WA_UnderMouse, false);
        }
    }
}

// Every group box: the first control inside starts below the caption, and
// the caption sits on the frame line, not above it.
TEST(Z412Look, GroupCaptionsStayClearOfTheirContents) {
    ShownWizard w(11);
    int checked = 0;
    for (TGroupBox* g : w.dlg.findChildren<TGroupBox*>()) {
        SCOPED_TRACE(g->objectName().toStdString());
        const QRect caption = g->CaptionRect();
        if (caption.isEmpty()) continue;
        EXPECT_GT(g->FrameTop(), caption.top());
        EXPECT_LT(g->FrameTop(), caption.bottom());
        for (QWidget* child : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Below the caption, or on the frame line beside it.
            if (child->y() < caption.bottom() - 1) {
                EXPECT_GT(child->x(), caption.right()) << child->objectName().toStdString();
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 5);
}

// A label's shown text fits its width.
void ExpectFits(const QLabel* label) {
    ASSERT_NE(label, nullptr);
    const int need = label->textFormat() == Qt::RichText
                         ? label->sizeHint().width() - 2 * label->margin()
                         : label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(need, label->width())
        << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
}

TEST(Z412Look, NitrogenBalanceLinesFitTheirLabels) {
    for (std::uint16_t bm : {std::uint16_t{0}, std::uint16_t{BMBit::COD}}) {
        SCOPED_TRACE(bm ? "COD basis" : "BOD basis");
        ShownWizard w(11, bm);
        TZ412Dlg& dlg = w.dlg;
        EXPECT_TRUE(dlg.Ctl<THTMLabel>("einhDK")->text().startsWith("kg/kg"));
        for (const char* name : {"einhDK", "einh_DK", "st_DeniKap", "stDeniKap", "lbst_DeniKap",
                                 "lbstDeniKap", "lbstN0ges2", "stN0ges2", "stN0ges2Unit",
                                 "lbst_SNO3d", "lbstSNO3AN2", "lbst_SNO3an"}) {
            ExpectFits(dlg.Ctl<QLabel>(name));
        }
    }
}

// Every result line of the pages that show them: caption, value and unit
// each fit their label, and a caption ends before its value's text begins.
TEST(Z412Look, ResultLinesFitOnEveryPage) {
    int pairs = 0;
    for (int page : {11, 12, 13, 14, 15, 16}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ShownWizard w(page);
        for (TLabel* label : w.dlg.PageSheet(page)->findChildren<TLabel*>()) {
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
            ExpectFits(label);
            if (!label->objectName().startsWith(QStringLiteral("lb"))) continue;
            const auto* value =
                label->parentWidget()->findChild<TLabel*>(label->objectName().mid(2));
            if (!value || value->text().isEmpty()) continue;
            const int captionEnd =
                label->x() + label->fontMetrics().horizontalAdvance(label->text());
            const int valueStart =
                value->x() + value->width() - value->fontMetrics().horizontalAdvance(value->text());
            EXPECT_LT(captionEnd, valueStart)
                << label->text().toStdString() << " | " << value->text().toStdString();
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 20);
}

// Every one-line caption, value, unit and frame caption on every page (the
// plant of the pages demo: denitrification, all four load cases) fits its
// label at the default size.
TEST(Z412Look, LabelsFitOnEveryPage) {
    for (int page = 0; page < TZ412Dlg::kPageCount; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        ShownWizard w(page);
        for (QLabel* label : w.dlg.PageSheet(page)->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
            if (qobject_cast<TPageTitle*>(label)) continue;  // the title bar is as wide as the page
            ExpectFits(label);
        }
    }
}

// The grids' captions and values fit their cells whole; a text is drawn at
// most condensed, never smaller or cut.
TEST(Z412Look, GridTextsFitTheirCells) {
    ShownWizard w17(17);
    ShownWizard w18(18);
    for (TStringGrid* g : {w17.dlg.OVGrid1, w17.dlg.OVGrid2, w18.dlg.KSGrid}) {
        for (int r = 0; r < g->RowCount(); ++r) {
            for (int c = 0; c < g->ColCount(); ++c) {
                const QString text = g->Cells(c, r);
                if (text.isEmpty() || g->ColWidths(c) == 0) continue;
                SCOPED_TRACE(testing::Message()
                             << g->objectName().toStdString() << " (" << c << ", " << r << ") \""
                             << text.toStdString() << "\"");
                const QRect area =
                    TStringGrid::TextArea(QRect(0, 0, g->ColWidths(c), g->RowHeights(r)));
                int flags = Qt::AlignLeft | Qt::AlignVCenter;
                if (g->wordWrap()) flags |= Qt::TextWordWrap;
                const QFont font = FitFont(g->font(), area, flags, text);
                const QRect need = QFontMetrics(font).boundingRect(area, flags, text);
                EXPECT_LE(need.width(), area.width());
                EXPECT_LE(need.height(), area.height());
                EXPECT_EQ(font.pointSizeF(), g->font().pointSizeF());
            }
        }
    }
}

// The plain fitting rules: a text that fits keeps the font, a longer one is
// condensed, and word wrap is used before condensing.
TEST(Z412Look, FitFontCondensesOnlyWhatDoesNotFit) {
    QFont base = QApplication::font();
    base.setPointSize(8);
    const QFontMetrics fm(base);
    const QString text = QStringLiteral("Req. oxygen-transfer (alpha*OCh)");
    const int width = fm.horizontalAdvance(text);
    const int height = fm.height() + 2;
    // Room enough: unchanged.
    EXPECT_EQ(FitFont(base, QRect(0, 0, width + 2, height), Qt::AlignLeft, text), base);
    // A little short: condensed, same size, and then it fits.
    const QRect narrow(0, 0, width * 9 / 10, height);
    const QFont f = FitFont(base, narrow, Qt::AlignLeft, text);
    EXPECT_LT(f.stretch(), 100);
    EXPECT_EQ(f.pointSizeF(), base.pointSizeF());
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(text), narrow.width());
    // Two lines of room and word wrap: the text wraps and keeps its font.
    const QString two = QStringLiteral("Lowest temperature");
    const QRect tall(0, 0, fm.horizontalAdvance(QStringLiteral("temperature")) + 2,
                     2 * fm.height() + 2);
    EXPECT_EQ(FitFont(base, tall, Qt::AlignLeft | Qt::TextWordWrap, two), base);
}

}  // namespace
}  // namespace sedrano::test
