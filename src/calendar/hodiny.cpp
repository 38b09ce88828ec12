/*
 * Gives today's date from a replaceable function kept in one static, otherwise from the clock.
 */
#include "calendar/hodiny.h"

namespace {
std::function<QDate()>& zdroj()
{
    static std::function<QDate()> z;
    return z;
}
} // namespace

QDate systemovedatum()
{
    return zdroj() ? zdroj()() : QDate::currentDate();
}

void nastavsystemovedatum(std::function<QDate()> z)
{
    zdroj() = std::move(z);
}
