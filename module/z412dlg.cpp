// The worksheet module form: creation, the twelve commands, the editing
// protocol between the working copy and the stored record, the field lookup
// and the copies from the design load case.
#include "module/z412dlg.h"

#include <cstring>
#include <sstream>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMessageBox>
#include <QWhatsThis>

#include "module/labels.h"
#include "module/varframe.h"
#include "module/z412page.h"
#include "module/z412par.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/influent.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/grid.h"
#include "platform/qt/help.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

namespace {

std::filesystem::path ToPath(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

void FillCombo(TComboBox* combo, std::initializer_list<int> ids) {
    combo->clear();
    for (int id : ids) combo->addItem(LoadQStr(id));
    combo->SetItemIndex(-1);  // a filled list selects nothing by itself
}

}  // namespace

TZ412Dlg::TZ412Dlg(QWidget* parent, bool deferControls)
    : TZ412Dlg(z412::Pages(), parent, deferControls) {}

TZ412Dlg::TZ412Dlg(PageTable pages, QWidget* parent, bool deferControls)
    : TMainDlg(parent, deferControls), pages_(pages) {
    setObjectName(QStringLiteral("Z412Dlg"));
    FormCreate();
    if (!deferControls) {
        BuildControls();
        if (pageStatesPending_) ApplyPageStates();
    }
}

TZ412Dlg::~TZ412Dlg() {
    // FormDestroy. From here on no handler runs: the controls may still
    // report while they go (focus, text changes), and the form they would
    // write into is half gone.
    destroying_ = true;
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    DataSetList.clear();
    DataModul.reset();
}

void TZ412Dlg::FormCreate() {
    // 1. Base creation has run (size, position, lists, commands); the
    // controls come with CreateControls.
    // 2. The load case.
    CurCase = 0;
    // 4. The data module and 5. the data sets the shell sees.
    DataModul = std::make_unique<TDataModul>();
    DataModul->ModulTemplPath = TemplPath.toStdString();
    DataSetList = {&DataModul->d, &DataModul->dl, &DataModul->dp};
    SetCaptions();
    // 10. Title and file extension.
    Title = LoadQStr(str::WizardCaption);
    FileExt = QStringLiteral(".gda");
    setWindowTitle(Title);
}

void TZ412Dlg::CreateControls() {
    if (BuildDeferredControls() && pageStatesPending_) ApplyPageStates();
}

bool TZ412Dlg::BuildDeferredControls() {
    if (controlsCreated_ || creatingControls_ || destroying_) return false;
    // The change handlers write their first choices into the working copy;
    // controls created after the form leave the copy as it is.
    const TPlantData keep = WorkRec;
    // The form's window first (showing it would create it anyway): Qt asks
    // for the screen of every new control (its font's resolution), which a
    // form without a window searches by position each time.
    create();
    BuildControls();
    WorkRec = keep;
    return true;
}

void TZ412Dlg::BuildControls() {
    creatingControls_ = true;
    CreatePages();
    CreateCombos();
    CreateGrids();
    BuildPages();
    // 3. Prompts: the frames' prompts and the choice labels say "Chosen:"
    // from their creation on.
    // 6. Combo box items; two change handlers run once.
    FillCombo(cbxDV, {str::PreAnoxicZoneDenitrification, str::CascadedDenitrification,
                      str::SimultaneousDenitrification, str::AlternatingDenitrification,
                      str::IntermittentDenitrification});
    cbxDV->SetItemIndex(0);
    z412::cbxDVChange(*this, this);
    FillCombo(cbxNT, {str::CircularTank, str::HopperTank, str::RectangularTank});
    cbxNT->SetItemIndex(0);
    z412::cbxNTChange(*this, this);
    FillCombo(cbxFM_1, {str::IronTrivalent, str::IronBivalent, str::Aluminium});
    FillCombo(cbxFM_2, {str::IronTrivalent, str::IronBivalent, str::Aluminium});
    // 7. Result grids: CreateGrids. 8. Captions: set as the rows are built.
    creatingControls_ = false;
    controlsCreated_ = true;
}

void TZ412Dlg::CreateCombos() {
    auto make = [this](const char* name, int page, int x, int y) {
        QWidget* body = PageBodies[static_cast<std::size_t>(page)];
        auto* c = new TComboBox(QString::fromLatin1(name), body);
        Remember(name, c, nullptr);
        c->setGeometry(ScaleToScreen(x), ScaleToScreen(y), ScaleToScreen(220), ScaleToScreen(21));
        return c;
    };
    // Their pages place them in their groups.
    cbxDV = make("cbxDV", z412::kPageProcess, 16, 16);
    cbxNT = make("cbxNT", z412::kPageProcess, 16, 96);
    cbxRT = make("cbxRT", z412::kPageProcess, 300, 96);
    cbxFM_1 = make("cbxFM_1", z412::kPagePhosphorus, 16, 16);
    cbxFM_2 = make("cbxFM_2", z412::kPagePhosphorus, 300, 16);
}

void TZ412Dlg::CreateGrids() {
    auto make = [this](const char* name, int page, int y, int rows, bool headRow) {
        QWidget* body = PageBodies[static_cast<std::size_t>(page)];
        auto* g = new TStringGrid(QString::fromLatin1(name), body, 6, rows);
        Remember(name, g, nullptr);
        g->SetFixedRows(headRow ? 1 : 0);
        g->SetFixedCols(1);
        g->SetDefaultRowHeight(ScaleToScreen(17));
        if (headRow) g->SetRowHeights(0, ScaleToScreen(30));
        g->SetDefaultColWidth(ScaleToScreen(75));
        g->SetColWidths(0, ScaleToScreen(193));
        g->SetColWidths(5, ScaleToScreen(50));
        int height = 2;
        for (int r = 0; r < rows; ++r) height += g->RowHeights(r);
        g->setGeometry(ScaleToScreen(8), ScaleToScreen(y), ScaleToScreen(616), height);
        return g;
    };
    OVGrid1 = make("OVGrid1", z412::kPageOxygen, 84, 7, true);
    OVGrid2 = make("OVGrid2", z412::kPageOxygen, 232, 2, false);
    KSGrid = make("KSGrid", z412::kPageAlkalinity, 100, 9, true);
    const int heads[] = {str::LoadCase, str::DimensShort, str::LowestTemperature,
                         str::HighestTemperature, str::SpecialLoad};
    for (int c = 0; c < 5; ++c) {
        OVGrid1->SetCells(c, 0, LoadQStr(heads[c]));
        KSGrid->SetCells(c, 0, LoadQStr(heads[c]));
    }
    const int oxygen[] = {str::OxygenCarbonRemoval,   str::OxygenNitrification,
                          str::OxygenDenitrification, str::OxygenTotal,
                          str::OxygenPeakDemand,      str::OxygenTransferRequired};
    for (int r = 0; r < 6; ++r) OVGrid1->SetCells(0, r + 1, LoadQStr(oxygen[r]));
    OVGrid2->SetCells(0, 0, LoadQStr(str::OxygenCarbonRemovalCod));
    OVGrid2->SetCells(0, 1, LoadQStr(str::OxygenDeviationFromBod));
    const int alkalinity[] = {str::AlkalinityInTheInfluent, str::ProfitByAmmonification,
                              str::LossByOrganicN,          str::LossByNitrification,
                              str::ProfitByDenitrification, str::LossByPPrecipitation,
                              str::AlkalinityInTheEffluent, str::PhInTheReactor};
    for (int r = 0; r < 8; ++r) KSGrid->SetCells(0, r + 1, LoadQStr(alkalinity[r]));
}

void TZ412Dlg::SetCaptions() {
    // 9. Navigation actions.
    DlgCancel->setText(LoadQStr(str::Cancel));
    DlgCancel->setToolTip(LoadQStr(str::CancelEdit));
    DlgPrevious->setText(LoadQStr(str::Previous));
    DlgPrevious->setToolTip(LoadQStr(str::GoToPreviousPage));
    DlgNext->setText(LoadQStr(str::Next));
    DlgNext->setToolTip(LoadQStr(str::GoToNextPage));
    DlgOK->setToolTip(LoadQStr(str::FinishEdit));
    // 11. Context help: the "What's this" action.
    auto* whatsThis = new QAction(LoadQStr(str::WhatsThis), this);
    whatsThis->setObjectName(QStringLiteral("WhatsThis1"));
    connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    addAction(whatsThis);
    // 12. Help requests (F1) go on to the application's help.
    auto* help = new QAction(this);
    help->setObjectName(QStringLiteral("FormHelp"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(help, &QAction::triggered, this, [this] { FormHelp(); });
    addAction(help);
}

bool TZ412Dlg::FormHelp() {
    // The help file is the application's, taken over when the form was shown;
    // a missing file opens nothing. The request counts as handled either way.
    OpenHelpFile(HelpFile());
    return true;
}

// --- Commands ----------------------------------------------------------------------------

bool TZ412Dlg::Exec(const QString& Cmd, const TExecArg& Arg, std::int32_t Mode,
                    std::int32_t PageNo) {
    const std::optional<TModuleCommand> command = FindCommand(Cmd);
    if (!command) return false;
    switch (*command) {
        case TModuleCommand::InitData:
            return InitData(Arg.Text());
        case TModuleCommand::ReadData:
            return ReadData(Arg.Text());
        case TModuleCommand::SaveData:
            return SaveData(Arg.Text());
        case TModuleCommand::EditParams:
            EditParams();
            return true;
        case TModuleCommand::SetToData:
            SetToData();
            return true;
        case TModuleCommand::Calculate:
            Calculate();
            return true;
        case TModuleCommand::Edit:
            return EditData(Arg.Text(), PageNo, Mode);
        case TModuleCommand::PushData:
            return PushData(Arg.Stream());
        case TModuleCommand::PopData:
            return PopData(Arg.Stream());
        case TModuleCommand::CheckTopics:
            return Arg.List() ? CheckTopicsStored(*Arg.List()) : false;
        case TModuleCommand::EditSpecial:
            return false;  // nothing in this module
        case TModuleCommand::ExportData:
            return ExportData(Arg.Text());
    }
    return false;
}

QString TZ412Dlg::DefaultsFilePath() const {
    return QString::fromStdString(DataModul->DefaultsFile);
}

bool TZ412Dlg::InitData(const QString& arg) {
    // The defaults file lies in the folder the shell names (beside the
    // program), never in the process's current folder.
    QString folder;
    const QFileInfo info(arg);
    if (arg.isEmpty() || !arg.contains(QLatin1Char('/'))) {
        folder = HomePath;
    } else if (arg.endsWith(QLatin1Char('/')) || info.isDir()) {
        folder = arg;
    } else {
        folder = info.path();
    }
    std::string file;
    if (!folder.isEmpty())
        file = ToPath(QDir(folder).filePath(QLatin1String(kDefaultsFileName))).string();
    DataModul->NewData(file);
    // A new calculation differs from no file yet, whatever the one it
    // replaces held.
    DataModified = false;
    return true;
}

bool TZ412Dlg::KeepFailure(const FileResult& result) {
    lastFailure_ = result ? QString() : QString::fromStdString(result.reason());
    return result;
}

bool TZ412Dlg::ReadData(const QString& file) {
    if (!KeepFailure(DataModul->LoadFromFile(ToPath(file)))) return false;
    // The calculation is now the file's; a failed read keeps the flag with
    // the record it left untouched.
    DataModified = false;
    return true;
}

bool TZ412Dlg::SaveData(const QString& file) {
    if (!KeepFailure(DataModul->SaveToFile(ToPath(file)))) return false;
    DataModified = false;
    return true;
}

void TZ412Dlg::SetToData() {
    DataModul->TablesToRecord();
    CalcAll(DataModul->Rec);
    UpdateTables();
}

void TZ412Dlg::Calculate() {
    CalcAll(WorkRec);
}

bool TZ412Dlg::PushData(QIODevice* stream) {
    if (!stream) return false;
    std::ostringstream out;
    if (!DataModul->SaveToStream(out)) return false;
    const std::string bytes = out.str();
    if (!stream->isSequential()) stream->seek(0);
    return stream->write(bytes.data(), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

bool TZ412Dlg::PopData(QIODevice* stream) {
    if (!stream) return false;
    if (!stream->isSequential()) stream->seek(0);
    const QByteArray bytes = stream->read(static_cast<qint64>(sizeof(TPlantData)));
    std::istringstream in(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    DataModul->LoadFromStream(in);
    return true;
}

bool TZ412Dlg::ExportData(const QString& file) {
    return KeepFailure(DataModul->ExportToXml(ToPath(file)));
}

void TZ412Dlg::UpdateTables() {
    DataModul->RecordToTables();
}

// --- Editing -------------------------------------------------------------------------------

bool TZ412Dlg::EditData(const QString& key, std::int32_t pageNo, std::int32_t mode) {
    EditBegin(key, pageNo, mode);
    return EditFinish(ShowModal());
}

void TZ412Dlg::EditBegin(const QString& key, std::int32_t pageNo, std::int32_t mode) {
    // The pages' states of the creation are not applied: UpdatePages below
    // decides them from the record edited before anything reads them (the
    // form is hidden; a focus waits for the showing).
    BuildDeferredControls();
    WorkRec = DataModul->Rec;
    // A key that names no input counts as no key.
    TVarFrameBase* frame = key.isEmpty() ? nullptr : ControlOfAnchor(key);
    if (frame && PageIndexOf(frame) >= 0) {
        PageControl1->SetActivePageIndex(PageIndexOf(frame));
        FocusName = key;
        FocusControlByName(FocusName);
        FocusName.clear();
    } else if (pageNo <= kPageCount) {
        PageControl1->SetActivePageIndex(pageNo - 1);  // 0 and below: no page
    }
    EditMode = mode;
    DlgOK->setText(LoadQStr(mode == kEditOpen ? str::Ok : str::Finish));
    UpdatePages();
    UpdateNavigation();
}

bool TZ412Dlg::EditFinish(int modalResult) {
    if (modalResult != mrOk) return false;
    DataModified = !SameBytes(WorkRec, DataModul->Rec);
    if (DataModified) {
        CalcAll(WorkRec);
        DataModul->Rec = WorkRec;
        UpdateTables();
    }
    return true;
}

void TZ412Dlg::EditParams() {
    auto* dlg = new TZ412Par(this);
    paramDlg_ = dlg;
    static_assert(sizeof(dlg->Params) == sizeof(TParameters));
    std::memcpy(dlg->Params.data(), &DataModul->Rec.P, sizeof(TParameters));
    if (dlg->Execute()) {
        std::memcpy(&DataModul->Rec.P, dlg->Params.data(), sizeof(TParameters));
        if (dlg->chkStdParam->isChecked()) {
            std::memcpy(&DataModul->DefaultRec.P, dlg->Params.data(), sizeof(TParameters));
            if (DataModul->DefaultsFile.empty() && !HomePath.isEmpty()) {
                DataModul->DefaultsFile =
                    ToPath(QDir(HomePath).filePath(QLatin1String(kDefaultsFileName))).string();
            }
            if (!DataModul->SaveDefaults()) {
                QMessageBox box(QMessageBox::Warning, LoadQStr(str::Parameters),
                                LoadQStr(str::StandardValuesNotSaved).arg(DefaultsFilePath()),
                                QMessageBox::Ok, this);
                box.setObjectName(QStringLiteral("StandardValuesNotSaved"));
                RunModal(box);
            }
        }
    }
    paramDlg_ = nullptr;
    delete dlg;
}

// --- Field lookup ------------------------------------------------------------------------

QString TZ412Dlg::GetInfo(const QString& key) {
    if (key.compare(QLatin1String(kLastFailureInfo), Qt::CaseInsensitive) == 0)
        return lastFailure_.left(255);
    QString name = key.left(255);
    int row = 0;
    const auto hash = name.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        // The one character after the first "#", a digit; none or another
        // character reads row 0.
        if (hash + 1 < name.size() && name.at(hash + 1).isDigit()) {
            row = name.at(hash + 1).digitValue();
        }
        name = name.left(hash);
    }
    const std::string fieldName = name.toStdString();
    for (TMemTable* table : DataSetList) {
        TField* field = table->FindField(fieldName);
        if (!field) continue;
        if (row > 0 && table->RecordCount() > row) table->MoveBy(row);
        return QString::fromStdString(field->AsString()).left(255);
    }
    return QString();
}

// --- Copies from the design load case ----------------------------------------------------

void TZ412Dlg::ClearCopyFlows() {
    WorkRec.LC[CurCase & 3].Flags &= static_cast<std::uint16_t>(~FlagsBit::CopyFlows);
    RefreshPage();
}

void TZ412Dlg::ClearCopyQuality() {
    WorkRec.LC[CurCase & 3].Flags &= static_cast<std::uint16_t>(~FlagsBit::CopyInfluent);
    RefreshPage();
}

void TZ412Dlg::CopyFlowsFromDesign(int k) {
    if (k < 0 || k > 3) return;
    TLoadCaseData& to = WorkRec.LC[k];
    const TLoadCaseData& from = WorkRec.LC[0];
    to.QD = from.QD;
    to.QT = from.QT;
}

void TZ412Dlg::CopyQualityFromDesign(int k) {
    if (k < 0 || k > 3) return;
    TLoadCaseData& to = WorkRec.LC[k];
    const TLoadCaseData& from = WorkRec.LC[0];
    const bool loads = to.Flags & FlagsBit::Loads;
    for (const TInfluentPair& pair : kInfluentPairs) {
        const std::size_t field = loads ? pair.Load : pair.Concentration;
        InfluentValue(to, field) = InfluentValue(from, field);
    }
    to.SKSzb = from.SKSzb;
}

// --- Slots kept as the base's ------------------------------------------------------------

std::int32_t TZ412Dlg::Reserved2() {
    return 0;
}

void TZ412Dlg::Reserved4() {}

// --- The built-in module -------------------------------------------------------------------

QString Z412ModuleName() {
    return QStringLiteral("Z412");
}

QString Z412ModuleCaption() {
    return LoadQStr(str::WizardCaption);
}

TMainDlg* CreateBuiltInModule(const QString& name, QWidget* parent) {
    if (name.compare(Z412ModuleName(), Qt::CaseInsensitive) != 0) return nullptr;
    return new TZ412Dlg(parent, /*deferControls=*/true);
}

}  // namespace sedrano
