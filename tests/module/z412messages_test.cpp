// The page-loading frame, the page messages and the links of the advice to
// the inputs they name.
#include <array>

#include <QApplication>
#include <QScrollArea>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "module/z412rows.h"
#include "plant/datamodul.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412_support.h"
#include "tests/support/advicelines.h"

namespace sedrano::test {
namespace {

// A page group of the test on page 3: it records what the frame looks like
// while it loads, and how often the live results run.
struct Recorded {
    int loads = 0;
    int updates = 0;
    bool loadingDuringLoad = false;
    int curCaseDuringLoad = -1;
    int loadsModeDuringLoad = -1;
};
Recorded recorded;
void RecordLoad(TZ412Dlg& dlg) {
    z412::LoadRows(dlg, z412::PageOf(3).rows);
    ++recorded.loads;
    recorded.loadingDuringLoad = dlg.Loading;
    recorded.curCaseDuringLoad = dlg.CurCase;
    recorded.loadsModeDuringLoad = dlg.LoadsMode;
    dlg.RefreshPage();  // skipped while loading
}
void RecordUpdate(TZ412Dlg&) {
    ++recorded.updates;
}

// The program's pages with page 3's steps recording.
TZ412Dlg::PageTable WatchedPages() {
    static const z412::PageDef page3 = [] {
        z412::PageDef def = z412::PageOf(3);
        def.load = RecordLoad;
        def.update = RecordUpdate;
        return def;
    }();
    static const std::array<const z412::PageDef*, TZ412Dlg::kPageCount> pages = [] {
        std::array<const z412::PageDef*, TZ412Dlg::kPageCount> table{};
        for (int i = 0; i < TZ412Dlg::kPageCount; ++i) table[i] = &z412::PageOf(i);
        table[3] = &page3;
        return table;
    }();
    return pages;
}

// The form with the watched pages.
class TWatchedDlg : public TZ412Dlg {
  public:
    TWatchedDlg() : TZ412Dlg(WatchedPages(), nullptr, false) {}
};

// A plant that draws advice for "RZ", "VE" and, in load cases 0 and 1, "ZB".
void Advising(TPlantData& rec) {
    rec.RZ = 0x07;
    rec.VE = 0x01;
    rec.BDBSB = 7000;
    for (int k = 0; k < 4; ++k) {
        SetDoubleAt(rec, CaseOffset(k, lc::CCSBzb), 100.0 * k);
        SetDoubleAt(rec, CaseOffset(k, lc::SCSBzb), 150.0);
    }
}

class Z412Pages : public ::testing::Test {
  protected:
    void Open(int page) {
        dlg.PageControl1->SetActivePageIndex(page);
        dlg.UpdateNavigation();
    }
    TWatchedDlg dlg;
};

TEST_F(Z412Pages, TheLoadingFrame) {
    SetWordAt(dlg.WorkRec, CaseOffset(0, lc::Flags), 0x0080);  // loads in case 0 only
    recorded = {};
    dlg.CurCase = 2;
    Open(3);
    EXPECT_EQ(recorded.loads, 1);
    EXPECT_EQ(recorded.updates, 1);  // once, after the load
    EXPECT_TRUE(recorded.loadingDuringLoad);
    EXPECT_EQ(recorded.curCaseDuringLoad, 0);
    EXPECT_EQ(recorded.loadsModeDuringLoad, 1);
    EXPECT_FALSE(dlg.Loading);
    EXPECT_EQ(dlg.LoadsMode, 1);

    SetWordAt(dlg.WorkRec, CaseOffset(0, lc::Flags), 0x0000);
    SetWordAt(dlg.WorkRec, CaseOffset(2, lc::Flags), 0x0080);
    Open(15);
    EXPECT_EQ(dlg.CurCase, 2);
    EXPECT_EQ(dlg.LoadsMode, 0);  // case 0 decides on every page

    // No page: the frame still runs.
    Open(-1);
    EXPECT_EQ(dlg.CurrentPage, 255);
    EXPECT_EQ(dlg.CurCase, 0);
    EXPECT_FALSE(dlg.Loading);
}

TEST_F(Z412Pages, MessageBoxAndLabelOfEachPage) {
    struct Case {
        int page;
        std::uint8_t nt;
        const char* box;  // nullptr: as before
        const char* label;
    } const cases[] = {
        {1, 1, "MsgBoxRZ", "MsgRZ"},
        {0, 1, "MsgBoxRZ", "MsgRZ"},  // page 0 has none: both stay
        {4, 1, "MsgBoxL0", "MsgL0"},
        {3, 1, "MsgBoxL0", "MsgL0"},
        {7, 1, "MsgBoxL3", "MsgL3"},
        {9, 1, "MsgBoxNBTiefe0", "MsgNBTiefe0"},
        {9, 2, "MsgBoxNBTiefe1", "MsgNBTiefe1"},
        {9, 3, "MsgBoxNBTiefe2", "MsgNBTiefe2"},
        {9, 0, "MsgBoxNBTiefe2", "MsgNBTiefe2"},  // no tank type: as they were
        {10, 1, "MsgBoxNBTiefe2", "MsgQSR"},      // the label only
        {14, 1, "MsgBoxBetriebL1", "MsgBetriebL1"},
        {18, 1, "MsgBoxKS", "MsgKS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 10 + c.nt);
        SetByteAt(dlg.WorkRec, rp::NT, c.nt);
        Open(c.page);
        EXPECT_EQ(dlg.MsgBox, dlg.Ctl(c.box));
        EXPECT_EQ(dlg.MsgLabel, dlg.Ctl<THTMLabel>(c.label));
    }
}

TEST_F(Z412Pages, PageTopics) {
    struct Case {
        int page;
        std::uint8_t nt;
        const char* topics;
    } const cases[] = {
        {0, 1, ""},        {1, 1, "RZ"},         {2, 1, "VE"},         {3, 1, ""},
        {4, 1, "ZB"},      {5, 1, "ZB;T1"},      {6, 1, "ZB;T2"},      {7, 1, "ZB"},
        {8, 1, "TE"},      {9, 1, "ANB;HNB"},    {9, 2, "HNB"},        {9, 3, "ANB;HNB"},
        {10, 1, "QSR"},    {11, 1, "NV"},        {12, 1, "PV"},        {13, 1, "TTS"},
        {14, 1, "TTS;PV"}, {15, 1, "TTS;NV;PV"}, {16, 1, "TTS;NV;PV"}, {17, 1, "OV"},
        {18, 1, "PH"},
    };
    for (const Case& c : cases) {
        SetByteAt(dlg.WorkRec, rp::NT, c.nt);
        EXPECT_EQ(dlg.PageTopics(c.page), QString::fromLatin1(c.topics)) << c.page;
    }
}

TEST_F(Z412Pages, AnEmptyPageShowsItsMessagesFromTheWorkingCopy) {
    Advising(dlg.WorkRec);
    Open(1);
    auto* box = dlg.Ctl<QScrollArea>("MsgBoxRZ");
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(dlg.Ctl<THTMLabel>("MsgRZ")->Lines(), AdviceLines(dlg.WorkRec, 0, {"RZ"}));
    EXPECT_EQ(dlg.TopicList, AdviceLines(dlg.WorkRec, 0, {"RZ"}));

    // The load case of the page: case 1 draws the influent advice, case 2 not.
    Open(5);
    EXPECT_FALSE(dlg.Ctl("MsgBoxL1")->isHidden());
    EXPECT_EQ(dlg.Ctl<THTMLabel>("MsgL1")->Lines(), AdviceLines(dlg.WorkRec, 1, {"ZB", "T1"}));
    Open(6);
    EXPECT_EQ(AdviceLines(dlg.WorkRec, 2, {"ZB", "T2"}).isEmpty(), dlg.Ctl("MsgBoxL2")->isHidden());

    // The scraper page of a blade scraper: its result box stays, the label
    // shows the advice.
    dlg.WorkRec.NT = 1;
    dlg.WorkRec.RT = 2;
    Open(10);
    EXPECT_FALSE(dlg.Ctl("MsgBoxRaeumer")->isHidden());
    EXPECT_FALSE(dlg.Ctl("MsgQSR")->isHidden());
    EXPECT_EQ(dlg.Ctl<THTMLabel>("MsgQSR")->Lines(), AdviceLines(dlg.WorkRec, 0, {"QSR"}));

    // Without advice the box hides and the label keeps its earlier text.
    const QStringList earlier = dlg.Ctl<THTMLabel>("MsgRZ")->Lines();
    dlg.WorkRec.RZ = 0x03;
    Open(1);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(dlg.Ctl<THTMLabel>("MsgRZ")->Lines(), earlier);
}

TEST_F(Z412Pages, GetAndShowMessages) {
    Advising(dlg.WorkRec);
    dlg.DataModul->Rec = TPlantData{};  // the stored record draws nothing
    dlg.CurCase = 1;
    struct Case {
        QStringList list;
        QStringList lines;
    } const cases[] = {
        {{"RZ;VE"}, AdviceLines(dlg.WorkRec, 1, {"RZ", "VE"})},
        {{"ZB;RZ;ZB"}, AdviceLines(dlg.WorkRec, 1, {"ZB", "RZ", "ZB"})},  // twice
        {{"ANB;"}, AdviceLines(dlg.WorkRec, 1, {"ANB"})},
        {{"RZ", "VE"}, {}},
        {{}, {}},
        {{" RZ"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.join("|").toStdString());
        QStringList list = c.list;
        EXPECT_EQ(dlg.GetMessages(list), !c.lines.isEmpty());
        EXPECT_EQ(list, c.lines);
    }
    // ShowMessages writes into the label of the page shown.
    dlg.MsgLabel = dlg.Ctl<THTMLabel>("MsgVE");
    dlg.MsgLabel->SetHTMLText("earlier");
    EXPECT_FALSE(dlg.ShowMessages("XX;YY"));
    EXPECT_EQ(dlg.MsgLabel->HTMLText(), QStringLiteral("earlier\n"));
    EXPECT_TRUE(dlg.ShowMessages("VE"));
    EXPECT_EQ(dlg.MsgLabel->Lines(), AdviceLines(dlg.WorkRec, 1, {"VE"}));
}

// The frames the links lead to are those of the pages; with denitrification
// the operating pages show their denitrification shares.
class Z412Links : public Z412Pages {
  protected:
    void SetUp() override {
        dlg.WorkRec.RZ = 0x13;
        for (int k = 0; k < 4; ++k) SetByteAt(dlg.WorkRec, CaseOffset(k, lc::DV), 0x01);
        SetWordAt(dlg.WorkRec, CaseOffset(3, lc::Flags), 0x0001);  // the special load case
        dlg.UpdatePages();  // the operating pages are enabled
        for (const char* name : {"VarTSZN", "VarQZN", "VarVDV", "VarVBB", "VarTSBB1", "VarTSBB2",
                                 "VarTSBB3", "VarVDV1", "VarVDV2", "VarVDV3", "nbNBilanz"}) {
            ASSERT_NE(dlg.Ctl(name), nullptr) << name;
        }
        dlg.show();
        QApplication::setActiveWindow(&dlg);
    }
};

TEST_F(Z412Links, ControlOfAnchor) {
    EXPECT_EQ(dlg.ControlOfAnchor("TSZN"), dlg.Ctl("VarTSZN"));
    EXPECT_EQ(dlg.ControlOfAnchor("QZN"), dlg.Ctl("VarQZN"));
    EXPECT_EQ(dlg.ControlOfAnchor("VBB"), dlg.Ctl("VarVBB"));
    EXPECT_EQ(dlg.ControlOfAnchor("VDV"), dlg.Ctl("VarVDV"));
    for (const char* key : {"", "vbb", "VBB ", "VarVBB", "TSBB"}) {
        EXPECT_EQ(dlg.ControlOfAnchor(key), nullptr) << key;
    }
}

TEST_F(Z412Links, AnchorClickByKeyAndPage) {
    struct Case {
        const char* key;
        int page;
        int toPage;         // the page afterwards
        const char* focus;  // the frame whose edit has the focus; nullptr: none moved
        int notebook;       // page of nbNBilanz afterwards
    } const cases[] = {
        {"TSZN", 9, 8, "VarTSZN", 0},    {"TSZN", 13, 8, "VarTSZN", 0},
        {"TSZN", 14, 14, "VarTSBB1", 0}, {"TSZN", 15, 15, "VarTSBB2", 0},
        {"TSZN", 16, 16, "VarTSBB3", 0}, {"TSZN", 4, 4, nullptr, 0},
        {"TSZN", 8, 8, nullptr, 0},      {"QZN", 9, 8, "VarQZN", 0},
        {"QZN", 2, 8, "VarQZN", 0},      {"VBB", 15, 13, "VarVBB", 0},
        {"VBB", 0, 13, "VarVBB", 0},     {"VDV", 13, 11, "VarVDV", 2},
        {"VDV", 12, 12, nullptr, 0},     {"VDV", 14, 14, "VarVDV1", 0},
        {"VDV", 16, 16, "VarVDV3", 0},   {"vdv", 13, 13, nullptr, 0},
        {"tszn", 9, 9, nullptr, 0},      {"XYZ", 9, 9, nullptr, 0},
    };
    auto* nb = dlg.Ctl<TPageControl>("nbNBilanz");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on page " + std::to_string(c.page));
        Open(c.page);
        nb->SetActivePageIndex(0);
        dlg.setFocus();
        QWidget* focusBefore = QApplication::focusWidget();
        dlg.AnchorClick(dlg.MsgLabel, QString::fromLatin1(c.key));
        EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), c.toPage);
        EXPECT_EQ(dlg.CurrentPage, c.toPage);
        EXPECT_EQ(nb->ActivePageIndex(), c.notebook);
        if (c.focus) {
            auto* edit = dlg.Ctl<TVarFrameBase>(c.focus)->Edit;
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->selectedText(), edit->text());
            EXPECT_EQ(dlg.windowTitle(),
                      QStringLiteral("Calculation acc. to Z412 - Page %1").arg(c.toPage + 1));
        } else {
            // Nothing is focused: the focus stays where it was (the page's
            // own first input, where the page has inputs).
            EXPECT_EQ(QApplication::focusWidget(), focusBefore);
        }
    }
}

