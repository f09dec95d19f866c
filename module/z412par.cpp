/*
 * Builds and runs a modal parameter dialog: thirteen float edits on three tab pages, each tied by
 * index to an entry of Params, with Cancel, Previous, Next and OK buttons and a check box below.
 * The constructor lays out every widget once through FormCreate, in design pixels scaled for the
 * screen. Each show that is not spontaneous copies Params into the edits through Bindings. OK
 * commits the focused edit, writes all thirteen edits back into Params, overwrites the kFixed
 * entries and ends with result 1, which Execute turns into true. Previous and Next step through
 * the pages, and UpdateParamButtons keeps their enabled state in line with the page shown.
 */
#include "module/z412par.h"

#include <algorithm>

#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include "module/editfloat.h"
#include "plant/plantdata.h"
#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/flatbutton.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

namespace {

constexpr TColor kFormColor = 0xC08000;   // red 0, green 128, blue 192
constexpr TColor kPanelColor = 0xEAD3A6;  // red 166, green 211, blue 234

// The parameters OK resets, with their fixed values.
struct FixedParam {
    int Param;
    double Value;
};
// The table holds ten entries, and BtnOKClick writes them after the edits, so a fixed value wins
// over an edit bound to the same index.
constexpr FixedParam kFixed[] = {
    {prm::fTh, 1.072}, {prm::Yh, 0.75}, {prm::Bh, 0.17},      {prm::Yh_C, 0.67}, {prm::fTa, 1.103},
    {prm::Ya, 0.15},   {prm::Ba, 0.17}, {prm::Mueamax, 0.47}, {prm::fOVs, 0.56}, {prm::fOVe, 0.15},
};

// Short alias, so that every geometry below reads in design pixels and is scaled for the screen in
// one place.
int S(int designPixels) {
    return ScaleToScreen(designPixels);
}

// The height of 19 design pixels matches the edits and unit labels, so a caption and its edit line
// up on the same row when given the same y.
THTMLabel* Caption(QWidget* parent, const char* name, const QString& html, int x, int y, int w) {
    auto* l = new THTMLabel(QString::fromLatin1(name), parent);
    l->SetHTMLText(html);
    l->setGeometry(S(x), S(y), S(w), S(19));
    return l;
}

}  // namespace

// The order must match the order of the addEdit calls in FormCreate: the n-th call takes entry n,
// so entries 0 to 4 belong to page one, 5 to 8 to page two and 9 to 12 (the "_C" names) to page
// three. The array size ties the count to kEditCount, and the table is built once, on the first
// call.
const std::array<TZ412Par::EditBinding, TZ412Par::kEditCount>& TZ412Par::Bindings() {
    static const std::array<EditBinding, kEditCount> bindings = {{
        {"edfCSBi", prm::fCSB_i},
        {"edfXCSBi", prm::fCSB_A},
        {"edfATS0", prm::fCSB_B},
        {"edfATS1", prm::fCSB_B_VK},
        {"edfCSBoTS", prm::fCSB_oTS},
        {"edXNBM", prm::fXNBM},
        {"edXPBM", prm::fXPBM},
        {"edXPBIOP", prm::fXPBIOP},
        {"edXPBIOP_T", prm::fXPBIOPT},
        {"edXNBM_C", prm::fXNBM_C},
        {"edXPBM_C", prm::fXPBM_C},
        {"edXPBIOP_C", prm::fXPBIOP_C},
        {"edXPBIOP_C_T", prm::fXPBIOPT_C},
    }};
    return bindings;
}

TZ412Par::TZ412Par(QWidget* parent) : TGParamDlg(QStringLiteral("Z412Par"), parent) {
    FormCreate();
}

