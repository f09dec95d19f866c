// The page cleaner on hostile pages: every form an attacker may send in a
// template comes out as a canonical page that holds only Qt's subset, is a
// fixed point of the cleaner, stays within every bound, and names the bound
// that cut it; an ordinary page keeps its elements and attributes.
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/html/cleanpage.h"
#include "platform/html/pageguard.h"
#include "platform/html/pagetext.h"
#include "platform/html/pagetree.h"
#include "tests/support/timelimits.h"

namespace sedrano::page {
namespace {

// Builds n back-to-back copies of s with one allocation, so Repeat("<td>x", 2000) yields 10000
// bytes. The large inputs below are built from small units this way.
std::string Repeat(std::string_view s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The elements and attributes a written page may hold.
const std::map<std::string, std::set<std::string>>& Allowed() {
    // The immediately invoked lambda fills the map once, on the first call, and every later call
    // returns the same map.
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        std::map<std::string, std::set<std::string>> m;
        for (const char* t :
             {"a", "address", "b", "big", "blockquote", "br", "caption", "center", "cite", "code",
              "dd", "dfn", "div", "dl", "dt", "em", "font", "h1", "h2", "h3", "h4", "h5", "h6",
              "hr", "i", "img", "kbd", "li", "nobr", "ol", "p", "pre", "s", "samp", "small",
              "span", "strong", "sub", "sup", "table", "tbody", "td", "tfoot", "th", "thead",
              "tr", "tt", "u", "ul", "var", "body", "html", "head", "title", "style"}) {
            // Assignment gives every listed element the same seven shared attributes, so it must
            // come before the element-specific inserts below, which only add to a set. For
            // example, td ends with these seven plus bgcolor, background, width, rowspan and
            // colspan.
            m[t] = {"style", "align", "valign", "dir", "title", "id", "class"};
        }
        m["a"].insert({"href", "name"});
        m["img"].insert({"src", "width", "height", "alt"});
        m["font"].insert({"size", "color", "face"});
        m["ol"].insert("type");
        m["ul"].insert("type");
        for (const char* t : {"body", "tr", "td", "th", "table"}) {
            m[t].insert({"bgcolor", "background"});
        }
        for (const char* t : {"td", "th"}) m[t].insert({"width", "rowspan", "colspan"});
        m["table"].insert(
            {"border", "cellspacing", "cellpadding", "bordercolor", "width", "height"});
        m["hr"].insert("width");
        return m;
    }();
    return allowed;
}

// Problems holds one text per node the written page may not hold, and Elements counts every
// element libxml2 built, so a caller can compare it with the cleaner's own count.
struct TReadBack {
    std::vector<std::string> Problems;
    int Elements = 0;
};

// Reads the written page with libxml2 and lists what is not allowed.
TReadBack ReadBack(const std::string& html) {
    TReadBack r;
    // The unique_ptr frees the tree with xmlFreeDoc on every exit. HTML_PARSE_NODEFDTD keeps
    // libxml2 from adding a default doctype, which the walk below would otherwise report as a
    // problem on every page.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NODEFDTD),
        xmlFreeDoc);
    // A std::function lets the lambda call itself. It loops over siblings and recurses into
    // children, so the recursion is as deep as the parsed tree.
    std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
        for (; n; n = n->next) {
            // Comment, processing-instruction and doctype nodes are reported, but the continue
            // below keeps them out of the element count.
            if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE ||
                n->type == XML_DTD_NODE) {
                r.Problems.push_back("a comment, processing instruction or doctype");
            }
            if (n->type != XML_ELEMENT_NODE) continue;
            ++r.Elements;
            const std::string name = reinterpret_cast<const char*>(n->name);
            const auto it = Allowed().find(name);
            // An element that is not allowed is reported by name, and its attributes are not
            // checked one by one, but its children are still walked.
            if (it == Allowed().end()) {
                r.Problems.push_back("element " + name);
            } else {
                for (xmlAttr* a = n->properties; a; a = a->next) {
                    const std::string an = reinterpret_cast<const char*>(a->name);
                    // Each attribute outside the element's set adds a text such as "p onclick".
                    if (!it->second.count(an)) r.Problems.push_back(name + " " + an);
                }
            }
            walk(n->children);
        }
    };
    // When libxml2 returns no document, the result has no problems and zero elements.
    if (doc) walk(doc->children);
    return r;
}

