// The wizard's pages: the page table, page enabling, the navigation caption,
// the page-loading frame and the dispatch of the live results.
#include <QAction>
#include <QScrollArea>
#include <QVBoxLayout>

#include "module/labels.h"
#include "module/z412dlg.h"
#include "module/z412page.h"
#include "module/z412results.h"
#include "platform/qt/colors.h"
#include "platform/qt/dpi.h"
#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

using namespace z412;

namespace z412 {

// The page table: every page of the wizard, in page order.
const PageDef* const kPageTable[TZ412Dlg::kPageCount] = {
    &kDefGeneral,
    &kDefObjectives,
    &kDefProcess,
    &kDefRelevantLoads,
    &kDefDesignLoad,
    &kDefLowestTemperature,
    &kDefHighestTemperature,
    &kDefSpecialLoad,
    &kDefReturnSludge,
    &kDefSettlingTank,
    &kDefScraper,
    &kDefNitrogen,
    &kDefPhosphorus,
    &kDefSludgeAge,
    &kDefOperationLowest,
    &kDefOperationHighest,
    &kDefOperationSpecial,
    &kDefOxygen,
    &kDefAlkalinity,
};

PageTable Pages() {
    return kPageTable;
}

const PageDef& PageOf(int page) {
    return *kPageTable[page < 0 || page >= TZ412Dlg::kPageCount ? 0 : page];
}

}  // namespace z412

