// A module form with a given number of wizard pages that records the page
// operations the navigation runs.
#pragma once

#include <string>
#include <vector>

#include <QVBoxLayout>

#include "module/maindlg.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::test {

class RecordingDlg : public TMainDlg {
  public:
    // `enabled`: one character per page, '1' enabled, '0' disabled.
    explicit RecordingDlg(const std::string& enabled) {
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            TTabSheet* page = PageControl1->AddPage(QStringLiteral("Page%1").arg(i + 1));
            page->SetEnabled(enabled[i] == '1');
            new QVBoxLayout(page);
        }
    }
    void LoadPage() override { calls.push_back("LoadPage " + std::to_string(CurrentPage)); }
    void UpdatePage() override { calls.push_back("UpdatePage " + std::to_string(CurrentPage)); }

    // Shows page i (-1: none) and updates the navigation as the wizard does.
    void Open(int i, int mode) {
        EditMode = mode;
        PageControl1->SetActivePageIndex(i);
        UpdatePages();
        UpdateNavigation();
        calls.clear();
    }

    std::vector<std::string> calls;
};

}  // namespace sedrano::test