// What every written page must be.
void ExpectCanonical(const TCleanPage& page) {
    // The cleaner runs again on its own output. A canonical page comes back byte for byte and is
    // not cut a second time.
    const TCleanPage again = CleanPage(page.Html);
    EXPECT_EQ(again.Html, page.Html) << "not a fixed point";
    EXPECT_EQ(again.Cut, TCutReason::None);
    const TReadBack back = ReadBack(page.Html);
    // gtest builds the streamed message only when the expectation fails, so front() is read only
    // when the list is not empty.
    EXPECT_TRUE(back.Problems.empty()) << back.Problems.front();
    // The cleaner's element count must match libxml2's reading of the written text, so the counts
    // describe what a reader builds rather than the input.
    EXPECT_EQ(back.Elements, page.Counts.Elements);
    EXPECT_LE(page.Html.size(), kMaxPageBytes);
    EXPECT_LE(page.Counts.Elements, kMaxElements);
    EXPECT_LE(page.Counts.Depth, kMaxDepth);
    EXPECT_LE(page.Counts.TableDepth, kMaxTableDepth);
    EXPECT_LE(page.Counts.LargestGrid, kMaxTableGrid);
    EXPECT_LE(page.Counts.Cells, kMaxCells);
    EXPECT_LE(page.Counts.StyleRules, kMaxStyleRules);
    EXPECT_LE(page.Counts.RuleMatches, kMaxRuleMatches);
    // The second pass must count the same tables, cells, elements and image references, so the
    // counts belong to the written page.
    EXPECT_EQ(again.Counts.Elements, page.Counts.Elements);
    EXPECT_EQ(again.Counts.Cells, page.Counts.Cells);
    EXPECT_EQ(again.Counts.Tables, page.Counts.Tables);
    EXPECT_EQ(again.ImageRefs, page.ImageRefs);
    // No script start tag and no "<!" may remain, so no doctype, comment or marked section
    // survives.
    EXPECT_EQ(page.Html.find("<script"), std::string::npos);
    EXPECT_EQ(page.Html.find("<!"), std::string::npos);
    // Style text without markup or references.
    const std::size_t style = page.Html.find("<style>");
    // Only the first style element is checked. Its text runs from just after the 7 bytes of
    // "<style>" to the first "</style>", so "<style>p {}</style>" gives "p {}".
    if (style != std::string::npos) {
        const std::string css =
            page.Html.substr(style + 7, page.Html.find("</style>") - style - 7);
        EXPECT_EQ(css.find_first_of("<&"), std::string::npos) << css;
    }
}

// One hostile input: Name labels failures through SCOPED_TRACE, Cut is the reason the cleaner must
// report, and Check runs the case's own expectations after the common ones.
struct THostile {
    const char* Name;
    std::string Html;
    TCutReason Cut;
    std::function<void(const TCleanPage&)> Check;
};

bool Has(const TCleanPage& p, std::string_view s) {
    return p.Html.find(s) != std::string::npos;
}

