// The worksheet module: the one built-in calculation module, and its 19-page
// input wizard.
//
// The shell creates the form once and drives it through Exec, GetInfo and the
// fields TemplPath, DataSetList and DataModified (module/maindlg.h). Exec runs
// the twelve module commands on the form's own data module. "EDIT" shows the
// wizard on a working copy WorkRec of the stored record DataModul->Rec; only
// OK with a changed copy brings it back (EditData).
//
// The form's members are defined by area:
//   z412dlg.cpp       creation, commands, editing protocol, field lookup,
//                     copying from the design case, the module factory
//   z412pages.cpp     page table, page enabling, navigation caption, the
//                     LoadPage frame and the UpdatePage dispatch
//   z412messages.cpp  advice messages and links to inputs
//   z412rows.*        the rows of the pages (the wizard as data)
//   page groups       the controls, loading and live results of the pages
//                     (z412general, z412loadcases, z412clarifier,
//                     z412balances, z412operation; see z412page.h)
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "module/maindlg.h"
#include "plant/plantdata.h"

class QScrollArea;

namespace sedrano {

class FileResult;
class TComboBox;
class TDataModul;
class TPageTitle;
class TStringGrid;
class TTabSheet;
class TVarFrameBase;
class TZ412Par;
namespace z412 {
struct PageDef;
struct Row;
}

class TZ412Dlg : public TMainDlg {
    Q_OBJECT
  public:
    static constexpr int kPageCount = 19;

    // FormCreate: every text from the string table, the page sheets with
    // their titles, help contexts and message boxes, the combo boxes, grids
    // and actions, the data module and the pages the page groups register.
    // With `deferControls` the pages and their controls wait for the first
    // edit (CreateControls); the commands that need no page work without
    // them. The program's module is created so, to start quickly.
    explicit TZ412Dlg(QWidget* parent = nullptr, bool deferControls = false);
    ~TZ412Dlg() override;  // FormDestroy

    // The pages the form shows, in page order.
    using PageTable = std::span<const z412::PageDef* const>;

    // --- Fields --------------------------------------------------------------
    std::uint8_t CurCase = 0;
    std::unique_ptr<TDataModul> DataModul;
    TPlantData WorkRec{};
    std::uint8_t LoadsMode = 0;

    // --- Layout ----------------------------------------------------------------
    std::array<TTabSheet*, kPageCount> PageSheets{};   // Page1 .. Page19
    std::array<TPageTitle*, kPageCount> PageTitles{};  // lbPTitle1 .. lbPTitle19
    std::array<QWidget*, kPageCount> PageBodies{};     // pnlPage1 .. pnlPage19
    TComboBox* cbxDV = nullptr;
    TComboBox* cbxNT = nullptr;
    TComboBox* cbxRT = nullptr;
    TComboBox* cbxFM_1 = nullptr;
    TComboBox* cbxFM_2 = nullptr;
    TStringGrid* OVGrid1 = nullptr;
    TStringGrid* OVGrid2 = nullptr;
    TStringGrid* KSGrid = nullptr;

    // --- Overridden operations, in slot order -------------------------------------
    std::uint8_t LoadCaseOfPage(std::uint8_t page) override;
    void UpdatePages() override;
    bool ShowMessages(const QString& topics) override;
    bool GetMessages(QStringList& list) override;
    void UpdateNavigation() override;
    void LoadPage() override;
    void UpdatePage() override;
    std::int32_t Reserved2() override;
    bool Exec(const QString& Cmd, const TExecArg& Arg, std::int32_t Mode,
              std::int32_t PageNo) override;
    void Reserved4() override;
    QString GetInfo(const QString& key) override;

    // --- Command bodies ------------------------------------------------------------
    // "INITDATA": a new calculation from the defaults file "Sedrano.gdt" in the
    // folder of `arg` (a file path or a folder; empty: the program folder);
    // the new calculation is not modified.
    bool InitData(const QString& arg);
    // "READDATA": the calculation from `file`. On success it is not modified;
    // a failed read changes neither the record nor DataModified.
    bool ReadData(const QString& file);
    // "SAVEDATA": on success the calculation is not modified.
    bool SaveData(const QString& file);
    void EditParams();
    // "SETTODATA": the tables into the stored record, then the full
    // calculation on it and the tables refreshed, so that the inputs and the
    // results shown belong together. DataModified stays as it was.
    void SetToData();
    void Calculate();
    bool PushData(QIODevice* stream);
    bool PopData(QIODevice* stream);
    bool ExportData(const QString& file);
    // "CHECKTOPICS": the topic list in `list` evaluated on the stored record.
    bool CheckTopicsStored(QStringList& list);

    // "EDIT" = EditBegin, ShowModal, EditFinish.
    bool EditData(const QString& key, std::int32_t pageNo, std::int32_t mode);
    void EditBegin(const QString& key, std::int32_t pageNo, std::int32_t mode);
    bool EditFinish(int modalResult);

