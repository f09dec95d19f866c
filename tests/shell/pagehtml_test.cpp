// Pages as Qt reads them: whatever a template writes, Qt is handed the page
// the cleaner wrote, counted on the cleaner's own tree; Qt's document of it
// holds exactly the tables, depth and cells counted, a page past a bound
// keeps what came before the cut and ends with the line that names that
// bound, and ordinary pages (the shipped templates over real plants, sloppy
// HTML with unclosed elements) are not cut.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/html/cleanpage.h"
#include "print/documentbounds.h"
#include "print/pagenotes.h"
#include "report/report.h"
#include "shell/pagehtml.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

using page::TCutReason;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Checks that Qt builds what the cleaner counted and that the page keeps
// its first line and ends with the note of its cut.
void ExpectQtAsCounted(const page::TCleanPage& clean, TCutReason why) {
    EXPECT_EQ(clean.Cut, why);
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(clean.Html));
    const TDocumentCounts qt = CountDocument(doc);
    EXPECT_EQ(qt.Tables, clean.Counts.Tables);
    EXPECT_EQ(qt.GridCells, clean.Counts.GridCells);
    EXPECT_EQ(qt.TableDepth, clean.Counts.TableDepth);
    EXPECT_LE(clean.Counts.TableDepth, page::kMaxTableDepth);
    EXPECT_LE(clean.Counts.Depth, page::kMaxDepth);
    EXPECT_LE(clean.Counts.Elements, page::kMaxElements);
    EXPECT_LE(clean.Counts.Cells, page::kMaxCells);
    EXPECT_LE(clean.Counts.LargestGrid, page::kMaxTableGrid);
    EXPECT_LE(clean.Counts.StyleRules, page::kMaxStyleRules);
    EXPECT_LE(clean.Counts.RuleMatches, page::kMaxRuleMatches);
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("first"))) << text.left(80).toStdString();
    if (why == TCutReason::None) {
        EXPECT_FALSE(text.contains(QStringLiteral("was cut here")));
    } else {
        EXPECT_TRUE(text.trimmed().endsWith(PageCutNote(why))) << text.right(200).toStdString();
    }
}

