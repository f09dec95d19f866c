/*
 * Checks the number-text routines from platform/numtext.h: printf-style Format and FormatFixed,
 * picture patterns through FormatFloat, the general FloatToStr text, parsing with TryStrToFloat,
 * StrToFloat and the integer versions, the format settings, and rounding with clamped integer
 * conversions. Most tests are parameterised by NumTextBySeparator, so each runs once with '.' and
 * once with ',' as decimal separator. Their tables always write '.', and WithSeparator swaps in
 * the separator under test before comparing. Each parameterised test installs its separator
 * through a FormatSettingsScope. ScopeSwitchesAndRestores asserts '.' on entry, so every test must
 * leave the default settings in place when it ends.
 */
#include "platform/numtext.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

// A NaN never compares equal, so NaN results are checked through their text ("NAN") or std::isnan,
// never with EXPECT_EQ on the value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every '.' in a table text stands for the decimal separator under test.
std::string WithSeparator(std::string text, char sep) {
    // The text is taken by value, so this loop rewrites a copy. For example, "-3.46" becomes
    // "-3,46" under ','. A text without '.', such as "  NAN", comes back unchanged.
    for (char& c : text) {
        if (c == '.') c = sep;
    }
    return text;
}

class NumTextBySeparator : public ::testing::TestWithParam<char> {
  protected:
    // The test parameter is the decimal separator installed by each test of this fixture.
    char sep() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Separators, NumTextBySeparator, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             // Googletest needs parameter names made of letters, digits and
                             // underscores, so '.' and ',' are named "Point" and "Comma".
                             return info.param == '.' ? std::string("Point") : std::string("Comma");
                         });

// ---------------------------------------------------------------------------
// printf-style patterns

struct FormatCase {
    const char* pattern;
    // Each entry is a FormatArg built implicitly from a double, int, unsigned, long long or text
    // value. Surplus entries are allowed; missing ones make Format throw.
    std::vector<FormatArg> args;
    // Null marks the one row whose text is too long to write out; the loop checks it by length and
    // by its ends.
    const char* expected;  // '.' = decimal separator
};