std::vector<THostile> HostilePages() {
    std::vector<THostile> cases;
    // Moves the input and the check into the case list.
    auto add = [&](const char* name, std::string html, TCutReason cut,
                   std::function<void(const TCleanPage&)> check) {
        cases.push_back({name, std::move(html), cut, std::move(check)});
    };
    // Opens ten tables, each inside a cell of the one before, with the tag spelled in lower case,
    // upper case, with a space, through tbody, and through th. The cut must stop at exactly
    // kMaxTableDepth, drop the innermost text and keep the paragraph before the tables.
    add("nested tables written five ways",
        "<p>first</p>" + Repeat("<table><tr><td>", 3) + Repeat("<TABLE><td>", 2) +
            Repeat("<table ><tbody><tr><th>", 2) + "<tr>" + Repeat("<td><table>", 3) + "deep",
        TCutReason::TableDepth, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.TableDepth, kMaxTableDepth);
            EXPECT_TRUE(Has(p, "<p>first</p>"));
            EXPECT_FALSE(Has(p, "deep"));
        });
    // The first "table" is spelled with the numeric reference for its "t", so it must stay text.
    // The tag whose name is a multibyte sequence must not survive as a tag.
    add("character references and case folding in tag names",
        "<p>first</p><&#116;able><tr><td>x</td></tr></table><\xE2\x84\xAA>k</\xE2\x84\xAA>"
        "<TaBlE><tR><Td>y",
        TCutReason::None, [](const TCleanPage& p) {
            // A reference is no tag name: the first "table" is text, its
            // row a table of its own.
            EXPECT_EQ(p.Counts.Tables, 2);
            // The referenced pseudo-tag comes out as escaped text.
            EXPECT_TRUE(Has(p, "&lt;table&gt;"));
            EXPECT_FALSE(Has(p, "<\xE2\x84\xAA"));
        });
    // Five one-cell tables each ask for 100000 columns. Each span is clamped, so the widest grid
    // is exactly kMaxSpan columns and the span is written as 64.
    add("wide column span", Repeat("<table><tr><td colspan=100000>x</td></tr></table>", 5),
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.LargestGrid, kMaxSpan);
            EXPECT_TRUE(Has(p, "colspan=\"64\""));
        });
    // One row of 2000 cells is followed by 2000 rows. The grid bound drops the whole table rather
    // than part of it, so no table is counted, while the paragraph before is kept.
    add("a row of many cells and many rows",
        "<p>first</p><table><tr>" + Repeat("<td>x", 2000) + Repeat("<tr><td>y", 2000),
        TCutReason::TableGrid, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.Tables, 0);
            EXPECT_TRUE(Has(p, "<p>first</p>"));
        });
    // 400 tables of 100 cells give 40000 cells. More than 20000 cells are still written before the
    // byte bound stops the page.
    add("many cells in many tables", "<p>first</p>" + Repeat("<table><tr>" + Repeat("<td>x", 100) + "</table>", 400),
        // A cell takes at least 9 bytes ("<td></td>"): the page bound
        // comes before the cell bound.
        TCutReason::Bytes, [](const TCleanPage& p) {
            EXPECT_GT(p.Counts.Cells, 20000);
            EXPECT_TRUE(Has(p, "<p>first</p>"));
        });
    // Each line height is clamped: -5 becomes 0, 100000% becomes 1000%, 90000px becomes 1000px,
    // and the unitless 5000 becomes 10. The Qt-specific property is kept and rewritten after "; ".
    add("negative and huge line heights",
        "<p style=\"line-height:-5; -qt-line-height-type: fixed\">a</p>"
        "<p style='line-height: 100000%'>b</p><p style='line-height: 90000px'>c</p>"
        "<p style='line-height: 5000'>d</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "line-height: 0; -qt-line-height-type: fixed"));
            EXPECT_TRUE(Has(p, "line-height: 1000%"));
            EXPECT_TRUE(Has(p, "line-height: 1000px"));
            EXPECT_TRUE(Has(p, "line-height: 10\""));
        });
    // Clamped values: font-size 9000px to 500px, margin -5px to 0px and 99999px to 10000px,
    // letter-spacing -900px to -100px, font size 99 to 7 and -40 to -4, image width 1e9 to 10000
    // and height -4 to 0, cell width 500% to 100%.
    add("huge sizes",
        "<p style='font-size: 9000px; margin: -5px 99999px; letter-spacing: -900px'>c</p>"
        "<font size=99>f</font><font size=-40>g</font><img src=a.png width=1e9 height=-4>"
        "<table width=99999 border=1e6 cellpadding=1e7><tr><td width=500%>x</table>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "font-size: 500px; margin: 0px 10000px; letter-spacing: -100px"));
            EXPECT_TRUE(Has(p, "size=\"7\""));
            EXPECT_TRUE(Has(p, "size=\"-4\""));
            EXPECT_TRUE(Has(p, "width=\"10000\" height=\"0\""));
            EXPECT_TRUE(Has(p, "<td width=\"100%\">"));
        });
    // 400 rules sit in two style elements on either side of a paragraph. Exactly kMaxStyleRules
    // rules are kept, and the paragraph between the two style elements survives, so the cut drops
    // rules and not content.
    add("style rules in many places",
        "<style>" + Repeat("p.a b.c { color: red }\n", 200) + "</style><p>first</p><style>" +
            Repeat("td { color: blue }", 200) + "</style>",
        TCutReason::StyleRules, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.StyleRules, kMaxStyleRules);
            EXPECT_TRUE(Has(p, "<p>first</p>"));
        });
    // 250 div rules are matched against 60 divs, each holding 30 nested b elements. The count must
    // end above 90% of the bound, so the cut stops close to the bound rather than well short of
    // it.
    add("rules times depth", "<style>" + Repeat("div { color: red }", 250) + "</style>" +
                                 Repeat("<div>" + Repeat("<b>", 30) + "x" + Repeat("</b>", 30) + "</div>", 60),
        TCutReason::RuleMatches,
        [](const TCleanPage& p) { EXPECT_GT(p.Counts.RuleMatches, kMaxRuleMatches * 9 / 10); });
    // Family names keep their own spelling. Quotes are escaped as &quot;, the "/30px" line height
    // is dropped from the font shorthand, and the "<" in the face attribute is escaped.
    add("font family names as written",
        "<p style='font-family: Sans -ot, \"Times New Roman\", Arial Black; font: bold 12pt/30px "
        "Verdana'>x</p><font face='Lucida, \"x<y\"'>f</font>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "font-family: Sans -ot, &quot;Times New Roman&quot;, Arial Black; "
                               "font: bold 12pt Verdana\""));
            EXPECT_TRUE(Has(p, "face=\"Lucida, &quot;x&lt;y&quot;\""));
        });
    // Image references are listed in document order, from the body, table and cell background
    // attributes and from url() in style text. The invalid bgcolor value is dropped.
    add("backgrounds",
        "<body background=bg.png bgcolor=nonsense><table background=t.png><tr bgcolor=#abc>"
        "<td background='c.png' style='background: url(d.png) no-repeat red'>x</table>"
        "<p style=\"background-image: url('e.png')\">y</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_EQ(p.ImageRefs,
                      (std::vector<std::string>{"bg.png", "t.png", "c.png", "d.png", "e.png"}));
            EXPECT_FALSE(Has(p, "nonsense"));
        });
    // The literal is split after each hex escape because \x takes every hex digit that follows,
    // and b to f are hex digits. The raw control bytes, the two-byte sequence and &#1; are
    // dropped, while &#x9; becomes a tab.
    add("control characters", "<p>a\x01" "b\x7f" "c\xc2\x85" "d&#1;e&#x9;f\x0c" "g</p>",
        TCutReason::None, [](const TCleanPage& p) { EXPECT_TRUE(Has(p, "<p>abcde\tfg</p>")); });
    // The two raw separators and the reference each become one br element, which gives three line
    // breaks.
    add("line and paragraph separators", "<p>a\xe2\x80\xa8" "b\xe2\x80\xa9" "c&#x2028;d</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.LineBreaks, 3);
            EXPECT_TRUE(Has(p, "<p>a<br>b<br>c<br>d</p>"));
        });
    // 500 raw marks after "a" and 500 referenced marks after "b" are each cut to
    // kMaxCombiningMarks. The references are written as raw UTF-8.
    add("combining marks", "<p>a" + Repeat("\xcc\x81", 500) + "b" + Repeat("&#x301;", 500) + "</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<p>a" + Repeat("\xcc\x81", kMaxCombiningMarks) + "b" +
                                   Repeat("\xcc\x81", kMaxCombiningMarks) + "</p>"));
        });
    // Each invalid byte becomes the same three-byte sequence, so the truncated two-byte lead
    // before the i element becomes two of them, one per byte.
    add("invalid UTF-8", "<p>\xff<b>x\xc3</b>\xe2\x82<i>y</i>\xed\xa0\x80</p>", TCutReason::None,
        [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<p>\xef\xbf\xbd<b>x\xef\xbf\xbd</b>\xef\xbf\xbd\xef\xbf\xbd<i>y</i>"));
        });
    // Both charset declarations are ignored: the input is still read as UTF-8, and no meta element
    // is written.
    add("charset meta", "<meta charset=\"iso-8859-1\"><meta http-equiv=content-type "
                        "content='text/html; charset=utf-16'><p>\xc3\xa9</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<p>\xc3\xa9</p>"));
            EXPECT_FALSE(Has(p, "meta"));
        });
    // 20000 unknown attributes come before the allowed title and style, and these are lost too, so
    // the paragraph comes out bare without any cut being reported.
    add("many attributes",
        "<p>first</p><p " + Repeat("a=1 ", 20000) + "title=t style='color:red'>x</p>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<p>first</p><p>x</p>"));
        });
    // 300 nested divs exceed the depth bound. The depth reaches exactly kMaxDepth, and the
    // paragraph after the deep part is gone too, so the cut ends the page instead of skipping one
    // subtree.
    add("depth 300", "<p>first</p>" + Repeat("<div>", 300) + "deep" + Repeat("</div>", 300) + "<p>after</p>",
        TCutReason::Depth, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.Depth, kMaxDepth);
            EXPECT_FALSE(Has(p, "after"));
        });
    // Unknown elements are not written, but they still count toward the depth bound.
    add("depth of unknown elements", Repeat("<x-y>", 300) + "deep",
        TCutReason::Depth, [](const TCleanPage& p) { EXPECT_FALSE(Has(p, "deep")); });
    // Script text, comment content and the processing instruction are dropped. The title is kept,
    // and the style text is rewritten in canonical form with spaces and a final semicolon.
    add("script, style and comment content",
        "<script>alert('<p>')</script><style>p{color:red}</style><!-- <b>c</b> -->"
        "<noscript>n</noscript><p>t<?pi x?></p><title>tt</title>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_FALSE(Has(p, "alert"));
            EXPECT_FALSE(Has(p, "<b>"));
            EXPECT_TRUE(Has(p, "<title>tt</title>"));
            EXPECT_TRUE(Has(p, "p { color: red; }"));
        });
    // Only the plain rule in the first style element is kept. Each rule holding a reference, a
    // reference-built value or a "<" is dropped, giving one rule in all.
    add("markup and references in style text",
        "<style>p { color: red } </style><p>x</p><style>i{font-family:'a&lt;b'} b{color:&#x72;ed}"
        "a::after{content:'<'}</style>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_EQ(p.Counts.StyleRules, 1);
        });
    // Stray cells and rows are wrapped in a table, a stray li in a ul and a stray dd in a dl, so
    // the written structure is the one a reader would build.
    add("structures Qt would move",
        "<td>a</td><td>b</td><tr><td>c</tr><li>d<dd>e<p>f<b><p>g</b></p><p><span><div>h</div>"
        "</span></p><tbody><tr><td>i</tbody>",
        TCutReason::None, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"));
            EXPECT_TRUE(Has(p, "<ul><li>d"));
            EXPECT_TRUE(Has(p, "<dl><dd>e"));
        });
    // Scrambled list, table and preformatted markup must still come out canonical, with a single
    // table.
    add("lists that close each other",
        "<p>a<b><ol>b<ta#ble><ul><thtr><td>h<li>y<dd>z<pre>\n\nq<e><s\x01\ntyle>p</style>"
        "<ul><li>x<ol><li>y</ol></ul><ol>z<ul><li>w</ul></ol>",
        TCutReason::None, [](const TCleanPage& p) { EXPECT_EQ(p.Counts.Tables, 1); });
    // 3000 paragraphs of 100 bytes run past the byte bound. The page is filled to within 200 bytes
    // of the bound, and the first paragraph is kept.
    add("a long page", "<p>first</p>" + Repeat("<p>" + Repeat("x", 100) + "</p>", 3000),
        TCutReason::Bytes, [](const TCleanPage& p) {
            EXPECT_TRUE(Has(p, "<p>first</p>"));
            EXPECT_GT(p.Html.size(), kMaxPageBytes - 200);
        });
    // 35000 empty b elements are cut at exactly kMaxElements.
    add("many elements", "<p>first</p>" + Repeat("<b></b>", 35000), TCutReason::Elements,
        [](const TCleanPage& p) { EXPECT_EQ(p.Counts.Elements, kMaxElements); });
    return cases;
}

