// Topic keys: "*" runs every topic in the fixed order, keys ignore ASCII
// letter case and are otherwise compared whole; the list is only appended to;
// odd records and indexes never crash.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "tests/plant/advice_test_support.h"

namespace sedrano::test {
namespace {

// The fifteen single keys, in the order "*" is expected to run them.
// StarIsTheSingleKeysConcatenated replays this order to build its expectation, so this list must
// follow the program's own order.
const char* const kKeys[] = {"RZ", "VE", "ZB", "T1",  "T2",  "NV",  "PV", "TTS",
                             "SF", "PH", "TE", "ANB", "HNB", "QSR", "OV"};

// The expected texts are spelled out here rather than taken from the program's table. A changed
// character in either place then fails a whole-line comparison.
const std::string kSizeClass =
    "With respect to the given size class<br>simultaneous aerobic sludge stabilization<BR>is not "
    "recommended.<BR>";
const std::string kPrimary =
    "Primary settling is not sensible<BR>in conjunction with aerobic sludge stabilization.<BR>";
const std::string kNh4 = "NH4 exceeds TKN !<BR>";
const std::string kHigher = "The given temperature is higher<BR>than at design load !<BR>";
const std::string kLower = "The given temperature is lower<BR>than at design load !<BR>";
const std::string kNShort = "Not enough nitrogen<br>for forming of biomass !<BR>";
const std::string kNitrateHigh =
    "The concentration of nitrate in the effluent exceeds the set-point.<BR>";
const std::string kMoreRecirc = "The internal recirculation should be increased.<BR>";
const std::string kCapacityHigh = "The denitrification capacity is higher than required.<BR>";
const std::string kLessShare = "The denitrification share can be reduced.<BR>";
const std::string kPShort = "Not enough phosphorus<br>for forming of biomass !<BR>";
const std::string kAnaerobic = "The volume of the anaerobic tank ist insufficient.<BR>";
const std::string kPHigh =
    "The concentration of phosphorus in the effluent exceeds the set-point.<BR>";
const std::string kThickening =
    "Thickening time should be reduced or SSeat should be increased.<BR>";
const std::string kLimitsChanged =
    "Limits are changed due to the chosen tank-geometry:<BR>This leads to lower values for the permitted "
    "surface<BR>overflow rate and/or sludge volume load.<BR>Modification of relevant input values is required "
    "!<BR>";
// kOxygen and kCodCalc are defined again in advice_treatment_test.cpp. Each copy sits in its own
// file's unnamed namespace, so the two do not collide at link time.
const std::string kOxygen =
    "The difference between OU<SUB>d,C,BOD</SUB> und OU<SUB>d,C,COD</SUB> amounts to more than 5%<BR>";
const std::string kCodCalc = "An additional calculation based on COD should be performed.<BR>";

// Objective 3 with denitrification; every topic but "RZ" and "VE" has a line.
TPlantData Nitrifying() {
    // Each value below is chosen so that one topic produces lines; NitrifyingAll lists what
    // follows from them.
    TPlantData r = ZeroPlantData();
    // The low bits give objective 3. The treatment tables show that higher bits, as in 0x51
    // against 0x01, leave the objective unchanged.
    r.RZ = 0x13;
    r.VE = 0x03;
    r.VMB = 50;
    r._TTS = 10;
    r._SF = 1.5;
    r._TSZN = 4;
    r.SSA = 15;
    r.HE = 4;
    // An alkalinity of 2 in every case stays at or above the 1.5 limit of the PH table. "PH"
    // therefore reports the low pH rather than the alkalinity line, which would hide it.
    for (auto& c : r.LC) c.SKSan = 2;
    auto& c = r.LC[0];
    // Bit 0 of Flags marks a load case as counted. The PH and OV tables treat 0x0001 and 0x0003 as
    // active and 0x0002 as inactive.
    c.Flags = 0x0001;
    // NH4 50 above TKN 45 gives the single "ZB" line.
    c.SNH4zb = 50;
    c.CTKNzb = 45;
    // Against case 0 at 12, case 1 at 13 is warmer and gives the T1 "higher" line, and case 2 at
    // 11 is colder and gives the T2 "lower" line. Stabilising has case 1 at 10 and case 2 at 20
    // and gets neither.
    c.T = 12;
    r.LC[1].T = 13;
    r.LC[2].T = 11;
    // Effluent nitrate 8 below its set-point 10 yields the two "NV" lines about surplus capacity.
    // Stabilising's 12 above 10 yields the recirculation lines instead.
    c.SNO3an = 8;
    c._SNO3an = 10;
    c.QT = 100;
    // For the design case a safety factor of 1.0 is below the 1.4 limit of "TTS" and the 1.49
    // limit of "SF", so both topics open with kSafety. Share 0.3 and solids 3 below 4 add their
    // remedies, and only "TTS" also adds the volume remedy.
    c.SF = 1.0;
    c.TTS = 20;
    c.VdV = 0.3;
    c.TSBB = 3;
    // pH 6.5 is below 6.6. SSA and HE are both nonzero, which the PH table needs before a low pH
    // is reported.
    c.pH = 6.5;
    // A COD-based demand of 100 against a BOD-based one of 80 differs by 20 %, above the 5 % the
    // OV table allows. BM stays 0, so the comparison is made.
    c.OVcc = 100;
    c.OVcb = 80;
    // These print in a five-character field with two decimals, as "10@00" and " 7@00".
    r.TSBS = 10;
    r.TSRS = 7;
    // Inflow solids of 3 below the permissible 4 add the thickening notice to "TE". The non-finite
    // test sets the two equal and gets no notice.
    r.TSZN = 3;
    r.QM = 100;
    // The area prints as a whole number, " 1234".
    r.ANB = 1234.4;
    // A sludge volume load of 600 over the permitted 500 gives the red line. An overflow rate of
    // 0.8 within 1.6 gives the green one.
    r.qSV = 600;
    r._qSV = 500;
    r.qA = 0.8;
    r._qA = 1.6;
    // NT 1 with RT 2 falls under the rule checked in NonFiniteAndHugeValuesDoNotCrash: NT other
    // than 2 and RT above 1 give one balance line.
    r.NT = 1;
    r.RT = 2;  // blade scraper
    r.HNB = 4;
    r.H2 = 2;
    // With these return-sludge flows the balance is reported as fulfilled, which is the green
    // "QSR" line.
    r.QRS = 100;
    r.Qk = 50;
    r.Qsr = 60;
    return r;
}

// The lines are in "*" order, and each trailing comment names the key whose output ends there. The
// ZB, NV, PV, TTS and SF lines sit at indexes 0 and 3 to 12, which
// IndexAboveThreeSkipsTheCaseTopics erases by position.
Lines NitrifyingAll() {
    return {
        Red(kNh4),     // ZB
        Red(kHigher),  // T1
        Red(kLower),   // T2
        Blue(kCapacityHigh),
        Gray(kLessShare),  // NV
        Red(kAnaerobic),   // PV
        Red(kSafety),
        Gray(kVolume),
        Gray(kDenitShare),
        Gray(kSolids),  // TTS
        Red(kSafety),
        Gray(kDenitShare),
        Gray(kSolids),  // SF
        Red(kPhLow),    // PH
        SolidsLine("10@00", " 7@00"),
        Blue(kThickening),  // TE
        Gray(
            "The chosen surface area A<SUB>ST</SUB>= 1234 m² leads to a <BR>surface overflow rate q<SUB>A</SUB>= "
            "0@80 m/h and a <BR>sludge volume load q<SUB>SV</SUB>=  600 l/(m²*h)<BR>"),  // ANB
        Red(R"(The permitted sludge volume load of q<SUB>SV</SUB>=  500 l/(m²*h) is exceeded,<BR> reduce <A HREF="QZN">Q<SUB>IST</SUB></A> and/or <A HREF="TSZN">SS<SUB>AT</SUB></A> !<BR>)"),
        Green("The permitted surface overflow rate of q<SUB>A</SUB>= 1@60 m/h is kept.<BR>"),
        Red(kLimitsChanged),  // HNB
        Green(kBalanceOk),    // QSR
        Blue(kOxygen),
        Gray(kCodCalc),  // OV
    };
}

// Objective 7 with denitrification and precipitation, primary settling, on a
// COD basis, a flight scraper in a rectangular tank not calculated.
TPlantData Stabilising() {
    // The low bits give objective 7. BM 0x02 selects the COD basis, which the OV table shows
    // suppresses "OV" even though OVcc 100 and OVcb 10 differ by 90 %.
    TPlantData r = ZeroPlantData();
    r.RZ = 0x57;
    r.BM = 0x02;
    // VE 0x01 gives the primary-settling line under "VE".
    r.VE = 0x01;
    r.BDBSB = 7000;
    r._TTS = 25;
    r._TSZN = 4;
    r.NT = 3;
    r.RT = 3;
    auto& c = r.LC[0];
    c.Flags = 0x0001;
    c.CCSBzb = 600;
    c.SCSBzb = 200;
    c.CBSBzb = 300;
    c.T = 12;
    r.LC[1].T = 10;
    r.LC[2].T = 20;
    // Nitrate 12 over its set-point 10 gives the "NV" lines, and phosphorus 1.5 over 1 gives the
    // "PV" line.
    c.SNO3an = 12;
    c._SNO3an = 10;
    c.SNO3d0 = 40;
    c.SNO3dmax = 30;
    c.RF = 1;
    c._RF = 2;
    c.SPO4an = 1.5;
    c._SPO4an = 1;
    // A sludge age of 20 is below 0.99 x 25 = 24.75, and solids of 3 are below 4. "TTS" therefore
    // reports the sludge age with the volume and solids remedies.
    c.TTS = 20;
    c.TSBB = 3;
    // An alkalinity of 1 below 1.5 gives the alkalinity line and keeps the pH line out.
    c.SKSan = 1;
    c.OVcc = 100;
    c.OVcb = 10;
    return r;
}

Lines StabilisingAll() {
    return {
        Blue(kSizeClass),  // RZ
        Blue(kPrimary),    // VE
        Blue(kNitrateHigh),
        Gray(kMoreRecirc),  // NV
        Blue(kPHigh),       // PV
        Red(kSludgeAge),
        Gray(kVolume),
        Gray(kSolids),                 // TTS
        Red(kAlkalinity),              // PH
        SolidsLine(" 0@00", " 0@00"),  // TE
        Red(kBalanceNotOk),            // QSR
    };
}

// Replaces "@" with the given separator in every line, as RunTable does for its rows.
Lines ForSeparator(const Lines& lines, char sep) {
    Lines out;
    for (const std::string& l : lines) out.push_back(WithSeparatorAt(l, sep));
    return out;
}

// Both separators run in one test, with the scope object holding the separator for each pass as
// RunTable uses it.
TEST(AdviceTopics, StarRunsEveryTopicInOrder) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope scope(sep);
        SCOPED_TRACE(std::string("separator ") + sep);
        // Objective 3: the safety-factor line of "TTS" and that of "SF" both appear.
        EXPECT_EQ(Check("*", Nitrifying(), 0), ForSeparator(NitrifyingAll(), sep));
        EXPECT_EQ(Check("*", Stabilising(), 0), ForSeparator(StabilisingAll(), sep));
        // The zero record: alkalinity and the uncalculated tank; without a
        // scraper type there is no scraper balance to judge.
        EXPECT_EQ(Check("*", ZeroPlantData(), 0),
                  ForSeparator({Red(kAlkalinity), SolidsLine(" 0@00", " 0@00")}, sep));
    }
}