TEST_P(NumTextBySeparator, FormatPatterns) {
    // The width is a minimum and never cuts: "%6.0f" of 1234567.8 gives seven characters. With
    // "%*.*f", the width and then the precision come from the arguments before the value, and a
    // negative width aligns left. The shortest-text rule means 1.005, stored slightly off, is
    // rounded as the text "1.005", which gives "1.01".
    const std::vector<FormatCase> cases = {
        // The examples the program shows: width, decimals, rounding.
        {"%5.2f", {3.456}, " 3.46"},
        {"%4.1f", {4.26}, " 4.3"},
        {"%5.2f", {-3.456}, "-3.46"},
        {"%6.0f", {1234.4}, "  1234"},
        {"%6.0f", {1234567.8}, "1234568"},  // never cut
        {"%5.1f %%", {12.34}, " 12.3 %"},
        // Halves go away from zero on the shortest decimal text.
        {"%5.2f", {0.125}, " 0.13"},
        {"%5.2f", {-0.125}, "-0.13"},
        {"%.2f", {1.005}, "1.01"},
        {"%.2f", {2.675}, "2.68"},
        {"%.2f", {99.995}, "100.00"},
        {"%5.0f", {0.5}, "    1"},
        {"%5.0f", {1.5}, "    2"},
        {"%5.0f", {2.5}, "    3"},
        {"%5.0f", {-0.5}, "   -1"},
        {"%5.0f", {-2.5}, "   -3"},
        {"%.1f", {0.05}, "0.1"},
        {"%.1f", {0.04999}, "0.0"},
        {"%.0f", {0.49999999999999994}, "0"},
        {"%.0f", {14.499999999999998}, "14"},
        // A text of zeros carries no minus sign.
        {"%.2f", {-0.001}, "0.00"},
        {"%.0f", {-0.0}, "0"},
        {"%5.1f", {-0.04}, "  0.0"},
        // Huge and tiny values, many decimals.
        {"%*.*f", {0, 0, 1e30}, "1000000000000000000000000000000"},
        {"%8.2f", {-1e30}, "-1000000000000000000000000000000.00"},
        {"%.2f", {123456789012345678901.0}, "123456789012345680000.00"},
        {"%.2f", {1e-320}, "0.00"},
        {"%.20f", {0.1}, "0.10000000000000000000"},
        {"%.3f", {1.7976931348623157e308}, nullptr},  // checked for length below
        // Width and precision as arguments, left alignment.
        {"%*.*f", {8, 3, 3.14159}, "   3.142"},
        {"%*.*f", {-8, 1, 3.14159}, "3.1     "},
        {"%*.*f", {2, 0, 3.14159}, " 3"},
        {"%-7.1f|", {2.25}, "2.3    |"},
        {"[%*.*f]", {1, 1, 12.34}, "[12.3]"},
        // Defaults: two decimals; an integer argument is converted.
        {"%f", {1.0}, "1.00"},
        {"%.3f", {5}, "5.000"},
        {"%5.1f", {7u}, "  7.0"},
        {"%.0f", {-7LL}, "-7"},
        // Not a number.
        {"%5.2f", {kNaN}, "  NAN"},
        {"%5.2f", {kInf}, "  INF"},
        {"%5.2f", {-kInf}, " -INF"},
        {"%-5.0f|", {kNaN}, "NAN  |"},
        // Integers.
        {"- %2u -", {7u}, "-  7 -"},
        {"- %2u -", {123}, "- 123 -"},
        {"%d", {-42}, "-42"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.3d", {7}, "007"},
        {"%.3d", {-7}, "-007"},
        {"%d", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"%u", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"%d%%", {100}, "100%"},
        // Several values in order, surplus arguments ignored.
        {"A=%5.0f q=%5.2f", {1234.5, 0.755, 99}, "A= 1235 q= 0.76"},
        {"no conversion", {1.0}, "no conversion"},
    };
    // The scope lasts to the end of the test, so every row formats under the separator of this
    // run.
    FormatSettingsScope scope(sep());
    for (const FormatCase& c : cases) {
        // SCOPED_TRACE adds the pattern to any failure message, so the failing row can be told
        // apart in the loop.
        SCOPED_TRACE(std::string(c.pattern));
        // The span is built explicitly from the stored vector. Other tests pass braced lists
        // straight to Format.
        const std::string got = Format(c.pattern, std::span<const FormatArg>(c.args));
        if (c.expected == nullptr) {
            // 1.7976931348623157e308 printed in full: 309 digits and 3 decimals.
            EXPECT_EQ(got.size(), 309u + 4u);
            // 313 characters are 309 integer digits, one separator and three decimals. Only the
            // first 17 digits and the tail from the separator on are compared.
            EXPECT_EQ(got.substr(0, 17), "17976931348623157");
            EXPECT_EQ(got.substr(309), WithSeparator(".000", sep()));
            continue;
        }
        // Only the expected text is rewritten. The pattern itself holds no separator.
        EXPECT_EQ(got, WithSeparator(c.expected, sep()));
    }
}

TEST_P(NumTextBySeparator, FormatFixedIsStarDotStarF) {
    FormatSettingsScope scope(sep());
    // The argument order is value, decimals, width, which is the reverse of the "%*.*f" argument
    // order. Leaving out the width pads nothing, as in the 0.125 line.
    EXPECT_EQ(FormatFixed(3.14159, 2, 8), WithSeparator("    3.14", sep()));
    EXPECT_EQ(FormatFixed(-1234.5, 0, 3), "-1235");
    EXPECT_EQ(FormatFixed(0.125, 2), WithSeparator("0.13", sep()));
    EXPECT_EQ(FormatFixed(2.5, -3, 0), "3");  // negative decimals count as 0
    EXPECT_EQ(FormatFixed(kNaN, 2, 6), "   NAN");
    // A width of INT_MAX yields exactly 100000 characters, so the width is capped rather than
    // rejected, unlike the "%200000d" pattern that throws in BrokenPatternsThrow.
    EXPECT_EQ(FormatFixed(1.0, 0, std::numeric_limits<int>::max()).size(), 100000u);
    // Decimals are capped the same way: "1", the separator and 100000 decimals make 100002
    // characters.
    EXPECT_EQ(FormatFixed(1.0, std::numeric_limits<int>::max(), 0).size(), 100002u);
    for (double v : {0.0, 1.5, -2.25, 1e-7, 123456.789, 1e25}) {
        for (int d : {0, 1, 2, 5}) {
            SCOPED_TRACE(std::to_string(v) + " decimals " + std::to_string(d));
            // Cross-checks the two routes, so FormatFixed(v, d, 10) must equal Format("%*.*f")
            // with width 10 and precision d.
            EXPECT_EQ(FormatFixed(v, d, 10), Format("%*.*f", {10, d, v}));
        }
    }
}

TEST(NumTextFormat, TextArguments) {
    EXPECT_EQ(Format("Export to %s successfully completed", {"/tmp/a.htm"}),
              "Export to /tmp/a.htm successfully completed");
    const std::string name = "Projekt";
    // "%8s" pads on the left and "%-8s" on the right. A std::string and a std::string_view are
    // both accepted as text arguments.
    EXPECT_EQ(Format("[%8s][%-8s]", {name, std::string_view("ab")}), "[ Projekt][ab      ]");
    EXPECT_EQ(Format("[%.3s]", {"abcdef"}), "[abc]");
    // Widths and cuts count characters, not bytes.
    EXPECT_EQ(Format("[%4s]", {"m\xC2\xB3"}), "[  m\xC2\xB3]");
    // The first character of this argument takes two bytes. "%.1s" keeps both of them and never
    // splits a character.
    EXPECT_EQ(Format("[%.1s]", {"\xC3\xA4x"}), "[\xC3\xA4]");
    // A null C string counts as empty text rather than failing.
    EXPECT_EQ(Format("%s", {static_cast<const char*>(nullptr)}), "");
}

// The rows cover a conversion that does not match its argument type, too few arguments, an unknown
// or unfinished conversion, a non-integer or text '*' argument, and widths that are too large,
// whether written in the pattern or passed through '*'.
TEST(NumTextFormat, BrokenPatternsThrow) {
    struct Bad {
        const char* pattern;
        std::vector<FormatArg> args;
    };
    const std::vector<Bad> cases = {
        {"%d", {1.5}},         {"%u", {2.0}},          {"%s", {3}},          {"%f", {"x"}},
        {"%5.2f", {}},         {"%5.2f %5.2f", {1.0}}, {"%q", {1}},          {"abc%", {1}},
        {"%5", {1}},           {"%*d", {2.0, 1}},      {"%.*f", {"2", 1.0}}, {"%200000d", {1}},
        {"%*d", {1000000, 1}},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_THROW(Format(c.pattern, std::span<const FormatArg>(c.args)), EConvertError);
    }
    try {
        Format("%d", {1.5});
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        // The message quotes the whole pattern, not only the conversion that failed.
        EXPECT_STREQ(e.what(), "Format '%d' invalid or incompatible with argument");
    }
}

// ---------------------------------------------------------------------------
// Picture patterns

struct PictureCase {
    const char* picture;
    double value;
    // Only this field passes through WithSeparator. The picture's '.' always marks the decimal
    // position, whatever separator is installed.
    const char* expected;  // '.' = decimal separator
};

TEST_P(NumTextBySeparator, PicturePatterns) {
    // '0' forces a digit and '#' prints one only when needed, so "####" of 0 prints nothing. ';'
    // splits the positive, negative and zero sections. The section is picked after rounding: -0.01
    // under "0.0;;'none'" rounds to zero and prints "none". Text in single or double quotes is
    // copied as it stands. A result made only of zeros loses its minus sign, as with -0.04.
    const std::vector<PictureCase> cases = {
        {"###0.0", 4.26, "4.3"},
        {"###0.0", 0.0, "0.0"},
        {"###0.0", 0.04, "0.0"},
        {"###0.0", -0.04, "0.0"},
        {"###0.0", -4.25, "-4.3"},
        {"###0.0", 12345.67, "12345.7"},
        {"###0.0", 0.95, "1.0"},
        {"#####0", 1234.5, "1235"},
        {"#####0", 2.5, "3"},
        {"#####0", 0.4, "0"},
        {"#####0", -1234567.4, "-1234567"},
        {"####0", 0.0, "0"},
        {"####0.0", 999.96, "1000.0"},
        {"####", 0.0, ""},
        {"0.00", 1.005, "1.01"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 14.499999999999998, "14.50"},  // 15 significant digits first
        {"#.##", 0.5, ".5"},
        {"#.##", 2.0, "2"},
        {"0.0#", 1.2, "1.2"},
        {"0.0#", 1.0, "1.0"},
        {"0.0#", 1.234, "1.23"},
        {"0.0#", 1.2351, "1.24"},
        {"00000", 42.0, "00042"},
        {".00", 12.5, "12.50"},
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0.00;(0.00)", 1.5, "1.50"},
        {"0.0;-0.0;\"zero\"", 0.01, "zero"},
        {"0.0;;'none'", -0.01, "none"},
        {"\"x=\"0' m'", 5.0, "x=5 m"},
        {"0 \"kg\"", 12.0, "12 kg"},
        {"#####0", 1e20, "100000000000000000000"},
        {"###0.0", kNaN, "NAN"},
        {"###0.0", -kInf, "-INF"},
    };
    FormatSettingsScope scope(sep());
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.value));
        // The picture is passed as written while the expected text is rewritten, which checks that
        // the picture's '.' still yields the installed separator.
        EXPECT_EQ(FormatFloat(c.picture, c.value), WithSeparator(c.expected, sep()));
    }
}

