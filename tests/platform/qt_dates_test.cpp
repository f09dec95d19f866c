// Record day numbers and the calendar days the date controls show.
#include <cmath>
#include <limits>

#include <QDate>

#include <gtest/gtest.h>

#include "platform/qt/dates.h"

namespace sedrano::test {
namespace {

TEST(RecordDates, DayNumbersAndCalendarDays) {
    struct Case {
        double day;
        QDate date;   // invalid: no date
        double back;  // the day number of that date
    } const cases[] = {
        {0, QDate(1899, 12, 30), 0},
        {1, QDate(1899, 12, 31), 1},
        {45000.75, QDate(2023, 3, 15), 45000},  // the time of day is dropped
        {-1.25, QDate(1899, 12, 29), -1},       // before day 0 the fraction counts from midnight
        {-693593, QDate(1, 1, 1), -693593},
        {2958465, QDate(9999, 12, 31), 2958465},
        {2958466, QDate(), 0},
        {std::numeric_limits<double>::quiet_NaN(), QDate(), 0},
        {std::numeric_limits<double>::infinity(), QDate(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DateOfDay(c.day), c.date);
        EXPECT_EQ(DayOfDate(c.date), c.back);
    }
    EXPECT_EQ(DayOfDate(QDate(10000, 1, 1)), 0);
}

}  // namespace
}  // namespace sedrano::test
