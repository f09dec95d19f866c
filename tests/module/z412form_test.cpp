// The worksheet module form after creation: the 19 page sheets with their
// titles, help contexts and message boxes, the combo boxes and grids, the
// texts of the actions, the data sets and the module factory.
#include <QAction>
#include <QScrollArea>

#include <gtest/gtest.h>

#include "module/labels.h"
#include "module/z412dlg.h"
#include "plant/datamodul.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::test {
namespace {

// Each row gives a tab's object name, its title text, its help context, and the names of its
// message box and HTML label. A null box means the page has nothing further to locate. Page3's
// title is split into two literals, which the compiler joins into " Specification of process".
// Page6 stores help context 0, and its effective help is checked after the loop.
TEST(Z412Form, PageSheetsTitlesHelpAndMessageBoxes) {
    struct Case {
        const char* sheet;
        const char* title;
        int help;
        const char* box;
        const char* label;
    } const pages[] = {
        {"Page1", " General", 1100, nullptr, nullptr},
        {"Page2", " Size class and treatment objectives", 1200, "MsgBoxRZ", "MsgRZ"},
        {"Page3",
         " Specifi"
         "cation of process",
         1300, "MsgBoxVE", "MsgVE"},
        {"Page4", " Relevant loads", 1400, nullptr, nullptr},
        {"Page5", " Dimensioning load", 1400, "MsgBoxL0", "MsgL0"},
        {"Page6", " Load with lowest temperature", 0, "MsgBoxL1", "MsgL1"},
        {"Page7", " Load with highest temperature", 1600, "MsgBoxL2", "MsgL2"},
        {"Page8", " Special loading case", 1700, "MsgBoxL3", "MsgL3"},
        {"Page9", " Return sludge and suspended solids", 1800, "MsgBoxRSTS", "MsgRSTS"},
        {"Page10", " Secondary settling - Dimension of tank", 1900, "MsgBoxNBTiefe0",
         "MsgNBTiefe0"},
        {"Page11", " Secondary settling - Scraper", 2100, "MsgBoxRaeumer", "MsgQSR"},
        {"Page12", " Nitrogen balance", 2300, "MsgBoxNBilanz", "MsgNBilanz"},
        {"Page13", " Phosphorus removal", 2400, "MsgBoxPElim", "MsgPElim"},
        {"Page14", " Sludge age", 2500, "MsgBoxVolumen", "MsgVolumen"},
        {"Page15", " Operation with lowest temperature", 2600, "MsgBoxBetriebL1", "MsgBetriebL1"},
        {"Page16", " Operation with highest temperature", 2700, "MsgBoxBetriebL2", "MsgBetriebL2"},
        {"Page17", " Operation in case of special load", 2800, "MsgBoxBetriebL3", "MsgBetriebL3"},
        {"Page18", " Oxygen demand", 2900, "MsgBoxOV", "MsgOV"},
        {"Page19", " Alkalinity", 3000, "MsgBoxKS", "MsgKS"},
    };
    TZ412Dlg dlg;
    // ASSERT stops the test here, so the loop below never indexes past the 19 rows of the table
    // when the page count differs.
    ASSERT_EQ(dlg.PageControl1->PageCount(), 19);
    for (int i = 0; i < 19; ++i) {
        const Case& c = pages[i];
        // Every failure inside the loop is tagged with the sheet's object name.
        SCOPED_TRACE(c.sheet);
        TTabSheet* sheet = dlg.PageControl1->Page(i);
        EXPECT_EQ(sheet->objectName(), QString::fromLatin1(c.sheet));
        // The creation runs the tank-type handler, whose page enabling sees a
        // working copy of zeros: no nitrification, no special load, no
        // scraper page.
        const bool disabled = i == 5 || i == 7 || i == 10 || i == 14 || i == 16;
        // The indices are zero-based. Indices 5, 7, 10, 14 and 16 are Page6, Page8, Page11, Page15
        // and Page17, the cold, special-load and scraper pages that the comment above says the
        // zeroed copy disables.
        EXPECT_EQ(sheet->Enabled(), !disabled);
        EXPECT_EQ(HelpContext(sheet), c.help);
        // Title labels are numbered from one, so the sheet at index 0 holds lbPTitle1 and the one
        // at index 18 holds lbPTitle19.
        auto* title = sheet->findChild<TLabel*>(QStringLiteral("lbPTitle%1").arg(i + 1));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Caption(), QString::fromUtf8(c.title));
        if (c.box) {
            QWidget* box = dlg.Ctl(c.box);
            ASSERT_NE(box, nullptr);
            // PageIndexOf gives the zero-based index of the sheet containing a control. Each
            // page's box and label must both sit on that page's own sheet.
            EXPECT_EQ(dlg.PageIndexOf(box), i);
            auto* label = dlg.Ctl<THTMLabel>(c.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(dlg.PageIndexOf(label), i);
        }
    }
    // Help on the lowest-temperature page falls back to the page control's.
    EXPECT_EQ(EffectiveHelpContext(dlg.PageControl1->Page(5)), 1500);
    // The hopper and rectangular tanks have their own boxes on page 9.
    for (const char* name : {"MsgBoxNBTiefe1", "MsgNBTiefe1", "MsgBoxNBTiefe2", "MsgNBTiefe2"}) {
        // Index 9 is Page10, the tank-dimension page that also holds MsgBoxNBTiefe0. All three
        // depth boxes and their labels therefore share one sheet.
        EXPECT_EQ(dlg.PageIndexOf(dlg.Ctl(name)), 9) << name;
    }
    // Before the first edit the layout's page 4 is active.
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 4);
}