TEST(NumTextPicture, ThousandSeparator) {
    // FormatSettings takes the decimal separator first and the group separator second. Passing
    // settings explicitly bypasses the installed ones.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, FormatSettings{'.', ','}), "1,234,567.89");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, FormatSettings{',', '.'}), "1.234.567,89");
    // -999 has no full group of three before it, so no separator appears. 1000 gets exactly one.
    EXPECT_EQ(FormatFloat("#,##0", -999.0, FormatSettings{'.', ','}), "-999");
    EXPECT_EQ(FormatFloat("#,##0", 1000.0, FormatSettings{'.', ','}), "1,000");
    EXPECT_EQ(FormatFloat("#,##0", 0.0, FormatSettings{'.', ','}), "0");
    // An empty picture gives the general format.
    EXPECT_EQ(FormatFloat("", 0.1 + 0.2, FormatSettings{',', '.'}), "0,3");
}

// ---------------------------------------------------------------------------
// General format

TEST_P(NumTextBySeparator, GeneralFormat) {
    // The text keeps at most 15 significant digits and drops trailing zeros. A 16-digit integer
    // part switches to exponent form: 999999999999999.9 rounds up to 1E15. Small values stay plain
    // down to 0.00001, and 0.0000099 already gives "9.9E-6". The exponent has no plus sign and no
    // leading zeros. Worked example: 123456789012345678 keeps the digits 123456789012345, and the
    // next digit 6 rounds them up to 1.23456789012346E17.
    const std::vector<std::pair<double, const char*>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {-2.0, "-2"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {12345.678, "12345.678"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e20, "1E20"},
        {-1.23e20, "-1.23E20"},
        {0.00001, "0.00001"},
        {0.000012, "0.000012"},
        {0.0000099, "9.9E-6"},
        {-1.5e-7, "-1.5E-7"},
        {1e-300, "1E-300"},
        // The largest doubles: rounding to 15 digits would leave the double
        // range, so their digits are cut instead.
        {1.7976931348623157e308, "1.79769313486231E308"},
        {-1.7976931348623157e308, "-1.79769313486231E308"},
        {1.797693134862315e308, "1.79769313486231E308"},
        {1.797693134862314e308, "1.79769313486231E308"},  // rounds as usual
        {1.797693134862305e308, "1.7976931348623E308"},
        {1.79769313486225e308, "1.79769313486225E308"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    FormatSettingsScope scope(sep());
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        // The table writes '.', so the same rows check both separators.
        EXPECT_EQ(FloatToStr(value), WithSeparator(expected, sep()));
    }
}

TEST_P(NumTextBySeparator, GeneralFormatReadsBack) {
    FormatSettingsScope scope(sep());
    for (double v : {0.0, 1.5, -2.75, 3.14159265358979, 1e-5, 4.2e-9, 6.02e23, -123456.789}) {
        SCOPED_TRACE(v);
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(FloatToStr(v), back));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, because 15 digits need not
        // reproduce every double exactly.
        EXPECT_DOUBLE_EQ(back, v);
    }
}