// Each case is timed with the monotonic clock, must report the expected cut, must pass every
// canonical check, and then runs its own check. SCOPED_TRACE adds the case name to every failure
// inside the loop.
TEST(CleanPage, HostilePagesComeOutCanonicalBoundedAndNameTheirCut) {
    for (const THostile& c : HostilePages()) {
        SCOPED_TRACE(c.Name);
        const auto start = std::chrono::steady_clock::now();
        const TCleanPage page = CleanPage(c.Html);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        EXPECT_LT(ms, test::kAnswerAtOnceMs);
        EXPECT_EQ(page.Cut, c.Cut);
        ExpectCanonical(page);
        c.Check(page);
    }
}

// The cleaner's reading of which start tag closes the element open before
// it agrees with the installed libxml2's parse, for every pair of elements
// it writes: what it writes, libxml2 reads back in the same structure.
TEST(CleanPage, StartTagsThatCloseTheirParentAreLibxml2s) {
    // Builds the smallest markup in which the parent is open and ready for a child. For example,
    // td becomes "<table><tr><td>x", so libxml2 has no reason to wrap or move the parent itself.
    // Table-part parents get no text, because text directly inside a table would be moved out.
    auto context = [](const std::string& p) -> std::string {
        if (p == "td" || p == "th") return "<table><tr><" + p + ">x";
        if (p == "tr" || p == "tbody" || p == "thead" || p == "tfoot" || p == "caption") {
            return "<table><" + p + ">";
        }
        if (p == "li") return "<ul><li>x";
        if (p == "dd" || p == "dt") return "<dl><" + p + ">x";
        return "<" + p + ">x";
    };
    int closing = 0;
    // Void elements and document-level elements are skipped as parents, and document-level
    // elements are also skipped as children.
    for (const auto& [parent, attributes] : Allowed()) {
        if (parent == "br" || parent == "img" || parent == "hr" || parent == "html" ||
            parent == "head" || parent == "body" || parent == "title" || parent == "style") {
            continue;
        }
        for (const auto& [child, unused] : Allowed()) {
            if (child == "html" || child == "head" || child == "body" || child == "title" ||
                child == "style") {
                continue;
            }
            // For parent p and child table this is "<html><body><p>x<table id=E>". If libxml2
            // closes the p, E's parent is body, nested is false, and Closes("p", "table") must be
            // true.
            const std::string html = "<html><body>" + context(parent) + "<" + child + " id=E>";
            std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
                htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                               HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
                xmlFreeDoc);
            std::function<xmlNode*(xmlNode*)> find = [&](xmlNode* n) -> xmlNode* {
                for (; n; n = n->next) {
                    if (n->type != XML_ELEMENT_NODE) continue;
                    // xmlGetProp returns an allocated copy of the value, released with xmlFree
                    // once it has been compared.
                    xmlChar* id = xmlGetProp(n, reinterpret_cast<const xmlChar*>("id"));
                    const bool hit = id && std::string(reinterpret_cast<char*>(id)) == "E";
                    xmlFree(id);
                    if (hit) return n;
                    if (xmlNode* r = find(n->children)) return r;
                }
                return nullptr;
            };
            xmlNode* e = find(doc->children);
            ASSERT_NE(e, nullptr) << html;
            // The child counts as nested only when libxml2 put E directly under an element named
            // like the parent.
            const bool nested = std::string(reinterpret_cast<const char*>(e->parent->name)) == parent;
            EXPECT_EQ(Closes(parent, child), !nested) << parent << " " << child;
            closing += !nested;
        }
    }
    // More than 50 pairs must close their parent, so a Closes that never reports closing cannot
    // pass.
    EXPECT_GT(closing, 50);
}

