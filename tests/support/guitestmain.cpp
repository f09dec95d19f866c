// Entry point of every GUI test program: runs the tests inside a QApplication
// on Qt's offscreen platform, with the home and XDG folders inside the build
// tree so that no test touches the real user's settings or documents.
#include <cstdlib>

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const QString home = QStringLiteral(SEDRANO_TEST_HOME);
    QDir().mkpath(home + "/run");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // an explicit choice (e.g. xcb) wins
    ::setenv("HOME", SEDRANO_TEST_HOME, 1);
    ::setenv("XDG_CONFIG_HOME", SEDRANO_TEST_HOME "/.config", 1);
    ::setenv("XDG_DATA_HOME", SEDRANO_TEST_HOME "/.local/share", 1);
    ::setenv("XDG_CACHE_HOME", SEDRANO_TEST_HOME "/.cache", 1);
    ::setenv("XDG_RUNTIME_DIR", SEDRANO_TEST_HOME "/run", 1);
    QFile::setPermissions(home + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
