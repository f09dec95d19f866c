// The wizard of the real main window shows only what belongs to the plant
// being edited: a plant is opened from the menu, its wizard paged with Next
// to one page and cancelled; then another plant is opened and edited on the
// same page. The message boxes, groups and panels of the first plant's tank
// type, process or objectives must not stay on the page of the second.
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QDir>

#include <gtest/gtest.h>

#include "module/z412dlg.h"
#include "plant/calc.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"
#include "tests/support/wizardplants.h"

namespace sedrano::test {
namespace {

// What one plant shows on the page: the widgets that must be visible and
// those that must not.
struct Sight {
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// What the runner saw of the dialog on the page.
struct Seen {
    int page = -1;
    std::vector<std::string> faults;
};

class WizardVariantsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        WriteFile(Paths().ProgramDir + "Z412.MTX", "Z412\nworksheet module\n");
        QDir().mkpath(Paths().DataPath);
        NewWindow();
    }

    // A window of its own for each case: what one case leaves on the pages
    // must not decide the next.
    void NewWindow() {
        form.reset();
        form = std::make_unique<TMainForm>(QStringList{},
                                           std::vector<TMainFormPlugin>{AttachModuleHosting});
        form->FirstIdle = false;  // no start dialog
        ASSERT_NE(dynamic_cast<TZ412Dlg*>(form->CurModule()), nullptr);
    }

    // Writes the plant as a calculation file and opens it from the menu.
    void OpenPlant(const TPlantData& plant, const QString& name) {
        const QString file = Paths().DataPath + name;
        WriteFile(file, QByteArray(reinterpret_cast<const char*>(&plant), sizeof plant));
        scripted.QueueFile(file);
        form->FileOpen->trigger();
        ASSERT_TRUE(scripted.AllAnswered());
        ASSERT_EQ(form->FileId(), file);
        form->UpdateActions();
    }

    // Edit > Input: Next (or Back) to the page as a user pages, look at the
    // widgets, Cancel.
    Seen EditOnPage(int page, const Sight& sight) {
        Seen seen;
        ScopedModalRunner runner([&](QDialog& d) {
            auto& dlg = static_cast<TZ412Dlg&>(d);
            for (int guard = 0; guard < 40; ++guard) {
                const int at = dlg.PageControl1->ActivePageIndex();
                if (at == page) break;
                QAction* step = at < page ? dlg.DlgNext : dlg.DlgPrevious;
                if (!step->isEnabled()) break;
                step->trigger();
            }
            seen.page = dlg.PageControl1->ActivePageIndex();
            auto look = [&](const char* name, bool expected) {
                QWidget* w = dlg.Ctl<QWidget>(name);
                if (!w) {
                    seen.faults.push_back(std::string(name) + " does not exist");
                } else if (w->isVisible() != expected) {
                    seen.faults.push_back(std::string(name) +
                                          (expected ? " is hidden" : " is shown"));
                }
            };
            for (const char* name : sight.shown) look(name, true);
            for (const char* name : sight.hidden) look(name, false);
            // What the user sees at the middle of each box shown is that box.
            QWidget* body = dlg.PageControl1->ActivePage();
            for (const char* name : sight.shown) {
                QWidget* w = dlg.Ctl<QWidget>(name);
                if (!w || !body || !w->isVisible()) continue;
                const QPoint middle = w->mapTo(body, w->rect().center());
                QWidget* top = body->childAt(middle);
                if (top != w && !w->isAncestorOf(top))
                    seen.faults.push_back(std::string(name) + " lies under " +
                                          (top ? top->objectName().toStdString() : "nothing"));
            }
            dlg.DlgCancel->trigger();
            return TMainDlg::mrCancel;  // only when Cancel did not close it
        });
        form->EditMain->trigger();
        return seen;
    }

    // Plant A edited on the page and cancelled, then plant B on the same page.
    void Check(int page, const TPlantData& a, const Sight& onA, const TPlantData& b,
               const Sight& onB) {
        NewWindow();
        OpenPlant(a, "a.gda");
        const Seen seenA = EditOnPage(page, onA);
        ASSERT_EQ(seenA.page, page);
        // The first plant shows its own widgets: otherwise the case shows nothing.
        for (const std::string& f : seenA.faults) ADD_FAILURE() << "first plant: " << f;
        OpenPlant(b, "b.gda");
        const Seen seenB = EditOnPage(page, onB);
        ASSERT_EQ(seenB.page, page);
        for (const std::string& f : seenB.faults) ADD_FAILURE() << "second plant: " << f;
    }

