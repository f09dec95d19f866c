// Dates as the plant record keeps them: a double counting days from
// 30 December 1899 (day 0); the fraction is the time of day. For days before
// day 0 the whole part counts backwards and the fraction still counts forwards
// from midnight (-1.25 is 29 December 1899, 06:00).
//
// Every conversion checks its input: NaN, infinities and values outside the
// years 1..9999 give false / std::nullopt, never undefined behaviour.
#pragma once

#include <functional>
#include <optional>

namespace sedrano {

struct TDate {
    int Year = 0;   // 1..9999
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
};

struct TTimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

struct TDateTime {
    TDate Date;
    TTimeOfDay Time;
};

// Day number of 1 January 0001 and of 31 December 9999.
inline constexpr double kMinDateValue = -693593.0;
inline constexpr double kMaxDateValue = 2958465.0;

bool IsValidDate(int year, int month, int day);

// The day number of a calendar date; nullopt for an invalid date.
std::optional<double> EncodeDate(int year, int month, int day);
std::optional<double> EncodeDate(const TDate& date);

// The fraction of a day of a time of day; nullopt when a part is out of range.
std::optional<double> EncodeTime(int hour, int minute, int second, int millisecond = 0);

// Date and time of a day number; nullopt for NaN, infinity or a value outside
// the years 1..9999. The time is rounded to the millisecond and never reaches
// 24:00 (it stops at 23:59:59.999).
std::optional<TDate> DecodeDate(double value);
std::optional<TDateTime> DecodeDateTime(double value);

// The current local date and time as a day number, and today's date with
// time of day 0. Both ask the clock below.
double Now();
double Today();

// Replaces the clock (which answers the local date and time as a day number);
// an empty function restores the system clock.
void SetClockForTesting(std::function<double()> clock);

}  // namespace sedrano
