// The main window as the module host and the file commands see it, for their
// tests: folders in a temporary directory, the file name, the open flag and
// the output mode, and a log of the calls (shared with the recording
// modules).
#pragma once

#include <string>

#include "shell/filecommands.h"
#include "tests/shell/hostsite.h"

namespace sedrano::test {

class TShellStub : public THostSite, public TFileCommandsSite {
  public:
    QWidget* DialogParent() const override { return nullptr; }
    QString FileId() const override { return fileId; }
    void SetFileId(const QString& fileName) override {
        fileId = fileName;
        caption = fileName.isEmpty() ? QStringLiteral("Sedrano") : "Sedrano - " + fileName;
    }
    bool CalcOpen() const override { return calcOpen; }
    void SetCalcOpen(bool open) override { calcOpen = open; }
    int OutputMode() const override { return outputMode; }
    void SetOutputMode(int mode) override { outputMode = mode; }
    QString TemplateDir() const override { return folders.TemplatePath + "EN/"; }
    void RefreshView() override { THostSite::RefreshView(); }
    void RefreshShownView() override { log << "site: RefreshShownView"; }
    bool PrepareExport(std::string& output, QString& error) override {
        log << "site: PrepareExport";
        if (!exportTemplate) {
            error = QStringLiteral("No export template is chosen");
            return false;
        }
        output = exportOutput;
        return true;
    }

    QString caption = QStringLiteral("Sedrano");
    bool calcOpen = false;
    int outputMode = 0;
    bool exportTemplate = true;
    std::string exportOutput = "<html>exported</html>";
};

}  // namespace sedrano::test
