// Record dates as calendar days for the date controls. A record date is a day
// number counted from 30 December 1899 (platform/datetime.h); its time of day
// is not shown.
#pragma once

#include <QDate>

namespace sedrano {

// The calendar day of a day number; an invalid QDate for a value that is no
// date (NaN, infinity, before year 1 or after year 9999).
QDate DateOfDay(double day);

// The whole day number of a calendar day; 0 (day zero) for an invalid date or
// one outside the years 1 to 9999.
double DayOfDate(const QDate& date);

}  // namespace sedrano
