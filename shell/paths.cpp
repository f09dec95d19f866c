/*
 * Works out the program's folders from the program file, the desktop's standard locations, the
 * stored settings and an ini file, and keeps them in the one TPaths that Paths() returns.
 * DefaultPaths builds the base set, ComputePaths lays the settings and then the ini value over it,
 * and InitPaths stores the result. Each folder goes in through a setter that fills its slashed and
 * bare forms together, so the two never disagree.
 */
#include "shell/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/settings.h"

namespace sedrano {
namespace {

constexpr QLatin1String kProgramFolderName("Sedrano");

// A folder that may serve as a parent: absolute (and existing when asked),
// else the home folder.
QString UsableFolder(const QString& folder, const QString& home, bool mustExist) {
    // Trimmed first, so a value of blanks alone falls back to the home folder; only a caller
    // passing mustExist also needs the folder to exist.
    const QString f = folder.trimmed();
    if (!f.isEmpty() && QFileInfo(f).isAbsolute() && (!mustExist || QFileInfo(f).isDir())) {
        return f;
    }
    // The sources' home is returned untrimmed; when it is blank or relative, QDir::homePath() is
    // the last resort.
    if (!home.trimmed().isEmpty() && QFileInfo(home).isAbsolute()) return home;
    return QDir::homePath();
}

}  // namespace

void TPaths::SetProgramDir(const QString& folder) {
    // The bare form is taken from the slashed one, so both forms hold the same folder whichever
    // form the caller passed.
    ProgramDir = IncludeTrailingSlash(folder);
    ProgramDirNoSlash = ExcludeTrailingSlash(ProgramDir);
}

void TPaths::SetModulePath(const QString& folder) {
    ModulePath = IncludeTrailingSlash(folder);
    ModulePathNoSlash = ExcludeTrailingSlash(ModulePath);
}

void TPaths::SetDataPath(const QString& folder) {
    DataPath = IncludeTrailingSlash(folder);
    DataPathNoSlash = ExcludeTrailingSlash(DataPath);
}

void TPaths::SetTemplatePath(const QString& folder) {
    TemplatePath = IncludeTrailingSlash(folder);
    TemplatePathNoSlash = ExcludeTrailingSlash(TemplatePath);
}

void TPaths::SetHelpPath(const QString& folder) {
    HelpPath = IncludeTrailingSlash(folder);
    HelpPathNoSlash = ExcludeTrailingSlash(HelpPath);
}

QString IniFileName(const QString& programFile) {
    const qsizetype slash = programFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = programFile.lastIndexOf(QLatin1Char('.'));
    // Only a last dot inside the file name, after its first character, starts an extension:
    // "/opt/app.bin" gives "/opt/app.ini", while "/opt.d/app" and "/opt/.app" get ".ini" appended.
    if (dot > slash + 1) return programFile.left(dot) + QStringLiteral(".ini");
    return programFile + QStringLiteral(".ini");
}

std::optional<QString> ReadIniValue(const QString& fileName, const QString& section,
                                    const QString& key) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    // A leading byte-order mark would otherwise stick to the first header or key and stop it
    // matching.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    bool inSection = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Trimming also drops the "\r" of lines ended by "\r\n", as the text is split on "\n"
        // alone.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // Without a closing "]" the rest of the line is the name; for "[Templates]" close is
            // 10 and mid(1, 9) gives "Templates". Any other header ends the section, and a
            // repeated one starts it again.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // The first matching key wins, and the key ends at the first "=", so a value may itself
        // hold "=".
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 &&
            ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
             (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))))) {
            // Only a matching pair goes: "\"x\"" gives x, "\"x'" stays. An empty value is still
            // returned; ComputePaths treats it as not set.
            value = value.mid(1, value.size() - 2);
        }
        return value;
    }
    return std::nullopt;
}

TPathSources ProgramPathSources() {
    TPathSources s;
    s.ProgramFile = QCoreApplication::applicationFilePath();
    s.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    s.AppDataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    s.HomeFolder = QDir::homePath();
    return s;
}

TPaths DefaultPaths(const TPathSources& sources) {
    TPaths p;
    // 1, 2: the program's folder, which is also the module folder.
    p.SetProgramDir(QFileInfo(sources.ProgramFile).absolutePath());
    // ProgramDir is set first because the module and help folders are built from it.
    p.SetModulePath(p.ProgramDir);
    // 3: documents folder + "Sedrano".
    p.SetDataPath(
        IncludeTrailingSlash(UsableFolder(sources.DocumentsFolder, sources.HomeFolder, true)) +
        kProgramFolderName);
    // 4: the help folder.
    p.SetHelpPath(p.ProgramDir + QStringLiteral("help"));
    // 5: application data folder + "Sedrano".
    p.SetTemplatePath(
        IncludeTrailingSlash(UsableFolder(sources.AppDataFolder, sources.HomeFolder, false)) +
        kProgramFolderName);
    return p;
}

TPaths ComputePaths(const TPathSources& sources, const TSettings& settings) {
    // Settings are applied before the ini file, so the ini file's template folder wins over a
    // stored one.
    TPaths p = DefaultPaths(sources);
    // 6: the stored folders; an empty value counts as not set.
    if (settings.IsSet(TSettingKey::DataPath)) p.SetDataPath(settings.Text(TSettingKey::DataPath));
    if (settings.IsSet(TSettingKey::TemplatePath)) {
        p.SetTemplatePath(settings.Text(TSettingKey::TemplatePath));
    }
    // 7: the ini file beside the program overrides the template folder.
    const std::optional<QString> ini = ReadIniValue(
        IniFileName(sources.ProgramFile), QStringLiteral("Templates"), QStringLiteral("Path"));
    if (ini && !ini->trimmed().isEmpty()) p.SetTemplatePath(*ini);
    return p;
}

TPaths& Paths() {
    static TPaths paths;
    return paths;
}

void InitPaths() {
    const TSettings settings;
    // The whole struct is replaced, so any folder set through Paths() before this call is lost.
    Paths() = ComputePaths(ProgramPathSources(), settings);
}

bool WritePaths(TSettings& settings) {
    // The slashed forms are the ones stored.
    settings.SetValue(TSettingKey::DataPath, Paths().DataPath);
    settings.SetValue(TSettingKey::TemplatePath, Paths().TemplatePath);
    return settings.Sync();
}

bool WritePaths() {
    TSettings settings;
    return WritePaths(settings);
}

}  // namespace sedrano
