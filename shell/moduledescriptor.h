// The shell's record of one registered calculation module, and the module
// description file (".MTX") that registers a built-in module: a text file
// whose first line is the module's caption and whose second line is its
// description (further lines are ignored). The file's base name, not its
// content, decides which module is created.
#pragma once

#include <memory>

#include <QLibrary>
#include <QString>

namespace sedrano {

class TMainDlg;

struct TModuleDescriptor {
    // The module library; null for a module described by an ".MTX" file.
    // Libraries stay loaded until the process ends.
    QLibrary* LibHandle = nullptr;
    QString ModuleDir;  // folder of the ".MTX" or library file, with trailing "/"
    QString Caption;    // first ".MTX" line or the library's ModuleCaption
    QString Description;
    TMainDlg* Module = nullptr;  // owned by the main window
    QString BaseName;            // file name in upper case up to its first "."
};

// The two lines of a module description file. A missing file, and a missing
// line, give empty texts.
struct TModuleDescription {
    QString Caption;
    QString Description;
};

// Reads a module description file (UTF-8, "\n" or "\r\n" line ends). A file
// that does not exist gives empty texts; one that exists but cannot be read
// (a folder, no permission) throws std::runtime_error naming the file.
TModuleDescription ReadModuleDescription(const QString& fileName);

// The file name of a path in upper case up to, not including, its first ".";
// empty when the name has no ".".
QString ModuleBaseName(const QString& fileName);

// The extension with its dot in upper case: the text from the last "." of the
// file name; empty without one.
QString ModuleFileExtension(const QString& fileName);

}  // namespace sedrano
