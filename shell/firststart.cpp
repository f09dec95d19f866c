/*
 * Makes the default data and template folders a first start needs, and seeds a module template
 * folder made just now with the templates shipped in the program folder. MakeDefaultFolders makes
 * a folder only when the configured one equals its default, and collects what it made, copied and
 * failed to make. PrepareDefaultFolders runs it for the running program and shows any failures
 * together in one message.
 */
#include "shell/firststart.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/fileio.h"
#include "resources/strid.h"
#include "shell/paths.h"
#include "shell/prompts.h"
#include "shell/textformat.h"

namespace sedrano {
namespace {

// The files of the program folder that a module template folder receives.
const QStringList kShippedTemplateFiles = {QStringLiteral("*.gst"), QStringLiteral("*.gpt"),
                                           QStringLiteral("*.gxt"), QStringLiteral("VarNames.tra")};

// cleanPath drops a trailing slash and "." parts, so "/a/b/" and "/a/b" compare equal.
bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

enum class Made { Existed, Created, Failed };

// Makes `folder` with its missing parents; `reason` says why it failed.
Made MakeFolder(const QString& folder, QString& reason) {
    // encodeName gives the file name in the local encoding that std::filesystem takes.
    const std::filesystem::path path(QFile::encodeName(QDir::cleanPath(folder)).toStdString());
    std::error_code error;
    // An existing directory reports Existed, which tells the caller not to seed it.
    if (std::filesystem::is_directory(path, error)) return Made::Existed;
    error.clear();
    std::filesystem::create_directories(path, error);
    if (!error && std::filesystem::is_directory(path, error)) return Made::Created;
    // create_directories can report no error even though no directory stands at the path; the
    // second is_directory check catches this, and ENOTDIR then supplies the reason.
    const int code = error ? error.value() : ENOTDIR;
    reason = QString::fromStdString(SystemErrorText(code));
    return Made::Failed;
}

// Copies the shipped templates into a folder made just now; a file that is
// there already stays. The copies are the user's to change.
void SeedTemplates(const QString& programDir, const QString& folder, QStringList& copied) {
    const QDir source(programDir);
    const QStringList names = source.entryList(kShippedTemplateFiles, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString target = IncludeTrailingSlash(folder) + name;
        // An existing file is never replaced; a failed copy is skipped and is not listed.
        if (QFileInfo::exists(target)) continue;
        if (!QFile::copy(source.filePath(name), target)) continue;
        // Owner read and write are added so the user can change the copy even when the shipped
        // file was read-only.
        QFile::setPermissions(
            target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copied << target;
    }
}

}  // namespace

TFirstStartResult MakeDefaultFolders(const TPaths& paths, const TPaths& defaults,
                                     const QString& languageFolder) {
    TFirstStartResult result;
    // Makes one folder; false when it is not there afterwards.
    auto make = [&result](const QString& folder, bool* created) {
        QString reason;
        const Made made = MakeFolder(folder, reason);
        if (made == Made::Failed) {
            result.Failures << FormatStr(str::CannotCreateFolder,
                                         {ExcludeTrailingSlash(folder), reason});
            return false;
        }
        if (made == Made::Created) result.Created << IncludeTrailingSlash(folder);
        if (created) *created = made == Made::Created;
        return true;
    };

    // The data folder is made only when it is the default one; a folder the user chose is left
    // alone.
    if (SameFolder(paths.DataPath, defaults.DataPath)) make(paths.DataPath, nullptr);

    // The module folder is tried only when the template folder is the default, exists afterwards,
    // and a language folder is given.
    if (SameFolder(paths.TemplatePath, defaults.TemplatePath) &&
        make(paths.TemplatePath, nullptr) && !languageFolder.isEmpty()) {
        const QString moduleFolder = IncludeTrailingSlash(paths.TemplatePath + languageFolder);
        bool created = false;
        // Only a folder made here is seeded; an existing one, even an empty one, keeps its
        // content.
        if (make(moduleFolder, &created) && created)
            SeedTemplates(paths.ProgramDir, moduleFolder, result.Copied);
    }
    return result;
}

TFirstStartResult PrepareDefaultFolders(const QString& languageFolder, QWidget* parent) {
    const TFirstStartResult result =
        MakeDefaultFolders(Paths(), DefaultPaths(ProgramPathSources()), languageFolder);
    if (!result.Failures.isEmpty()) {
        Prompts().Message(parent, TPrompts::Icon::Warning, LoadQStr(str::ProductName),
                          result.Failures.join(QLatin1Char('\n')));
    }
    return result;
}

}  // namespace sedrano
