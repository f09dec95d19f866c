// The string table: texts by number, the empty text for an unknown number.
#include "resources/strings.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

TEST(Strings, EachNumberOnce) {
    std::vector<int> ids = StrIds();
    ASSERT_FALSE(ids.empty());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a number stands twice";
}

TEST(Strings, TextsByNumber) {
    struct Case {
        int id;
        const char* text;
    } const cases[] = {
        {64688, "Minimum:"},
        {64689, "Rule value:"},
        {64691, "Chosen:"},
        {64693, "&Cancel"},
        {64694, "&OK"},
        {64695, "&Finish"},
        {64696, "&Previous"},
        {64697, "&Next"},
        {64698, "Cancel edit"},
        {64699, "Finish edit"},
        {64700, "Go to previous page"},
        {64701, "Go to next page"},
        {64710, "Load case"},
        {64726, "Intermittend denitrification"},
        {64742, "Req. oxygen-transfer (alpha*OCh)"},
        {64886,
         "With respect to the chosen treatment objectives the calculation must include\n"
         "the following relevant loads:"},
        {64904,
         "BOD<SUB>5</SUB> load, which is undercut on 85%<br>of the dry weather days (raw wastewater):"},
        {64944, "What's this ?"},
        {64945, "General"},
        {64959, "Operation with lowest temperature"},
        {64972, "m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>"},
        {64974, "Calculation acc. to Z412"},
        {64975, "Page"},
        {63923, "The report was cut here: it has more than %1 pages."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(HasStr(c.id));
        EXPECT_EQ(LoadStr(c.id), c.text);
    }
}

TEST(Strings, UnknownNumbersGiveTheEmptyText) {
    for (int id : {0, -1, 64687, 64702, 64976, 65535}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasStr(id));
        EXPECT_EQ(LoadStr(id), "");
    }
}

// Every name in resources/strid.h stands for a number the table holds, no
// number has two names, and the text in the name's comment is the table's text
// (its first line, or the beginning of that when the comment ends in "...").
// Catches a name bound to a mistyped number.
TEST(Strings, NamedIdsMatchTheTable) {
    std::ifstream in(SEDRANO_SOURCE_DIR "/resources/strid.h");
    ASSERT_TRUE(in) << "resources/strid.h not found";
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string header = buffer.str();

    const std::regex entry(R"(inline constexpr int (\w+)\s*=\s*(\d+);[ \t]*//[ \t]*([^\n]*))");
    std::map<int, std::string> names;
    int count = 0;
    for (std::sregex_iterator it(header.begin(), header.end(), entry), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const int id = std::stoi((*it)[2]);
        std::string comment = std::regex_replace(std::string((*it)[3]), std::regex(R"(\\")"), "\"");
        SCOPED_TRACE(name + " = " + std::to_string(id));
        ++count;
        EXPECT_TRUE(names.emplace(id, name).second) << "also named " << names[id];
        ASSERT_TRUE(HasStr(id));
        // A text of several lines stands in the comment by its first line.
        const std::string& full = LoadStr(id);
        const std::string text = full.substr(0, full.find('\n'));
        const std::string dots = "...";
        if (comment.size() > dots.size() && comment.ends_with(dots)) {
            comment.resize(comment.size() - dots.size());
            EXPECT_TRUE(text.starts_with(comment)) << "comment: " << comment << "\ntext: " << text;
        } else {
            EXPECT_EQ(comment, text);
        }
    }
    EXPECT_GE(count, 100) << "the header's entries were not found";
}

}  // namespace
}  // namespace sedrano::test