// The page titles measure themselves once; their sizes are those a plain
// label of the same font, text and height gives, so that the wizard keeps its
// layout and its smallest size.
TEST(Z412Form, PageTitlesAreAsLargeAsPlainLabels) {
    TZ412Dlg dlg;
    QWidget host;
    QStringList texts;
    // The texts to measure are every real page title, followed by extra texts appended on the next
    // line.
    for (int i = 0; i < TZ412Dlg::kPageCount; ++i) texts << dlg.PageTitles[i]->text();
    // The extras are an empty text, a doubled ampersand and a non-ASCII superscript. After this
    // line texts[1] is the second page's title, which the word-wrap check below reuses.
    texts << QString() << QStringLiteral("A && B") << QStringLiteral(" Sludge age (t) \u00b2");
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // A new title is built for each text, so a measurement cached for an earlier text cannot
        // leak into this one.
        TPageTitle title(QStringLiteral("title"), &host);
        // Both widgets get the same fixed height of 32, so any difference in the hints comes from
        // the text width alone.
        title.setFixedHeight(32);
        title.setText(text);
        QLabel plain(&host);
        plain.setFont(title.font());
        // The reference label is forced to plain text, so it measures the raw characters instead
        // of guessing at rich text.
        plain.setTextFormat(Qt::PlainText);
        plain.setFixedHeight(32);
        plain.setText(text);
        EXPECT_EQ(title.sizeHint(), plain.sizeHint());
        EXPECT_EQ(title.minimumSizeHint(), plain.minimumSizeHint());
        // A changed text is measured again.
        title.setText(text + QStringLiteral(" and more"));
        plain.setText(text + QStringLiteral(" and more"));
        EXPECT_EQ(title.sizeHint(), plain.sizeHint());
    }
    // With word wrap the title is measured as any label.
    TPageTitle wrapped(QStringLiteral("wrapped"), &host);
    // Word wrap is switched on before the text is set, matching the order used on the reference
    // label.
    wrapped.setWordWrap(true);
    wrapped.setText(texts[1]);
    QLabel plain(&host);
    plain.setFont(wrapped.font());
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setText(texts[1]);
    EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint());
    EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint());
}

