// Fuzz target: a template through the real view and print paths. The input
// is generated as a screen template over the default plant's tables, bounded
// as the views bound a page, and laid out by the results page's browser and
// by the print report's renderer (Qt's offscreen platform). The bounded page
// stays within its bounds, and whatever they let through, Qt's own document
// nests tables at most 4 deep, is no higher than the screen's bound (the
// report: no more pages than its bound) and holds no more decoded image
// pixels than a page's budget; libFuzzer's time
// and memory limits catch a page that still lays out too slowly or too
// large.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "fuzz/fuzz_support.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/numtext.h"
#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"
#include "print/pagerenderer.h"
#include "report/report.h"
#include "shell/boundedpage.h"
#include "shell/frameview.h"
#include "shell/pagebounds.h"

namespace {

using namespace sedrano;

TDataModul& Tables() {
    static TDataModul* dm = [] {
        auto* m = new TDataModul();
        m->Rec = BuiltInDefaults();
        CalcAll(m->Rec);
        m->RecordToTables();
        return m;
    }();
    return *dm;
}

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
    const std::string text(reinterpret_cast<const char*>(data), size);
    TDataModul& dm = Tables();
    TLinkBrowser& browser = Browser();

    TReport report;
    // Includes name nothing on disk: each reads the input again.
    report.SetReadFile([&text](const std::string&) -> std::optional<std::string> { return text; });
    report.DataSets(&dm.TableList);
    report.SetCurrentRow(size > 0 ? data[0] % 4 : 0);
    std::string out;
    TTemplateStream stream{text, 0};
    try {
        report.Generate(&stream, &out, "/templates/EN");
    } catch (const ETemplateConvertError&) {
        // the engine's conversion error: the view keeps what it showed
    }

    const TPageBounds bounds;
    const TPageCut cut = FindPageCut(out, bounds);
    const std::string kept = out.substr(0, cut.At);
    fuzz::Check(kept.size() <= bounds.MaxBytes, "page", "page past its size");
    fuzz::Check(FindPageCut(kept, bounds).Why == TPageCut::Reason::None, "page",
                "the kept page passes a bound");
    const QString page = BoundedPageHtml(out, bounds);
    browser.SetPage(page);
    QTextDocument& shown = *browser.document();
    const double height = shown.size().height();  // lays the whole page out
    fuzz::Check(TableDepth(shown) <= 4, "page", "the view nests tables more than 4 deep");
    fuzz::Check(height <= kMaxScreenHeight, "page", "the view is higher than its bound");
    fuzz::Check(ImagePixels(shown) <= kPageImagePixels, "page",
                "the view's images pass the budget");

    TPageRenderer print;
    print.LoadHtml(page);
    const int pages = print.PageCount();  // lays the report out in pages
    fuzz::Check(pages >= 0 && pages <= kMaxReportPages, "page", "the report passes its page bound");
    const QTextDocument& printed = print.Document();
    fuzz::Check(TableDepth(printed) <= 4, "page", "the report nests tables more than 4 deep");
    fuzz::Check(ImagePixels(printed) <= kPageImagePixels, "page",
                "the report's images pass the budget");
    return 0;
}