// The expectation appends each single key's lines to one list, which relies on CheckTopic only
// appending. Indexes 0 to 3 cover every load case.
TEST(AdviceTopics, StarIsTheSingleKeysConcatenated) {
    for (const TPlantData& rec : {Nitrifying(), Stabilising()}) {
        for (uint8_t k = 0; k <= 3; ++k) {
            Lines expected;
            for (const char* key : kKeys) CheckTopic(key, rec, k, expected);
            EXPECT_EQ(Check("*", rec, k), expected) << "load case " << int(k);
        }
    }
}

// lower lowers every letter and mixed only the first, so "TTS" becomes "tts" and "tTS". Both must
// equal the upper-case output.
TEST(AdviceTopics, LetterCaseOfTheKeyDoesNotMatter) {
    for (const TPlantData& rec : {Nitrifying(), Stabilising()}) {
        for (const char* key : kKeys) {
            std::string lower(key), mixed(key);
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            mixed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(mixed[0])));
            SCOPED_TRACE(key);
            const Lines upper = Check(key, rec, 0);
            EXPECT_EQ(Check(lower, rec, 0), upper);
            EXPECT_EQ(Check(mixed, rec, 0), upper);
        }
    }
    // Every key yields something on one of the two records, so the comparisons
    // above compare real lines.
    for (const char* key : kKeys)
        EXPECT_FALSE(Check(key, Nitrifying(), 0).empty() && Check(key, Stabilising(), 0).empty())
            << key;
}