TEST(Z412Form, FieldsTextsListsAndDataSets) {
    TZ412Dlg dlg;
    // The object name, title, file extension, case index and modified flag are the module's
    // starting state after construction.
    EXPECT_EQ(dlg.objectName(), QStringLiteral("Z412Dlg"));
    EXPECT_EQ(dlg.Title, QStringLiteral("Calculation acc. to Z412"));
    EXPECT_EQ(dlg.FileExt, QStringLiteral(".gda"));
    EXPECT_EQ(dlg.CurCase, 0);
    EXPECT_FALSE(dlg.DataModified);
    ASSERT_NE(dlg.DataModul, nullptr);
    // The size is asserted first, so the three indexed checks below never read past the list. The
    // order pins d, dl, dp to positions 0, 1, 2.
    ASSERT_EQ(dlg.DataSetList.size(), 3u);
    EXPECT_EQ(dlg.DataSetList[0], &dlg.DataModul->d);
    EXPECT_EQ(dlg.DataSetList[1], &dlg.DataModul->dl);
    EXPECT_EQ(dlg.DataSetList[2], &dlg.DataModul->dp);
    EXPECT_EQ(dlg.DataModul->ModulTemplPath, "");

    // The ampersand is the action's mnemonic marker. DlgOK is checked only for its tooltip.
    EXPECT_EQ(dlg.DlgCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(dlg.DlgCancel->toolTip(), QStringLiteral("Cancel edit"));
    EXPECT_EQ(dlg.DlgPrevious->text(), QStringLiteral("&Previous"));
    EXPECT_EQ(dlg.DlgPrevious->toolTip(), QStringLiteral("Go to previous page"));
    EXPECT_EQ(dlg.DlgNext->text(), QStringLiteral("&Next"));
    EXPECT_EQ(dlg.DlgNext->toolTip(), QStringLiteral("Go to next page"));
    EXPECT_EQ(dlg.DlgOK->toolTip(), QStringLiteral("Finish edit"));
    auto* whatsThis = dlg.findChild<QAction*>(QStringLiteral("WhatsThis1"));
    ASSERT_NE(whatsThis, nullptr);
    EXPECT_EQ(whatsThis->text(), QStringLiteral("What's this ?"));
}

// The texts are collected in index order, so each comparison below checks the order of the items
// as well as their presence.
QStringList Items(const TComboBox* c) {
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

TEST(Z412Form, ComboBoxesAndGrids) {
    TZ412Dlg dlg;
    EXPECT_EQ(Items(dlg.cbxDV),
              QStringList({"Pre-anoxic zone denitrification", "Cascaded denitrification",
                           "Simultaneous denitrification", "Alternating denitrification",
                           "Intermittend denitrification"}));
    // Index 0 means the first process is preselected. The precipitant lists below use -1, meaning
    // nothing is selected.
    EXPECT_EQ(dlg.cbxDV->ItemIndex(), 0);
    EXPECT_EQ(Items(dlg.cbxNT), QStringList({"Circular tank", "Hopper tank", "Rectangular tank"}));
    EXPECT_EQ(dlg.cbxNT->ItemIndex(), 0);
    for (TComboBox* c : {dlg.cbxFM_1, dlg.cbxFM_2}) {
        EXPECT_EQ(Items(c), QStringList({"Iron (trivalent)", "Iron (bivalent)", "Aluminium"}));
        EXPECT_EQ(c->ItemIndex(), -1);
    }
    // This confirms every combo resolves by object name, including cbxRT, whose items are not
    // checked here.
    for (const char* name : {"cbxDV", "cbxNT", "cbxRT", "cbxFM_1", "cbxFM_2"}) {
        EXPECT_NE(dlg.Ctl<TComboBox>(name), nullptr) << name;
    }

    // Only columns 0 to 4 have their header checked, although both grids have six columns.
    const QStringList heads = {"Load case", "Dimens.", "Lowest temperature", "Highest temperature",
                               "Special load"};
    for (TStringGrid* g : {dlg.OVGrid1, dlg.KSGrid}) {
        EXPECT_EQ(g->ColCount(), 6);
        for (int c = 0; c < 5; ++c) EXPECT_EQ(g->Cells(c, 0), heads[c]);
    }
    const QStringList oxygen = {"Org.C-removal (OUd,C)",   "Nitrification (OUd,N)",
                                "Denitrification (OUd,D)", "Total (OUd)",
                                "Peak demand (OUh)",       "Req. oxygen-transfer (alpha*OCh)"};
    // The row labels start at row 1 because row 0 holds the headers. OVGrid2 has no header row, so
    // its labels are at rows 0 and 1.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(dlg.OVGrid1->Cells(0, r + 1), oxygen[r]);
    EXPECT_EQ(dlg.OVGrid2->Cells(0, 0), QStringLiteral("Org.C-removal (OUd,C,CSB)"));
    EXPECT_EQ(dlg.OVGrid2->Cells(0, 1), QStringLiteral("Deviation from OUd,C,BSB"));
    const QStringList alkalinity = {"Alkalinity in the influent", "Profit by ammonification",
                                    "Loss by forming of org. N",  "Loss by nitrification",
                                    "Profit by denitrification",  "Loss by P-precipitation",
                                    "Alkalinity in the effluent", "pH in the biol. reactor"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(dlg.KSGrid->Cells(0, r + 1), alkalinity[r]);
    // Index 17 is Page18 (oxygen demand) and index 18 is Page19 (alkalinity), matching the page
    // table above.
    EXPECT_EQ(dlg.PageIndexOf(dlg.OVGrid1), 17);
    EXPECT_EQ(dlg.PageIndexOf(dlg.OVGrid2), 17);
    EXPECT_EQ(dlg.PageIndexOf(dlg.KSGrid), 18);
}

TEST(Z412Form, TheBuiltInModuleIsCreatedByItsName) {
    EXPECT_EQ(Z412ModuleName(), QStringLiteral("Z412"));
    EXPECT_EQ(Z412ModuleCaption(), QStringLiteral("Calculation acc. to Z412"));
    // The lookup accepts the name in either letter case.
    for (const char* name : {"Z412", "z412"}) {
        // The unique_ptr owns each created module, so every iteration deletes the form it made.
        std::unique_ptr<TMainDlg> module(CreateBuiltInModule(QString::fromLatin1(name)));
        ASSERT_NE(module, nullptr) << name;
        EXPECT_NE(dynamic_cast<TZ412Dlg*>(module.get()), nullptr);
        EXPECT_EQ(module->Title, QStringLiteral("Calculation acc. to Z412"));
    }
    // Only the exact name is accepted. An empty name, the prefix "Z41" and the longer "Z4120" all
    // give null.
    for (const char* name : {"", "Z41", "Z4120", "Other"}) {
        EXPECT_EQ(CreateBuiltInModule(QString::fromLatin1(name)), nullptr) << name;
    }
}

// Pages 5 and 14 belong to load case 1, pages 6 and 15 to case 2, and pages 7 and 16 to case 3.
// Every other index gives 0, including 19 and 255, which lie past the last page.
TEST(Z412Form, LoadCaseOfPage) {
    TZ412Dlg dlg;
    struct Case {
        int page, loadCase;
    } const cases[] = {{5, 1}, {14, 1}, {6, 2},  {15, 2}, {7, 3},  {16, 3}, {0, 0},
                       {4, 0}, {8, 0},  {13, 0}, {17, 0}, {18, 0}, {19, 0}, {255, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(dlg.LoadCaseOfPage(static_cast<std::uint8_t>(c.page)), c.loadCase) << c.page;
    }
}

}  // namespace
}  // namespace sedrano::test
