// The directory set-up: program, module, data, template and help folders from
// the program's location, the user's folders, the stored settings and the ini
// file beside the program; the write-back at exit.
#include "shell/paths.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "shell/settings.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

// A temporary world: a program folder, a home with documents and data
// folders, and a settings file.
class PathsTest : public ::testing::Test {
  protected:
    // Every folder is made under one temporary directory, so each expected path is rooted at
    // `root`. The program folder starts without an ini file; a test writes one when it needs it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        QDir().mkpath(root + "/opt/sedrano");
        QDir().mkpath(root + "/home/Documents");
        QDir().mkpath(root + "/home/.local/share");
        // The program file is "sedrano" inside opt/sedrano. The program and module folders
        // expected below are that file's folder plus a slash.
        sources.ProgramFile = root + "/opt/sedrano/sedrano";
        sources.DocumentsFolder = root + "/home/Documents";
        sources.AppDataFolder = root + "/home/.local/share";
        sources.HomeFolder = root + "/home";
        // The write-back test later opens this exact file as text and finds the stored keys in it.
        settingsFile = std::make_unique<ScopedSettingsFile>(root + "/config/Sedrano.ini");
    }

    // Sync must succeed, so the value is on disk before Compute reads the settings through its own
    // TSettings.
    void Store(TSettingKey key, const QString& value) {
        TSettings s;
        s.SetValue(key, value);
        ASSERT_TRUE(s.Sync());
    }

    // A fresh TSettings is built on each call, so any change to `sources` or to the stored values
    // between calls is seen.
    TPaths Compute() {
        const TSettings s;
        return ComputePaths(sources, s);
    }

    QTemporaryDir tmp;
    QString root;
    TPathSources sources;
    std::unique_ptr<ScopedSettingsFile> settingsFile;
};

// With nothing stored and no ini file, data goes under the documents folder, templates under the
// application data folder, and modules and help under the program's own folder. Each folder is
// given twice, with and without its trailing slash.
TEST_F(PathsTest, WithoutSettingsAndIniTheFoldersComeFromTheProgramAndUserFolders) {
    const TPaths p = Compute();
    EXPECT_EQ(p.ProgramDir, root + "/opt/sedrano/");
    EXPECT_EQ(p.ProgramDirNoSlash, root + "/opt/sedrano");
    EXPECT_EQ(p.ModulePath, root + "/opt/sedrano/");
    EXPECT_EQ(p.ModulePathNoSlash, root + "/opt/sedrano");
    EXPECT_EQ(p.DataPath, root + "/home/Documents/Sedrano/");
    EXPECT_EQ(p.DataPathNoSlash, root + "/home/Documents/Sedrano");
    EXPECT_EQ(p.TemplatePath, root + "/home/.local/share/Sedrano/");
    EXPECT_EQ(p.TemplatePathNoSlash, root + "/home/.local/share/Sedrano");
    EXPECT_EQ(p.HelpPath, root + "/opt/sedrano/help/");
    EXPECT_EQ(p.HelpPathNoSlash, root + "/opt/sedrano/help");
}

// One row: what is stored and what the ini file holds, and the folders that
// result. "~" stands for the temporary root.
struct SourceCase {
    // Name becomes the suffix of the test's name through the instantiation below, so it may hold
    // only letters, digits and underscores.
    const char* Name;
    std::optional<QString> StoredData;      // nullopt: not stored
    std::optional<QString> StoredTemplate;  // nullopt: not stored
    std::optional<QByteArray> Ini;          // nullopt: no ini file
    QString Data;                           // expected DataPath
    QString Template;                       // expected TemplatePath
};

// Every '~' is replaced, not just a leading one. QString::replace works in place, hence the copy.
// Example: "~/calc" with root "/tmp/x" gives "/tmp/x/calc".
QString Expand(const QString& text, const QString& root) {
    QString t = text;
    return t.replace(QLatin1Char('~'), root);
}

class PathSourcesTest : public PathsTest, public ::testing::WithParamInterface<SourceCase> {};

// The stored values and the ini file are written first; Compute then reads both, so the ini file's
// effect is seen in this same call.
TEST_P(PathSourcesTest, LaterSourcesOverrideEarlierOnes) {
    const SourceCase& c = GetParam();
    if (c.StoredData) Store(TSettingKey::DataPath, Expand(*c.StoredData, root));
    if (c.StoredTemplate) Store(TSettingKey::TemplatePath, Expand(*c.StoredTemplate, root));
    if (c.Ini) {
        // The ini file is named after the program file with ".ini", matching IniFileName:
        // ".../opt/sedrano/sedrano" gives ".../opt/sedrano/sedrano.ini".
        WriteFile(root + "/opt/sedrano/sedrano.ini",
                  Expand(QString::fromUtf8(*c.Ini), root).toUtf8());
    }
    const TPaths p = Compute();
    EXPECT_EQ(p.DataPath, Expand(c.Data, root));
    // The expected form without a slash is the expanded expectation with its slash dropped:
    // "~/calc/" gives root + "/calc".
    EXPECT_EQ(p.DataPathNoSlash, ExcludeTrailingSlash(Expand(c.Data, root)));
    EXPECT_EQ(p.TemplatePath, Expand(c.Template, root));
    EXPECT_EQ(p.TemplatePathNoSlash, ExcludeTrailingSlash(Expand(c.Template, root)));
}

