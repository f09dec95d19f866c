// Advice on the secondary settling tank: "TE", "ANB", "HNB", "QSR".
// "@" in an expected line stands for the decimal separator; every table runs
// under "." and ",".
#include <cfloat>
#include <limits>

#include "plant/calc.h"
#include "tests/plant/advice_test_support.h"
#include "tests/support/wizardplants.h"

namespace sedrano::test {
namespace {

// Checks the advice lines for the secondary settling tank keys through RunTable rows. Each row
// gives a name, a record setup (nullptr for the zero record), a load case index and the expected
// coloured lines. Builders such as Tank, Hopper, Flat and Balance return closures that fill a
// TPlantData, and a row may call one and then overwrite single fields. Expected text is assembled
// from the constants and line builders here, so a wording change needs one edit. The last test
// instead calculates whole plants with SetupPlant and CalcAll and recomputes the solids balance
// from the resulting record.
const std::string kThickening =
    "Thickening time should be reduced or SSeat should be increased.<BR>";

// Every TE row here expects the solids line, even the zero record. The blue thickening notice is
// added only when TSZN is positive and strictly below 0.9 times _TSZN.
TEST(AdviceTE, BottomAndReturnSludgeSolids) {
    RunTable("TE", {
                       {"zero record: uncalculated tank prints blank and 0.00",
                        nullptr,
                        0,
                        {SolidsLine(" 0@00", " 0@00")}},
                       {"two decimals, padded to five",
                        [](TPlantData& r) {
                            // 12.345 is expected as 12@35 and 8.1 as " 8@10": two decimals,
                            // right-aligned in a field of five characters.
                            r.TSBS = 12.345;
                            r.TSRS = 8.1;
                        },
                        0,
                        {SolidsLine("12@35", " 8@10")}},
                       {"wider numbers are not cut",
                        [](TPlantData& r) {
                            // Values needing more than five characters, such as 123@46, are
                            // expected in full rather than cut to the field. A negative value
                            // keeps its sign inside the five characters.
                            r.TSBS = 123.456;
                            r.TSRS = -1.5;
                        },
                        0,
                        {SolidsLine("123@46", "-1@50")}},
                       {"thickening notice below 0.9 x permissible",
                        [](TPlantData& r) {
                            // This row runs under load case 2 and still gets the notice, so the
                            // check reads fields of the record itself rather than of LC[0].
                            r.TSBS = 10;
                            r.TSRS = 7;
                            // 3.59 is below 0.9 x 4 = 3.6, so the blue notice follows the solids
                            // line.
                            r.TSZN = 3.59;
                            r._TSZN = 4;
                        },
                        2,
                        {SolidsLine("10@00", " 7@00"), Blue(kThickening)}},
                       {"no notice at 0.9 x permissible",
                        [](TPlantData& r) {
                            // 3.6 equals 0.9 x 4 and is not strictly below it, so only the solids
                            // line remains.
                            r.TSZN = 3.6;
                            r._TSZN = 4;
                        },
                        0,
                        {SolidsLine(" 0@00", " 0@00")}},
                       {"no notice without inflow solids",
                        [](TPlantData& r) {
                            // A TSZN of zero or below suppresses the notice, although it is below
                            // 0.9 x _TSZN.
                            r.TSZN = 0;
                            r._TSZN = 4;
                        },
                        0,
                        {SolidsLine(" 0@00", " 0@00")}},
                       {"no notice for negative inflow solids",
                        [](TPlantData& r) {
                            r.TSZN = -1;
                            r._TSZN = 4;
                        },
                        0,
                        {SolidsLine(" 0@00", " 0@00")}},
                   });
}

// Builds the gray summary line that opens ANB output when the tank has flow and area. anb, qa and
// qsv arrive already formatted, with "@" for the separator, because lines are matched literally.
std::string AreaLine(const std::string& anb, const std::string& qa, const std::string& qsv) {
    return Gray("The chosen surface area A<SUB>ST</SUB>=" + anb +
                " m² leads to a <BR>surface overflow rate q<SUB>A</SUB>=" + qa +
                " m/h and a <BR>sludge volume load q<SUB>SV</SUB>=" + qsv + " l/(m²*h)<BR>");
}
// Green verdict for the sludge volume load. v is the formatted permitted value, not the actual
// load.
std::string SvKept(const std::string& v) {
    return Green("The permitted sludge volume load of q<SUB>SV</SUB>=" + v +
                 " l/(m²*h) is kept.<BR>");
}
// Red counterpart of SvKept, linking to the inflow and inflow-solids inputs. It also carries the
// permitted value.
std::string SvExceeded(const std::string& v) {
    return Red(
        "The permitted sludge volume load of q<SUB>SV</SUB>=" + v +
        R"( l/(m²*h) is exceeded,<BR> reduce <A HREF="QZN">Q<SUB>IST</SUB></A> and/or <A HREF="TSZN">SS<SUB>AT</SUB></A> !<BR>)");
}
// Overflow-rate verdicts mirror the sludge-volume ones, but the red line links only to the inflow
// input.
std::string QaKept(const std::string& v) {
    return Green("The permitted surface overflow rate of q<SUB>A</SUB>=" + v + " m/h is kept.<BR>");
}
std::string QaExceeded(const std::string& v) {
    return Red("The permitted surface overflow rate of q<SUB>A</SUB>=" + v +
               R"( m/h is exceeded,<BR>reduce <A HREF="QZN">Q<SUB>IST</SUB></A> !<BR>)");
}

// A calculated tank: 1,234.4 m², 0.8 m/h against 1.6, 400 l/(m²h) against 500.
std::function<void(TPlantData&)> Tank(double qsv, double qsvPerm, double qa, double qaPerm) {
    // Captures the loadings by value so one setup can be reused across rows. QM and ANB are fixed
    // at 100 and 1234.4, which prints as area " 1234".
    return [=](TPlantData& r) {
        r.QM = 100;
        r.ANB = 1234.4;
        r.qSV = qsv;
        r._qSV = qsvPerm;
        r.qA = qa;
        r._qA = qaPerm;
    };
}

TEST(AdviceANB, SurfaceAreaAndLoadings) {
    RunTable("ANB",
             {
                 {"zero record", nullptr, 0, {}},
                 {"no flow to the tank",
                  [](TPlantData& r) {
                      // Starts from a tank that passes both limits, so only the zeroed field
                      // explains the empty output.
                      Tank(400, 500, 0.8, 1.6)(r);
                      r.QM = 0;
                  },
                  0,
                  {}},
                 {"no surface area",
                  [](TPlantData& r) {
                      Tank(400, 500, 0.8, 1.6)(r);
                      r.ANB = 0;
                  },
                  0,
                  {}},
                 {"negative surface area",
                  [](TPlantData& r) {
                      Tank(400, 500, 0.8, 1.6)(r);
                      r.ANB = -5;
                  },
                  0,
                  {}},
                 {"both limits kept",
                  Tank(400, 500, 0.8, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@80", "  400"), SvKept("  500"), QaKept(" 1@60")}},
                 {"limits met exactly count as kept",
                  Tank(500, 500, 1.6, 1.6),
                  0,
                  {AreaLine(" 1234", " 1@60", "  500"), SvKept("  500"), QaKept(" 1@60")}},
                 {"both limits exceeded",
                  Tank(600, 500, 2, 1.6),
                  0,
                  {AreaLine(" 1234", " 2@00", "  600"), SvExceeded("  500"), QaExceeded(" 1@60")}},
                 {"505.4 against 500: neither kept nor exceeded",
                  Tank(505.4, 500, 0.8, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@80", "  505"), QaKept(" 1@60")}},
                 {"505.6 rounds to 506: exceeded",
                  Tank(505.6, 500, 0.8, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@80", "  506"), SvExceeded("  500"), QaKept(" 1@60")}},
                 // Round halves to even: 404.5 -> 404, not above 1.01 x 400 (std::round: 405, red).
                 {"404.5 rounds to even 404",
                  Tank(404.5, 400, 0.8, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@80", "  405"), QaKept(" 1@60")}},
                 // 400.5 -> 400, so 405 is above 404 (std::round: 401, 405.01, no red line).
                 {"permitted 400.5 rounds to even 400",
                  Tank(404.6, 400.5, 0.8, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@80", "  405"), SvExceeded("  401"), QaKept(" 1@60")}},
                 {"no loadings computed",
                  Tank(0, 500, 0, 1.6),
                  0,
                  {AreaLine(" 1234", " 0@00", "    0")}},
                 {"overflow rate slightly above but within 1 %",
                  Tank(400, 500, 1.61, 1.6),
                  0,
                  {AreaLine(" 1234", " 1@61", "  400"), SvKept("  500")}},
                 {"overflow rate compared without rounding",
                  Tank(400, 500, 1.6165, 1.6),
                  0,
                  {AreaLine(" 1234", " 1@62", "  400"), SvKept("  500"), QaExceeded(" 1@60")}},
                 {"large numbers widen the field",
                  [](TPlantData& r) {
                      // The area 123456.7 prints as 123457 and the rate 20 as 20@00, so fields
                      // widen instead of truncating. The rate 12.345 is expected as 12@35.
                      Tank(1234.5, 2000, 12.345, 20)(r);
                      r.ANB = 123456.7;
                  },
                  3,
                  {AreaLine("123457", "12@35", " 1235"), SvKept(" 2000"), QaKept("20@00")}},
             });
}

const std::string kSlopeSmall = "Small hopper slope, scraper should be provided !<BR>";
const std::string kSlopeTooSmall = "Slope of hopper is too small !<BR>";
const std::string kHopperDepth =
    "Depth of tank is insufficient, increase diameter or number of tanks<BR>";
const std::string kDepthLimiting =
    R"(Depth of tank is limiting, increase h<SUB>ges</SUB>rsp. reduce<A HREF="QZN">Q<SUB>IST</SUB></A> and/or <A HREF="TSZN">TS<SUB>ZN</SUB></A> !<BR>)";
const std::string kLimitsChanged =
    "Limits are changed due to the chosen tank-geometry:<BR>This leads to lower values for the permitted "
    "surface<BR>overflow rate and/or sludge volume load.<BR>Modification of relevant input values is required "
    "!<BR>";
const std::string kGeometryPermits =
    "The chosen geometry of tank permits higher values for the<BR>surface overflow rate and/or sludge volume "
    "load.<BR>Modification of input values is possible, but leads to deeper tanks !<BR>";

// NT 2 selects the hopper branch. HNB is the actual depth, _HNB the required depth and xNB the
// hopper slope.
std::function<void(TPlantData&)> Hopper(double hnb, double hnbReq, double xnb) {
    return [=](TPlantData& r) {
        r.NT = 2;
        r.HNB = hnb;
        r._HNB = hnbReq;
        r.xNB = xnb;
    };
}

// For a hopper tank, HNB 0 gives nothing. A slope below 1.6 but at least 1.4 gives the small-slope
// line, and below 1.4 the too-small line. A depth strictly below 0.999 times the required depth
// adds the depth line after any slope line: 4.99 < 4.995 warns and 4.995 does not.
TEST(AdviceHNB, HopperTank) {
    RunTable(
        "HNB",
        {
            {"zero record", nullptr, 0, {}},
            {"no depth yields nothing", Hopper(0, 5, 1), 0, {}},
            {"steep and deep enough", Hopper(5, 5, 1.6), 0, {}},
            {"slope 1.5", Hopper(5, 5, 1.5), 0, {Red(kSlopeSmall)}},
            {"slope 1.4 is still small", Hopper(5, 5, 1.4), 0, {Red(kSlopeSmall)}},
            {"slope 1.39 is too small", Hopper(5, 5, 1.39), 0, {Red(kSlopeTooSmall)}},
            {"4.995 is not below 0.999 x 5", Hopper(4.995, 5, 2), 0, {}},
            {"slope and depth in order",
             Hopper(4.99, 5, 1.3),
             0,
             {Red(kSlopeTooSmall), Red(kHopperDepth)}},
            {"small slope and depth", Hopper(4, 5, 1.45), 0, {Red(kSlopeSmall), Red(kHopperDepth)}},
            {"the other tanks' tests do not apply",
             [](TPlantData& r) {
                 // These loadings exceed their limits and H2 exceeds HNB, which would warn for a
                 // circular or rectangular tank, yet a hopper tank expects nothing.
                 Hopper(3, 3, 2)(r);
                 r.H2 = 5;
                 r.qSV = 900;
                 r._qSV = 500;
                 r.qA = 3;
                 r._qA = 1.6;
             },
             0,
             {}},
        });
}

// Zeroes H3 and H4 and fixes the permitted loadings at 500 and 1.6, so rows vary only tank type,
// depths and actual loadings. NT 0, 1 and 3 all reach the non-hopper checks below.
std::function<void(TPlantData&)> Flat(uint8_t nt, double hnb, double h2, double qsv, double qa) {
    return [=](TPlantData& r) {
        r.NT = nt;
        r.HNB = hnb;
        r.H2 = h2;
        r.H3 = 0;
        r.H4 = 0;
        r.qSV = qsv;
        r._qSV = 500;
        r.qA = qa;
        r._qA = 1.6;
    };
}

TEST(AdviceHNB, CircularAndRectangularTanks) {
    RunTable(
        "HNB",
        {
            {"no depth yields nothing", Flat(1, 0, 3, 900, 3), 0, {}},
            {"depth enough, loadings in between", Flat(1, 4, 2, 480, 1.5), 0, {}},
            // (3.125 - 0.5) x 100 = 262.5 rounds to even 262, below 263 (std::round: 263, no line).
            {"depth limiting after half-even rounding",
             Flat(1, 3.125, 2.63, 480, 1.5),
             0,
             {Red(kDepthLimiting)}},
            {"263 is not below 263", Flat(1, 3.13, 2.63, 480, 1.5), 0, {}},
            {"depths summed",
             [](TPlantData& r) {
                 Flat(3, 3.0, 1.0, 480, 1.5)(r);
                 r.H3 = 0.8;
                 r.H4 = 0.75;
             },
             0,
             {Red(kDepthLimiting)}},
            {"sludge volume loading above 1.01 x permissible",
             Flat(1, 4, 2, 505.1, 1.0),
             0,
             {Red(kLimitsChanged)}},
            {"505 is not above 1.01 x 500", Flat(1, 4, 2, 505, 1.0), 0, {}},
            {"overflow rate above 1.01 x permissible",
             Flat(3, 4, 2, 100, 1.7),
             0,
             {Red(kLimitsChanged)}},
            {"both loadings low", Flat(1, 4, 2, 449, 1.43), 0, {Blue(kGeometryPermits)}},
            {"only the loading low", Flat(1, 4, 2, 449, 1.5), 0, {}},
            {"only the overflow rate low", Flat(1, 4, 2, 460, 1.0), 0, {}},
            {"no loading computed", Flat(1, 4, 2, 0, 1.0), 0, {}},
            {"no overflow rate computed", Flat(1, 4, 2, 300, 0), 0, {}},
            {"depth limiting and limits changed in order",
             Flat(0, 2, 2, 100, 2),
             0,
             {Red(kDepthLimiting), Red(kLimitsChanged)}},
            {"depth limiting and geometry permits in order",
             Flat(3, 2, 2, 100, 1),
             1,
             {Red(kDepthLimiting), Blue(kGeometryPermits)}},
        });
}

// The terms of the solids balance in a circular tank with a blade scraper.
std::function<void(TPlantData&)> Balance(double qrs, double tsrs, double qk, double tszn,
                                         double tsbs, double qsr) {
    // NT 1 and RT 2 give the circular tank with blade scraper, so the balance applies. with() in
    // the QSR test overrides both afterwards.
    return [=](TPlantData& r) {
        r.NT = 1;
        r.RT = 2;
        r.QRS = qrs;
        r.TSRS = tsrs;
        r.Qk = qk;
        r.TSZN = tszn;
        r.TSBS = tsbs;
        r.Qsr = qsr;
    };
}

// The required flow is (QRS x TSRS - Qk x TSZN) / TSBS. The green line needs Qsr strictly above
// it, so equality is red. A TSBS that is zero, negative or NaN makes the requirement 0. Infinite
// or NaN requirements are expected red, even against an infinite Qsr, because they cannot be
// compared below it. Only RT 2 and 3 outside a hopper tank (NT 2) produce a line. RT 1, RT 0 and
// NT 2 give none, whatever Qsr holds.
TEST(AdviceQSR, ScraperSolidsBalance) {
    // (100 x 12 - 50 x 4) / 10 = 100 m³/h are required.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Applies the balance first and then overrides NT and RT, so one balance can be tried with
    // several tank and scraper types.
    auto with = [](std::function<void(TPlantData&)> balance, uint8_t nt, uint8_t rt) {
        return [=](TPlantData& r) {
            balance(r);
            r.NT = nt;
            r.RT = rt;
        };
    };
    RunTable(
        "QSR",
        {
            {"zero record: no scraper type, no balance", nullptr, 0, {}},
            {"blade scraper, nothing calculated: 0 is not below 0",
             Balance(0, 0, 0, 0, 0, 0),
             0,
             {Red(kBalanceNotOk)}},
            {"no bottom solids: required 0, any scraper flow fulfils",
             Balance(100, 12, 50, 4, 0, 0.1),
             0,
             {Green(kBalanceOk)}},
            {"negative bottom solids: required 0",
             Balance(100, 12, 50, 4, -1, 0),
             0,
             {Red(kBalanceNotOk)}},
            {"bottom solids not a number: required 0",
             Balance(100, 12, 50, 4, nan, 0.1),
             0,
             {Green(kBalanceOk)}},
            {"scraper flow above required",
             Balance(100, 12, 50, 4, 10, 100.5),
             0,
             {Green(kBalanceOk)}},
            {"scraper flow equal to required",
             Balance(100, 12, 50, 4, 10, 100),
             0,
             {Red(kBalanceNotOk)}},
            {"scraper flow below required",
             Balance(100, 12, 50, 4, 10, 99),
             3,
             {Red(kBalanceNotOk)}},
            {"negative requirement", Balance(10, 1, 50, 4, 10, 0), 0, {Green(kBalanceOk)}},
            {"required flow overflows to infinity",
             Balance(DBL_MAX, 10, 0, 4, 0.5, DBL_MAX),
             0,
             {Red(kBalanceNotOk)}},
            {"required flow overflows, infinite scraper flow",
             Balance(DBL_MAX, 10, 0, 4, 0.5, inf),
             0,
             {Red(kBalanceNotOk)}},
            {"required flow overflows to minus infinity",
             Balance(DBL_MAX, -10, 0, 4, 0.5, 100),
             0,
             {Red(kBalanceNotOk)}},
            {"required flow not a number",
             Balance(inf, 1, inf, 1, 10, 100),
             0,
             {Red(kBalanceNotOk)}},
            {"flight scraper in a rectangular tank",
             with(Balance(100, 12, 50, 4, 10, 100.5), 3, 3),
             1,
             {Green(kBalanceOk)}},
            {"blade scraper in a rectangular tank",
             with(Balance(100, 12, 50, 4, 10, 99), 3, 2),
             2,
             {Red(kBalanceNotOk)}},
            {"suction scraper, stale flow that would fulfil",
             with(Balance(100, 12, 50, 4, 10, 500), 1, 1),
             0,
             {}},
            {"suction scraper, stale flow that would not fulfil",
             with(Balance(100, 12, 50, 4, 10, 0), 3, 1),
             0,
             {}},
            {"no scraper type, stale flow", with(Balance(100, 12, 50, 4, 10, 99), 1, 0), 0, {}},
            {"hopper tank with a blade scraper type left over",
             with(Balance(100, 12, 50, 4, 10, 99), 2, 2),
             0,
             {}},
            {"hopper tank, stale flow, no bottom solids",
             with(Balance(100, 12, 50, 4, 0, 0), 2, 0),
             3,
             {}},
        });
}

// Matches on wording alone, so it works on "*" output, where lines of every key are mixed.
bool MentionsSolidsBalance(const Lines& lines) {
    for (const std::string& l : lines)
        if (l.find("solids balance") != std::string::npos) return true;
    return false;
}

// Plants calculated as a user would have them: those with a suction scraper or
// a hopper tank get no solids balance line in any load case, neither from the
// key alone nor from "*", and neither with the scraper flow of an earlier
// calculation left in the record; blade and flight scrapers get the one line
// the balance gives.
TEST(AdviceQSR, CalculatedPlantsByScraper) {
    // balance tells whether the scraper type is expected to get a solids balance line.
    struct Row {
        const char* name;
        PlantSetup setup;
        bool balance;
    };
    const Row rows[] = {
        {"circular tank, blade scraper", PlantSetup::BladeCircular, true},
        {"rectangular tank, blade scraper", PlantSetup::BladeRect, true},
        {"rectangular tank, flight scraper", PlantSetup::FlightRect, true},
        {"rectangular tank, suction scraper", PlantSetup::Rectangular, false},
        {"hopper tank", PlantSetup::Hopper, false},
    };
    for (const Row& row : rows) {
        const TPlantData calculated = SetupPlant(row.setup);
        TPlantData stale = calculated;
        // Copies the calculated plant with a large Qsr, so a leftover flow cannot switch the line
        // on for plants that must get none.
        stale.Qsr = 1e6;  // a scraper flow kept from a blade scraper calculated before
        // The cast gives both pointers the type const TPlantData*, so the braced list can deduce
        // one initializer_list type.
        for (const TPlantData* rec : {&calculated, static_cast<const TPlantData*>(&stale)}) {
            // The balance fields are read from the record itself, so every load case expects the
            // same verdict.
            for (uint8_t k = 0; k <= 3; ++k) {
                // Labels each failure with plant, stale copy and load case, since the checks print
                // only values.
                SCOPED_TRACE(::testing::Message() << row.name << (rec == &stale ? ", stale" : "")
                                                  << ", load case " << int(k));
                const Lines lines = Check("QSR", *rec, k);
                // "*" is checked in both directions: the balance line must appear for blade and
                // flight scrapers and be absent otherwise.
                EXPECT_EQ(MentionsSolidsBalance(Check("*", *rec, k)), row.balance);
                if (!row.balance) {
                    EXPECT_TRUE(lines.empty());
                    continue;
                }
                // Recomputes the requirement from the record, so the expectation follows whatever
                // SetupPlant produced. The ASSERT ends the test when TSBS is not positive, because
                // then the advice uses a requirement of 0 instead of this formula.
                const double required = (rec->QRS * rec->TSRS - rec->Qk * rec->TSZN) / rec->TSBS;
                ASSERT_GT(rec->TSBS, 0);
                EXPECT_EQ(lines,
                          (Lines{required < rec->Qsr ? Green(kBalanceOk) : Red(kBalanceNotOk)}));
            }
        }
        // The calculated blade and flight scrapers form a flow of their own.
        if (row.balance) {
            EXPECT_GT(calculated.Qsr, 0) << row.name;
        }
    }
    // A plant switched from a blade to a suction scraper and calculated again
    // keeps the blade scraper's flow, and still gets no line.
    TPlantData switched = SetupPlant(PlantSetup::BladeRect);
    // Guards the premise: without a positive blade-scraper flow, the rest would not show that a
    // kept flow is ignored.
    ASSERT_GT(switched.Qsr, 0);
    // RT 1 is the suction scraper, as in the table above. After CalcAll, the next check expects
    // the old flow to remain.
    switched.RT = 1;
    CalcAll(switched);
    EXPECT_GT(switched.Qsr, 0);
    for (uint8_t k = 0; k <= 3; ++k) EXPECT_FALSE(MentionsSolidsBalance(Check("*", switched, k)));
}

}  // namespace
}  // namespace sedrano::test
