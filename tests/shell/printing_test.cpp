// The main window's print and preview commands, its page header and footer,
// and the direct print of "FILEPRINT": through the scripted prompts, into PDF
// files, with every failure shown to the user.
#include "shell/printing.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/modal.h"
#include "print/previewform.h"
#include "print/progressform.h"
#include "shell/mainform.h"
#include "shell/prompts.h"
#include "shell/views.h"
#include "tests/print/print_support.h"
#include "tests/shell/standinparts.h"
#include "tests/support/scriptedprompts.h"

namespace sedrano::test {
namespace {

// The scripted prompts, with a print dialog that chooses a PDF file.
class PdfPrompts : public TScriptedPrompts {
  public:
    QString PdfFile;
    // The scripted answer comes first. Only an accepted dialog with PdfFile set redirects the
    // printer into that PDF file. An empty PdfFile leaves the printer as the scripted prompts left
    // it, which is what the no-printer case relies on.
    bool PrintDialog(QWidget* parent, PrintRequest& request) override {
        const bool ok = TScriptedPrompts::PrintDialog(parent, request);
        if (ok && !PdfFile.isEmpty()) {
            request.Printer->setOutputFormat(QPrinter::PdfFormat);
            request.Printer->setOutputFileName(PdfFile);
        }
        return ok;
    }
};

// A machine with a printer would really print in the no-printer cases.
bool MachineHasPrinter() {
    // Either a default printer or any listed printer counts as having one.
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty();
}

class MainPrinting : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    PdfPrompts prompts;
    ScopedPrompts scoped{prompts};
    // Members are built in declaration order and destroyed in reverse, so `main` goes before
    // `scoped` and `prompts`, which it may still use while it is destroyed.
    TMainForm main{{}, {PrintingPlugin}};
    QString report = PagedReport(5);
    int prepared = 0;
    int previews = 0;
    int previewPages = -1;
    std::function<void(TPreviewForm&)> onPreview;
    // Every modal dialog gets an answer here. The print status form is run until it closes itself.
    // A preview form is counted, its page count is noted, and the onPreview hook runs, all while
    // it is showing. Each other dialog is simply accepted.
    ScopedModalRunner runner{[this](QDialog& d) {
        if (qobject_cast<TPrnStatusForm*>(&d)) return SpinUntilClosed(d);
        if (auto* preview = qobject_cast<TPreviewForm*>(&d)) {
            ++previews;
            previewPages = preview->PageCount();
            if (onPreview) onPreview(*preview);
        }
        return int(QDialog::Accepted);
    }};

    // Views whose report is `report`.
    class TReportViews : public TRecordingViews {
      public:
        // PreparePrint counts its calls and copies the current `report` into main.Output. Changing
        // `report` before a command therefore changes what that command prints.
        explicit TReportViews(MainPrinting& test)
            : TRecordingViews(test.main, std::make_shared<TCallLog>()), test_(test) {}
        void PreparePrint() override {
            ++test_.prepared;
            test_.main.Output = test_.report.toStdString();
        }

      private:
        MainPrinting& test_;
    };

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        main.Attach(new TReportViews(*this));
    }
    // PluginConnectsTheCommands checks that this cast is not null; everywhere else that is taken
    // for granted.
    TPrinting& Printing() { return *dynamic_cast<TPrinting*>(main.Printing()); }
    QString Pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
    std::vector<TScriptedPrompts::Request> Messages() const {
        return prompts.AskedOf(TScriptedPrompts::Kind::Message);
    }
    // Exactly one message is expected, and the count check stops the helper early when there are
    // more or fewer. That message must have the error icon, the "Sedrano" caption and the exact
    // text.
    void ExpectOneError(const QString& text) const {
        const auto messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Symbol, TPrompts::Icon::Error);
        EXPECT_EQ(messages[0].Caption, QStringLiteral("Sedrano"));
        EXPECT_EQ(messages[0].Text, text);
    }
};

TEST_F(MainPrinting, PluginConnectsTheCommands) {
    ASSERT_NE(dynamic_cast<TPrinting*>(main.Printing()), nullptr);
}

