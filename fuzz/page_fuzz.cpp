// Fuzz target: any bytes as a page, through the page cleaner and on to Qt.
// The bytes are parsed, bounded and written by CleanPage; the written page
// must be a fixed point (cleaning it again gives the same bytes), stay
// within every bound of platform/html/pagelimits.h, and Qt's document built
// from it must hold exactly the tables, table depth, cells and images the
// cleaner counted on its tree. Then the page is shown by the results page's
// browser and laid out in pages by the print report (Qt offscreen), as the
// program shows and prints it: Qt's documents nest tables at most 4 deep,
// the screen stays within its height, the report within its page bound and
// the images within the page's pixel budget; libFuzzer's time and memory
// limits catch a page that still lays out too slowly or too large.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "fuzz/fuzz_support.h"
#include "platform/html/cleanpage.h"
#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"
#include "print/pagerenderer.h"
#include "shell/frameview.h"
#include "shell/pagehtml.h"

namespace {

using namespace sedrano;

TLinkBrowser& Browser() {
    static TLinkBrowser* browser = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_page";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto* b = new TLinkBrowser();
        b->resize(800, 600);
        b->show();
        return b;
    }();
    return *browser;
}

// The decoded pixels of the images `doc` shows (each name once, as Qt
// decodes each once).
qint64 ImagePixels(const QTextDocument& doc) {
    std::set<QString> seen;
    qint64 pixels = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QString name = f.toImageFormat().name();
            if (name.isEmpty() || !seen.insert(name).second) continue;
            const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(name));
            QSize size;
            if (v.userType() == QMetaType::QImage) size = v.value<QImage>().size();
            if (v.userType() == QMetaType::QPixmap) size = v.value<QPixmap>().size();
            if (size.width() * size.height() > 1) pixels += qint64{size.width()} * size.height();
        }
    }
    return pixels;
}

}  // namespace

// The font library keeps what it loads for a family in caches of its own,
// which the leak checker cannot follow; that is no leak of this program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TLinkBrowser& browser = Browser();

    // Parse, bound and write.
    const page::TCleanPage clean = page::CleanPage(text);
    const page::TCleanPage again = page::CleanPage(clean.Html);
    fuzz::Check(again.Html == clean.Html, "page", "the written page is no fixed point");
    fuzz::Check(again.Cut == page::TCutReason::None, "page", "the written page passes a bound");
    const page::TPageCounts& n = clean.Counts;
    fuzz::Check(n.Elements <= page::kMaxElements && n.Depth <= page::kMaxDepth &&
                    n.TableDepth <= page::kMaxTableDepth && n.Cells <= page::kMaxCells &&
                    n.LargestGrid <= page::kMaxTableGrid &&
                    n.StyleRules <= page::kMaxStyleRules &&
                    n.RuleMatches <= page::kMaxRuleMatches,
                "page", "the written page passes a bound");

    // Qt builds what the tree counted.
    {
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(clean.Html));
        const TDocumentCounts qt = CountDocument(doc);
        fuzz::Check(qt.Tables == n.Tables, "page", "Qt builds other tables than counted");
        fuzz::Check(qt.TableDepth == n.TableDepth, "page",
                    "Qt nests tables otherwise than counted");
        fuzz::Check(qt.GridCells == n.GridCells, "page", "Qt builds other cells than counted");
        fuzz::Check(qt.Images == n.Images, "page", "Qt shows other images than counted");
    }

    // Shown and printed as the program shows and prints it.
    browser.SetPage(text);
    QTextDocument& shown = *browser.document();
    const double height = shown.size().height();  // lays the whole page out
    fuzz::Check(TableDepth(shown) <= page::kMaxTableDepth, "page",
                "the view nests tables more than 4 deep");
    fuzz::Check(height >= 0 && height <= page::kMaxScreenHeight, "page",
                "the view is higher than its bound");
    fuzz::Check(ImagePixels(shown) <= kPageImagePixels, "page",
                "the view's images pass the budget");

    TPageRenderer print;
    TPageHtmlOptions options;
    options.ProgramRules = kReportStyleRules;
    print.LoadHtml(PageHtml(text, options));
    const int pages = print.PageCount();  // lays the report out in pages
    fuzz::Check(pages >= 0 && pages <= page::kMaxReportPages, "page",
                "the report passes its page bound");
    const QTextDocument& printed = print.Document();
    fuzz::Check(TableDepth(printed) <= page::kMaxTableDepth, "page",
                "the report nests tables more than 4 deep");
    fuzz::Check(ImagePixels(printed) <= kPageImagePixels, "page",
                "the report's images pass the budget");
    return 0;
}
