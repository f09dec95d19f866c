// The program's directories.
//
// Five directories are fixed at start-up (InitPaths) and two of them written
// back at exit (WritePaths). Each is kept in two forms: X with a trailing "/",
// ready for a file name to be appended, and XNoSlash for controls that want a
// bare folder. The module path is pointed at the selected module by module
// hosting; the data and template folders change through the directory dialog
// (shell/dlgpath.h). No other code writes them.
//
// Sources, each later one overriding the earlier:
//   1. the program file's folder (program, module and help folders);
//   2. the user's documents folder + "Sedrano" (data) and the per-user
//      application data folder + "Sedrano" (templates);
//   3. the stored values "DataPath" and "TemplatePath" (shell/settings.h);
//   4. the value "Path" of section "Templates" in the ini file beside the
//      program (the program file's name with the extension ".ini"), which
//      overrides the template folder.
// An empty value counts as not set. A documents folder that is empty, missing
// or relative gives the home folder, and so does an application data folder
// that is empty or relative: never a relative or root path.
#pragma once

#include <optional>

#include <QString>

#include "platform/qt/folders.h"

namespace sedrano {

class TSettings;

struct TPaths {
    QString ProgramDir, ProgramDirNoSlash;
    QString ModulePath, ModulePathNoSlash;
    QString DataPath, DataPathNoSlash;
    QString TemplatePath, TemplatePathNoSlash;
    QString HelpPath, HelpPathNoSlash;

    // Set both forms of one folder from a text with or without trailing "/".
    void SetProgramDir(const QString& folder);
    void SetModulePath(const QString& folder);
    void SetDataPath(const QString& folder);
    void SetTemplatePath(const QString& folder);
    void SetHelpPath(const QString& folder);
};

// What the directory set-up starts from.
struct TPathSources {
    QString ProgramFile;      // full path of the program file
    QString DocumentsFolder;  // the user's documents folder ("" when unknown)
    QString AppDataFolder;    // per-user application data folder ("" when unknown)
    QString HomeFolder;       // the user's home folder
};

// The sources of the running program: its file, QStandardPaths and the home
// folder.
TPathSources ProgramPathSources();

// The directories as the sources alone give them, before the stored
// settings and the ini file (sources 1 and 2 above).
TPaths DefaultPaths(const TPathSources& sources);

// The directory set-up from the sources, the stored settings and the ini file
// beside the program.
TPaths ComputePaths(const TPathSources& sources, const TSettings& settings);

// The program's directories.
TPaths& Paths();

// Fixes Paths() at start-up from ProgramPathSources() and the stored settings.
void InitPaths();
// Writes "DataPath" and "TemplatePath" (each with trailing "/") to the
// settings; False when the store could not be written.
bool WritePaths(TSettings& settings);
bool WritePaths();

// The ini file beside a program file: the name with its extension replaced
// by ".ini" ("/opt/sedrano" gives "/opt/sedrano.ini").
QString IniFileName(const QString& programFile);

// The value of `key` in `section` of an ini file: sections and keys match
// without regard to case, the value is the text after the first "=", trimmed,
// with one pair of enclosing quotes removed; backslashes and commas stay as
// written. nullopt when the file, section or key is missing.
std::optional<QString> ReadIniValue(const QString& fileName, const QString& section,
                                    const QString& key);

}  // namespace sedrano