// Rows: 0-0 gives all five pages, 2-3 gives two, and 5-9999 runs past the end, so only page 5 is
// printed. The report is prepared anew for each print, hence three. The main print dialog is
// offered a maximum of 9999 pages.
TEST_F(MainPrinting, PrintRanges) {
    struct Case {
        int from, to;  // 0, 0: all pages
        int pages;
    } const cases[] = {{0, 0, 5}, {2, 3, 2}, {5, 9999, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        prompts.PdfFile = Pdf();
        prompts.QueuePrint(true, c.from, c.to);
        Printing().FilePrintExecute();
        EXPECT_EQ(PdfPageCount(Pdf()), c.pages);
    }
    const auto dialogs = prompts.AskedOf(TScriptedPrompts::Kind::Print);
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].MaxPage, 9999);
    EXPECT_EQ(prepared, 3);
    EXPECT_TRUE(Messages().empty());
}

// A range whose first page is after its last is refused, naming it: no
// page of it is printed, no file written.
TEST_F(MainPrinting, AReversedRangeIsRefused) {
    // AllAnswered confirms that the queued print answer was used, so the refusal came after the
    // dialog was accepted.
    prompts.PdfFile = Pdf();
    prompts.QueuePrint(true, 3, 1);
    Printing().FilePrintExecute();
    EXPECT_TRUE(prompts.AllAnswered());
    ExpectOneError(
        QStringLiteral("Pages 3 to 1 are no range: the first page is after the last. "
                       "Nothing was printed."));
    EXPECT_FALSE(QFile::exists(Pdf()));
}