// None of these near misses may produce lines: padding, trailing control characters, joined keys,
// the prefixes "T", "TT" and "QS", the extension "ANBX", a lower-case word and full-width letters.
// Keys therefore match whole, with no trimming.
TEST(AdviceTopics, OtherKeysYieldNothing) {
    const TPlantData rec = Nitrifying();
    for (const char* key :
         {"",       " ",    "  ",    " TE",
          "TE ",    " * ",  "* ",    "**",
          "TE;QSR", "ANB;", ";",     "T E",
          "XX",     "T",    "TT",    "ANBX",
          "QS",     "TE\n", "TTS\t", "\tSF",
          "TE\r\n", "*\n",  "all",   "\xEF\xBC\xB4\xEF\xBC\xA5" /* full-width TE */}) {
        EXPECT_TRUE(Check(key, rec, 0).empty()) << "key '" << key << "'";
    }
}

// On this record "QSR" yields the not-fulfilled line. The unknown key between the two calls adds
// nothing, and the earlier line stays first.
TEST(AdviceTopics, LinesAreAppendedNeverCleared) {
    TPlantData rec = ZeroPlantData();
    rec.NT = 1;
    rec.RT = 2;
    Lines lines{"earlier line"};
    CheckTopic("QSR", rec, 0, lines);
    CheckTopic("XX", rec, 0, lines);
    CheckTopic("QSR", rec, 0, lines);
    EXPECT_EQ(lines, (Lines{"earlier line", Red(kBalanceNotOk), Red(kBalanceNotOk)}));
}