    std::unique_ptr<TMainForm> form;
};

// --- Page 9: the tank types ----------------------------------------------------------

constexpr int kTankPage = 9;

// A plant of each tank type whose page 9 has advice: a hopper too flat and
// too shallow, a circular and a rectangular tank too small.
TPlantData TankPlant(int nt) {
    TPlantData p = SetupPlant(nt == 1   ? PlantSetup::Circular
                              : nt == 2 ? PlantSetup::Hopper
                                        : PlantSetup::Rectangular);
    if (nt == 2) p.xNB = 1.2;
    if (nt == 1) p.dNB = 20;
    if (nt == 3) p.lNB = 20;
    CalcAll(p);
    return p;
}

const char* const kTankBoxes[3] = {"MsgBoxNBTiefe0", "MsgBoxNBTiefe1", "MsgBoxNBTiefe2"};
const char* const kTankGroups[3] = {"grpRundB", "grpTrichtB", "grpRectB"};

// Only the type's own group and message box (box with its label).
Sight TankSight(int nt) {
    Sight s;
    for (int t = 1; t <= 3; ++t) {
        auto& list = t == nt ? s.shown : s.hidden;
        list.push_back(kTankBoxes[t - 1]);
        list.push_back(kTankGroups[t - 1]);
    }
    return s;
}

TEST_F(WizardVariantsTest, TheSettlingTankPageShowsOnlyTheTankTypeEdited) {
    const struct {
        int first, second;
    } orders[] = {{2, 1}, {1, 2}, {3, 1}, {1, 3}, {2, 3}, {3, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << "tank type " << order.first << " then " << order.second);
        Check(kTankPage, TankPlant(order.first), TankSight(order.first), TankPlant(order.second),
              TankSight(order.second));
    }
}

// The hopper tank's advice never stands beside a circular tank's results:
// the circular box, shown, holds the circular tank's own advice.
TEST_F(WizardVariantsTest, TheCircularTanksAdviceIsItsOwn) {
    OpenPlant(TankPlant(2), "hopper.gda");
    ASSERT_TRUE(EditOnPage(kTankPage, TankSight(2)).faults.empty());
    OpenPlant(TankPlant(1), "circular.gda");
    QString hopperText, circularText;
    ScopedModalRunner runner([&](QDialog& d) {
        auto& dlg = static_cast<TZ412Dlg&>(d);
        while (dlg.PageControl1->ActivePageIndex() < kTankPage && dlg.DlgNext->isEnabled())
            dlg.DlgNext->trigger();
        EXPECT_EQ(dlg.MsgBox, dlg.Ctl<QWidget>("MsgBoxNBTiefe0"));
        EXPECT_FALSE(dlg.Ctl<QWidget>("MsgBoxNBTiefe1")->isVisible());
        EXPECT_TRUE(dlg.Ctl<QWidget>("MsgNBTiefe0")->isVisible());
        circularText = dlg.Ctl<THTMLabel>("MsgNBTiefe0")->HTMLText();
        hopperText = dlg.Ctl<THTMLabel>("MsgNBTiefe1")->HTMLText();
        return TMainDlg::mrCancel;
    });
    form->EditMain->trigger();
    EXPECT_FALSE(circularText.isEmpty());
    EXPECT_FALSE(circularText.contains(QStringLiteral("hopper"), Qt::CaseInsensitive));
    EXPECT_TRUE(hopperText.contains(QStringLiteral("hopper"), Qt::CaseInsensitive))
        << "the fixture's hopper plant must have the slope advice";
}

// --- The other pages whose widgets follow the plant's type, process or
// objectives ------------------------------------------------------------------------------

TPlantData With(PlantSetup setup, const std::function<void(TPlantData&)>& change = {}) {
    TPlantData p = SetupPlant(setup);
    if (change) {
        change(p);
        CalcAll(p);
    }
    return p;
}

void Process(TPlantData& p, std::uint8_t dv) {
    for (TLoadCaseData& c : p.LC) c.DV = static_cast<std::uint8_t>((c.DV & 0xF0) | dv);
}

struct VariantCase {
    const char* what;
    int page;
    TPlantData a;
    Sight onA;
    TPlantData b;
    Sight onB;
};

std::vector<VariantCase> VariantCases() {
    const auto cascadeStab = [](TPlantData& p) {
        p.RZ |= RZBit::Stabilisation;
        Process(p, DVBit::Cascaded);
    };
    const auto carbonOnly = [](TPlantData& p) {
        p.RZ = RZBit::Carbon;
        p.VE = 0;
    };
    const auto bodBasis = [](TPlantData& p) { p.BM = 0; };
    const auto loads = [](TPlantData& p) {
        for (TLoadCaseData& c : p.LC) c.Flags |= FlagsBit::Loads;
    };
    const auto noExtC = [](TPlantData& p) {
        p.RZ = RZBit::Carbon | RZBit::Nitrification;
        for (TLoadCaseData& c : p.LC) c.DV = static_cast<std::uint8_t>(c.DV & ~DVBit::EC);
    };
    return {
        {"influent as concentrations, then as loads", 4, With(PlantSetup::Full),
         {{"gbKonz"}, {"gbFracht"}}, With(PlantSetup::Full, loads), {{"gbFracht"}, {"gbKonz"}}},
        {"influent as loads, then as concentrations", 4, With(PlantSetup::Full, loads),
         {{"gbFracht"}, {"gbKonz"}}, With(PlantSetup::Full), {{"gbKonz"}, {"gbFracht"}}},
        {"cascades with stabilisation and a scraper, then carbon removal in a hopper tank", 2,
         With(PlantSetup::Full, cascadeStab),
         {{"pnlBT", "pnlKask", "chkNachStab", "pnlRaeumer"}, {}},
         With(PlantSetup::Hopper, carbonOnly),
         {{"pnlNT", "pnlVE"}, {"pnlBT", "pnlKask", "chkNachStab", "pnlRaeumer"}}},
        {"pre-anoxic zone, then cascades", 2, With(PlantSetup::Denitrification),
         {{"pnlBT"}, {"pnlKask"}},
         With(PlantSetup::Denitrification, [](TPlantData& p) { Process(p, DVBit::Cascaded); }),
         {{"pnlBT", "pnlKask"}, {}}},
        {"blade scraper of a circular tank, then flight scraper", 10,
         With(PlantSetup::BladeCircular), {{"grpSchildR"}, {"grpSchild", "grpBand"}},
         With(PlantSetup::FlightRect), {{"grpBand"}, {"grpSchildR", "grpSchild"}}},
        {"flight scraper, then blade scraper of a rectangular tank", 10,
         With(PlantSetup::FlightRect), {{"grpBand"}, {"grpSchildR", "grpSchild"}},
         With(PlantSetup::BladeRect), {{"grpSchild"}, {"grpSchildR", "grpBand"}}},
        {"denitrification with external carbon, then carbon removal", 11,
         With(PlantSetup::Denitrification),
         {{"grpNitriDeni", "pnlExtCSB", "chkExtC"}, {"grpCAbbau", "grpNitri"}},
         With(PlantSetup::CarbonOnly),
         {{"grpCAbbau"}, {"grpNitriDeni", "grpNitri", "pnlExtCSB", "chkExtC", "pcDeni"}}},
        {"nitrification, then denitrification", 11, With(PlantSetup::Nitrification),
         {{"grpNitri"}, {"grpCAbbau", "grpNitriDeni"}}, With(PlantSetup::Denitrification),
         {{"grpNitriDeni"}, {"grpCAbbau", "grpNitri"}}},
        {"precipitation with an anaerobic tank, then the anaerobic tank alone", 12,
         With(PlantSetup::PrecipBioP),
         {{"grpFaellBiopB", "grpFaellBiopF", "lbPBalance1"}, {"grpBioP", "grpFaell"}},
         With(PlantSetup::BioP),
         {{"grpBioP", "lbPBalance0"},
          {"grpFaellBiopB", "grpFaellBiopF", "grpFaell", "lbPBalance1"}}},
        {"precipitation alone, then nothing of either", 12, With(PlantSetup::Precipitation),
         {{"grpFaell"}, {"grpBioP", "grpFaellBiopB"}},
         With(PlantSetup::Precipitation,
              [](TPlantData& p) {
                  p.RZ = static_cast<std::uint8_t>(p.RZ & ~RZBit::FS);
                  p.VE = 0;
              }),
         {{}, {"grpFaell", "grpBioP", "grpFaellBiopB", "grpFaellBiopF", "lbPBalance1"}}},
        {"selector with denitrification, then carbon removal without it", 13,
         With(PlantSetup::Full), {{"pnlVAS", "pnlOCAS", "pnlSF0", "pnlVNVD0"}, {}},
         With(PlantSetup::Full, carbonOnly),
         {{"pnlVBB"}, {"pnlVAS", "pnlOCAS", "pnlSF0", "pnlVNVD0"}}},
        {"lowest temperature with denitrification and precipitation, then nitrification", 14,
         With(PlantSetup::Full), {{"pnlDeni1", "pnlFaell1", "pnlVNVD1"}, {}},
         With(PlantSetup::Nitrification, noExtC),
         {{"pnlVNVD1"}, {"pnlDeni1", "pnlFaell1"}}},
        {"highest temperature with external carbon, then nitrification", 15,
         With(PlantSetup::Full), {{"pnlDeni2", "pnlExtCSB2", "pnlFaell2", "lb16SF"}, {}},
         With(PlantSetup::Nitrification, noExtC),
         {{"lb16SF", "stSF2"}, {"pnlDeni2", "pnlExtCSB2", "pnlFaell2", "pcDeni2"}}},
        {"special load with external carbon, then nitrification", 16, With(PlantSetup::Full),
         {{"pnlDeni3", "pnlExtCSB3", "pnlFaell3"}, {}},
         With(PlantSetup::Nitrification, noExtC),
         {{"lb17SF"}, {"pnlDeni3", "pnlExtCSB3", "pnlFaell3", "pcDeni3"}}},
        {"oxygen on BOD basis, then on COD basis", 17, With(PlantSetup::Full, bodBasis),
         {{"OVGrid2", "lbOVVergl"}, {}}, With(PlantSetup::Full), {{}, {"OVGrid2", "lbOVVergl"}}},
    };
}

TEST_F(WizardVariantsTest, EveryPageShowsOnlyTheVariantOfThePlantEdited) {
    for (const VariantCase& c : VariantCases()) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ": " << c.what);
        Check(c.page, c.a, c.onA, c.b, c.onB);
    }
}

}  // namespace
}  // namespace sedrano::test