TEST(PageHtml, NestingIsCountedOnTheWrittenTreeAndCutAtItsBound) {
    const std::string tables4 =
        Repeat("<table><tr><td>", 4) + "deep" + Repeat("</td></tr></table>", 4);
    struct Case {
        const char* name;
        std::string html;
        TCutReason why;
    } const cases[] = {
        {"18 nested tables", Repeat("<table><tr><td>", 18) + "deep", TCutReason::TableDepth},
        {"upper-case tags", Repeat("<TABLE BORDER=1><TR><TD>", 5), TCutReason::TableDepth},
        {"a quote inside an unquoted value", Repeat("<table border=a\"b><tr><td>", 8),
         TCutReason::TableDepth},
        {"a quoted value with '>'", Repeat("<table title=\"a>b\"><tr><td>", 8),
         TCutReason::TableDepth},
        {"4 nested tables", tables4, TCutReason::None},
        {"4 nested tables, again and again", Repeat(tables4, 50), TCutReason::None},
        {"10,000 nested divs", Repeat("<div>a", 10000), TCutReason::Depth},
        {"nested lists", Repeat("<ul><li>a", 400), TCutReason::Depth},
        // Names Qt once read as tags are text to the parser, and so to Qt.
        {"a blank after '<'", Repeat("< table><tr><td>", 8), TCutReason::None},
        // Cells outside a table get a table of their own.
        {"a character reference in the name", Repeat("<t&#97;ble><tr><td>", 8),
         TCutReason::TableDepth},
        {"a quoted name", Repeat("<\"table\"><tr><td>", 8), TCutReason::None},
        {"a name that starts with a digit", Repeat("<1a>", 600), TCutReason::None},
        // What ordinary pages do is no nesting.
        {"unclosed fonts in cells", "<table>" + Repeat("<tr><td><font face=Arial>x</td>", 3000),
         TCutReason::None},
        {"unclosed paragraphs", Repeat("<p>text <b>bold</b>", 3000), TCutReason::None},
        {"unclosed list items", "<ul>" + Repeat("<li>item", 3000) + "</ul>", TCutReason::None},
        {"line breaks and images", Repeat("<br><img src=a.png><hr/>", 3000), TCutReason::None},
        {"tags in comments and scripts",
         "<!--" + Repeat("<div>", 1000) + "--><script>" + Repeat("<table>", 100) + "</script>",
         TCutReason::None},
        {"a stray '<'", Repeat("1 < 2 <3", 1000), TCutReason::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectQtAsCounted(CleanedPage("<p>first</p>" + c.html), c.why);
    }
}

// Style rules as Qt matches them: every rule against every ancestor of each
// element, the program's default sheet included; sheets are read by the
// loader, never by Qt.
TEST(PageHtml, StyleRulesAreCountedWithTheirMatchesAndTheProgramsSheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.path() + "/big.css", QString("* { color: red }\n").repeated(5000).toUtf8());
    const std::string link = "<link rel=\"stylesheet\" type=\"text/css\" href=\"big.css\">";
    struct Case {
        const char* name;
        std::string html;
        int programRules;
        TCutReason why;
    } const cases[] = {
        {"2,000 rules", "<style>" + Repeat("*{color:red}", 2000) + "</style><p>b</p>", 0,
         TCutReason::StyleRules},
        {"100 selectors over 12,000 paragraphs",
         "<style>" + Repeat("p, td {color:red}", 50) + "</style>" + Repeat("<p>x</p>", 12000), 0,
         TCutReason::RuleMatches},
        {"100 selectors over a few paragraphs",
         "<style>" + Repeat("p, td {color:red}", 50) + "</style>" + Repeat("<p>x</p>", 100), 0,
         TCutReason::None},
        // Few rules, but each matched against a deep line of ancestors.
        {"rules times ancestors",
         "<style>" + Repeat("div p {color:red}", 120) + "</style>" +
             Repeat(Repeat("<div>", 150) + Repeat("<p>x</p>", 60) + Repeat("</div>", 150), 3),
         0, TCutReason::RuleMatches},
        {"the program's rules count too",
         "<style>" + Repeat("p {color:red}", 200) + "</style><p>x</p>", 100,
         TCutReason::StyleRules},
        {"a linked sheet keeps its first rules", link + Repeat("<p>x</p>", 200), 0,
         TCutReason::SheetRules},
        {"imports in a style element", "<style>" + Repeat("@import \"big.css\";", 50) + "</style>",
         0, TCutReason::SheetRules},
        {"rules in comments of a sheet do not count",
         "<style>/*" + Repeat("*{color:red}", 2000) + "*/</style>", 0, TCutReason::None},
        // References and letters that fold to ASCII do not make a style
        // element: the parser reads them as text.
        {"a reference in the tag name",
         "<st&#121;le>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 3000), 0,
         TCutReason::None},
        {"a letter that folds to 's'",
         "<\xC5\xBFtyle>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 3000),
         0, TCutReason::None},
        {"style text twice", Repeat("<style>" + Repeat("p{color:red}", 200) + "</style>", 2), 0,
         TCutReason::StyleRules},
        {"40,000 line breaks", Repeat("<br>", 40000), 0, TCutReason::Elements},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPageHtmlOptions options;
        options.SearchPaths = {dir.path()};
        options.ProgramRules = c.programRules;
        const page::TCleanPage clean = CleanedPage("<p>first</p>" + c.html, options);
        ExpectQtAsCounted(clean, c.why);
        EXPECT_LE(clean.Counts.StyleRules + c.programRules, page::kMaxStyleRules);
        EXPECT_EQ(clean.Html.find("<link"), std::string::npos) << "Qt would read the sheet";
        EXPECT_EQ(clean.Html.find("@import"), std::string::npos) << "Qt would read the sheet";
    }
    // The line of a cut by rules times depth names that bound, not the rules.
    TPageHtmlOptions options;
    const std::string matches =
        "<p>first</p><style>" + Repeat("p, td {color:red}", 50) + "</style>" +
        Repeat("<p>x</p>", 12000);
    const QString html = PageHtml(matches, options);
    EXPECT_TRUE(html.contains(QStringLiteral("times the depth of its elements pass 2000000")));
    EXPECT_FALSE(html.contains(QStringLiteral("more than 256 style rules")));
}

// Wide tables: spans and grids are bounded on the tree, before Qt builds a
// table of them.
TEST(PageHtml, SpansAndGridsAreBounded) {
    struct Case {
        const char* name;
        std::string html;
        TCutReason why;
    } const cases[] = {
        {"a few rows with a huge column span",
         "<table>" + Repeat("<tr><td colspan=2147483647>x</td><td>y</td></tr>", 4) + "</table>",
         TCutReason::None},
        {"a row of many cells, then many rows",
         "<table><tr>" + Repeat("<td>x</td>", 3000) + "</tr>" + Repeat("<tr><td>y</td></tr>", 3000) +
             "</table>",
         TCutReason::TableGrid},
        {"30,001 small elements", Repeat("<b>x</b>", 30001), TCutReason::Elements},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const page::TCleanPage clean = CleanedPage("<p>first</p>" + c.html);
        ExpectQtAsCounted(clean, c.why);
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(clean.Html));
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                EXPECT_LE(static_cast<long>(table->rows()) * table->columns(),
                          page::kMaxTableGrid);
            }
        }
    }
}

