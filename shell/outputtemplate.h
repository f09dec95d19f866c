// The output templates of the shell (screen, print and export) and the one
// way their files are read.
//
// TOutputTemplate is a chosen template: its file, its bytes as they were when
// it was chosen, and its folder, against which its includes, links and images
// resolve. ReadShellFile reads a template, a frame of a screen template or any
// other file the views show, whole.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

namespace sedrano {

// The standard template of each kind in a template folder, and the renaming
// table beside a template.
inline constexpr const char* kStandardScreenTemplate = "Standard.gst";
inline constexpr const char* kStandardPrintTemplate = "Standard.gpt";
inline constexpr const char* kStandardExportTemplate = "Standard.gxt";
inline constexpr const char* kVarNamesFile = "VarNames.tra";

struct TOutputTemplate {
    QString File;      // empty: no template of this kind chosen
    std::string Text;  // the file's bytes when it was chosen
    QString Folder;    // the file's folder, without trailing "/"
};

// A template of these bytes read from `fileName`.
TOutputTemplate OutputTemplate(const QString& fileName, const QByteArray& bytes);

// The whole file; nullopt, with the system's reason in `error`, when it
// cannot be opened or read.
std::optional<QByteArray> ReadShellFile(const QString& fileName, QString* error = nullptr);

}  // namespace sedrano
