// The settings table, its accessor, the stored window rectangle and the
// recent-file list.
#include "shell/settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "shell/recentfiles.h"

namespace sedrano::test {
namespace {

// Each test gets its own temporary folder with a Sedrano.ini in it; Raw and the QSettings checks
// open that same file, so they see what TSettings wrote and TSettings sees what they wrote.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        file = tmp.path() + "/Sedrano.ini";
        // Made last, because it needs the file path set on the line above.
        scoped = std::make_unique<ScopedSettingsFile>(file);
    }
    // Writes raw values as another program (or an older run) left them.
    void Raw(const QString& key, const QVariant& value) {
        // QSettings writes its changes when it is destroyed at the end of this call, so each raw
        // value is on disk before the next TSettings is built.
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue(key, value);
    }
    // Declared before the other fields, so it is destroyed after them and the folder is still
    // there while the scoped settings file is torn down.
    QTemporaryDir tmp;
    QString file;
    std::unique_ptr<ScopedSettingsFile> scoped;
};

TEST_F(SettingsTest, TheTableNamesEveryKeyWithItsValueNameAndDefault) {
    struct Row {
        TSettingKey Key;
        const char* Name;
        QVariant Default;
    };
    // Only the two flags default to 1; the paths and the rectangle have no default (an invalid
    // QVariant).
    const Row rows[] = {
        {TSettingKey::DataPath, "DataPath", QVariant()},
        {TSettingKey::TemplatePath, "TemplatePath", QVariant()},
        {TSettingKey::MainFormRect, "MainFormRect", QVariant()},
        {TSettingKey::StartDialog, "StartDialog", QVariant(1)},
        {TSettingKey::SpeedBar, "SpeedBar", QVariant(1)},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(SettingDef(r.Key).Name, r.Name);
        EXPECT_EQ(SettingDef(r.Key).Key, r.Key);
        EXPECT_EQ(SettingDef(r.Key).Default, r.Default) << r.Name;
    }
}

TEST_F(SettingsTest, MissingOrEmptyValuesReadAsTheDefault) {
    // Nothing has been written yet, so no key is set and both flags fall back to their default of
    // 1, which reads as true.
    const TSettings empty;
    EXPECT_FALSE(empty.IsSet(TSettingKey::SpeedBar));
    EXPECT_TRUE(empty.Flag(TSettingKey::SpeedBar));
    EXPECT_TRUE(empty.Flag(TSettingKey::StartDialog));
    EXPECT_EQ(empty.Text(TSettingKey::DataPath), "");

    // An empty string and a string of blanks both count as unset; "0" counts as set and reads as
    // false.
    Raw("SpeedBar", "");
    Raw("StartDialog", "0");
    Raw("DataPath", "   ");
    const TSettings s;
    EXPECT_FALSE(s.IsSet(TSettingKey::SpeedBar));
    EXPECT_TRUE(s.Flag(TSettingKey::SpeedBar));
    EXPECT_TRUE(s.IsSet(TSettingKey::StartDialog));
    EXPECT_FALSE(s.Flag(TSettingKey::StartDialog));
    EXPECT_FALSE(s.IsSet(TSettingKey::DataPath));
}

TEST_F(SettingsTest, FlagsAreStoredAsOneOrZeroUnderTheirValueNames) {
    {
        TSettings s;
        s.SetFlag(TSettingKey::SpeedBar, false);
        s.SetFlag(TSettingKey::StartDialog, true);
        // The inner scope ends the TSettings before the file is opened raw below.
        ASSERT_TRUE(s.Sync());
    }
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("SpeedBar").toString(), "0");
    EXPECT_EQ(raw.value("StartDialog").toString(), "1");
    // A value that is no whole number reads as the default.
    raw.setValue("SpeedBar", "yes");
    raw.sync();
    EXPECT_TRUE(TSettings().Flag(TSettingKey::SpeedBar));
}

