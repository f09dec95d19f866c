// The program's stored settings: one table of keys, each with its value name
// and default, read and written through one accessor.
//
// The store is QSettings in ini format at ~/.config/Halvor/Sedrano.ini (the
// user's config folder, organisation "Halvor", application "Sedrano"); the
// value names are the program's own ("DataPath", "SpeedBar", ...). A value
// that is missing or empty counts as not set and reads as the key's default.
// Tests point the store at a file of their own with ScopedSettingsFile.
#pragma once

#include <memory>

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace sedrano {

enum class TSettingKey {
    DataPath,      // folder of calculation files, with trailing "/"
    TemplatePath,  // base folder of templates, with trailing "/"
    MainFormRect,  // 16 bytes: left, top, right, bottom as 32-bit signed, little-endian
    StartDialog,   // 1: start page or start dialog on the first idle cycle
    SpeedBar,      // 1: toolbars shown
};

struct TSettingDef {
    TSettingKey Key;
    const char* Name;  // value name in the store
    QVariant Default;  // invalid: no default (the caller decides)
};

// The table of every key, in the order of TSettingKey.
const TSettingDef& SettingDef(TSettingKey key);

// Section of the recent-file list and its value names: "MRU1" to "MRU6".
inline constexpr const char* kRecentFilesSection = "Recent Files";
inline constexpr const char* kRecentFilesPrefix = "MRU";
inline constexpr int kRecentFilesMax = 6;

class TSettings {
  public:
    // Opens the program's store (or the file of a ScopedSettingsFile).
    TSettings();
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    // The store's file name.
    QString FileName() const;

    // True when the value is stored and not empty.
    bool IsSet(TSettingKey key) const;
    // The stored value, or the key's default when it is not set.
    QVariant Value(TSettingKey key) const;
    QString Text(TSettingKey key) const { return Value(key).toString(); }
    // A 1/0 value; anything that is not a whole number reads as the default.
    bool Flag(TSettingKey key) const;
    void SetValue(TSettingKey key, const QVariant& value);
    void SetFlag(TSettingKey key, bool on) { SetValue(key, on ? 1 : 0); }

    // The window bounds of "MainFormRect"; nullopt-like invalid QRect when
    // the value is missing or not 16 bytes.
    QRect Rect(TSettingKey key) const;
    void SetRect(TSettingKey key, const QRect& rect);

    // Values of the recent-file section: entry n (1 to 6) of "MRUn", "" when
    // absent.
    QString RecentFile(int n) const;
    void SetRecentFile(int n, const QString& fileName);
    void RemoveRecentFile(int n);

    // Writes pending changes; False when the store could not be written.
    bool Sync();

  private:
    std::unique_ptr<QSettings> store_;
};

// 16 bytes of a rectangle as the program stores it, and back.
QByteArray RectToBytes(const QRect& rect);
QRect RectFromBytes(const QByteArray& bytes);  // invalid QRect unless 16 bytes

// Points every TSettings opened during its lifetime at `fileName` (tests).
class ScopedSettingsFile {
  public:
    explicit ScopedSettingsFile(const QString& fileName);
    ~ScopedSettingsFile();
    ScopedSettingsFile(const ScopedSettingsFile&) = delete;
    ScopedSettingsFile& operator=(const ScopedSettingsFile&) = delete;

  private:
    QString saved_;
};

}  // namespace sedrano