// Per row: a stored folder gains a separator when it lacks one. An empty or blank stored value
// falls back to the default. The ini file's [Templates] Path replaces only the template folder:
// section and key match in any case, spaces are trimmed, commas and backslashes are kept, and CRLF
// lines are read. A missing or empty Path, or a Path under another section, leaves the stored or
// default folder.
const SourceCase kSourceCases[] = {
    {"StoredFoldersWithTrailingSeparatorAreTakenAsTheyAre", "~/calc/", "~/tpl/", std::nullopt,
     "~/calc/", "~/tpl/"},
    {"StoredFoldersWithoutTrailingSeparatorGetOne", "~/calc", "~/tpl", std::nullopt, "~/calc/",
     "~/tpl/"},
    {"EmptyStoredValuesCountAsNotSet", "", "  ", std::nullopt, "~/home/Documents/Sedrano/",
     "~/home/.local/share/Sedrano/"},
    {"IniOverridesTheStoredTemplateFolder", "~/calc", "~/tpl",
     QByteArray("[Templates]\nPath=~/shared/templates/\n"), "~/calc/", "~/shared/templates/"},
    {"IniWithLowerCaseSectionTrailingSeparatorAndCommaStillOverrides", std::nullopt, "~/tpl",
     QByteArray("; site templates\r\n[templates]\r\n  path = ~/Plant, North/tpl/ \r\n"),
     "~/home/Documents/Sedrano/", "~/Plant, North/tpl/"},
    {"IniValueKeepsBackslashesAndGetsATrailingSeparator", std::nullopt, std::nullopt,
     QByteArray("[Templates]\nPath=~/a\\b\n"), "~/home/Documents/Sedrano/", "~/a\\b/"},
    {"IniWithoutThePathValueLeavesTheStoredFolder", std::nullopt, "~/tpl",
     QByteArray("[Templates]\nOther=~/x\n[Paths]\nPath=~/y\n"), "~/home/Documents/Sedrano/",
     "~/tpl/"},
    {"IniWithAnEmptyPathCountsAsNotSet", std::nullopt, "~/tpl", QByteArray("[Templates]\nPath=\n"),
     "~/home/Documents/Sedrano/", "~/tpl/"},
    {"IniPathInAnotherSectionIsNotUsed", std::nullopt, std::nullopt,
     QByteArray("[Data]\nPath=~/elsewhere\n"), "~/home/Documents/Sedrano/",
     "~/home/.local/share/Sedrano/"},
};