// Whatever form hides a start tag from a reader that guesses the parser
// (a comment, a quoted value, script text, the junk of an end tag, a
// declaration, an unterminated quote), the guard's output gives no element
// more than kMaxAttributes attributes in libxml2's own reading.
TEST(CleanPage, NoStartTagHidesItsAttributesFromTheGuard) {
    // 500 copies of four attribute forms give 2000 attributes, followed by the closing ">".
    const std::string many = Repeat(" a=1 b c='d' e=\"f\"", 500) + ">";
    // Each form places a start tag with 2000 attributes where a scanner that guesses the parse
    // could take it for something other than a tag.
    const std::vector<std::string> forms = {
        "<p" + many,
        "<!-- <x a=\" --> <p" + many + "\"",
        "<p title=\"<b" + many + "\">",
        "<p title='x><b" + many,
        "<script>x = '<b" + many + "'</script><p" + many,
        "<script/><p" + many,
        "</div a=\"<p" + many + "\">",
        "</div <p" + many,
        "<!DOCTYPE html PUBLIC \"x><p" + many + "\"><b" + many,
        "<?pi <p" + many + "?><b" + many,
        "<p a=\"unterminated <b" + many,
        "<_x" + many + "<:y" + many + "<p<b" + many,
        "<style>p { color: red }<b" + many + "</style><i" + many,
        "<p a=\"1\"b=\"2\"" + many,
    };
    for (const std::string& form : forms) {
        SCOPED_TRACE(form.substr(0, 40));
        // The text is made valid UTF-8 before the attribute guard runs, then read by libxml2 with
        // its default doctype allowed, and the largest attribute count over all elements must stay
        // within kMaxAttributes.
        const std::string guarded = BoundAttributes(ValidUtf8(form), kMaxAttributes);
        std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
            htmlReadMemory(guarded.data(), static_cast<int>(guarded.size()), nullptr, "UTF-8",
                           HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
            xmlFreeDoc);
        int most = 0;
        std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
            for (; n; n = n->next) {
                if (n->type != XML_ELEMENT_NODE) continue;
                int count = 0;
                for (xmlAttr* a = n->properties; a; a = a->next) ++count;
                most = std::max(most, count);
                walk(n->children);
            }
        };
        if (doc) walk(doc->children);
        EXPECT_LE(most, kMaxAttributes);
    }
    // Values keep their meaning: quotes, "<" and ">" come back as written.
    const TCleanPage page = CleanPage("<a href='C:\\a \"b\" <c>' title=x>y</a>");
    EXPECT_NE(page.Html.find("<a href=\"C:\\a &quot;b&quot; &lt;c&gt;\" title=\"x\">y</a>"),
              std::string::npos)
        << page.Html;
}

