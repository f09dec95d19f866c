// The bounds of a page the views lay out: where hostile pages are cut, and
// that ordinary pages (the shipped templates over real plants, sloppy HTML
// with unclosed elements) are left exactly as generated.
#include "shell/pagebounds.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "report/report.h"
#include "tests/support/calc_test_support.h"

namespace sedrano::test {
namespace {

using Reason = TPageCut::Reason;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The position of the n-th (from 1) occurrence of `what`.
std::size_t NthAt(const std::string& text, const std::string& what, int n) {
    std::size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) at = text.find(what, at == std::string::npos ? 0 : at + 1);
    return at;
}

TEST(PageBounds, HostilePagesAreCutBeforeTheTagThatPassesABound) {
    const std::string tables18 = Repeat("<table><tr><td>", 18) + "deep";
    const std::string tables4 =
        Repeat("<table><tr><td>", 4) + "deep" + Repeat("</td></tr></table>", 4);
    const std::string divs = Repeat("<div>a", 10000);
    const std::string lists = Repeat("<ul><li>a", 400);
    const std::string styleDivs = "<style>" + Repeat("<div>", 1000) + "</style>";
    struct Case {
        const char* name;
        std::string html;
        Reason why;
        std::size_t at;  // for a nesting cut
    } const cases[] = {
        {"18 nested tables", tables18, Reason::Nesting, NthAt(tables18, "<table>", 5)},
        {"4 nested tables", tables4, Reason::None, 0},
        {"4 nested tables, again and again", Repeat(tables4, 50), Reason::None, 0},
        {"10,000 nested divs", divs, Reason::Nesting, NthAt(divs, "<div>", 513)},
        {"nested lists", lists, Reason::Nesting, NthAt(lists, "<ul>", 257)},
        {"upper-case tags", Repeat("<TABLE BORDER=1><TR><TD>", 5), Reason::Nesting,
         NthAt(Repeat("<TABLE BORDER=1><TR><TD>", 5), "<TABLE", 5)},
        // What ordinary pages do is no nesting.
        {"unclosed fonts in cells", "<table>" + Repeat("<tr><td><font face=Arial>x</td>", 3000),
         Reason::None, 0},
        {"unclosed paragraphs", Repeat("<p>text <b>bold</b>", 3000), Reason::None, 0},
        {"unclosed list items", "<ul>" + Repeat("<li>item", 3000) + "</ul>", Reason::None, 0},
        {"line breaks and images", Repeat("<br><img src=a.png><hr/>", 3000), Reason::None, 0},
        // Tags in comments are no tags; tables in script and style
        // elements are never shown, but their elements nest as any others.
        {"tags in comments and scripts",
         "<!--" + Repeat("<div>", 1000) + "--><script>" + Repeat("<table>", 100) +
             "</script><style>" + Repeat("<div>", 400) + "</style>",
         Reason::None, 0},
        {"a thousand divs in a style element", styleDivs, Reason::Nesting,
         NthAt(styleDivs, "<div>", 512)},
        {"a '>' in an attribute", "<a title=\"a>b\">" + Repeat("<table>", 3), Reason::None, 0},
        {"a stray '<'", Repeat("1 < 2 <3", 1000), Reason::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPageCut cut = FindPageCut(c.html);
        EXPECT_EQ(cut.Why, c.why);
        EXPECT_EQ(cut.At, c.why == Reason::None ? c.html.size() : c.at);
    }
}

// Tags as Qt's HTML reader reads them: each of these nests as deep as the
// plain form, so each is cut where the plain form is.
TEST(PageBounds, TagsAreReadAsQtReadsThem) {
    struct Case {
        const char* name;
        std::string unit;  // one level of nesting, repeated
        int levels;        // levels Qt nests per unit
        Reason why;
        int cutUnit;  // the unit (from 1) before which the page is cut
    } const cases[] = {
        {"plain tables", "<table><tr><td>", 1, Reason::Nesting, 5},
        {"a blank after '<'", "< table><tr><td>", 1, Reason::Nesting, 5},
        {"blanks of every kind after '<'", "<\t\n table><tr><td>", 1, Reason::Nesting, 5},
        {"a quote inside an unquoted value", "<table border=a\"b><tr><td>", 1, Reason::Nesting, 5},
        {"a quoted value with '>'", "<table title=\"a>b\"><tr><td>", 1, Reason::Nesting, 5},
        {"a character reference in the name", "<t&#97;ble><tr><td>", 1, Reason::Nesting, 5},
        {"a hexadecimal reference", "<&#x54;ABLE><tr><td>", 1, Reason::Nesting, 5},
        {"a quoted name", "<\"table\"><tr><td>", 1, Reason::Nesting, 5},
        {"a name with more characters is another element", "<table-x><tr><td>", 0, Reason::None, 0},
        {"a name that starts with a digit", "<1a>", 1, Reason::Nesting, 513},
        {"a blank after '<' of inline elements", "< b>", 1, Reason::Nesting, 513},
        {"rows outside a table share the table made for the first", "<div><tr><td>", 0,
         Reason::None, 0},
        {"cells close each other", "<td>", 0, Reason::None, 0},
        {"a self-closed table holds nothing", "<table/>", 0, Reason::None, 0},
        {"a nameless tag holds nothing", "< >", 0, Reason::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = Repeat(c.unit, 600) + "deep";
        const TPageCut cut = FindPageCut(html);
        EXPECT_EQ(cut.Why, c.why);
        if (c.why != Reason::None) {
            EXPECT_EQ(cut.At, c.unit.size() * (c.cutUnit - 1));
        }
    }
    // A cell or row outside a table gets a table of its own: one level more.
    for (const std::string outside : {"<td>x", "<tr><td>x", "<th><td>x"}) {
        SCOPED_TRACE(outside);
        const std::string html = outside + Repeat("<table><tr><td>", 4) + "deep";
        const TPageCut cut = FindPageCut(html);
        EXPECT_EQ(cut.Why, Reason::Nesting);
        EXPECT_EQ(cut.At, NthAt(html, "<table>", 4));
    }
}

// Elements and style rules: Qt matches every rule against every element
// while it reads the page.
TEST(PageBounds, ElementsAndStyleRulesAreBounded) {
    const TPageBounds bounds;
    const std::string rules2000 = "<style>" + Repeat("*{color:red}", 2000) + "</style>";
    const std::string rules100 = "<style>" + Repeat("p, td {color:red}", 50) + "</style>";
    const std::string paragraphs = Repeat("<p>x</p>", 12000);
    const std::string link = "<link rel=stylesheet href=a.css>";
    struct Case {
        const char* name;
        std::string html;
        Reason why;
        std::size_t at;
    } const cases[] = {
        {"2,000 rules", "<p>a</p>" + rules2000 + "<p>b</p>", Reason::Style, 8},
        {"100 selectors over 12,000 paragraphs", rules100 + paragraphs, Reason::Style,
         rules100.size() + 8 * (10000 - 1)},
        {"100 selectors over a few paragraphs", rules100 + Repeat("<p>x</p>", 100), Reason::None,
         0},
        {"a linked sheet over 20,000 paragraphs", link + Repeat("<p>x</p>", 20000), Reason::Style,
         link.size() + 8 * (1000000 / kSheetRules - 1)},
        {"imports in a style element", "<style>" + Repeat("@import \"a.css\";", 5) + "</style>",
         Reason::Style, 0},
        {"rules in comments of a sheet do not count",
         "<style>/*" + Repeat("*{color:red}", 2000) + "*/</style>", Reason::None, 0},
        {"40,000 line breaks", Repeat("<br>", 40000), Reason::Elements, 4 * 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPageCut cut = FindPageCut(c.html, bounds);
        EXPECT_EQ(cut.Why, c.why);
        EXPECT_EQ(cut.At, c.why == Reason::None ? c.html.size() : c.at);
    }
    // A cut inside an element that is never shown closes it, so that the
    // line after the cut is shown.
    EXPECT_EQ(FindPageCut(link + Repeat("<p>x</p>", 20000)).Close, "</link>");
    EXPECT_EQ(FindPageCut(Repeat("<table><tr><td>", 6)).Close, "");
}

TEST(PageBounds, APageOverTheSizeIsCutOutsideTagsAndCharacters) {
    const TPageBounds bounds;
    struct Case {
        const char* name;
        std::string unit;
    } const cases[] = {
        {"tags", "<b>x</b><td align=\"right\">1,5</td>"},
        {"two-byte characters", "\xC3\xA4\xC3\xB6"},
        {"three-byte characters", "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html =
            Repeat(c.unit, static_cast<int>(bounds.MaxBytes / c.unit.size()) + 7);
        const TPageCut cut = FindPageCut(html);
        EXPECT_EQ(cut.Why, Reason::Size);
        EXPECT_LE(cut.At, bounds.MaxBytes);
        EXPECT_GT(cut.At, bounds.MaxBytes - c.unit.size());
        const std::string kept = html.substr(0, cut.At);
        EXPECT_FALSE(kept.rfind('<') != std::string::npos &&
                     (kept.rfind('>') == std::string::npos || kept.rfind('>') < kept.rfind('<')))
            << "ends inside a tag";
        EXPECT_NE(static_cast<unsigned char>(html[cut.At]) & 0xC0, 0x80) << "splits a character";
    }
    const std::string exact(bounds.MaxBytes, 'x');
    EXPECT_EQ(FindPageCut(exact).Why, Reason::None);
    EXPECT_EQ(FindPageCut(exact + "x").Why, Reason::Size);
}

// The shipped screen and print templates, over the default and other plants
// in every load case, are far within every bound: the views show them as
// generated.
TEST(PageBounds, ShippedPagesStayWhole) {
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
                const TPageCut cut = FindPageCut(out);
                EXPECT_EQ(cut.Why, Reason::None);
                EXPECT_EQ(cut.At, out.size());
                EXPECT_LT(out.size() * 4, TPageBounds{}.MaxBytes) << "little room left";
            }
        }
    }
}

}  // namespace
}  // namespace sedrano::test