// The name generator turns each row's Name into the instance's test name.
INSTANTIATE_TEST_SUITE_P(Cases, PathSourcesTest, ::testing::ValuesIn(kSourceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The documents folder must be an existing absolute folder. Otherwise the data folder falls back
// to the home folder plus "Sedrano".
TEST_F(PathsTest, AnEmptyMissingOrRelativeUserFolderGivesTheHomeFolder) {
    sources.DocumentsFolder.clear();
    EXPECT_EQ(Compute().DataPath, root + "/home/Sedrano/");
    sources.DocumentsFolder = root + "/home/NoSuchDocuments";
    EXPECT_EQ(Compute().DataPath, root + "/home/Sedrano/");
    sources.DocumentsFolder = "Documents";  // relative: never used
    EXPECT_EQ(Compute().DataPath, root + "/home/Sedrano/");
    // The application data folder need not exist yet; empty or relative
    // gives the home folder.
    sources.AppDataFolder = root + "/home/.local/share-not-yet";
    EXPECT_EQ(Compute().TemplatePath, root + "/home/.local/share-not-yet/Sedrano/");
    sources.AppDataFolder.clear();
    EXPECT_EQ(Compute().TemplatePath, root + "/home/Sedrano/");
    sources.AppDataFolder = ".local/share";
    EXPECT_EQ(Compute().TemplatePath, root + "/home/Sedrano/");
}

// The home and XDG variables are saved and then restored straight after ProgramPathSources, before
// any check runs.
TEST_F(PathsTest, TheUserFoldersComeFromTheXdgLocations) {
    // The running program asks QStandardPaths; point its XDG folders into
    // the temporary world.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/xdgconfig").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/xdgdata").toUtf8());
    QDir().mkpath(root + "/xdgdata");
    QDir().mkpath(root + "/mydocs");
    // XDG_DOCUMENTS_DIR is read from user-dirs.dirs in the XDG config folder. mydocs is created
    // because a documents folder that does not exist would fall back to home.
    WriteFile(root + "/xdgconfig/user-dirs.dirs",
              "XDG_DOCUMENTS_DIR=\"" + (root + "/mydocs").toUtf8() + "\"\n");
    // ProgramPathSources reads the environment at this call. Only the returned sources are used
    // after the variables are restored.
    const TPathSources s = ProgramPathSources();
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);

    EXPECT_EQ(s.DocumentsFolder, root + "/mydocs");
    EXPECT_EQ(s.AppDataFolder, root + "/xdgdata");
    const TSettings settings;
    const TPaths p = ComputePaths(s, settings);
    EXPECT_EQ(p.DataPath, root + "/mydocs/Sedrano/");
    EXPECT_EQ(p.TemplatePath, root + "/xdgdata/Sedrano/");
}

// Paths() is shared state, so it is saved and put back before the file is examined. The template
// folder that is written comes from the ini file, not from the stored settings.
TEST_F(PathsTest, WriteBackStoresBothFoldersWithTrailingSeparator) {
    WriteFile(root + "/opt/sedrano/sedrano.ini",
              ("[Templates]\nPath=" + root + "/ini-tpl").toUtf8());
    const TPaths saved = Paths();
    Paths() = Compute();
    // The data folder is set without a trailing slash, and it is expected back in the file as
    // "/picked/".
    Paths().SetDataPath(root + "/picked");
    {
        TSettings s;
        // The TSettings object is scoped so it is gone before the settings file is opened below.
        EXPECT_TRUE(WritePaths(s));
    }
    Paths() = saved;

    // Read back from the file itself.
    QFile f(root + "/config/Sedrano.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("DataPath=" + root + "/picked/")) << text.toStdString();
    EXPECT_TRUE(text.contains("TemplatePath=" + root + "/ini-tpl/")) << text.toStdString();

    // The ini file's folder stays in force after the ini file is removed.
    QFile::remove(root + "/opt/sedrano/sedrano.ini");
    // With the ini file gone, Compute has only the stored settings. It now yields the written-back
    // folders.
    const TPaths again = Compute();
    EXPECT_EQ(again.DataPath, root + "/picked/");
    EXPECT_EQ(again.TemplatePath, root + "/ini-tpl/");
}

// An empty path becomes "/". Removing the slash leaves a bare "/" as it is, so the root never
// turns into an empty string.
TEST(PathText, TrailingSeparators) {
    EXPECT_EQ(IncludeTrailingSlash(""), "/");
    EXPECT_EQ(IncludeTrailingSlash("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingSlash("/a/"), "/a/");
    EXPECT_EQ(ExcludeTrailingSlash("/a/"), "/a");
    EXPECT_EQ(ExcludeTrailingSlash("/a"), "/a");
    EXPECT_EQ(ExcludeTrailingSlash("/"), "/");
}

// Only the last name's extension is replaced: the dot in the folder "v1.2" is ignored. A name that
// starts with a dot, like ".sedrano", counts as having no extension, so ".ini" is appended.
TEST(PathText, IniFileNameReplacesTheExtension) {
    EXPECT_EQ(IniFileName("/opt/sedrano"), "/opt/sedrano.ini");
    EXPECT_EQ(IniFileName("/opt/sedrano.bin"), "/opt/sedrano.ini");
    EXPECT_EQ(IniFileName("/opt/v1.2/sedrano"), "/opt/v1.2/sedrano.ini");
    EXPECT_EQ(IniFileName("/opt/.sedrano"), "/opt/.sedrano.ini");
}

// The reader skips a UTF-8 BOM, trims section names and matches them in any case. It ignores ';'
// comment lines and lines without '=', and the first matching key wins, so PATH beats
// Path=/second. It strips enclosing quotes and keeps everything after the first '=', trimmed. A
// missing key, section or file gives nullopt.
TEST(IniReader, ReadsValuesAsWritten) {
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/x.ini";
    WriteFile(file,
              "\xEF\xBB\xBF[General]\r\nPath=/general\r\n"
              "[ TEMPLATES ]\r\n; comment=/no\r\nNoEquals\r\nPATH=\"/quoted dir\"\r\n"
              "Path=/second\r\nKey2 = a;b = c \r\n");
    EXPECT_EQ(ReadIniValue(file, "Templates", "Path"), QString("/quoted dir"));
    EXPECT_EQ(ReadIniValue(file, "templates", "key2"), QString("a;b = c"));
    EXPECT_EQ(ReadIniValue(file, "General", "Path"), QString("/general"));
    EXPECT_EQ(ReadIniValue(file, "Templates", "Missing"), std::nullopt);
    EXPECT_EQ(ReadIniValue(file, "Nothing", "Path"), std::nullopt);
    EXPECT_EQ(ReadIniValue(tmp.path() + "/none.ini", "Templates", "Path"), std::nullopt);
}

}  // namespace
}  // namespace sedrano::test
