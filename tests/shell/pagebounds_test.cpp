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
        {"tags in comments and scripts",
         "<!--" + Repeat("<div>", 1000) + "--><script>" + Repeat("<table>", 100) +
             "</script><style>" + Repeat("<div>", 1000) + "</style>",
         Reason::None, 0},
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
