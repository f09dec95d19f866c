/*
 * Converts between record day numbers and QDate through DecodeDate and EncodeDate, mapping any
 * failure to an invalid QDate or to day 0.
 */
#include "platform/qt/dates.h"

#include <optional>

#include "platform/datetime.h"

namespace sedrano {

QDate DateOfDay(double day) {
    const std::optional<TDate> d = DecodeDate(day);
    return d ? QDate(d->Year, d->Month, d->Day) : QDate();
}

double DayOfDate(const QDate& date) {
    if (!date.isValid()) return 0.0;
    return EncodeDate(date.year(), date.month(), date.day()).value_or(0.0);
}

}  // namespace sedrano