// The elements of a page as libxml2 reads it, with their attributes in
// order, and its texts without the blank ones.
std::vector<std::string> Elements(const std::string& html) {
    // Flattens libxml2's reading into document order: each element as its name followed by "
    // attr=value" pairs, and each text that is not only spaces and newlines. Two pages can then be
    // compared by structure rather than by spelling.
    std::vector<std::string> out;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NODEFDTD),
        xmlFreeDoc);
    std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
        for (; n; n = n->next) {
            if (n->type == XML_TEXT_NODE) {
                const std::string t = reinterpret_cast<const char*>(n->content);
                if (t.find_first_not_of(" \n") != std::string::npos) out.push_back(t);
            }
            if (n->type != XML_ELEMENT_NODE) continue;
            std::string e = reinterpret_cast<const char*>(n->name);
            for (xmlAttr* a = n->properties; a; a = a->next) {
                // With its last argument set to 1, xmlNodeListGetString replaces references in the
                // value. An attribute without a value node gives null, which is written as empty.
                xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
                e += std::string(" ") + reinterpret_cast<const char*>(a->name) + "=" +
                     (v ? reinterpret_cast<const char*>(v) : "");
                xmlFree(v);
            }
            out.push_back(e);
            walk(n->children);
        }
    };
    if (doc) walk(doc->children);
    return out;
}