TEST_F(SettingsTest, TheWindowRectangleIsSixteenBytesLeftTopRightBottom) {
    // Worked example: right = -20 + 800 = 780 and bottom = 35 + 600 = 635, one past QRect::right()
    // and QRect::bottom(), which are 779 and 634.
    const QRect r(-20, 35, 800, 600);
    const QByteArray b = RectToBytes(r);
    ASSERT_EQ(b.size(), 16);
    auto at = [&](int offset) {
        // Little-endian int32. The top byte is widened to quint32 before the shift by 24, so the
        // shift cannot overflow a signed int.
        return qint32(quint8(b[offset]) | quint8(b[offset + 1]) << 8 | quint8(b[offset + 2]) << 16 |
                      quint32(quint8(b[offset + 3])) << 24);
    };
    EXPECT_EQ(at(0), -20);   // left
    EXPECT_EQ(at(4), 35);    // top
    EXPECT_EQ(at(8), 780);   // right
    EXPECT_EQ(at(12), 635);  // bottom
    EXPECT_EQ(RectFromBytes(b), r);
    EXPECT_FALSE(RectFromBytes(b.left(15)).isValid());
    // right left of left: no rectangle
    EXPECT_FALSE(RectFromBytes(RectToBytes(QRect(10, 10, 0, 5))).isValid());

    {
        TSettings s;
        s.SetRect(TSettingKey::MainFormRect, r);
        ASSERT_TRUE(s.Sync());
    }
    EXPECT_EQ(TSettings().Rect(TSettingKey::MainFormRect), r);
    // Five bytes instead of sixteen, so no rectangle is read.
    Raw("MainFormRect", QByteArray("short"));
    EXPECT_FALSE(TSettings().Rect(TSettingKey::MainFormRect).isValid());
}

// --- Recent files ------------------------------------------------------------------

TEST(RecentFiles, TheSeventhFilePushesOutTheOldest) {
    TMRUList list;
    // The list keeps six entries, newest first, so adding /calc/7 drops /calc/1.
    for (int i = 1; i <= 7; ++i) list.Add(QString("/calc/%1.gda").arg(i));
    EXPECT_EQ(list.Items(), QStringList({"/calc/7.gda", "/calc/6.gda", "/calc/5.gda", "/calc/4.gda",
                                         "/calc/3.gda", "/calc/2.gda"}));
}

TEST(RecentFiles, AReopenedFileMovesToTheTop) {
    TMRUList list;
    for (const char* f : {"/a.gda", "/b.gda", "/c.gda"}) list.Add(f);
    // Adding a name that is already listed moves it to the top instead of adding it twice.
    list.Add("/a.gda");
    EXPECT_EQ(list.Items(), QStringList({"/a.gda", "/c.gda", "/b.gda"}));
    // An empty name is ignored.
    list.Add("");
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(SettingsTest, RecentFilesLoadTheNonEmptyEntriesInNumberOrder) {
    // MRU2 is empty and MRU3 is missing, so both are skipped. MRU7 lies past the six slots.
    Raw("Recent Files/MRU1", "/one.gda");
    Raw("Recent Files/MRU2", "");
    Raw("Recent Files/MRU4", "/four.gda");
    Raw("Recent Files/MRU6", "/six.gda");
    Raw("Recent Files/MRU7", "/seven.gda");  // beyond the list
    TMRUList list;
    list.Load(TSettings());
    EXPECT_EQ(list.Items(), QStringList({"/one.gda", "/four.gda", "/six.gda"}));
}

TEST_F(SettingsTest, SavingRenumbersAndRemovesStaleHigherEntries) {
    // Six old entries; saving two new ones must rewrite MRU1 and MRU2 and delete MRU3 to MRU6.
    for (int n = 1; n <= 6; ++n)
        Raw(QString("Recent Files/MRU%1").arg(n), QString("/old%1").arg(n));
    TMRUList list;
    list.Add("/b.gda");
    list.Add("/a.gda");
    {
        TSettings s;
        list.Save(s);
        ASSERT_TRUE(s.Sync());
    }
    QSettings raw(file, QSettings::IniFormat);
    raw.beginGroup("Recent Files");
    EXPECT_EQ(raw.childKeys(), QStringList({"MRU1", "MRU2"}));
    EXPECT_EQ(raw.value("MRU1").toString(), "/a.gda");
    EXPECT_EQ(raw.value("MRU2").toString(), "/b.gda");
}

}  // namespace
}  // namespace sedrano::test
