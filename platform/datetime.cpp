/*
 * Converts calendar dates and times to and from a serial value, a double whose whole part counts
 * days from a fixed day 0 and whose fraction is the time of day. Encoding checks the fields and
 * maps them through a days-since-1970 count shifted by kUnixEpochDay; decoding reverses that and
 * rounds the fraction to milliseconds. Now reads a replaceable clock that SetClockForTesting
 * installs, and falls back to the local system time when none is set.
 */
#include "platform/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace sedrano {

namespace {

constexpr long long kMsPerDay = 86400000LL;
// Days from 1970-01-01 back to day 0 (1899-12-30).
constexpr long long kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Shifting January and February to the end of the previous year puts the leap day last; for
    // example (1970,1,1) becomes 1969 with doy 306, doe 135080 and era 4, giving 4 x 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

TDate CivilFromDays(long long z) {
    // The inverse: z = 0 becomes 719468, which decodes back to 1970-01-01.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return TDate{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

double SystemClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    // A failed local-time conversion yields 0.0, which is day 0 at midnight.
    if (localtime_r(&t, &tm) == nullptr) return 0.0;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const auto date = EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    // A leap second (tm_sec 60) counts as the last second of the minute.
    const auto time = EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
                                 static_cast<int>(ms < 0 ? 0 : ms));
    if (!date || !time) return 0.0;
    return *date + *time;
}

std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    // The && chain stops at a bad month before DaysInMonth indexes its 12-entry table with it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::optional<double> EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) return std::nullopt;
    // For example (1970,1,1) gives 0 + 25569 = 25569.
    return static_cast<double>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochDay);
}

std::optional<double> EncodeDate(const TDate& date) {
    return EncodeDate(date.Year, date.Month, date.Day);
}

std::optional<double> EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const long long ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    // For example 12:00:00.000 is 43200000 ms, half a day, so the result is 0.5.
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

std::optional<TDateTime> DecodeDateTime(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    if (whole < kMinDateValue || whole > kMaxDateValue) return std::nullopt;
    const auto day = static_cast<long long>(whole);  // in range: checked above
    // The fraction is taken without its sign, so -1.25 decodes as day -1 at 06:00.
    long long ms = std::llround(std::fabs(value - whole) * static_cast<double>(kMsPerDay));
    // Rounding can reach a full day, as for a fraction of 0.9999999999; that case is held at
    // 23:59:59.999 instead of rolling into the next day.
    if (ms >= kMsPerDay) ms = kMsPerDay - 1;
    TDateTime out;
    out.Date = CivilFromDays(day - kUnixEpochDay);
    out.Time.Millisecond = static_cast<int>(ms % 1000);
    out.Time.Second = static_cast<int>(ms / 1000 % 60);
    out.Time.Minute = static_cast<int>(ms / 60000 % 60);
    out.Time.Hour = static_cast<int>(ms / 3600000);
    return out;
}

std::optional<TDate> DecodeDate(double value) {
    const auto dt = DecodeDateTime(value);
    if (!dt) return std::nullopt;
    return dt->Date;
}

double Now() {
    const auto& clock = Clock();
    // An empty function, either the default or one installed by SetClockForTesting, falls back to
    // the system clock.
    return clock ? clock() : SystemClock();
}

double Today() {
    const double now = Now();
    // Dropping the fraction keeps only the day; for a negative value trunc moves toward zero.
    if (!std::isfinite(now)) return 0.0;
    return std::trunc(now);
}

void SetClockForTesting(std::function<double()> clock) {
    Clock() = std::move(clock);
}

}  // namespace sedrano