// Qt's print dialog answers "from 3 to 1" as "from 3 to 3"; the program's
// dialog passes the range on as it was typed, so the print job refuses it.
TEST(QtPrintDialog, AReversedRangeComesBackAsTyped) {
    // The real Qt dialog is driven here. singleShot(0) fires once the dialog's modal loop runs; it
    // finds the dialog as the active modal widget and its range boxes by object name. If any box
    // is missing it rejects, `typed` stays false, and the assertion below reports it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    printer.setOutputFileName(dir.filePath(QStringLiteral("r.pdf")));
    bool typed = false;
    QTimer::singleShot(0, [&typed] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        if (range && from && to) {
            range->setChecked(true);
            from->setValue(3);
            to->setValue(1);
            // `typed` holds only when the "to" box kept 1 rather than clamping it to the "from"
            // value.
            typed = to->value() == 1;
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    TQtPrompts prompts;
    TPrompts::PrintRequest request;
    request.Printer = &printer;
    request.MinPage = 1;
    request.MaxPage = 9999;
    const bool accepted = prompts.PrintDialog(nullptr, request);
    ASSERT_TRUE(typed) << "Qt's print dialog has no page range boxes to type in";
    EXPECT_TRUE(accepted);
    EXPECT_EQ(request.FromPage, 3);
    EXPECT_EQ(request.ToPage, 1);
}

// A refused dialog leaves no file and shows no message.
TEST_F(MainPrinting, CancelledDialogPrintsNothing) {
    prompts.PdfFile = Pdf();
    prompts.QueuePrint(false);
    Printing().FilePrintExecute();
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_TRUE(Messages().empty());
}

// The no-printer row is skipped on a machine with a printer. The unwritable file lies in a folder
// "gone" that does not exist. The empty report fails before any dialog is shown. Asked is cleared
// for each row, so ExpectOneError sees only that row's message.
TEST_F(MainPrinting, FailuresAreShown) {
    struct Case {
        const char* name;
        QString pdf;
        QString report;
        bool dialog;
        QString text;
    } const cases[] = {
        {"no printer", QString(), PagedReport(5), true,
         QStringLiteral("No printer is available. Print to a PDF file instead.")},
        {"unwritable file", dir.filePath(QStringLiteral("gone/r.pdf")), PagedReport(5), true,
         QStringLiteral("The PDF file \"%1\" could not be written.")
             .arg(dir.filePath(QStringLiteral("gone/r.pdf")))},
        {"empty report", Pdf(), QString(), false,
         QStringLiteral("The report is empty: there is nothing to print or preview.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pdf.isEmpty() && MachineHasPrinter()) continue;
        prompts.Asked.clear();
        prompts.PdfFile = c.pdf;
        report = c.report;
        if (c.dialog) prompts.QueuePrint(true);
        Printing().FilePrintExecute();
        ExpectOneError(c.text);
        EXPECT_EQ(prompts.AskedOf(TScriptedPrompts::Kind::Print).size(), c.dialog ? 1u : 0u);
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(MainPrinting, HeaderAndFooterOfTheWindow) {
    TPrinting& printing = Printing();
    printing.LoadReport();
    // A4 height at 96 dpi, less 3 cm: 297/25.4*96 ≈ 1122.5, minus 3/2.54*96 ≈ 113.4, gives ≈
    // 1009.1, rounded to 1009. The footer checks look from that row down.
    const int footerTop = qRound(297 / 25.4 * 96 - 3.0 / 2.54 * 96);
    for (const QString& file : {QStringLiteral("/data/plants/Northfield.gda"), QString()}) {
        SCOPED_TRACE(file.toStdString());
        main.SetFileId(file);
        const QImage page = printing.ReportViewer.RenderPage(3);
        const QRect left(0, footerTop, page.width() / 2, page.height() - footerTop);
        const QRect right(page.width() / 2, footerTop, page.width() / 2, page.height() - footerTop);
        // The file name at the left only when a file is open; the product
        // text always at the right.
        EXPECT_EQ(HasInk(page, left), !file.isEmpty());
        EXPECT_TRUE(HasInk(page, right));
        // The page number centred in the header band.
        const QRect header = InkBox(page, QRect(0, 0, page.width(), qRound(2.0 / 2.54 * 96)));
        ASSERT_FALSE(header.isEmpty());
        EXPECT_NEAR(header.center().x(), page.width() / 2.0, 2);
    }
}

// The print is started from inside the open preview. Its dialog is offered the known count of 5
// pages, unlike the 9999 of the main print command, and printing 2-3 writes two pages.
TEST_F(MainPrinting, PreviewShowsTheReportAndPrintsTheDialogsRange) {
    onPreview = [this](TPreviewForm& f) {
        prompts.PdfFile = Pdf();
        prompts.QueuePrint(true, 2, 3);
        f.PreviewPrint->trigger();
    };
    Printing().FilePrintPreviewExecute();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(previewPages, 5);
    EXPECT_EQ(PdfPageCount(Pdf()), 2);
    const auto dialogs = prompts.AskedOf(TScriptedPrompts::Kind::Print);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].MaxPage, 5);
    EXPECT_TRUE(Messages().empty());
}

// An HTML document with an empty body counts as an empty report: no preview opens, and one error
// is shown.
TEST_F(MainPrinting, PreviewOfAnEmptyReportIsReported) {
    report = QStringLiteral("<html><body></body></html>");
    Printing().FilePrintPreviewExecute();
    EXPECT_EQ(previews, 0);
    ExpectOneError(QStringLiteral("The report is empty: there is nothing to print or preview."));
}

// This runner answers the dialogs while it is in scope. It presses Cancel on the status form and
// counts any other dialog as a preview, and no preview is expected.
TEST_F(MainPrinting, PreviewCancelledAtOnceIsNotShown) {
    ScopedModalRunner cancel([this](QDialog& d) {
        if (auto* status = qobject_cast<TPrnStatusForm*>(&d)) {
            QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            return SpinUntilClosed(d);
        }
        ++previews;
        return int(QDialog::Accepted);
    });
    Printing().FilePrintPreviewExecute();
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(Messages().empty());
}

// The report is prepared once, and no print dialog is opened before the error.
TEST_F(MainPrinting, DirectPrintReportsAMissingPrinter) {
    // The test machine has no printer: "FILEPRINT" says so instead of
    // ending silently, and asks nothing.
    if (MachineHasPrinter()) GTEST_SKIP() << "this machine has a printer";
    Printing().PrintDirect();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(prompts.AskedOf(TScriptedPrompts::Kind::Print).empty());
    ExpectOneError(QStringLiteral("No printer is available. Print to a PDF file instead."));
}

// The views' PreparePrint, which printing asks for the report.
TEST_F(MainPrinting, TheViewsGenerateTheChosenPrintTemplate) {
    // The real views replace TReportViews here, so the report now comes from main.PrintTemplate.
    // The page-break style on the second paragraph makes the second page.
    AttachViews(main);
    // No print template chosen: nothing to generate, and the user is told.
    Printing().FilePrintPreviewExecute();
    EXPECT_EQ(previews, 0);
    ExpectOneError(QStringLiteral("The report is empty: there is nothing to print or preview."));

    main.PrintTemplate = OutputTemplate(
        dir.filePath(QStringLiteral("Standard.gpt")),
        "<p>Shipped report</p><p style=\"page-break-before: always\">Second page</p>");
    Printing().FilePrintPreviewExecute();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(previewPages, 2);
    EXPECT_NE(main.Output.find("Shipped report"), std::string::npos);
}

}  // namespace
}  // namespace sedrano::test
