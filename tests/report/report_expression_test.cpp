// Template arithmetic: precedence and associativity, functions, failures,
// number output and the comparison signs of conditions.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/numtext.h"
#include "tests/report/reportfixture.h"

namespace sedrano::test {
namespace {

struct ExprCase {
    const char* text;
    std::string expected;  // FormatExpression with width 8 and 2 decimals
    int mode = 0;
};

const std::vector<ExprCase>& ExprCases() {
    static const std::vector<ExprCase> cases = {
        // Precedence and associativity.
        {"2+3*4", "   14.00"},
        {"(2+3)*4", "   20.00"},
        {"2^3^2", "   64.00"},
        {"-2^2", "   -4.00"},
        {"8-2-1", "    5.00"},
        {"8/2/2", "    2.00"},
        {"12_10", "    8.00"},
        {"6_3^2", "    4.00"},  // (6_3)^2
        {"-3*2", "   -6.00"},   // (-3)*2
        {"+2", "    2.00"},
        {"2^-1", "    0.50"},
        {"2*(-3)", "   -6.00"},
        {"2*-3", "********"},
        {"2/-3", "********"},
        {"--2", "********"},
        {"1E3", " 1000.00"},
        {"1E-3", "********"},
        {"1E+3", "********"},
        {"1.5*2", "    3.00"},  // "." whatever the separator
        {".5+5.", "    5.50"},
        {"", "********"},
        {"()", "********"},
        {"(2", "********"},
        {"2)", "********"},
        {"2 +3", "********"},  // a blank inside an operand
        {" 2+3", "    5.00"},  // leading blanks of a number
        // Functions.
        {"SQRT(16)", "    4.00"},
        {"SQRT(0)", "########"},
        {"SQRT(-1)", "########"},
        {"LN(0)", "########"},
        {"LN(-1)", "########"},
        {"LN(EXP(2))", "    2.00"},
        {"SQRT3(27)", "    3.00"},
        {"SQRT3(0)", "########"},
        {"SQRT3(-8)", "########"},
        {"INT(-2.7)", "   -2.00"},
        {"INT(2^3)", "    8.00"},
        {"INT(10^3)", " 1000.00"},  // 10^3 is 1000 as a Double, not 999.99...
        {"INT(10^2)", "  100.00"},
        {"INT(SQRT3(27))", "    3.00"},
        {"INT(2^3^2)", "   64.00"},
        {"ABS(-3)", "    3.00"},
        {"abs(-3)", "    3.00"},  // the parser upper-cases
        {"EXP(0)", "    1.00"},
        {"SQR(3)", "    9.00"},
        {"SQRT(2^2)", "    2.00"},
        {"COS(0)", "********"},
        // Failures.
        {"1/0", "########"},
        {"0^2", "########"},
        {"(-8)^2", "########"},
        {"EXP(1000)", "########"},
        {"EXP(12000)-EXP(12000)", "########"},
        {"1E30", "########"},
        {"-1E30", "-1000000000000000000000000000000.00"},
        // Names, rows and variables.
        {"QD*2", " 2469.00"},
        {"qd", " 1234.50"},
        {"QD#1*2", "  300.00"},
        {"QD#9", " 1234.50"},
        {"QD", "  150.00", 1},
        {"INT(QD)", " 1234.00"},
        {"_QSR_3", "    2.00"},     // 42 and 3
        {"XNBM_7", "    4.00"},     // -12 and 7
        {"FXNBM_C", "********"},    // "C" is unknown
        {"PROJEKT+1", "    1.00"},  // a string field counts 0
        {"DATUM", "    0.00"},
        {"UNKNOWN", "********"},
        {"QD#", "********"},
    };
    return cases;
}

class ReportExpressionTable : public ::testing::TestWithParam<char> {};

TEST_P(ReportExpressionTable, FormatsEveryCase) {
    FormatSettingsScope separator(GetParam());
    for (const ExprCase& c : ExprCases()) {
        SCOPED_TRACE(c.text);
        ReportFixture f;
        f.report.SetCurrentRow(static_cast<std::uint8_t>(c.mode));
        EXPECT_EQ(f.report.FormatExpression(c.text, 8, 2), WithSeparator(c.expected, GetParam()));
    }
}

TEST_P(ReportExpressionTable, PlaceholderWidthAndDecimals) {
    FormatSettingsScope separator(GetParam());
    ReportFixture f;
    EXPECT_EQ(f.Run("|2+3,10,3|"), WithSeparator("     5.000\r\n", GetParam()));
    EXPECT_EQ(f.Run("[|1/0,3|][|2*-3,4|][|1/0,0|]"), "[###][****][]\r\n");
}

INSTANTIATE_TEST_SUITE_P(Separators, ReportExpressionTable, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(ReportExpressions, EvaluateGivesExactWholeNumbersAndTheFailureValue) {
    ReportFixture f;
    auto eval = [&](const char* text) { return f.report.Evaluate(f.report.Parse(text).get()); };
    EXPECT_EQ(eval("2^3"), 8.0);
    EXPECT_EQ(eval("SQRT3(27)"), 3.0);
    EXPECT_EQ(eval("2^10"), 1024.0);
    EXPECT_EQ(eval("1/0"), 1e30);
    EXPECT_EQ(eval("2*-3"), 1e30);  // no tree
    EXPECT_EQ(f.report.Evaluate(nullptr), 1e30);
    EXPECT_TRUE(std::isinf(eval("EXP(1000)")));
    EXPECT_EQ(eval("12_10"), 8.0);
    // Out-of-range and undefined operands of "_" are clamped, never undefined.
    EXPECT_EQ(eval("(1E300*1E300)_1"), 1.0);
    EXPECT_EQ(eval("(EXP(12000)-EXP(12000))_1"), 0.0);
    EXPECT_EQ(eval("(-1E300)_1"), 0.0);
}

TEST(ReportExpressions, EachNodeYieldsADouble) {
    // Every node's result is a Double before its parent uses it, so sums and
    // products come out as they do in Double arithmetic, not in a wider type.
    ReportFixture f;
    auto eval = [&](const std::string& text) {
        return f.report.Evaluate(f.report.Parse(text).get());
    };
    const volatile double tenth = 0.1, fifth = 0.2, big = 1e29, third = 1.0 / 3.0;
    EXPECT_EQ(eval("0.1+0.2"), tenth + fifth);
    EXPECT_EQ(eval("1E29*3"), big * 3.0);
    EXPECT_EQ(eval("1E29*7/3"), big * 7.0 / 3.0);
    EXPECT_EQ(eval("QD*1E29*3"), 1234.5 * big * 3.0);
    EXPECT_EQ(eval("1/3*3-1"), third * 3.0 - 1.0);
    EXPECT_EQ(eval("10^3"), 1000.0);
    EXPECT_EQ(eval("INT(10^3)"), 1000.0);
    EXPECT_EQ(eval("INT(10^15)"), 1e15);
    EXPECT_EQ(eval("INT(2^3)"), 8.0);
    EXPECT_EQ(eval("SQRT3(27)"), 3.0);
    EXPECT_EQ(eval("SQRT3(1000)"), 10.0);
    // A number node holds the Double nearest to its text, not a wider value
    // rounded once more: this text lies just above the midpoint between 1
    // and the next Double, and a long double would round it onto the
    // midpoint, which rounds to even (1).
    EXPECT_EQ(eval("1.0000000000000001110223024625156541"), std::nextafter(1.0, 2.0));
    EXPECT_EQ(eval("0.1"), 0.1);
    EXPECT_TRUE(std::isinf(eval("1E400")));  // beyond the Doubles: no error, prints "#"
    EXPECT_EQ(eval("1.7976931348623157E308"), std::numeric_limits<double>::max());
    // Conditions compare the Doubles.
    EXPECT_FALSE(f.report.EvalCondition("0.1+0.2=0.3"));
    EXPECT_TRUE(f.report.EvalCondition("0.1+0.2>0.3"));
    EXPECT_TRUE(f.report.EvalCondition("10^3=1000"));
}

TEST(ReportExpressions, ParseBuildsTheDocumentedTree) {
    ReportFixture f;
    ExprTree t = f.report.Parse("a-b-c");  // unknown names: no tree
    EXPECT_EQ(t, nullptr);
    t = f.report.Parse("8-2-1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind, ExprNode::Binary);
    EXPECT_EQ(t->Operator, '-');
    ASSERT_NE(t->Left, nullptr);
    EXPECT_EQ(t->Left->Kind, ExprNode::Binary);  // (8-2)-1
    EXPECT_EQ(t->Right->Kind, ExprNode::Number);
    EXPECT_EQ(t->Right->Value, 1.0L);
    t = f.report.Parse("-QD");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind, ExprNode::Negation);
    EXPECT_EQ(t->Left->Kind, ExprNode::Name);
    EXPECT_EQ(t->Left->Value, 1234.5L);
    t = f.report.Parse("SQRT3(8)");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind, ExprNode::Function);
    EXPECT_EQ(t->FunctionName, "SQRT3");
    // Texts are cut to 255 characters before parsing.
    EXPECT_NE(f.report.Parse(std::string(255, '1')), nullptr);
    EXPECT_NE(f.report.Parse(std::string(255, '1') + "+"), nullptr);
    EXPECT_EQ(f.report.Parse(std::string(254, '1') + "+"), nullptr);
}

TEST(ReportExpressions, FormatNumber) {
    FormatSettingsScope separator(',');
    TReport r;
    EXPECT_EQ(r.FormatNumber(8, 2, std::numeric_limits<double>::quiet_NaN()), "########");
    EXPECT_EQ(r.FormatNumber(8, 2, std::numeric_limits<double>::infinity()), "########");
    EXPECT_EQ(r.FormatNumber(3, 1, 1e31), "###");
    EXPECT_EQ(r.FormatNumber(0, 2, 1e30), "");
    EXPECT_EQ(r.FormatNumber(-3, 2, 1e30), "");
    EXPECT_EQ(r.FormatNumber(6, 1, 2.25), "   2,3");
    EXPECT_EQ(r.FormatNumber(2, 0, -1e20), "-100000000000000000000");
    EXPECT_EQ(r.FormatNumber(5000, 2, 1).size(), 1024u);
    EXPECT_EQ(r.FormatNumber(0, 99, 1), "1,00000000000000000000");
}

struct ConditionCase {
    const char* text;
    bool expected;
    int mode = 0;
};

TEST(ReportConditions, EverySignAndTheSearchOrder) {
    const ConditionCase cases[] = {
        {"1<>2", true},
        {"1<>1", false},
        {"1<=1", true},
        {"2<=1", false},
        {"1>=1", true},
        {"1>=2", false},
        {"1=1", true},
        {"1=2", false},
        {"1<2", true},
        {"2<1", false},
        {"2>1", true},
        {"1>2", false},
        {"1&lt;2", true},
        {"2&lt;1", false},
        {"2&gt;1", true},
        {"1&gt;2", false},
        {"1.ne.2", true},
        {"1.ne.1", false},
        {"1.le.1", true},
        {"2.le.1", false},
        {"1.ge.1", true},
        {"1.ge.2", false},
        {"1.eq.1", true},
        {"1.eq.2", false},
        {"1.lt.2", true},
        {"2.lt.1", false},
        {"2.gt.1", true},
        {"1.gt.2", false},
        {"QD &gt; 100", true, 1},
        {"QD&gt;=100", false, 1},
        {"QD&gt;=100", false, 3},
        {"QD.ge.100", true, 3},
        {"QD.GE.100", false, 3},
        {"1&lt;=2", false},
        {"1=<2", false},
        {"1<2<3", false},
        {"Unknown>1", false},
        {"1<Unknown", false},
        {"1/0=1/0", true},
        {"1/0>1E29", true},
        {"LN(0)>QD", true},
        {"  QD  >  100  ", true, 1},
        {"Q D>1", false},
        {"QD>1+ 1", true},
        {"2^-1=0.5", true},
        {"-1<0", true},
        {"QD", false},
        {"", false},
        {"1.5.lt.2", true},
    };
    for (char sep : {'.', ','}) {
        FormatSettingsScope separator(sep);
        for (const ConditionCase& c : cases) {
            SCOPED_TRACE(c.text);
            ReportFixture f;
            f.report.SetCurrentRow(static_cast<std::uint8_t>(c.mode));
            EXPECT_EQ(f.report.EvalCondition(c.text), c.expected);
        }
    }
}

TEST(ReportConditions, BothSidesAreParsedBeforeAFailedSideDecides) {
    // The right side's field lookups move the table cursor even when the
    // left side does not parse, so later unqualified names read the same row.
    const char* conditions[] = {"Unknown>QD#3", "2*-3<QD#3", "Q D=QD#3", "(1<QD#3"};
    for (const char* text : conditions) {
        SCOPED_TRACE(text);
        ReportFixture f;
        f.dl->First();
        EXPECT_FALSE(f.report.EvalCondition(text));
        EXPECT_EQ(f.dl->RecNo(), 3);
        EXPECT_EQ(f.dl->FieldByName("QD").AsFloat(), 100.0);
    }
    // The same through a template: the row read by the right side stays.
    ReportFixture f;
    f.dl->First();
    EXPECT_EQ(f.Run("$?Unknown>QD#2:\nno\n$"), "");
    EXPECT_EQ(f.dl->RecNo(), 2);
}

TEST(ReportConditions, SeeNumericVariables) {
    ReportFixture f;
    EXPECT_EQ(f.Run("|V=3|\n$?V>2:\nyes\n$\n$?V>3:\nno\n$"), "yes\r\n");
    double value = 0;
    EXPECT_TRUE(f.report.GetValue("V", value));
    EXPECT_EQ(value, 3.0);
    EXPECT_FALSE(f.report.GetValue("QD#", value));
    EXPECT_FALSE(f.report.GetValue("W", value));
}

}  // namespace
}  // namespace sedrano::test
