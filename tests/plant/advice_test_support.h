// Helpers shared by the advice tests: the expected lines are written out here
// independently of the program's own text table, so a changed character in
// either place shows up as a failing comparison of whole lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plant/advice.h"
#include "plant/plantdata.h"
#include "platform/numtext.h"

namespace sedrano::test {

using Lines = std::vector<std::string>;

// Expected lines by colour.
inline std::string Red(const std::string& t) {
    return "<font color=\"#FF0000\">" + t + "<br></font>";
}
inline std::string Blue(const std::string& t) {
    return "<font color=\"#0000FF\">" + t + "<br></font>";
}
inline std::string Green(const std::string& t) {
    return "<font color=\"#008000\">" + t + "<br></font>";
}
inline std::string Gray(const std::string& t) {
    return "<font color=\"#808080\">" + t + "<br></font>";
}

// Texts used by more than one table.
inline const std::string kSludgeAge = "The sludge age is insufficient! Possible steps:<BR>";
inline const std::string kSafety = "The safety factor is too low ! Possible steps:<BR>";
inline const std::string kVolume =
    R"(- Increase<A HREF="VBB">&nbsp;volume&nbsp;</A>of biological reactor.<BR>)";
inline const std::string kSolids =
    R"(- Increase<A HREF="TSZN">dry matter suspended solids </A> in the biological reactor.<BR>)";
inline const std::string kDenitShare = R"(- Reduce <A HREF="VDV">denitrification share</A>.<BR>)";
inline const std::string kAnaerobicRecirc = "- Recirculation through the anaerobic tank.<br>";
inline const std::string kAlkalinity =
    "The alkalinity is (temporary) too low,<BR>addition of alkalines should be provided !<BR>";
inline const std::string kPhLow =
    "The pH-value in the activated sludge tank is (temporary) too low,<BR>addition of alkalines should be "
    "provided !<BR>";
inline const std::string kBalanceOk = "The solids balance is fulfilled.<BR>";
inline const std::string kBalanceNotOk = "The solids balance is not fulfilled.<BR>";

// The bottom/return sludge line with both numbers already printed.
inline std::string SolidsLine(const std::string& bs, const std::string& rs) {
    return Gray("Dry matter suspended solids at the bottom of tank: SS<SUB>BS</SUB>=" + bs +
                " kg/m³<BR>Dry matter suspended solids in the return sludge: SS<SUB>RS</SUB>=" +
                rs + " kg/m³<BR>");
}

// "@" in an expected line stands for the decimal separator.
inline std::string WithSeparatorAt(std::string s, char sep) {
    for (char& ch : s)
        if (ch == '@') ch = sep;
    return s;
}

// One row of a topic table: how the zero record is changed, the load-case
// index and the exact lines expected ("@" = decimal separator).
struct AdviceCase {
    const char* name;
    std::function<void(TPlantData&)> setup;
    uint8_t loadCase;
    Lines expected;
};

// Runs every row for `key` under "." and "," as decimal separator and
// compares the whole list of lines.
inline void RunTable(const char* key, const std::vector<AdviceCase>& table) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope scope(sep);
        for (const AdviceCase& c : table) {
            SCOPED_TRACE(std::string(key) + " / " + c.name + " / separator '" + sep + "'");
            TPlantData rec = ZeroPlantData();
            if (c.setup) c.setup(rec);
            Lines got;
            CheckTopic(key, rec, c.loadCase, got);
            Lines want;
            for (const std::string& line : c.expected) want.push_back(WithSeparatorAt(line, sep));
            EXPECT_EQ(got, want);
        }
    }
}

inline Lines Check(std::string_view key, const TPlantData& rec, uint8_t loadCase) {
    Lines out;
    CheckTopic(key, rec, loadCase, out);
    return out;
}

}  // namespace sedrano::test
