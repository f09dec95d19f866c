/*
 * Tests the day-number form of dates and times: the whole part counts days from day 0, negative
 * before it, and the fraction is the time of day. Dates from year 1 to 9999 round-trip through
 * EncodeDate and DecodeDate. Anything else, NaN and infinities included, gives an empty optional.
 * ClockTest swaps the clock behind Now and Today through SetClockForTesting and puts the system
 * clock back after each case.
 */
#include "platform/datetime.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

TEST(DateTime, CalendarDatesAndDayNumbers) {
    struct Case {
        int y, m, d;
        double value;
    };
    // Day 61 for 1 March 1900 means that no 29 February is counted in 1900; the invalid cases
    // reject that date as well.
    const Case cases[] = {
        {1899, 12, 30, 0},  {1899, 12, 31, 1},       {1900, 1, 1, 2},        {1899, 12, 29, -1},
        {1900, 3, 1, 61},   {2000, 1, 1, 36526},     {2024, 2, 29, 45351},   {2024, 3, 1, 45352},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1600, 2, 29, -109512}, {1970, 1, 1, 25569},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        const auto v = EncodeDate(c.y, c.m, c.d);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.value);
        const auto back = DecodeDate(c.value);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Year, c.y);
        EXPECT_EQ(back->Month, c.m);
        EXPECT_EQ(back->Day, c.d);
    }
}

TEST(DateTime, InvalidDatesAreRejected) {
    const int cases[][3] = {{2023, 2, 29}, {1900, 2, 29}, {0, 1, 1},
                            {10000, 1, 1}, {2024, 13, 1}, {2024, 0, 1},
                            {2024, 4, 31}, {2024, 1, 0},  {-5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "-" << c[1] << "-" << c[2]);
        EXPECT_FALSE(EncodeDate(c[0], c[1], c[2]).has_value());
        EXPECT_FALSE(IsValidDate(c[0], c[1], c[2]));
    }
}

TEST(DateTime, ValuesThatAreNoDate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 2958466 and -693594 each lie one day past an end of the valid range, and the huge values lie
    // far outside it.
    for (double v : {nan, -nan, inf, -inf, 1e300, -1e300, 2958466.0, -693594.0, 9.3e18, -9.3e18}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(DecodeDate(v).has_value());
        EXPECT_FALSE(DecodeDateTime(v).has_value());
    }
    // The fraction keeps a value inside its day, so 2958465.999 is still the last valid day and
    // -693593.5 is noon of the first one.
    EXPECT_TRUE(DecodeDate(2958465.999).has_value());
    EXPECT_TRUE(DecodeDate(-693593.5).has_value());
}

TEST(DateTime, TimeOfDay) {
    struct Case {
        double value;
        int y, m, d, hh, mm, ss, ms;
    };
    // 0.99999999999 x 86,400,000 ms is 86,399,999.999 ms, which truncates to 23:59:59.999.
    const Case cases[] = {
        {0.5, 1899, 12, 30, 12, 0, 0, 0},
        {-1.25, 1899, 12, 29, 6, 0, 0, 0},  // before day 0 the fraction still counts from midnight
        {45351.75, 2024, 2, 29, 18, 0, 0, 0},
        {36526.0 + (13 * 3600 + 14 * 60 + 15.678) / 86400.0, 2000, 1, 1, 13, 14, 15, 678},
        {0.99999999999, 1899, 12, 30, 23, 59, 59, 999},  // never rounds up to 24:00
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto dt = DecodeDateTime(c.value);
        ASSERT_TRUE(dt.has_value());
        EXPECT_EQ(dt->Date.Year, c.y);
        EXPECT_EQ(dt->Date.Month, c.m);
        EXPECT_EQ(dt->Date.Day, c.d);
        EXPECT_EQ(dt->Time.Hour, c.hh);
        EXPECT_EQ(dt->Time.Minute, c.mm);
        EXPECT_EQ(dt->Time.Second, c.ss);
        EXPECT_EQ(dt->Time.Millisecond, c.ms);
    }
    // 18 hours are 18 / 24 = 0.75 of a day; any part outside its range gives no value.
    EXPECT_EQ(*EncodeTime(18, 0, 0), 0.75);
    EXPECT_FALSE(EncodeTime(24, 0, 0).has_value());
    EXPECT_FALSE(EncodeTime(0, 60, 0).has_value());
    EXPECT_FALSE(EncodeTime(0, 0, -1).has_value());
    EXPECT_FALSE(EncodeTime(0, 0, 0, 1000).has_value());
}

class ClockTest : public testing::Test {
  protected:
    // Resets to the system clock after each test, so an injected clock never reaches later tests.
    void TearDown() override { SetClockForTesting({}); }
};

TEST_F(ClockTest, TodayComesFromTheInjectedClock) {
    SetClockForTesting([] { return 45351.75; });
    EXPECT_EQ(Now(), 45351.75);
    EXPECT_EQ(Today(), 45351.0);
    SetClockForTesting([] { return -1.25; });
    // Today truncates toward zero, so -1.25 gives -1.0, matching day -1 in the -1.25 case above; a
    // NaN clock gives 0.0.
    EXPECT_EQ(Today(), -1.0);
    SetClockForTesting([] { return std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_EQ(Today(), 0.0);
}

TEST_F(ClockTest, SystemClockGivesAPlausibleDate) {
    SetClockForTesting({});
    const double today = Today();
    EXPECT_EQ(today, std::trunc(today));
    const auto date = DecodeDate(today);
    ASSERT_TRUE(date.has_value());
    EXPECT_GE(date->Year, 2024);
    EXPECT_LT(date->Year, 2200);
    EXPECT_GE(Now(), today);
    // 1e-6 of a day is about 86 ms, the margin allowed between the two calls.
    EXPECT_LT(Now(), today + 1.0 + 1e-6);
}

}  // namespace
}  // namespace sedrano::test
