// Fuzz target: a template through the real view path. The input is
// generated as a screen template over the default plant's tables, bounded as
// the views bound a page, and laid out by the results page's browser (Qt's
// offscreen platform). The bounded page stays within its bounds; libFuzzer's
// time and memory limits catch a page that still lays out too slowly or too
// large.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <QApplication>
#include <QTextDocument>

#include "fuzz/fuzz_support.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/numtext.h"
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
    browser.setHtml(BoundedPageHtml(out, bounds));
    browser.document()->size();  // lays the whole page out
    return 0;
}