// The text of every finite double reads back to a finite double, the
// largest ones included, in the general format and in picture patterns.
TEST_P(NumTextBySeparator, LargestDoublesReadBackFinite) {
    FormatSettingsScope scope(sep());
    constexpr double kMax = std::numeric_limits<double>::max();
    std::vector<double> values;
    // Steps down one double at a time from the largest double, keeping each value above
    // 1.7976931348623e308 along with its negative.
    for (double v = kMax; v > 1.7976931348623e308; v = std::nextafter(v, 0.0)) {
        values.push_back(v);
        values.push_back(-v);
    }
    // Guards that the walk actually collected values. An empty list would let the loop below pass
    // without checking anything.
    ASSERT_GT(values.size(), 100u);
    for (double v : values) {
        SCOPED_TRACE(v);
        const std::string general = FloatToStr(v);
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(general, back)) << general;
        EXPECT_TRUE(std::isfinite(back));
        // A ratio within 1e-14 of 1 is what 15 significant digits can keep.
        EXPECT_NEAR(back / v, 1.0, 1e-14);  // 15 significant digits
        for (const char* picture : {"0", "###0.0"}) {
            const std::string text = FormatFloat(picture, v);
            ASSERT_TRUE(TryStrToFloat(text, back)) << text;
            EXPECT_TRUE(std::isfinite(back));
        }
        // Grouped digits read back once the groups are joined (with a group
        // separator other than the decimal one).
        FormatSettingsScope grouped(FormatSettings{sep(), sep() == ',' ? '.' : ','});
        std::string text = FormatFloat("#,##0.00", v);
        // std::erase removes every occurrence of the group separator, which joins the digit groups
        // back into one number.
        std::erase(text, GetFormatSettings().ThousandSeparator);
        ASSERT_TRUE(TryStrToFloat(text, back)) << text;
        EXPECT_TRUE(std::isfinite(back));
    }
}