namespace {

// Message boxes and labels by tank type 1 .. 3 (page 9). They are made in
// the page body like every page's box; the page's rows then put each on the
// sheet of its tank type.
const char* const kTankMsgBoxes[3] = {"MsgBoxNBTiefe0", "MsgBoxNBTiefe1", "MsgBoxNBTiefe2"};
const char* const kTankMsgLabels[3] = {"MsgNBTiefe0", "MsgNBTiefe1", "MsgNBTiefe2"};

constexpr TColor kFormColor = 0xC08000;  // red 0, green 128, blue 192
constexpr TColor kPageColor = 0xEAD3A6;  // red 166, green 211, blue 234
constexpr int kTitleHeight = 32;         // design pixels
constexpr int kMsgBoxTop = 308;          // in the page body
constexpr int kMsgBoxHeight = 118;

// A scroll box with its HTML label, hidden until the page's messages show it.
void CreateMessageBox(TZ412Dlg& dlg, QWidget* body, const char* boxName, const char* labelName) {
    auto* box = new QScrollArea(body);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setWidgetResizable(true);
    box->setGeometry(ScaleToScreen(8), ScaleToScreen(kMsgBoxTop), ScaleToScreen(616),
                     ScaleToScreen(kMsgBoxHeight));
    // A plain one-pixel line in grey: the style's panel frame loses edges
    // at fractional screen scales (1.5).
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    SetFontColor(box, clGray);
    auto* label = new THTMLabel(QString::fromLatin1(labelName), box);
    SetFontColor(label, clBlack);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(4);
    label->setAutoFillBackground(true);
    SetBackgroundColor(label, clWhite);
    box->setWidget(label);
    box->hide();
    dlg.Remember(boxName, box, nullptr);
    dlg.Remember(labelName, label, nullptr);
    QObject::connect(label, &THTMLabel::OnAnchorClick, &dlg,
                     [&dlg, label](const QString& key) { dlg.AnchorClick(label, key); });
}

// Page 10's result box: always shown; the scraper results go into its upper
// part, the message label (shown when there is advice) fills its lower part.
void CreateResultBox(TZ412Dlg& dlg, QWidget* body) {
    auto* box = new QWidget(body);
    box->setObjectName(QStringLiteral("MsgBoxRaeumer"));
    box->setGeometry(ScaleToScreen(8), ScaleToScreen(kMsgBoxTop - 60), ScaleToScreen(616),
                     ScaleToScreen(kMsgBoxHeight + 60));
    SetBackgroundColor(box, clWhite);
    auto* label = new THTMLabel(QStringLiteral("MsgQSR"), box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(4);
    label->setGeometry(0, ScaleToScreen(60), ScaleToScreen(616), ScaleToScreen(kMsgBoxHeight));
    label->hide();
    dlg.Remember("MsgBoxRaeumer", box, nullptr);
    dlg.Remember("MsgQSR", label, nullptr);
    QObject::connect(label, &THTMLabel::OnAnchorClick, &dlg,
                     [&dlg, label](const QString& key) { dlg.AnchorClick(label, key); });
}

}  // namespace

const PageDef& TZ412Dlg::Page(int page) const {
    return *pages_[static_cast<std::size_t>(page < 0 || page >= kPageCount ? 0 : page)];
}

TTabSheet* TZ412Dlg::PageSheet(int page) const {
    return page >= 0 && page < kPageCount ? PageSheets[static_cast<std::size_t>(page)] : nullptr;
}

void TZ412Dlg::CreatePages() {
    SetBackgroundColor(this, kFormColor);
    SetHelpContext(PageControl1, 1500);
    for (int i = 0; i < kPageCount; ++i) {
        const PageDef& page = Page(i);
        TTabSheet* sheet = PageControl1->AddPage(QString::fromLatin1(page.sheet));
        PageSheets[static_cast<std::size_t>(i)] = sheet;
        if (page.help) SetHelpContext(sheet, page.help);

        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* title = new TPageTitle(QStringLiteral("lbPTitle%1").arg(i + 1), sheet);
        title->SetCaption(QStringLiteral(" ") + LoadQStr(page.title));
        title->setFixedHeight(ScaleToScreen(kTitleHeight));
        title->setAutoFillBackground(true);
        SetBackgroundColor(title, kFormColor);
        PageTitles[static_cast<std::size_t>(i)] = title;
        layout->addWidget(title);

        // The body holds the page's controls at their design positions.
        auto* body = new QWidget(sheet);
        body->setObjectName(QStringLiteral("pnlPage%1").arg(i + 1));
        PageBodies[static_cast<std::size_t>(i)] = body;
        SetBackgroundColor(body, kPageColor);
        layout->addWidget(body, 1);

        if (i == kPageSettlingTank) {
            for (int t = 0; t < 3; ++t)
                CreateMessageBox(*this, body, kTankMsgBoxes[t], kTankMsgLabels[t]);
        } else if (i == kPageScraper) {
            CreateResultBox(*this, body);
        } else if (page.msgBox) {
            CreateMessageBox(*this, body, page.msgBox, page.msgLabel);
        }
    }
    // The page the wizard shows before the first edit names another.
    PageControl1->SetActivePageIndex(kPageDesignLoad);
}

void TZ412Dlg::BuildPages() {
    for (int i = 0; i < kPageCount; ++i) {
        z412::BuildRows(*this, PageBodies[static_cast<std::size_t>(i)], Page(i).rows);
    }
    for (int i = 0; i < kPageCount; ++i) {
        if (!Page(i).results.empty())
            BuildResultLines(*this, Page(i).results, Page(i).resultColumns);
    }
    for (int i = 0; i < kPageCount; ++i) {
        if (Page(i).setup) Page(i).setup(*this);
    }
}

// --- Operations ------------------------------------------------------------------------

std::uint8_t TZ412Dlg::LoadCaseOfPage(std::uint8_t page) {
    switch (page) {
        case kPageLowestTemperature:
        case kPageOperationLowest:
            return 1;
        case kPageHighestTemperature:
        case kPageOperationHighest:
            return 2;
        case kPageSpecialLoad:
        case kPageOperationSpecial:
            return 3;
        default:
            return 0;
    }
}

void TZ412Dlg::UpdatePages() {
    CreateControls();
    WorkRec.LC[0].Flags |= FlagsBit::Active;
    WorkRec.LC[2].Flags |= FlagsBit::Active;
    const bool nitrification = (WorkRec.RZ & RZBit::ObjectiveMask) == 3;
    if (nitrification) {
        WorkRec.LC[1].Flags |= FlagsBit::Active;
    } else {
        WorkRec.LC[1].Flags &= static_cast<std::uint16_t>(~FlagsBit::Active);
    }
    const bool special = (WorkRec.LC[3].Flags & FlagsBit::Active) != 0;
    pageStates_.scraper = WorkRec.RT > 1;
    pageStates_.nitrification = nitrification;
    pageStates_.special = special;
    // While the pages are being built, a change handler's states wait for
    // the end of the building (ApplyPageStates): enabling or disabling a
    // page reaches every control on it.
    if (creatingControls_) {
        pageStatesPending_ = true;
        return;
    }
    ApplyPageStates();
}

void TZ412Dlg::ApplyPageStates() {
    pageStatesPending_ = false;
    PageSheets[kPageScraper]->SetEnabled(pageStates_.scraper);
    PageSheets[kPageLowestTemperature]->SetEnabled(pageStates_.nitrification);
    PageSheets[kPageOperationLowest]->SetEnabled(pageStates_.nitrification);
    PageSheets[kPageSpecialLoad]->SetEnabled(pageStates_.special);
    PageSheets[kPageOperationSpecial]->SetEnabled(pageStates_.special);
    TMainDlg::UpdatePages();
}

void TZ412Dlg::UpdateNavigation() {
    CreateControls();
    TMainDlg::UpdateNavigation();
    const int page = PageControl1->ActivePageIndex();
    setWindowTitle(LoadQStr(str::WizardCaption) + QStringLiteral(" - ") + LoadQStr(str::Page) +
                   QStringLiteral(" ") + QString::number(page + 1));
}

void TZ412Dlg::SetMessageTarget(int page) {
    const char* box = Page(page).msgBox;
    const char* label = Page(page).msgLabel;
    if (page == kPageSettlingTank) {
        const int t = WorkRec.NT;
        if (t < 1 || t > 3) return;  // box and label stay as they were
        box = kTankMsgBoxes[t - 1];
        label = kTankMsgLabels[t - 1];
    }
    if (box) MsgBox = Ctl(box);
    if (label) MsgLabel = Ctl<THTMLabel>(label);
}

void TZ412Dlg::LoadPage() {
    CreateControls();
    CurCase = LoadCaseOfPage(CurrentPage);
    Loading = true;
    LoadsMode = (WorkRec.LC[0].Flags & FlagsBit::Loads) ? 1 : 0;
    if (CurrentPage < kPageCount) {
        SetMessageTarget(CurrentPage);
        const PageDef& def = Page(CurrentPage);
        if (def.load) {
            def.load(*this);
        } else {
            LoadRows(*this, def.rows);
        }
    }
    Loading = false;
}

void TZ412Dlg::UpdatePage() {
    CreateControls();
    if (CurrentPage >= kPageCount || destroying_) return;
    if (const PageStep update = Page(CurrentPage).update) {
        update(*this);
    } else {
        ShowPageMessages();
    }
}

QString TZ412Dlg::PageTopics(int page) const {
    if (page < 0 || page >= kPageCount) return QString();
    if (page == kPageSettlingTank)
        return WorkRec.NT == 2 ? QStringLiteral("HNB") : QStringLiteral("ANB;HNB");
    return QString::fromLatin1(Page(page).topics);
}

void TZ412Dlg::ShowPageMessages() {
    const QString topics = PageTopics(CurrentPage);
    if (topics.isEmpty()) return;
    const bool shown = ShowMessages(topics);
    // Page 10 has only its label; every other page shows or hides its box.
    if (CurrentPage == kPageScraper) {
        if (MsgLabel) MsgLabel->setVisible(shown);
    } else if (MsgBox) {
        MsgBox->setVisible(shown);
    }
}

void TZ412Dlg::RefreshPage() {
    if (!Loading) UpdatePage();
}

}  // namespace sedrano
