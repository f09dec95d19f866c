// The shipped templates' pages through the page cleaner: over every kind of
// plant and every load-case row, the cleaned page holds the very elements,
// attributes (links as written) and text of the generated one, keeps every
// rule of its style sheet, is cut by no bound and is a fixed point.
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/html/cleanpage.h"
#include "tests/support/reportplants.h"

namespace sedrano::test {
namespace {

using page::CleanPage;
using page::TCleanPage;
using page::TCutReason;

struct TPageParts {
    std::string Title;
    std::vector<std::string> Body;  // elements with their attributes, and texts
    int Tables = 0;
    int Cells = 0;
};

bool White(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The page as libxml2 reads it: the body's elements with their attributes
// in order, its texts (blank ones left out, as Qt leaves them out), and the
// title.
TPageParts Parts(const std::string& html) {
    TPageParts parts;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                           HTML_PARSE_NODEFDTD),
        xmlFreeDoc);
    std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
        for (; n; n = n->next) {
            if (n->type == XML_TEXT_NODE) {
                const std::string text = reinterpret_cast<const char*>(n->content);
                if (!White(text)) parts.Body.push_back("text " + text);
                continue;
            }
            if (n->type != XML_ELEMENT_NODE) continue;
            const std::string name = reinterpret_cast<const char*>(n->name);
            if (name == "title") {
                if (n->children) parts.Title = reinterpret_cast<const char*>(n->children->content);
                continue;
            }
            if (name == "style") continue;
            if (name != "html" && name != "head" && name != "body") {
                std::string e = "<" + name;
                for (xmlAttr* a = n->properties; a; a = a->next) {
                    xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
                    e += std::string(" ") + reinterpret_cast<const char*>(a->name) + "=" +
                         (v ? reinterpret_cast<const char*>(v) : "");
                    xmlFree(v);
                }
                parts.Body.push_back(e + ">");
                parts.Tables += name == "table";
                parts.Cells += name == "td" || name == "th";
            }
            walk(n->children);
            if (name != "html" && name != "head" && name != "body") {
                parts.Body.push_back("</" + name + ">");
            }
        }
    };
    if (doc) walk(doc->children);
    return parts;
}

// The shipped sheet (the same in both templates), as the cleaner writes it.
const char* const kShippedSheet =
    "<style>body { font-family: Tahoma, Arial, sans-serif; font-size: 10pt; }\n"
    "h1 { font-size: 15pt; color: #003366; margin-bottom: 2px; }\n"
    "h2 { font-size: 12pt; color: #003366; margin-top: 14px; margin-bottom: 4px; }\n"
    "table.res { border-collapse: collapse; }\n"
    "table.res td, table.res th { padding: 2px 6px; }\n"
    "th { background-color: #dde6f0; text-align: left; }\n"
    "td.num { text-align: right; }\n"
    ".bad { color: #c00000; font-weight: bold; }\n"
    ".good { color: #006000; }\n"
    ".small { font-size: 8pt; color: #555555; }\n"
    "</style>";

TEST(CleanShippedPages, KeepEveryElementAttributeLinkAndRuleAndAreFixedPoints) {
    int pages = 0;
    for (const ReportPlant& plant : ReportPlants()) {
        SCOPED_TRACE(plant.name);
        ShippedReport report(plant.make());
        for (const char* file : {"Standard.gst", "Standard.gpt"}) {
            SCOPED_TRACE(file);
            for (int row = 0; row < 4; ++row) {
                SCOPED_TRACE(row);
                const std::string generated = report.Run(file, row);
                const TCleanPage clean = CleanPage(generated);
                ++pages;
                EXPECT_EQ(clean.Cut, TCutReason::None);
                EXPECT_EQ(CleanPage(clean.Html).Html, clean.Html);
                EXPECT_NE(clean.Html.find(kShippedSheet), std::string::npos);
                EXPECT_EQ(clean.Counts.StyleRules, 11);

                const TPageParts before = Parts(generated);
                const TPageParts after = Parts(clean.Html);
                EXPECT_EQ(after.Title, before.Title);
                ASSERT_EQ(after.Body.size(), before.Body.size());
                for (std::size_t i = 0; i < before.Body.size(); ++i) {
                    ASSERT_EQ(after.Body[i], before.Body[i]) << "at " << i;
                }
                EXPECT_EQ(clean.Counts.Tables, before.Tables);
                EXPECT_EQ(clean.Counts.Cells, before.Cells);
                EXPECT_TRUE(clean.ImageRefs.empty());
            }
        }
    }
    EXPECT_EQ(pages, static_cast<int>(ReportPlants().size()) * 8);
}

}  // namespace
}  // namespace sedrano::test
