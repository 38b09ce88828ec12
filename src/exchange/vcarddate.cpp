/*
 * Turns the text of a vCard date into a month and day, with the year when it is known. The text
 * overload cuts off a time, picks a layout by length and dashes, and passes the digits through
 * number and checked. Whatever fails on the way yields a default VCardDate, whose valid is false.
 * The property overload turns away values declared as text before it parses.
 */
#include "exchange/vcarddate.h"

#include "calendar/date.h"
#include "exchange/vcard.h"

#include <QDate>

namespace {
// A leap year, so that 29 February without a year is a day.
constexpr int anyLeapYear = 2000;

// The number written in text[from, from + count), or -1 unless all digits.
int number(QStringView text, qsizetype from, qsizetype count)
{
    // The caller must have made sure that the range lies inside text.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return value;
}

VCardDate checked(int year, int month, int day)
{
    // A -1 from number in any field ends here, so callers pass its results on untested. Without a
    // known year the day is tested against 2000: --0229 passes, --0230 does not.
    if (year < 0 || month < 0 || day < 0)
        return {};
    const bool yearKnown = year != unknownBirthYear;
    if (!QDate::isValid(yearKnown ? year : anyLeapYear, month, day))
        return {};
    VCardDate date { true, std::nullopt, month, day };
    if (yearKnown)
        date.year = year;
    return date;
}
} // namespace

VCardDate parseVCardDate(QStringView text)
{
    text = text.trimmed();
    const qsizetype time = text.indexOf(u'T', 0, Qt::CaseInsensitive);
    if (time >= 0)
        text = text.first(time);

    if (text.startsWith(u"--")) {
        if (text.size() == 6)
            return checked(unknownBirthYear, number(text, 2, 2), number(text, 4, 2));
        if (text.size() == 7 && text[4] == u'-')
            return checked(unknownBirthYear, number(text, 2, 2), number(text, 5, 2));
        return {};
    }
    if (text.size() == 8)
        return checked(number(text, 0, 4), number(text, 4, 2), number(text, 6, 2));
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-')
        return checked(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
    return {};
}

VCardDate parseVCardDate(const VCardProperty& property)
{
    for (const QString& type : property.param(QStringLiteral("VALUE"))) {
        if (type.compare(u"text", Qt::CaseInsensitive) == 0)
            return {};
    }
    VCardDate date = parseVCardDate(property.value);
    if (date.year) {
        for (const QString& omitted : property.param(QStringLiteral("X-APPLE-OMIT-YEAR"))) {
            if (omitted.trimmed() == QString::number(*date.year))
                date.year.reset();
        }
    }
    return date;
}
