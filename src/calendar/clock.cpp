/*
 * Answers today's date from a replaceable function kept for the whole process, or from QDate when
 * that is empty.
 */
#include "calendar/clock.h"

namespace {
std::function<QDate()>& source()
{
    static std::function<QDate()> current;
    return current;
}
} // namespace

QDate systemDate()
{
    return source() ? source()() : QDate::currentDate();
}

void setSystemDateSource(std::function<QDate()> dateSource)
{
    source() = std::move(dateSource);
}
