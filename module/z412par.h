// The worksheet module's parameter dialog: 13 of the 35 kinetic and
// stoichiometric parameters of a calculation on three pages (influent
// fractions; nitrogen and phosphorus incorporation referred to BOD and to
// COD). OK takes the 13 edits back and resets ten parameters it does not show
// to their fixed values; a check box asks the caller to keep the parameters
// as the standard values of new calculations too.
//
// The caller fills Params, runs Execute and takes Params back when it answers
// True. A number typed into an edit and not yet confirmed is taken on OK.
#pragma once

#include <array>

#include "module/gparamdlg.h"

class QToolButton;

namespace sedrano {

class TCheckBox;
class TEditFloat;
class TPageControl;

class TZ412Par : public TGParamDlg {
    Q_OBJECT
  public:
    static constexpr int kParamCount = 35;
    static constexpr int kEditCount = 13;

    explicit TZ412Par(QWidget* parent = nullptr);  // FormCreate

    std::array<double, kParamCount> Params{};

    TPageControl* pcParam = nullptr;
    TCheckBox* chkStdParam = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* BtnPrevious = nullptr;
    QToolButton* BtnNext = nullptr;
    QToolButton* BtnOK = nullptr;
    QToolButton* btnCSHelp = nullptr;
    // The 13 edits, in the order of the pages.
    std::array<TEditFloat*, kEditCount> Edits{};

    // Shows the dialog modally (through the modal seam); True when it ended
    // with OK.
    bool Execute() override;

    // The parameter behind each edit (index into Params), edit name.
    struct EditBinding {
        const char* Name;
        int Param;
    };
    static const std::array<EditBinding, kEditCount>& Bindings();

    void FormShow();
    void BtnOKClick();
    void BtnCancelClick();
    void BtnNextClick();
    void BtnPreviousClick();
    void UpdateParamButtons();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
};

}  // namespace sedrano