TEST(PageHtml, APageOverTheSizeIsCutAtAnElementAndKeepsWholeCharacters) {
    struct Case {
        const char* name;
        std::string unit;
    } const cases[] = {
        {"tags", "<b>x</b><span align=\"right\">1,5</span>"},
        {"two-byte characters", "\xC3\xA4\xC3\xB6"},
        {"three-byte characters", "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html =
            "<p>first</p>" +
            Repeat(c.unit, static_cast<int>(page::kMaxPageBytes / c.unit.size()) + 7);
        const page::TCleanPage clean = CleanedPage(html);
        ExpectQtAsCounted(clean, TCutReason::Bytes);
        EXPECT_TRUE(QString::fromStdString(clean.Html).toStdString() == clean.Html)
            << "not valid UTF-8";
    }
    // A frame's share of one page's bytes.
    TPageHtmlOptions share;
    share.MaxBytes = 4096;
    const std::string frame = "<p>first</p>" + Repeat("<p>\xE2\x82\xAC</p>", 1000);
    const page::TCleanPage cut = CleanedPage(frame, share);
    EXPECT_EQ(cut.Cut, TCutReason::Bytes);
    EXPECT_NE(cut.Html.find(PageCutNote(TCutReason::Bytes, 4096).toStdString()), std::string::npos);
    EXPECT_NE(PageCutNote(TCutReason::Bytes, 4096).indexOf(QLatin1String(" 4 KB")), -1);
    EXPECT_EQ(CleanedPage(frame.substr(0, 4000), share).Cut, TCutReason::None);
}

// Every bound has a line of its own that names it with its value.
TEST(PageHtml, EveryCutHasItsOwnNote) {
    const TCutReason reasons[] = {
        TCutReason::Bytes,     TCutReason::Depth, TCutReason::Elements,
        TCutReason::TableDepth, TCutReason::TableGrid, TCutReason::Cells,
        TCutReason::StyleRules, TCutReason::SheetRules, TCutReason::RuleMatches,
        TCutReason::Height, TCutReason::Pages};
    const char* const values[] = {"256",   "200", "30000",   "4",       "30000", "30000",
                                  "256",   "64",  "2000000", "1122519", "1000"};
    QStringList seen;
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        SCOPED_TRACE(i);
        const QString note = PageCutNote(reasons[i]);
        EXPECT_TRUE(note.contains(QString::fromLatin1(values[i]))) << note.toStdString();
        EXPECT_FALSE(note.contains(QLatin1String("%"))) << note.toStdString();
        EXPECT_FALSE(seen.contains(note));
        seen << note;
    }
    EXPECT_TRUE(PageCutNote(TCutReason::None).isEmpty());
}

// The shipped screen and print templates, over the default and other plants
// in every load case, are far within every bound.
TEST(PageHtml, ShippedPagesAreNotCut) {
    const std::filesystem::path ship = SEDRANO_SOURCE_DIR "/resources/ship";
    auto read = [&](const char* name) {
        std::ifstream in(ship / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    struct Plant {
        const char* name;
        TPlantData rec;
    } plants[] = {
        {"default", BuiltInDefaults()}, {"typical", TypicalPlant()}, {"full", FullPlant()}};
    for (Plant& plant : plants) {
        CalcAll(plant.rec);
        TDataModul dm;
        dm.Rec = plant.rec;
        dm.RecordToTables();
        TDataSetList sets{&dm.dp, &dm.dl, &dm.d};
        TReport report;
        report.DataSets(&sets);
        report.LoadVarNames((ship / "VarNames.tra").string());
        for (const char* name : {"Standard.gst", "Standard.gpt"}) {
            for (int row = 0; row < 4; ++row) {
                SCOPED_TRACE(std::string(plant.name) + ", " + name + ", row " +
                             std::to_string(row));
                report.SetCurrentRow(static_cast<std::uint8_t>(row));
                TTemplateStream stream{read(name), 0};
                std::string out;
                report.Generate(&stream, &out, ship.string());
                ASSERT_GT(out.size(), 1000u);
                TPageHtmlOptions options;
                options.ProgramRules = 6;
                const page::TCleanPage clean = CleanedPage(out, options);
                EXPECT_EQ(clean.Cut, TCutReason::None);
                EXPECT_LT(out.size() * 4, page::kMaxPageBytes) << "little room left";
                EXPECT_LT(clean.Counts.RuleMatches * 4, page::kMaxRuleMatches);
                EXPECT_LT(clean.Counts.Elements * 4, page::kMaxElements);
            }
        }
    }
}

}  // namespace
}  // namespace sedrano::test