void TZ412Par::FormCreate() {
    // 1. Size by the screen's pixels per inch.
    resize(S(500), S(350));
    // Child widgets that set no font of their own inherit this bold font; the buttons set their
    // own.
    QFont f = font();
    f.setBold(true);
    setFont(f);
    SetBackgroundColor(this, kFormColor);
    // Centres the dialog over its owner's window, which only works after the resize above, because
    // rect() must already have the final size. For example, with an owner centre of (400, 300) and
    // a dialog centre of (250, 175), the dialog moves to (150, 125).
    if (parentWidget()) {
        const QRect owner = parentWidget()->window()->geometry();
        move(owner.center() - rect().center());
    }
    // 3. Texts.
    setWindowTitle(LoadQStr(str::Parameters));

    pcParam = new TPageControl(QStringLiteral("pcParam"), this);
    pcParam->setGeometry(S(8), S(8), S(484), S(262));

    // Pages two and three share the incorporation prefix and differ only in the BOD or COD ending.
    const QString incorporation = LoadQStr(str::IncorporationOfNAndP) + QStringLiteral(", ");
    const QString titles[3] = {LoadQStr(str::InfluentFractions),
                               incorporation + LoadQStr(str::BodRelated),
                               incorporation + LoadQStr(str::CodRelated)};
    QWidget* panels[3];
    for (int i = 0; i < 3; ++i) {
        TTabSheet* sheet = pcParam->AddPage(QStringLiteral("TabSheet%1").arg(i + 1));
        auto* panel = new QWidget(sheet);
        panel->setObjectName(QStringLiteral("pnlParam%1").arg(i + 1));
        // Each panel covers the whole page-control area, so the panel colour fills the sheet
        // behind the captions and edits.
        panel->setGeometry(0, 0, S(484), S(262));
        SetBackgroundColor(panel, kPanelColor);
        auto* title = new TLabel(QStringLiteral("lbParTitle%1").arg(i + 1), panel);
        title->SetCaption(QStringLiteral(" ") + titles[i]);
        title->setGeometry(0, 0, S(484), S(24));
        // The gradient runs from the form colour to the panel colour, written here in
        // red-green-blue order.
        title->setStyleSheet(
            QStringLiteral("color: white; background: qlineargradient(x1:0, "
                           "y1:0, x2:1, y2:0, stop:0 rgb(0,128,192), stop:1 "
                           "rgb(166,211,234));"));
        panels[i] = panel;
    }

    // The captions and the edits, row by row.
    int edit = 0;
    // The lambda takes the binding at the running counter, creates the edit under that binding's
    // name, stores it in the same slot of Edits and then advances the counter. The optional unit
    // label is numbered by the edit, so pages two and three get lbUnit6 to lbUnit9 and lbUnit10 to
    // lbUnit13. Page one passes no unit and gets no unit labels.
    auto addEdit = [this, &edit](QWidget* panel, int y, const QString& unit) {
        const EditBinding& b = Bindings()[static_cast<std::size_t>(edit)];
        auto* e = new TEditFloat(QString::fromLatin1(b.Name), panel);
        e->setGeometry(S(352), S(y), S(61), S(19));
        Edits[static_cast<std::size_t>(edit)] = e;
        if (!unit.isEmpty()) {
            auto* u = new THTMLabel(QStringLiteral("lbUnit%1").arg(edit + 1), panel);
            u->SetHTMLText(unit);
            u->setGeometry(S(417), S(y), S(66), S(19));
        }
        ++edit;
    };
    QWidget* p = panels[0];
    Caption(p, "lbfCSBi", LoadQStr(str::FractionOfDissolvedCod), 8, 40, 340);
    addEdit(p, 40, QString());
    Caption(p, "lbfXCSBi", LoadQStr(str::FractionOfInertCod), 8, 70, 340);
    addEdit(p, 70, QString());
    // A caption with no edit serves as a heading for the two rows below it, which are indented to
    // x 24.
    Caption(p, "lbfATS", LoadQStr(str::FractionOfAnorgSolids), 8, 100, 340);
    Caption(p, "lbfATS0", LoadQStr(str::WithoutPrimarySettlement), 24, 122, 326);
    addEdit(p, 122, QString());
    Caption(p, "lbfATS1", LoadQStr(str::WithPrimarySettlement), 24, 146, 326);
    addEdit(p, 146, QString());
    Caption(p, "lbfCSBoTS", LoadQStr(str::CodOfOrganicDryMatter), 8, 176, 340);
    addEdit(p, 176, QString());
    // Page index 1 uses the BOD unit and plain names, and page index 2 uses the COD unit with the
    // "_C" suffix. The temporary std::string behind each c_str() lives until the end of the
    // Caption call, which copies the name.
    for (int page = 1; page <= 2; ++page) {
        p = panels[page];
        const QString unit = LoadQStr(page == 1 ? str::PerCBod : str::PerCCod);
        const QString suffix = page == 1 ? QString() : QStringLiteral("_C");
        Caption(p, ("lbXNBM" + suffix.toStdString()).c_str(), LoadQStr(str::NitrogenInBiomass), 8,
                40, 340);
        addEdit(p, 40, unit);
        Caption(p, ("lbXPBM" + suffix.toStdString()).c_str(), LoadQStr(str::NormalPhosphorusUptake),
                8, 70, 340);
        addEdit(p, 70, unit);
        Caption(p, ("lbXPBIOP" + suffix.toStdString()).c_str(),
                LoadQStr(str::EnhancedPhosphorusUptake), 8, 100, 340);
        Caption(p, ("lbXPBIOP0" + suffix.toStdString()).c_str(), LoadQStr(str::WithAnaerobicTank),
                24, 122, 326);
        addEdit(p, 122, unit);
        Caption(p, ("lbXPBIOP1" + suffix.toStdString()).c_str(), LoadQStr(str::AtLowTemperature),
                24, 146, 326);
        addEdit(p, 146, unit);
    }

    // The check box in its strip above the buttons, caption on the left.
    chkStdParam = new TCheckBox(QStringLiteral("chkStdParam"), this);
    chkStdParam->setText(LoadQStr(str::UseAsStandardValues));
    chkStdParam->setLayoutDirection(Qt::RightToLeft);
    chkStdParam->setGeometry(S(8), S(282), S(484), S(24));
    SetFontColor(chkStdParam, clWhite);
    {
        // The caption is white on the form colour; the box itself stays a
        // white box with a dark check mark, as it would anywhere else.
        QPalette pal = chkStdParam->palette();
        // Base and Text are set here because the white font colour set above would otherwise also
        // turn the box and its check mark white.
        pal.setColor(QPalette::Base, ToQColor(clWhite));
        pal.setColor(QPalette::Text, ToQColor(clBlack));
        chkStdParam->setPalette(pal);
    }

    // 4. The buttons, left to right.
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(12);
    buttonFont.setBold(true);
    // The caption and hint arguments are string ids. All buttons are 111 wide and sit on y 318,
    // and the lefts 52, 163, 274 and 385 step by 111, so the buttons touch edge to edge and end at
    // 496 inside the form's width of 500.
    auto makeButton = [this, &buttonFont](const char* name, int left, int caption, int hint) {
        auto* b = new TFlatButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);  // a click leaves the focus where it is
        b->setFont(buttonFont);
        b->setText(LoadQStr(caption));
        b->setToolTip(LoadQStr(hint));
        b->setGeometry(S(left), S(318), S(111), S(25));
        SetFontColor(b, clWhite);
        QPalette pal = b->palette();
        // Silver text marks a disabled Previous or Next, which the white font colour would
        // otherwise hide.
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clSilver));
        b->setPalette(pal);
        return b;
    };
    BtnCancel = makeButton("BtnCancel", 52, str::Cancel, str::CancelEdit);
    BtnPrevious = makeButton("BtnPrevious", 163, str::Previous, str::GoToPreviousPage);
    BtnNext = makeButton("BtnNext", 274, str::Next, str::GoToNextPage);
    BtnOK = makeButton("BtnOK", 385, str::Ok, str::FinishEdit);
    connect(BtnCancel, &QToolButton::clicked, this, &TZ412Par::BtnCancelClick);
    connect(BtnPrevious, &QToolButton::clicked, this, &TZ412Par::BtnPreviousClick);
    connect(BtnNext, &QToolButton::clicked, this, &TZ412Par::BtnNextClick);
    connect(BtnOK, &QToolButton::clicked, this, &TZ412Par::BtnOKClick);
    // 2. The help button is not used.
    btnCSHelp = new QToolButton(this);
    btnCSHelp->setObjectName(QStringLiteral("btnCSHelp"));
    btnCSHelp->hide();

    // 5. The first page.
    pcParam->SetActivePageIndex(0);
    // On page 0 this disables Previous and enables Next.
    UpdateParamButtons();
}