TEST(NumTextGeneral, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-12), "-12");
    // The smallest int64 has no positive counterpart, so it is checked as a full text.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// ---------------------------------------------------------------------------
// Parsing

TEST_P(NumTextBySeparator, ParseAccepted) {
    // Leading and trailing spaces, a lone sign, and a missing integer or fraction part are
    // accepted. Range is judged on the whole value: "0.0001e310" is in range even though its
    // exponent alone is not. Underflow gives zero and keeps the sign, as "-1e-999" shows. An
    // exponent with many leading zeros is read by its value.
    const std::vector<std::pair<const char*, double>> cases = {
        {"1.5", 1.5},
        {"  1.5  ", 1.5},
        {"-1.5", -1.5},
        {"+2", 2.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"00012", 12.0},
        {"0.000", 0.0},
        {"1e3", 1000.0},
        {"1.5E-3", 0.0015},
        {"1e+2", 100.0},
        {"2.5e0", 2.5},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324},
        {"1e-310", 1e-310},
        {"0.0001e310", 1e306},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e-999", 0.0},
        {"-1e-999", -0.0},
        {"0e999", 0.0},
        {"1e-00000000000000000000000001", 0.1},
    };
    FormatSettingsScope scope(sep());
    for (const auto& [text, expected] : cases) {
        const std::string t = WithSeparator(text, sep());
        SCOPED_TRACE(t);
        // The output is preset to 42 so that a stale value cannot pass as a parsed one.
        double v = 42;
        ASSERT_TRUE(TryStrToFloat(t, v));
        EXPECT_EQ(v, expected);
        // -0.0 and 0.0 compare equal, so only signbit shows whether the sign was kept.
        EXPECT_EQ(std::signbit(v), std::signbit(expected));
        EXPECT_EQ(StrToFloat(t), expected);
    }
    double v = 0;
    // "-0" yields negative zero.
    ASSERT_TRUE(TryStrToFloat("-0", v));
    EXPECT_TRUE(std::signbit(v));
}

TEST_P(NumTextBySeparator, ParseRejected) {
    // Only spaces count as padding; tabs and newlines are rejected. There is no text for NaN or
    // infinity and no hex form. Values beyond the double range are rejected rather than turned
    // into infinity: "1.7976931348623159e308" lies just past the largest double.
    const std::vector<const char*> cases = {
        "",
        "   ",
        ".",
        "-",
        "+",
        "-.",
        "+-1",
        "--5",
        "5-",
        "1..5",
        "1.5.2",
        "1e",
        "1e+",
        "1e-",
        "e5",
        "1 5",
        "1.5 kg",
        "abc",
        "nan",
        "NaN",
        "inf",
        "-inf",
        "infinity",
        "0x10",
        "1_000",
        "\t1",
        "1\n",
        "1e999",
        "-1e999",
        "1.7976931348623159e308",
        "1e1000000000000",
        "1e5.5",
        "\xC2\xA0"
        "1",
    };
    FormatSettingsScope scope(sep());
    for (const char* text : cases) {
        const std::string t = WithSeparator(text, sep());
        SCOPED_TRACE(t);
        double v = 42;
        EXPECT_FALSE(TryStrToFloat(t, v));
        // A failed parse must leave the output exactly as it was.
        EXPECT_EQ(v, 42);  // untouched
        EXPECT_THROW(StrToFloat(t), EConvertError);
    }
}

