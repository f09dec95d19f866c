// The folders a first start makes.
//
// On a new machine the data folder (the documents folder + "Sedrano"), the
// template folder (the application data folder + "Sedrano") and the built-in
// module's template folder below it (+ the language folder kLanguageFolder) do not
// exist yet, so the file dialogs would open one level up and the template
// dialogs in a folder that is not there. At start the program makes them,
// as an installer would have:
//   - only the default folders: a folder that the stored settings or the ini
//     file name instead of the default (the user's choice) is never made;
//   - only missing folders: an existing folder is left as it is, even an
//     empty one (the views then take the templates from the program folder);
//   - a module template folder made here receives copies of the templates
//     shipped beside the program ("*.gst", "*.gpt", "*.gxt") and of its
//     "VarNames.tra"; no existing file is ever replaced;
//   - a folder that cannot be made is reported once, in one message, and the
//     program goes on with the folders as they are.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace sedrano {

struct TPaths;

// What MakeDefaultFolders did.
struct TFirstStartResult {
    QStringList Created;   // folders made, each with trailing "/", in order
    QStringList Copied;    // files copied into a module template folder made here
    QStringList Failures;  // one line per folder that could not be made
};

// Makes the folders of `paths` that are missing and equal to those of
// `defaults` (the directory set-up without settings and ini file): the data
// folder, the template folder and its `languageFolder` subfolder; seeds a
// module template folder it made from paths.ProgramDir.
TFirstStartResult MakeDefaultFolders(const TPaths& paths, const TPaths& defaults,
                                     const QString& languageFolder);

// At start, after the directory set-up: MakeDefaultFolders for Paths() and
// the running program's defaults; failures are shown in one message through
// Prompts() (shell/prompts.h). Returns what was done.
TFirstStartResult PrepareDefaultFolders(const QString& languageFolder, QWidget* parent = nullptr);

}  // namespace sedrano