// Only BtnOKClick ends the dialog with 1; Cancel's 2, or any other result, gives false.
bool TZ412Par::Execute() {
    return RunModal(*this) == 1;
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Skipping them keeps values typed so far instead of reloading Params over them.
void TZ412Par::showEvent(QShowEvent* event) {
    TGParamDlg::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The caller must have filled Params before the dialog is shown, because every edit is overwritten
// from it here.
void TZ412Par::FormShow() {
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        Edits[i]->SetValue(Params[static_cast<std::size_t>(Bindings()[i].Param)]);
    }
}

void TZ412Par::BtnOKClick() {
    // A number typed but not yet confirmed counts, as in the wizard.
    if (auto* edit = qobject_cast<TEditFloat*>(focusWidget())) edit->CommitEdit();
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        Params[static_cast<std::size_t>(Bindings()[i].Param)] = Edits[i]->Value();
    }
    for (const FixedParam& p : kFixed) Params[static_cast<std::size_t>(p.Param)] = p.Value;
    done(1);
}

void TZ412Par::BtnCancelClick() {
    done(2);
}

void TZ412Par::BtnNextClick() {
    // The index is clamped to the last page, so with three pages a Next on index 2 stays on 2.
    pcParam->SetActivePageIndex(std::min(pcParam->ActivePageIndex() + 1, pcParam->PageCount() - 1));
    UpdateParamButtons();
}

void TZ412Par::BtnPreviousClick() {
    pcParam->SetActivePageIndex(std::max(pcParam->ActivePageIndex() - 1, 0));
    UpdateParamButtons();
}

void TZ412Par::UpdateParamButtons() {
    const int i = pcParam->ActivePageIndex();
    // With three pages, index 0 disables only Previous, index 1 enables both buttons, and index 2
    // disables only Next.
    BtnPrevious->setEnabled(i > 0);
    BtnNext->setEnabled(i < pcParam->PageCount() - 1);
}

}  // namespace sedrano