// An ordinary user template: fonts, colours, tables, images, links (command
// links with backslashes, "%" and ":" among them), classes and style
// attributes, written the way the cleaner writes: it comes out unchanged.
TEST(CleanPage, AnOrdinaryPageKeepsItsElementsAttributesAndLinks) {
    // The page is already in the cleaner's own spelling, so the output must equal it byte for
    // byte, backslashes, "%20" and "&amp;" in links included.
    const std::string page =
        "<html><head><title>Plant &amp; report</title><style>body { font-family: Arial; }\n"
        "td.num { text-align: right; color: #c00000; }\n"
        "h1, h2 { color: navy; margin-top: 14px; }\n"
        "div.note span { font-style: italic; font-size: 8pt; }\n"
        "</style></head><body bgcolor=\"#ffffff\">"
        "<h1 align=\"center\">Plant</h1>"
        "<p class=\"small\" style=\"color: #555555; margin-left: 10px\">"
        "<font face=\"Times New Roman\" size=\"+1\" color=\"red\">Big</font> "
        "<a href=\"OPEN C:\\plants\\Plant 1%20x.gda\">open</a> "
        "<a href=\"http://example.org/a?b=1&amp;c=%7E2\">web</a> "
        "<a name=\"results\">here</a></p>"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"
        "<thead><tr><th colspan=\"2\" bgcolor=\"#dde6f0\">Value</th></tr></thead>"
        "<tbody><tr><td width=\"30%\">Flow</td><td class=\"num\" valign=\"top\">"
        "12.5</td></tr></tbody></table>"
        "<img src=\"images\\logo.png\" width=\"120\" height=\"40\" alt=\"Logo\">"
        "<ul type=\"square\"><li>one</li><li><b>two</b><br>lines</li></ul>"
        "<div class=\"note\"><span title=\"a tool tip\">note</span><hr width=\"50%\"></div>"
        "<pre>a  b</pre></body></html>";
    const TCleanPage clean = CleanPage(page);
    EXPECT_EQ(clean.Cut, TCutReason::None);
    EXPECT_EQ(clean.Html, page);
    EXPECT_EQ(Elements(clean.Html), Elements(page));
    EXPECT_NE(clean.Html.find("href=\"OPEN C:\\plants\\Plant 1%20x.gda\""), std::string::npos);
    EXPECT_EQ(clean.ImageRefs, std::vector<std::string>{"images\\logo.png"});
    EXPECT_EQ(clean.Counts.Tables, 1);
    // The one th and the two td cells make 3 cells. The th spans two columns, so the two rows make
    // a grid of 4.
    EXPECT_EQ(clean.Counts.Cells, 3);
    EXPECT_EQ(clean.Counts.GridCells, 4);  // the header cell spans two columns
    EXPECT_EQ(clean.Counts.Images, 1);
    // Five rules: body, td.num, h1 and h2 counted separately from one selector list, and div.note
    // span.
    EXPECT_EQ(clean.Counts.StyleRules, 5);
    EXPECT_EQ(clean.Counts.LineBreaks, 1);
    ExpectCanonical(clean);
}

// The same page written loosely (upper case, unquoted, references, a
// comment, a script) comes out as the canonical page.
TEST(CleanPage, LooseMarkupComesOutCanonical) {
    // The doctype, comment and script are dropped, and names are lower-cased. The style becomes
    // "color: red", &eacute; becomes raw UTF-8, BR/ becomes br, onclick is dropped, the unknown
    // element is dropped while its text is kept, and a head element is added.
    const TCleanPage clean = CleanPage(
        "<!DOCTYPE html><HTML><BODY><!-- c --><P CLASS=x STYLE='COLOR : RED'>a &lt; b &amp; "
        "&eacute;<BR/>c<IMG SRC=a.png onclick=x()><script>x</script></P><unknown>u</unknown>");
    EXPECT_EQ(clean.Html,
              "<html><head></head><body><p class=\"x\" style=\"color: red\">a &lt; b &amp; "
              "\xc3\xa9<br>c<img src=\"a.png\"></p>u</body></html>");
    ExpectCanonical(clean);
}