// Parsing knows only the installed decimal separator and no group separators, so "1.000,5" fails
// under ','.
TEST(NumTextParse, OnlyTheRegionalSeparator) {
    double v = 0;
    {
        FormatSettingsScope scope(',');
        EXPECT_TRUE(TryStrToFloat("1,25", v));
        EXPECT_EQ(v, 1.25);
        EXPECT_FALSE(TryStrToFloat("1.25", v));
        EXPECT_FALSE(TryStrToFloat("1.000,5", v));  // no thousand separators
    }
    {
        FormatSettingsScope scope('.');
        EXPECT_FALSE(TryStrToFloat("1,25", v));
    }
    // The explicit separator does not depend on the settings.
    FormatSettingsScope scope(',');
    // Passing a separator or a FormatSettings explicitly overrides the installed ',' for this one
    // call.
    EXPECT_TRUE(TryStrToFloat("2.5", v, '.'));
    EXPECT_EQ(v, 2.5);
    EXPECT_TRUE(TryStrToFloat("3.5", v, FormatSettings{'.', ','}));
    EXPECT_EQ(v, 3.5);
}

TEST(NumTextParse, ErrorMessages) {
    try {
        StrToFloat("12a");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        // Both messages quote the input text in single quotes.
        EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
    }
    try {
        StrToInt("x1");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
    }
}

