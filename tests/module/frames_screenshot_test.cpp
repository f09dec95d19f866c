// Renders a wizard page with input frames in their colours to a PNG (for a
// person to look at: $SEDRANO_SCREENSHOT, else sedrano-frames.png in the
// temporary folder) and checks the edit backgrounds in the rendered pixels.
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/labels.h"
#include "module/maindlg.h"
#include "module/varframe.h"
#include "platform/numtext.h"
#include "platform/qt/colors.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano::test {
namespace {

TEST(FramesScreenshot, PageWithFramesInTheirColours) {
    FormatSettingsScope comma(',');
    TMainDlg dlg;
    SetBackgroundColor(&dlg, 12615680);  // the worksheet form's colour
    TTabSheet* page = dlg.PageControl1->AddPage(QStringLiteral("Page9"));
    auto* title = new TPageTitle(QStringLiteral("lbPTitle9"), page);
    title->SetCaption(QStringLiteral(" ") + LoadQStr(str::ReturnSludgeAndSolids));
    title->setGeometry(8, 4, 600, 28);

    auto* isv = new TVarFrame3(QStringLiteral("VarISV"), page);
    isv->move(16, 48);
    isv->SetBezeichnung(QStringLiteral("Sludge volume index SVI"));
    isv->SetEinheit(QStringLiteral("l/kg"));
    isv->SetLimits(QStringLiteral("Rule value:75...150"), 0, 50, 75, 150, 250);
    isv->SetValue(120);

    auto* te = new TVarFrame2(QStringLiteral("VarTE"), page);
    te->move(16, 120);
    te->SetBezeichnung(QStringLiteral("Thickening time t<sub>Th</sub>"));
    te->SetEinheit(QStringLiteral("h"));
    te->Edit->SetLimits(1, 0.5, 1.5, 2.5, 4);
    te->SetValue(1.2);  // below the rule value: yellow

    auto* rv = new TVarFrame2(QStringLiteral("VarRV"), page);
    rv->move(16, 170);
    rv->SetBezeichnung(QStringLiteral("Return sludge ratio RS"));
    rv->SetEinheit(QString());
    rv->Edit->SetLimits(2, 0.5, 0.75, 1.0, 1.5);
    rv->SetValue(2.25);  // above the hard limit: red, white text

    auto* qzn = new TVarFrame3(QStringLiteral("VarQZN"), page);
    qzn->move(240, 48);
    qzn->SetBezeichnung(QStringLiteral("(Proportional) flow rate"));
    qzn->SetEinheit(LoadQStr(str::CubicMetre) + QStringLiteral("/") + LoadQStr(str::Hour));
    qzn->SetLimits(LoadQStr(str::Available) + QStringLiteral(" 1250 ") + LoadQStr(str::CubicMetre) +
                       QStringLiteral("/h"),
                   0, 0, 0, 0, 0);
    qzn->SetValue(980.5);

    auto* r2b = new TVarFrame2(QStringLiteral("VarR2B"), page);
    r2b->move(240, 120);
    r2b->SetBezeichnung(QStringLiteral("Ratio SS<sub>RS</sub>/SS<sub>BS</sub>"));
    r2b->Edit->SetHideMissing(true);
    r2b->SetValue(0);  // missing: text drawn in the background colour

    dlg.PageControl1->SetActivePageIndex(0);
    dlg.UpdatePages();
    dlg.EditMode = 1;
    dlg.UpdateNavigation();

    QImage shot;
    ScopedModalRunner runner([&](QDialog& d) {
        shot = d.grab().toImage();
        return TMainDlg::mrCancel;
    });
    dlg.ShowModal();
    ASSERT_FALSE(shot.isNull());
    const QString path = qEnvironmentVariableIsSet("SEDRANO_SCREENSHOT")
                             ? qEnvironmentVariable("SEDRANO_SCREENSHOT")
                             : QDir::temp().filePath(QStringLiteral("sedrano-frames.png"));
    EXPECT_TRUE(shot.save(path, "PNG")) << path.toStdString();

    // The background of each edit, a few pixels in from its left border
    // (the text is right-aligned).
    struct Probe {
        TVarFrameBase* frame;
        TColor color;
    } const probes[] = {
        {isv, clWindow}, {te, clYellow}, {rv, clRed}, {qzn, clWindow}, {r2b, clWindow},
    };
    const qreal ratio = shot.devicePixelRatio();
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frame->objectName().toStdString());
        const QPoint at = p.frame->Edit->mapTo(&dlg, QPoint(5, p.frame->Edit->height() / 2));
        const QColor pixel = shot.pixelColor(QPoint(int(at.x() * ratio), int(at.y() * ratio)));
        EXPECT_EQ(pixel.rgb(), ToQColor(p.color).rgb());
    }
    EXPECT_EQ(rv->Edit->FontColor(), clWhite);
}

}  // namespace
}  // namespace sedrano::test
