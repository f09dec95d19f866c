// The tests' tables against the wizard's rows: every numeric input and every
// formatted result line of the 19 pages has its case in a table typed by
// hand, and every case names an input or a line the wizard has, on the same
// page. An input or a line added without its case fails here, by name.
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "module/z412rows.h"
#include "tests/module/z412late_cases.h"
#include "tests/module/z412loadcases_test_inputs.h"
#include "tests/module/z412result_cases.h"

namespace sedrano::test {
namespace {

using Pages = std::map<std::string, int>;  // control name -> page index

bool IsNumericInput(z412::Kind kind) {
    switch (kind) {
        case z412::Kind::Float:
        case z412::Kind::Frame2:
        case z412::Kind::Frame3:
        case z412::Kind::Spin:
            return true;
        default:
            return false;
    }
}

// What the wizard's rows hold.
Pages InputsOfTheRows() {
    Pages inputs;
    const z412::PageTable pages = z412::Pages();
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        for (const z412::Row& row : pages[page]->rows)
            if (IsNumericInput(row.kind)) inputs.emplace(row.name, page);
    }
    return inputs;
}

std::map<std::string, std::pair<int, std::string>> FormattedLinesOfTheRows() {
    std::map<std::string, std::pair<int, std::string>> lines;
    const z412::PageTable pages = z412::Pages();
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        for (const z412::ResultRow& line : pages[page]->results)
            if (line.format) lines.emplace(line.value, std::pair(page, std::string(line.format)));
    }
    return lines;
}

// What the typed tables hold: the numeric inputs of pages 0 to 7, and the
// inputs and spin edits of pages 8 to 18.
Pages InputsOfTheCases() {
    Pages cases;
    for (const NumericInput& c : kNumericInputs) cases.emplace(c.control, c.page);
    for (const HandlerCase& c : kHandlerCases) cases.emplace(c.control, c.page);
    for (const SpinCase& c : kSpinCases) cases.emplace(c.control, 9);
    return cases;
}

// "name (page n)" for each entry of `of` missing from `in` or on another page.
template <class Of, class In, class PageOf>
std::string Missing(const Of& of, const In& in, PageOf pageOf) {
    std::ostringstream out;
    for (const auto& [name, value] : of) {
        const auto it = in.find(name);
        if (it == in.end())
            out << "\n  " << name << " (page " << pageOf(value) << ")";
        else if (pageOf(it->second) != pageOf(value))
            out << "\n  " << name << " (page " << pageOf(value) << ", the other on page "
                << pageOf(it->second) << ")";
    }
    return out.str();
}

TEST(WizardCompleteness, EveryNumericInputOfThePagesHasItsCase) {
    const Pages rows = InputsOfTheRows();
    ASSERT_FALSE(rows.empty());
    const std::string missing = Missing(rows, InputsOfTheCases(), [](int page) { return page; });
    EXPECT_EQ(missing, "") << "numeric inputs without a case in the typed tables:" << missing;
}

TEST(WizardCompleteness, EveryInputCaseNamesAnInputOfThePages) {
    const std::string missing =
        Missing(InputsOfTheCases(), InputsOfTheRows(), [](int page) { return page; });
    EXPECT_EQ(missing, "") << "cases of numeric inputs the pages do not have:" << missing;
}

TEST(WizardCompleteness, EveryFormattedResultLineHasItsCaseWithItsPicture) {
    std::map<std::string, std::pair<int, std::string>> cases;
    for (const ResultLineCase& c : kResultLineCases)
        cases.emplace(c.line, std::pair(c.page, c.format));
    const auto rows = FormattedLinesOfTheRows();
    ASSERT_FALSE(rows.empty());
    const auto page = [](const std::pair<int, std::string>& v) { return v.first; };
    const std::string missing = Missing(rows, cases, page);
    EXPECT_EQ(missing, "") << "formatted result lines without a case in kResultLineCases:"
                           << missing;
    const std::string unknown = Missing(cases, rows, page);
    EXPECT_EQ(unknown, "") << "cases of result lines the pages do not have:" << unknown;
    for (const auto& [name, value] : rows) {
        const auto it = cases.find(name);
        if (it != cases.end()) {
            EXPECT_EQ(value.second, it->second.second) << "the picture of " << name;
        }
    }
}

}  // namespace
}  // namespace sedrano::test