TEST(NumTextParse, Integers) {
    // The range is exactly int32: 2147483647 and -2147483648 are read, and values one step past
    // either end are rejected below. Spaces around the digits are allowed, but a decimal point, an
    // exponent or a hex prefix makes the text invalid.
    const std::vector<std::pair<const char*, std::int32_t>> good = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [text, expected] : good) {
        SCOPED_TRACE(text);
        std::int32_t v = 0;
        ASSERT_TRUE(TryStrToInt(text, v));
        EXPECT_EQ(v, expected);
        EXPECT_EQ(StrToInt(text), expected);
    }
    for (const char* text : {"", " ", "-", "2147483648", "-2147483649", "99999999999999999999",
                             "1.0", "1e2", "x", "1 2", "0x10"}) {
        SCOPED_TRACE(text);
        std::int32_t v = 5;
        EXPECT_FALSE(TryStrToInt(text, v));
        EXPECT_EQ(v, 5);
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

// Whatever a number prints as under one separator reads back under it.
TEST_P(NumTextBySeparator, FixedTextReadsBack) {
    FormatSettingsScope scope(sep());
    for (double v : {0.0, 3.456, -3.456, 1234.5, 1e-3, -99.995}) {
        SCOPED_TRACE(v);
        double back = 0;
        // The "%10.3f" text begins with padding spaces, which the parser accepts. The tolerance is
        // half a unit in the third decimal plus a little slack for binary error.
        ASSERT_TRUE(TryStrToFloat(Format("%10.3f", {v}), back));
        EXPECT_NEAR(back, v, 0.0005 + 1e-12);
        ASSERT_TRUE(TryStrToFloat(FormatFloat("###0.0", v), back));
        EXPECT_NEAR(back, v, 0.05 + 1e-12);
    }
}

// ---------------------------------------------------------------------------
// Settings

TEST(NumTextSettings, ScopeSwitchesAndRestores) {
    // The default decimal separator is '.'.
    ASSERT_EQ(DecimalSeparator(), '.');
    {
        FormatSettingsScope outer(',');
        EXPECT_EQ(DecimalSeparator(), ',');
        // A FormatSettingsScope built from a single char changes only the decimal separator, so
        // here both separators are ','.
        EXPECT_EQ(GetFormatSettings().ThousandSeparator, ',');  // kept
        EXPECT_EQ(Format("%4.1f", {4.26}), " 4,3");
        {
            FormatSettingsScope inner(FormatSettings{'.', '\''});
            EXPECT_EQ(FormatFloat("#,##0.0", 12345.0), "12'345.0");
        }
        // Leaving the inner scope brings back the outer settings, not the defaults.
        EXPECT_EQ(GetFormatSettings().ThousandSeparator, ',');
        EXPECT_EQ(FloatToStr(0.5), "0,5");
    }
    EXPECT_EQ(DecimalSeparator(), '.');
    SetFormatSettings(FormatSettings{',', '.'});
    EXPECT_EQ(FormatFixed(1.5, 1), "1,5");
    SetFormatSettings(FormatSettings{});
    EXPECT_EQ(FormatFixed(1.5, 1), "1.5");
}

// ---------------------------------------------------------------------------
// Rounding and integer conversions

TEST(NumTextRounding, RoundHalfEven) {
    // Exact halves go to the even neighbour: 22.5 gives 22 and 27.5 gives 28. 2.4999999999999996
    // is not a half and goes down. 4503599627370495.5 is a half just below 2^52 and goes to the
    // even 4503599627370496. From 2^52 up, every double is already whole and stays as it is.
    const std::vector<std::pair<double, double>> cases = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4999999999999996, 2.0},
        {0.49999999999999994, 0.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {22.5, 22.0},
        {27.5, 28.0},
        {4503599627370497.0, 4503599627370497.0},
        {4503599627370495.5, 4503599627370496.0},
        {1e300, 1e300},
        {kInf, kInf},
        {-kInf, -kInf},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(RoundHalfEven(in), expected);
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
    // -0.4 rounds to a zero that keeps its minus sign. The zero still compares equal to 0.0, so
    // the sign is checked separately.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
    EXPECT_EQ(RoundHalfEven(-0.4), 0.0);
    // Trunc cuts toward zero for both signs.
    EXPECT_EQ(Trunc(-2.9), -2.0);
    EXPECT_EQ(Trunc(2.9), 2.0);
    EXPECT_TRUE(std::isnan(Trunc(kNaN)));
}

TEST(NumTextRounding, ClampedIntegerConversions) {
    constexpr std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t i32min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t i64max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t i64min = std::numeric_limits<std::int64_t>::min();
    // NaN becomes 0 and results out of range saturate. 2147483647.5 is a half, rounds to the even
    // 2147483648, and is then clamped to the int32 maximum.
    EXPECT_EQ(RoundToInt32(kNaN), 0);
    EXPECT_EQ(RoundToInt32(1e300), i32max);
    EXPECT_EQ(RoundToInt32(-1e300), i32min);
    EXPECT_EQ(RoundToInt32(kInf), i32max);
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-3.5), -4);
    EXPECT_EQ(RoundToInt32(2147483647.4), i32max);
    EXPECT_EQ(RoundToInt32(2147483647.5), i32max);  // 2147483648 clamped
    EXPECT_EQ(RoundToInt32(-2147483648.5), i32min);
    EXPECT_EQ(TruncToInt32(-2.9), -2);
    EXPECT_EQ(TruncToInt32(2147483647.9), i32max);
    EXPECT_EQ(TruncToInt32(-2147483648.9), i32min);
    // Clamp conversions cut the fraction toward zero, as ClampToInt64(-1.9) giving -1 shows.
    EXPECT_EQ(ClampToInt32(7.0), 7);
    EXPECT_EQ(ClampToInt32(-kInf), i32min);
    EXPECT_EQ(TruncToInt64(kNaN), 0);
    EXPECT_EQ(TruncToInt64(9.3e18), i64max);
    EXPECT_EQ(TruncToInt64(-9.3e18), i64min);
    // -2^63 is exactly representable and equals the int64 minimum. 9223372036854774784 is the
    // largest double below 2^63 and converts unchanged.
    EXPECT_EQ(TruncToInt64(-9223372036854775808.0), i64min);
    EXPECT_EQ(TruncToInt64(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(RoundToInt64(-kInf), i64min);
    EXPECT_EQ(RoundToInt64(1e300), i64max);
    EXPECT_EQ(RoundToInt64(12.5), 12);
    EXPECT_EQ(ClampToInt64(-1.9), -1);
}

}  // namespace
}  // namespace sedrano::test