// For index 4 and above the case-indexed topics are expected to vanish, while T1, T2, PH, TE, ANB,
// HNB, QSR and OV still report.
TEST(AdviceTopics, IndexAboveThreeSkipsTheCaseTopics) {
    FormatSettingsScope scope('.');
    const TPlantData rec = Nitrifying();
    Lines expected = NitrifyingAll();
    // Without ZB (1 line), NV (2), PV (1), TTS (4) and SF (3).
    expected.erase(expected.begin() + 3, expected.begin() + 13);
    expected.erase(expected.begin());
    for (uint8_t k : {4, 5, 200, 255}) {
        SCOPED_TRACE(int(k));
        EXPECT_EQ(Check("*", rec, k), ForSeparator(expected, '.'));
        for (const char* key : {"ZB", "NV", "PV", "TTS", "SF"})
            EXPECT_TRUE(Check(key, rec, k).empty()) << key;
    }
}

// Every line is one of the four colours and closes its font element.
void ExpectWellFormed(const Lines& lines) {
    // rfind with position 0 only tests for a prefix.
    for (const std::string& l : lines) {
        const bool opens = l.rfind("<font color=\"#FF0000\">", 0) == 0 ||
                           l.rfind("<font color=\"#0000FF\">", 0) == 0 ||
                           l.rfind("<font color=\"#008000\">", 0) == 0 ||
                           l.rfind("<font color=\"#808080\">", 0) == 0;
        EXPECT_TRUE(opens) << l;
        // 11 is the length of "<br></font>". The size check comes first because compare throws
        // std::out_of_range when its position is past the end.
        EXPECT_TRUE(l.size() >= 11 && l.compare(l.size() - 11, 11, "<br></font>") == 0) << l;
    }
}

TEST(AdviceTopics, AllBytesSetRecordDoesNotCrash) {
    // Every double is then a NaN, every flag bit is set and the objective is 15.
    FormatSettingsScope scope(',');
    TPlantData rec;
    std::memset(&rec, 0xFF, sizeof rec);
    // For indexes 0 to 3 the case topics add the nitrogen and phosphorus shortage lines, and NaN
    // doubles print as "  NAN".
    for (uint8_t k : {0, 1, 2, 3}) {
        EXPECT_EQ(Check("*", rec, k), (Lines{Blue(kPrimary), Red(kNShort), Red(kPShort),
                                             SolidsLine("  NAN", "  NAN"), Red(kBalanceNotOk)}));
    }
    // A fifth "load case" would overlap the all-set bytes after the fourth.
    for (uint8_t k : {4, 255})
        EXPECT_EQ(Check("*", rec, k),
                  (Lines{Blue(kPrimary), SolidsLine("  NAN", "  NAN"), Red(kBalanceNotOk)}));
}

