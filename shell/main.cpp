// The program's start: directories (and the default folders a first start
// makes), regional number settings, the main window, the message loop, and the
// write-back of the folders at the end.
#include <cstdio>

#include <QApplication>
#include <QLocale>

#include "platform/numtext.h"
#include "platform/qt/help.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"
#include "shell/aboutbox.h"
#include "shell/firststart.h"
#include "shell/mainform.h"
#include "shell/modulehost.h"
#include "shell/paths.h"

namespace {

char FirstChar(const QString& text, char fallback) {
    if (text.size() != 1 || text[0].unicode() > 0x7F) return fallback;
    return static_cast<char>(text[0].unicode());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvor"));
    QApplication::setApplicationName(sedrano::LoadQStr(sedrano::str::ProductName));
    QApplication::setWindowIcon(sedrano::ProgramIcon());
    sedrano::SetApplicationHelpFile(QString());  // set when a module is selected

    // Number texts use the user's decimal separator.
    const QLocale locale;
    sedrano::FormatSettings format;
    format.DecimalSeparator = FirstChar(locale.decimalPoint(), '.');
    format.ThousandSeparator = FirstChar(locale.groupSeparator(), ',');
    if (format.ThousandSeparator == format.DecimalSeparator) format.ThousandSeparator = '\0';
    sedrano::SetFormatSettings(format);

    sedrano::InitPaths();
    // A first start makes the default folders an installer would have made.
    sedrano::PrepareDefaultFolders(QLatin1String(sedrano::kLanguageFolder));

    int result = 0;
    {
        sedrano::TMainForm form(QApplication::arguments().mid(1));
        form.show();
        result = QApplication::exec();
    }

    if (!sedrano::WritePaths()) {
        std::fprintf(stderr, "Sedrano: the settings could not be written.\n");
    }
    return result;
}
