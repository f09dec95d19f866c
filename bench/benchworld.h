// A private world for a benchmark that starts program windows: a home folder
// with its settings and data folders inside a temporary folder, and a program
// folder holding the shipped files, so that nothing of the user's is read or
// written.
#pragma once

#include <cstdlib>
#include <memory>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include "plant/calc.h"
#include "plant/recordfile.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/settings.h"

namespace sedrano {

// Makes `home` and points HOME and the XDG folders at it; the offscreen
// platform unless another is set. Call before the application object exists.
inline void UsePrivateHome(const QString& home) {
    QDir().mkpath(home + "/run");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("HOME", home.toUtf8().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8().constData(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8().constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home + "/run").toUtf8().constData(), 1);
    QFile::setPermissions(home + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The sources of the program's folders for a program in `program` whose
// user has `home` as documents and data folder.
inline TPathSources PrivatePathSources(const QString& program, const QString& home) {
    TPathSources sources;
    sources.ProgramFile = program + "/sedrano";
    sources.DocumentsFolder = home;
    sources.AppDataFolder = home + "/.local/share";
    sources.HomeFolder = home;
    return sources;
}

// Copies the shipped files into `program` and sets the program's folders as
// if it had been started from there (settings from the current settings file).
inline void InstallProgram(const QString& program, const QString& home) {
    const QString ship = QStringLiteral(SEDRANO_SOURCE_DIR "/resources/ship");
    QDirIterator it(ship, QDir::Files | QDir::NoDotAndDotDot);
    QDir().mkpath(program);
    while (it.hasNext()) {
        const QString src = it.next();
        QFile::copy(src, program + src.mid(ship.size()));
    }
    const TSettings s;
    Paths() = ComputePaths(PrivatePathSources(program, home), s);
}

// Calculates `plant`, writes it to `file` and opens it in a new main window
// as a user would (no start page), shown. Null when the file cannot be
// written or the window has no open command.
inline std::unique_ptr<TMainForm> OpenCalculatedPlant(const QString& file, TPlantData plant) {
    CalcAll(plant);
    if (!WriteRecordFile(QFile::encodeName(file).toStdString(), plant)) return nullptr;
    auto form = std::make_unique<TMainForm>(QStringList{});
    form->FirstIdle = false;
    if (!form->Hosting()) return nullptr;
    form->Hosting()->OpenFile(file);
    form->show();
    return form;
}

}  // namespace sedrano