// Pointers to members let one loop set every listed double of the record, and of each load case,
// to the same value.
double TPlantData::*const kPlantDoubles[] = {
    &TPlantData::BDBSB, &TPlantData::_TTS, &TPlantData::_SF,  &TPlantData::SSA,   &TPlantData::HE,
    &TPlantData::VMB,   &TPlantData::QM,   &TPlantData::ANB,  &TPlantData::qA,    &TPlantData::_qA,
    &TPlantData::qSV,   &TPlantData::_qSV, &TPlantData::TSZN, &TPlantData::_TSZN, &TPlantData::TSBS,
    &TPlantData::TSRS,  &TPlantData::QRS,  &TPlantData::Qk,   &TPlantData::Qsr,   &TPlantData::H2,
    &TPlantData::H3,    &TPlantData::H4,   &TPlantData::HNB,  &TPlantData::_HNB,  &TPlantData::xNB};
double TLoadCaseData::*const kCaseDoubles[] = {
    &TLoadCaseData::QT,       &TLoadCaseData::CCSBzb,  &TLoadCaseData::SCSBzb,
    &TLoadCaseData::CBSBzb,   &TLoadCaseData::SNH4zb,  &TLoadCaseData::CTKNzb,
    &TLoadCaseData::SNO3an,   &TLoadCaseData::_SNO3an, &TLoadCaseData::SNO3d0,
    &TLoadCaseData::SNO3dmax, &TLoadCaseData::VdV,     &TLoadCaseData::VdVmax,
    &TLoadCaseData::RF,       &TLoadCaseData::_RF,     &TLoadCaseData::SPO4an,
    &TLoadCaseData::_SPO4an,  &TLoadCaseData::SKSan,   &TLoadCaseData::pH,
    &TLoadCaseData::TSBB,     &TLoadCaseData::T,       &TLoadCaseData::TTS,
    &TLoadCaseData::SF,       &TLoadCaseData::OVcb,    &TLoadCaseData::OVcc};

// The values cover both infinities, both NaN signs, the largest and smallest positive doubles, and
// ±9.3e18, which lies just beyond the range of a signed 64-bit integer.
TEST(AdviceTopics, NonFiniteAndHugeValuesDoNotCrash) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v :
         {inf, -inf, nan, -nan, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 9.3e18, -9.3e18}) {
        // The four NT/RT pairs give "QSR" one line for (1,2) and (3,3) and none for (2,2) and
        // (1,1).
        for (uint8_t rz : {0x01, 0x03, 0x07, 0x13, 0x57, 0xFF}) {
            for (auto [nt, rt] : {std::pair<uint8_t, uint8_t>{1, 2}, {3, 3}, {2, 2}, {1, 1}}) {
                TPlantData rec = ZeroPlantData();
                for (auto m : kPlantDoubles) rec.*m = v;
                for (auto& c : rec.LC) {
                    for (auto m : kCaseDoubles) c.*m = v;
                    // Only Flags and DV get fixed values. DV 0xC0 includes the 0x40 bit that the
                    // TTS table uses to drop the anaerobic recirculation line.
                    c.Flags = 0x0001;
                    c.DV = 0xC0;
                }
                rec.RZ = rz;
                rec.NT = nt;
                rec.RT = rt;
                rec.VE = 0x03;
                // Index 4 is included so that the skip path of the case topics also meets these
                // values.
                for (uint8_t k : {0, 1, 2, 3, 4}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "value " << v << " RZ " << int(rz) << " NT " << int(nt)
                                 << " RT " << int(rt) << " case " << int(k));
                    const Lines lines = Check("*", rec, k);
                    ExpectWellFormed(lines);
                    // "TE" always yields its one line (TSZN equals its permissible
                    // value here, so no thickening notice); "QSR" yields one for a
                    // blade or flight scraper outside a hopper tank, none otherwise.
                    EXPECT_EQ(Check("TE", rec, k).size(), 1u);
                    EXPECT_EQ(Check("QSR", rec, k).size(), nt != 2 && rt > 1 ? 1u : 0u);
                }
            }
        }
    }
    // With "." as the separator, infinities print as "  INF" and " -INF" in the same
    // five-character field.
    FormatSettingsScope scope('.');
    TPlantData rec = ZeroPlantData();
    rec.TSBS = inf;
    rec.TSRS = -inf;
    EXPECT_EQ(Check("TE", rec, 0), (Lines{SolidsLine("  INF", " -INF")}));
}

}  // namespace
}  // namespace sedrano::test
