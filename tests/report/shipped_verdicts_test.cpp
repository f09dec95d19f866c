// The verdicts of the shipped results page and printed report tell the truth:
// over plants of every kind and every active load case, a "not kept" row
// stands beside the advice check's own warning for the same value and load
// case, a "kept" row never does, rows whose check does not apply carry no
// verdict, and no cell shows an error marker or an empty required value.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plant/advice.h"
#include "plant/advicetexts.h"
#include "tests/support/reportplants.h"

namespace sedrano::test {
namespace {

namespace at = advicetext;

// One row of a results table as generated.
struct Row {
    // The required field is empty when that cell is a bare <td></td>. The verdict is reduced to
    // "kept" or "not kept" when either appears in the last cell; otherwise it keeps that cell's
    // raw text, so any other text reaches the caller's check unchanged.
    std::string label, actual, required, verdict;  // verdict: "", "kept", "not kept"
};

std::vector<Row> Rows(const std::string& html) {
    // A row has five cells in this order: the label, the numeric actual value, one cell that is
    // skipped, either a numeric required value or an empty cell, and the verdict. The lazy
    // captures keep each match inside its own cell. Rows laid out any other way do not match and
    // are never judged.
    static const std::regex row(
        R"re(<tr><td>(.*?)</td><td class="num">(.*?)</td><td>.*?</td>(?:<td class="num">(.*?)</td>|<td></td>)<td>(.*?)</td></tr>)re");
    std::vector<Row> rows;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), row);
         it != std::sregex_iterator(); ++it) {
        const std::string v = (*it)[4];
        // "not kept" is looked for first. ">kept<" needs the tag brackets on both sides, so a cell
        // reading "not kept" can never count as kept.
        const std::string verdict = v.find("not kept") != std::string::npos ? "not kept"
                                    : v.find(">kept<") != std::string::npos ? "kept"
                                                                            : v;
        rows.push_back({(*it)[1], (*it)[2], (*it)[3], verdict});
    }
    return rows;
}

// The advice lines of one topic key for load case `k`.
std::vector<std::string> Advice(const TPlantData& rec, int k, const char* key) {
    std::vector<std::string> lines;
    // CheckTopic appends the topic's advice lines to lines. The load case is narrowed to uint8_t;
    // callers pass 0 to 3.
    CheckTopic(key, rec, static_cast<std::uint8_t>(k), lines);
    return lines;
}