TEST_F(Z412Links, ALinkInAMessageLabelReachesAnchorClick) {
    Open(13);
    auto* label = dlg.Ctl<THTMLabel>("MsgVolumen");
    ASSERT_NE(label, nullptr);
    emit label->OnAnchorClick(QStringLiteral("VBB"));
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 13);
    Open(9);
    emit dlg.Ctl<THTMLabel>("MsgNBTiefe2")->OnAnchorClick(QStringLiteral("QZN"));
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 8);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Ctl<TVarFrameBase>("VarQZN")->Edit);
}

TEST_F(Z412Links, EditWithALinkKeyOpensOnItsPageWithoutFocusingTheFrame) {
    dlg.hide();
    struct Case {
        const char* key;
        int page;
    } const cases[] = {{"TSZN", 8}, {"QZN", 8}, {"VDV", 11}, {"VBB", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int opened = -2;
        QWidget* focused = nullptr;
        ScopedModalRunner runner([&](QDialog&) {
            opened = dlg.PageControl1->ActivePageIndex();
            focused = QApplication::focusWidget();
            return TMainDlg::mrCancel;
        });
        dlg.Exec("EDIT", TExecArg(QString::fromLatin1(c.key)), 1, 1);
        EXPECT_EQ(opened, c.page);
        EXPECT_NE(focused, dlg.ControlOfAnchor(c.key)->Edit);
    }
}

}  // namespace
}  // namespace sedrano::test