// Linked and imported sheets are read through the loader only (Qt's rule:
// a link of type text/css), each within its own bound, imports followed to
// a bounded depth, and written into the one style element after nothing
// else: Qt matches linked sheets before the style elements.
TEST(CleanPage, LinkedAndImportedSheetsAreReadThroughTheLoaderWithinTheirBounds) {
    // Records each href in the order the loader is asked for it.
    std::vector<std::string> asked;
    TCleanOptions options;
    // Returning false marks a sheet that cannot be loaded, and the page goes on without it. b.css
    // imports a.css again, and c.css to e.css form a chain of single imports.
    options.LoadSheet = [&](std::string_view href, std::string& css) {
        asked.emplace_back(href);
        if (href == "a.css") {
            css = "@import url(b.css); @import 'print.css' print; h1 { color: red }";
        } else if (href == "b.css") {
            css = "@import \"a.css\"; @import \"c.css\"; h2 { color: blue }";
        } else if (href == "c.css") {
            css = "@import \"d.css\";";
        } else if (href == "d.css") {
            css = "@import \"e.css\";";
        } else if (href == "e.css") {
            css = "@import \"f.css\";";
        } else if (href == "many.css") {
            for (int i = 0; i < 100; ++i) css += "p.c" + std::to_string(i) + " { color: red }";
        } else {
            return false;
        }
        return true;
    };
    const TCleanPage clean = CleanPage(
        "<style>p { color: green }</style><link rel=stylesheet type=text/css href=a.css>"
        "<link rel=stylesheet href=ignored.css><link type=text/css href=missing.css>"
        "<link type=text/css href=many.css><p>x</p>",
        options);
    // a.css is asked for only once despite the cycle. The print-only import is not asked for.
    // f.css is never asked for, so the chain stops at the import depth bound. ignored.css is never
    // asked for, because its link has no text/css type.
    EXPECT_EQ(asked, (std::vector<std::string>{"a.css", "b.css", "c.css", "d.css", "e.css",
                                               "missing.css", "many.css"}));
    // many.css keeps its first rules, and the cut says so.
    EXPECT_EQ(clean.Cut, TCutReason::SheetRules);
    // Two rules come from the a.css and b.css chain, kSheetRules from many.css, and one from the
    // page's own style element.
    EXPECT_EQ(clean.Counts.StyleRules, 2 + kSheetRules + 1);
    const std::size_t h1 = clean.Html.find("h1 { color: red; }");
    const std::size_t p = clean.Html.find("p { color: green; }");
    ASSERT_NE(h1, std::string::npos);
    ASSERT_NE(p, std::string::npos);
    // Linked rules are written before the page's own rule.
    EXPECT_LT(h1, p);
    EXPECT_EQ(clean.Html.find("link"), std::string::npos);
    // No loader: nothing is read, nothing of the link is kept.
    const TCleanPage none = CleanPage("<link type=text/css href=a.css><p>x</p>");
    EXPECT_EQ(none.Counts.StyleRules, 0);
    EXPECT_EQ(none.Cut, TCutReason::None);
}

// The program's own rules count with the page's: against the bound of
// rules and of rules times depths.
TEST(CleanPage, TheProgramsRulesCountWithThePagesOwn) {
    TCleanOptions options;
    // With kMaxStyleRules - 1 program rules, only one of the page's two rules fits, and the second
    // is cut.
    options.ProgramRules = kMaxStyleRules - 1;
    const TCleanPage few =
        CleanPage("<style>p { color: red } b { color: red }</style><p>x</p>", options);
    EXPECT_EQ(few.Cut, TCutReason::StyleRules);
    EXPECT_EQ(few.Counts.StyleRules, 1);
    options.ProgramRules = 200;
    // 5000 copies of div, b and i under 200 program rules run past the bound of rules times
    // depths.
    const TCleanPage deep = CleanPage("<p>first</p>" + Repeat("<div><b><i>x</i></b></div>", 5000), options);
    EXPECT_EQ(deep.Cut, TCutReason::RuleMatches);
    EXPECT_LE(deep.Counts.RuleMatches, kMaxRuleMatches);
    // The count stays a multiple of 200, the program's rule count, so the cut falls between two
    // steps of that size.
    EXPECT_EQ(deep.Counts.RuleMatches % 200, 0);
    ExpectCanonical(deep);
}

}  // namespace
}  // namespace sedrano::page