bool Has(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

uint8_t Objective(const TPlantData& p) {
    // Only the bits under ObjectiveMask are compared; the judges below test them against 1, 3 and
    // 7.
    return p.RZ & RZBit::ObjectiveMask;
}

// How a row is judged: by an advice topic (the line that reports the
// exceedance) or by a plain comparison of the record's values; and when the
// rule applies at all.
struct Judge {
    // This is matched as a prefix of the generated label, so text after it, such as a symbol or
    // unit, does not matter.
    const char* label;  // the row's label up to its symbol
    const char* topic;  // nullptr: a plain comparison
    // This is the text an advice line of the topic holds when the value is exceeded. It is empty
    // for plain comparisons, where it is never read.
    std::string_view exceeded;
    // This is true when the row must carry a verdict for this plant and load case. When it is
    // false, the row must show neither a verdict nor a required value.
    std::function<bool(const TPlantData&, int)> applies;
    // This is read only when topic is null. It returns true exactly when the row must say "not
    // kept".
    std::function<bool(const TPlantData&)> plainBad;
};

const std::vector<Judge>& Judges() {
    static const std::vector<Judge> judges = {
        {"Sludge age", "TTS", at::kSludgeAgeLow,
         [](const TPlantData& p, int k) {
             // With objective 1 only load case 0 carries a sludge-age verdict. With objective 7
             // every load case does.
             return (Objective(p) == 1 && k == 0) || Objective(p) == 7;
         },
         nullptr},
        {"Nitrification safety factor", "SF", at::kSafetyFactorLow,
         [](const TPlantData& p, int) { return Objective(p) == 3; }, nullptr},
        {"Nitrate nitrogen in the effluent", "NV", at::kNitrateExceeds,
         [](const TPlantData& p, int k) {
             // There is no nitrate verdict in load case 1, nor in a load case whose nitrogen
             // warning flag is set, even with the DN bit on.
             return (p.RZ & RZBit::DN) && !(p.LC[k].WarnFlags & WarnBit::Nitrogen) && k != 1;
         },
         nullptr},
        {"Phosphorus in the effluent", "PV", at::kPhosphorusExceeds,
         [](const TPlantData& p, int k) {
             return (p.RZ & RZBit::FS) && !(p.LC[k].WarnFlags & WarnBit::Phosphorus);
         },
         nullptr},
        {"Surface overflow rate", "ANB", "m/h is exceeded",
         [](const TPlantData& p, int) { return p.ANB > 0 && p.QM > 0 && p.qA > 0; }, nullptr},
        {"Sludge volume surface loading rate", "ANB", "l/(m²*h) is exceeded",
         [](const TPlantData& p, int) { return p.ANB > 0 && p.QM > 0 && p.qSV > 0; }, nullptr},
        {"Total depth", "HNB", "Depth of tank is",
         [](const TPlantData& p, int) { return p.HNB > 0; }, nullptr},
        {"Sludge removal flow of the scraper", "QSR", at::kSolidsBalanceNotFulfilled,
         [](const TPlantData& p, int) { return p.NT != 2 && (p.RT == 2 || p.RT == 3); }, nullptr},
        {"Volume of the activated sludge tank",
         nullptr,
         {},
         [](const TPlantData& p, int) { return p._VBB > 0; },
         [](const TPlantData& p) { return p.VBB < p._VBB; }},
        {"Surface area of all tanks",
         nullptr,
         {},
         [](const TPlantData& p, int) { return p.NT == 1 || p.NT == 3; },
         [](const TPlantData& p) { return p.ANB < p._ANB; }},
        {"Tank diameter",
         nullptr,
         {},
         [](const TPlantData& p, int) { return p.NT == 1; },
         [](const TPlantData& p) { return p.dNB < p._dNB; }},
        {"Tank length",
         nullptr,
         {},
         [](const TPlantData& p, int) { return p.NT == 3 && p.bNB > 0; },
         [](const TPlantData& p) { return p.lNB < p._lNB; }},
        {"Return sludge ratio",
         nullptr,
         {},
         [](const TPlantData& p, int) { return p.NT >= 1 && p.NT <= 3; },
         [](const TPlantData& p) { return p.RV > p._RV; }},
        {"Solids in the settling tank inflow",
         nullptr,
         {},
         [](const TPlantData&, int) { return true; },
         [](const TPlantData& p) { return p.TSZN > p._TSZN; }},
    };
    return judges;
}

// The first judge whose label starts the row's label wins. If one label were a prefix of another,
// the longer one would have to be listed first.
const Judge* JudgeOf(const std::string& label) {
    for (const Judge& j : Judges())
        if (label.rfind(j.label, 0) == 0) return &j;
    return nullptr;
}

// Checks every row of one load case's tables (or of the settling tank's,
// which hold plant values and are judged once).
void CheckRows(const TPlantData& rec, int k, const std::string& html, const std::string& where) {
    const std::vector<Row> rows = Rows(html);
    // An empty match would let every check below pass without looking at anything, for example
    // after a change to the table markup.
    ASSERT_FALSE(rows.empty()) << where;
    for (const Row& row : rows) {
        SCOPED_TRACE(where + ": " + row.label);
        const Judge* judge = JudgeOf(row.label);
        // A row without a rule must carry no verdict and no required value.
        if (!judge) {
            EXPECT_EQ(row.verdict, "");
            EXPECT_EQ(row.required, "");
            continue;
        }
        const bool applies = judge->applies(rec, k);
        // A verdict is shown exactly when the rule applies: a missing verdict and a surplus
        // verdict both fail.
        EXPECT_EQ(!row.verdict.empty(), applies) << "verdict \"" << row.verdict << "\"";
        if (row.verdict.empty()) {
            EXPECT_EQ(row.required, "");
            continue;
        }
        // Being an ASSERT, this returns from CheckRows on unexpected verdict text, so the table's
        // remaining rows go unchecked.
        ASSERT_TRUE(row.verdict == "kept" || row.verdict == "not kept") << row.verdict;
        // The required value is a number.
        EXPECT_TRUE(std::regex_match(row.required, std::regex(R"(\s*-?\d+(\.\d+)?)")))
            << "required \"" << row.required << "\"";
        // From here on, "not kept" must agree with the independent check and "kept" must disagree
        // with it.
        const bool bad = row.verdict == "not kept";
        if (judge->topic) {
            const std::vector<std::string> lines = Advice(rec, k, judge->topic);
            // For example, a "not kept" sludge-age row needs a TTS advice line holding
            // kSludgeAgeLow for the same load case, and a "kept" row must have none.
            EXPECT_EQ(Has(lines, judge->exceeded), bad) << Joined(lines);
            if (std::string_view(judge->topic) == "SF" && !bad) {
                // The sludge-age check judges the same factor more leniently.
                EXPECT_FALSE(Has(Advice(rec, k, "TTS"), at::kSafetyFactorLow));
            }
        } else {
            // For example, with VBB 900 and _VBB 1000, plainBad is true and the volume row must
            // read "not kept".
            EXPECT_EQ(judge->plainBad(rec), bad);
        }
    }
}

void ExpectNoErrorMarkers(const std::string& out, const std::string& where) {
    // This is stricter than the three-character rule for shipped templates. A single "*" closing a
    // cell, two "#", or a numeric cell holding only blanks all fail.
    static const std::regex failed(R"([*]{1,}\s*</td>|#{2,}|<td class="num">\s*</td>)");
    std::smatch m;
    if (std::regex_search(out, m, failed)) {
        const auto pos = static_cast<std::size_t>(m.position(0));
        ADD_FAILURE() << where << ": marker near\n" << out.substr(pos > 160 ? pos - 160 : 0, 240);
    }
    // A "|" left in the output means a placeholder that was not replaced.
    EXPECT_EQ(out.find('|'), std::string::npos) << where;
}

// The part of `out` from `from` up to `to` (or the end).
std::string Between(const std::string& out, std::size_t from, std::size_t to) {
    // from must not exceed to; npos takes the rest of the text.
    return out.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(ShippedVerdicts, ResultsPageOfEveryActiveLoadCaseFollowsTheAdviceRules) {
    for (const ReportPlant& plant : ReportPlants()) {
        const TPlantData rec = plant.make();
        ShippedReport report(rec);
        int active = 0;
        for (int k = 0; k < 4; ++k) {
            if (!(rec.LC[k].Flags & FlagsBit::Active)) continue;
            ++active;
            const std::string where =
                std::string(plant.name) + ", page of load case " + std::to_string(k);
            const std::string out = report.Run("Standard.gst", k);
            ExpectNoErrorMarkers(out, where);
            // The settling-tank heading splits the page. Both halves are judged with the page's
            // own load case k.
            const std::size_t settling = out.find("Secondary settling tank</a></h2>");
            ASSERT_NE(settling, std::string::npos) << where;
            CheckRows(rec, k, out.substr(0, settling), where);
            CheckRows(rec, k, out.substr(settling), where + ", settling tank");
        }
        // A plant without any active load case would otherwise pass without a single row being
        // checked.
        EXPECT_GT(active, 0) << plant.name;
    }
}

TEST(ShippedVerdicts, PrintedReportFollowsTheAdviceRulesInEveryLoadCase) {
    for (const ReportPlant& plant : ReportPlants()) {
        const TPlantData rec = plant.make();
        const std::string out = ShippedReport(rec).Run("Standard.gpt");
        const std::string where = std::string(plant.name) + ", printed report";
        ExpectNoErrorMarkers(out, where);
        // One section per active load case in index order, then the settling tank.
        std::vector<std::size_t> starts;
        // Stepping one past each hit finds the next heading instead of the same one again.
        for (std::size_t at = 0; (at = out.find("<h1>Load case: ", at)) != std::string::npos; ++at)
            starts.push_back(at);
        const std::size_t settling = out.find("<h1>Secondary settling tank</h1>");
        ASSERT_NE(settling, std::string::npos) << where;
        std::size_t section = 0;
        for (int k = 0; k < 4; ++k) {
            if (!(rec.LC[k].Flags & FlagsBit::Active)) continue;
            ASSERT_LT(section, starts.size()) << where;
            // Each section runs up to the next load-case heading; the last one runs up to the
            // settling-tank heading.
            const std::size_t end = section + 1 < starts.size() ? starts[section + 1] : settling;
            CheckRows(rec, k, Between(out, starts[section], end),
                      where + ", load case " + std::to_string(k));
            ++section;
        }
        // Equal counts mean no heading was printed for an inactive load case.
        EXPECT_EQ(section, starts.size()) << where;
        // The settling tank holds plant values, so it is judged once, with load case 0.
        CheckRows(rec, 0, out.substr(settling), where + ", settling tank");
    }
}

TEST(ShippedVerdicts, RowsOnlyForPlantsTheyDescribe) {
    // label, the condition under which the row is shown
    struct Case {
        const char* label;
        std::function<bool(const TPlantData&, int)> shown;
    } const cases[] = {
        {"Sludge removal flow of the scraper",
         [](const TPlantData& p, int) { return p.NT != 2 && (p.RT == 2 || p.RT == 3); }},
        {"Recirculation ratio", [](const TPlantData& p, int) { return (p.RZ & RZBit::DN) != 0; }},
        {"Phosphorus to be precipitated",
         [](const TPlantData& p, int) { return (p.RZ & RZBit::FS) != 0; }},
        {"External carbon to be dosed",
         [](const TPlantData& p, int k) { return (p.LC[k].DV & DVBit::EC) != 0; }},
        {"Nitrification safety factor",
         [](const TPlantData& p, int) { return (p.RZ & RZBit::Nitrification) != 0; }},
    };
    for (const ReportPlant& plant : ReportPlants()) {
        const TPlantData rec = plant.make();
        ShippedReport report(rec);
        for (int k = 0; k < 4; ++k) {
            if (!(rec.LC[k].Flags & FlagsBit::Active)) continue;
            const std::string out = report.Run("Standard.gst", k);
            for (const Case& c : cases) {
                // Only the start of a row's first cell is matched. The row must appear exactly
                // when the condition holds, for the plant and for the shown load case.
                EXPECT_EQ(out.find(std::string("<tr><td>") + c.label) != std::string::npos,
                          c.shown(rec, k))
                    << plant.name << ", load case " << k << ": " << c.label;
            }
        }
    }
}

}  // namespace
}  // namespace sedrano::test
