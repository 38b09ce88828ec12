/*
 * Gives the system clock's date, or that of a replacement source while one is set.
 */
#include "calendar/clock.h"

namespace {
std::function<QDate()>& source()
{
    static std::function<QDate()> z;
    return z;
}
} // namespace

QDate systemDate()
{
    return source() ? source()() : QDate::currentDate();
}

void setSystemDateSource(std::function<QDate()> z)
{
    source() = std::move(z);
}
