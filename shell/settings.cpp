/*
 * Stores the program's settings in an ini-format QSettings file, looking up each key's value name
 * and default in a fixed table. Each TSettings opens its own store when it is constructed, either
 * the per-user file or the path held by a live ScopedSettingsFile, so the override must be in
 * place before construction. Reads treat a missing, empty or blank value as unset and fall back to
 * the default. Window bounds travel as 16 little-endian bytes, and recent files live under their
 * own section.
 */
#include "shell/settings.h"

#include <array>
#include <cstdint>

#include <QSettings>
#include <QtEndian>

namespace sedrano {
namespace {

// SettingDef indexes this by the enum's value, so the rows must stay in TSettingKey order, one per
// key.
const std::array<TSettingDef, 5> kSettings = {{
    {TSettingKey::DataPath, "DataPath", QVariant()},
    {TSettingKey::TemplatePath, "TemplatePath", QVariant()},
    {TSettingKey::MainFormRect, "MainFormRect", QVariant()},
    {TSettingKey::StartDialog, "StartDialog", QVariant(1)},
    {TSettingKey::SpeedBar, "SpeedBar", QVariant(1)},
}};

QString& OverrideFile() {
    static QString file;
    return file;
}

// For n = 3 this gives "Recent Files/MRU3", the section and the value name joined by a slash.
QString RecentKey(int n) {
    return QString::fromLatin1(kRecentFilesSection) + QLatin1Char('/') +
           QString::fromLatin1(kRecentFilesPrefix) + QString::number(n);
}

}  // namespace

const TSettingDef& SettingDef(TSettingKey key) {
    return kSettings[static_cast<std::size_t>(key)];
}

TSettings::TSettings() {
    if (!OverrideFile().isEmpty()) {
        store_ = std::make_unique<QSettings>(OverrideFile(), QSettings::IniFormat);
    } else {
        store_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Halvor"), QStringLiteral("Sedrano"));
    }
}

TSettings::~TSettings() = default;

QString TSettings::FileName() const {
    return store_->fileName();
}

bool TSettings::IsSet(TSettingKey key) const {
    const QVariant v = store_->value(QLatin1String(SettingDef(key).Name));
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::QByteArray) return !v.toByteArray().isEmpty();
    // A value that is not a byte array counts as set only when it has some non-blank text, so "  "
    // reads as unset.
    return !v.toString().trimmed().isEmpty();
}

QVariant TSettings::Value(TSettingKey key) const {
    if (!IsSet(key)) return SettingDef(key).Default;
    return store_->value(QLatin1String(SettingDef(key).Name));
}

bool TSettings::Flag(TSettingKey key) const {
    bool ok = false;
    // For example, "yes" fails the number parse and gives the default. An invalid default converts
    // to 0, so it reads as false.
    const int v = Value(key).toString().trimmed().toInt(&ok);
    if (!ok) return SettingDef(key).Default.toInt() != 0;
    return v != 0;
}

void TSettings::SetValue(TSettingKey key, const QVariant& value) {
    store_->setValue(QLatin1String(SettingDef(key).Name), value);
}

QRect TSettings::Rect(TSettingKey key) const {
    if (!IsSet(key)) return {};
    return RectFromBytes(store_->value(QLatin1String(SettingDef(key).Name)).toByteArray());
}

void TSettings::SetRect(TSettingKey key, const QRect& rect) {
    SetValue(key, RectToBytes(rect));
}

QString TSettings::RecentFile(int n) const {
    return store_->value(RecentKey(n)).toString();
}

void TSettings::SetRecentFile(int n, const QString& fileName) {
    store_->setValue(RecentKey(n), fileName);
}

void TSettings::RemoveRecentFile(int n) {
    store_->remove(RecentKey(n));
}

bool TSettings::Sync() {
    store_->sync();
    return store_->status() == QSettings::NoError;
}

QByteArray RectToBytes(const QRect& rect) {
    // Left, top, right, bottom with right and bottom exclusive, as window
    // bounds are stored.
    const std::int32_t v[4] = {rect.left(), rect.top(), rect.left() + rect.width(),
                               rect.top() + rect.height()};
    QByteArray bytes(16, '\0');
    for (int i = 0; i < 4; ++i) qToLittleEndian(v[i], bytes.data() + 4 * i);
    return bytes;
}

QRect RectFromBytes(const QByteArray& bytes) {
    if (bytes.size() != 16) return {};
    std::int32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = qFromLittleEndian<std::int32_t>(bytes.constData() + 4 * i);
    // Widening to 64 bits keeps right minus left from overflowing. For example, left 100 and right
    // 900 give a width of 800, while a width or height that is zero, negative or over 100000
    // yields an empty rect.
    const qint64 width = qint64(v[2]) - v[0];
    const qint64 height = qint64(v[3]) - v[1];
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000) return {};
    return QRect(v[0], v[1], int(width), int(height));
}

// Keeps the previous override, so nested scopes each restore the one before them in reverse order.
ScopedSettingsFile::ScopedSettingsFile(const QString& fileName) : saved_(OverrideFile()) {
    OverrideFile() = fileName;
}

ScopedSettingsFile::~ScopedSettingsFile() {
    OverrideFile() = saved_;
}

}  // namespace sedrano