    // The folder "Use as standard values" writes to and "INITDATA" reads from.
    QString DefaultsFilePath() const;

    // The pages, combo boxes, grids and inputs, unless they are there already.
    // Creating them later leaves `WorkRec` as it was.
    void CreateControls();
    bool ControlsCreated() const { return controlsCreated_; }

    // --- Operations the pages call -------------------------------------------------
    void RefreshPage();
    void ClearCopyFlows();
    void ClearCopyQuality();
    void CopyFlowsFromDesign(int k);
    void CopyQualityFromDesign(int k);
    void UpdateTables();
    // "EDIT" and the links: the input frame a link key names; nullptr for none.
    TVarFrameBase* ControlOfAnchor(const QString& key) const;
    // A click on a link in a message label of the page shown.
    void AnchorClick(QObject* sender, const QString& key);
    // The page's messages: MsgBox visible := ShowMessages(the page's topics).
    void ShowPageMessages();
    // The topic keys of a page (page 9 by tank type).
    QString PageTopics(int page) const;
    // Selects the whole text of a frame's edit when it receives the focus.
    void editEnter(QObject* sender);
    // A help request of the form (F1): the application's help file, which the
    // form took over when it was shown, is opened when it exists. Answers
    // true: the request is handled.
    bool FormHelp();

    // The definition of page `page` (0 .. 18; any other: page 0).
    const z412::PageDef& Page(int page) const;
    TTabSheet* PageSheet(int page) const;
    // A control of the form by its name; nullptr when there is none (or of
    // another type).
    template <class T = QWidget>
    T* Ctl(const QString& name) const {
        return name.isEmpty() ? nullptr : findChild<T*>(name);
    }
    // By a name of the design: the controls the rows build are known by
    // their names from the start; any other is remembered after the first
    // search (the page code looks the same controls up on every refresh), and
    // a control that is gone is searched again.
    template <class T = QWidget>
    T* Ctl(const char* name) const {
        return qobject_cast<T*>(RememberedCtl(name));
    }
    QWidget* RememberedCtl(const char* name) const {
        if (!name) return nullptr;
        auto it = remembered_.find(QByteArray::fromRawData(name, qstrlen(name)));
        if (it == remembered_.end()) it = remembered_.insert(QByteArray(name), {});
        if (!*it) *it = Ctl<QWidget>(QString::fromLatin1(name));
        return it->data();
    }
    // A control a row built, with its row (the rows call it while they build).
    void Remember(const char* name, QWidget* w, const z412::Row* row) {
        remembered_[QByteArray(name)] = w;
        if (row) rows_[QByteArray(name)] = row;
    }
    // The row that built the control `name`; nullptr for none.
    const z412::Row* RowOf(const char* name) const {
        return name ? rows_.value(QByteArray::fromRawData(name, qstrlen(name))) : nullptr;
    }
    // True from the start of the destructor on: handlers do nothing then.
    bool Destroying() const { return destroying_; }
    // The parameter dialog of the running "EDITPARAMS" (tests drive it).
    TZ412Par* ParamDialog() const { return paramDlg_; }

  protected:
    // A form that shows the pages of `pages` (kPageCount of them) in place of
    // the program's.
    TZ412Dlg(PageTable pages, QWidget* parent, bool deferControls);

  private:
    void FormCreate();
    // CreateControls without applying the pages' states the change handlers
    // decided while the pages were built; true when it built them.
    bool BuildDeferredControls();
    void BuildControls();
    // The enabled states of the pages that depend on the record (scraper,
    // lowest temperature, special load), as UpdatePages decided them last.
    void ApplyPageStates();
    void CreatePages();
    void CreateCombos();
    void CreateGrids();
    void SetCaptions();
    void BuildPages();
    void SetMessageTarget(int page);
    // Keeps the reason of a failed file command; answers whether it worked.
    bool KeepFailure(const FileResult& result);

    PageTable pages_;
    bool destroying_ = false;
    bool controlsCreated_ = false;
    bool creatingControls_ = false;
    struct PageStates {
        bool scraper = true, nitrification = true, special = true;
    } pageStates_;
    bool pageStatesPending_ = false;  // decided while building, not yet applied
    TZ412Par* paramDlg_ = nullptr;
    // Why the last file command failed; empty after a success (GetInfo).
    QString lastFailure_;
    mutable QHash<QByteArray, QPointer<QWidget>> remembered_;
    QHash<QByteArray, const z412::Row*> rows_;
};

// The built-in worksheet module: its name in the module description, its
// caption, and the factory the shell calls with that name (nullptr for any
// other name).
QString Z412ModuleName();
QString Z412ModuleCaption();
TMainDlg* CreateBuiltInModule(const QString& name, QWidget* parent = nullptr);

}  // namespace sedrano
