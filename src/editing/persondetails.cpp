/*
 * Converts a person between the stored Record and the texts of PersonDetails, in both directions.
 * Dates pass through Day: a missing date is an empty text on one side and Day::none() on the
 * other. On the way back a reminder flag is kept only beside a date text, and needsNameDayLookup
 * tells the caller when a wanted name-day reminder still lacks its date.
 */
#include "editing/persondetails.h"

#include "calendar/datetext.h"

namespace {

// Empty text counts as a valid "no date", so nullopt can only come from parseBirthDate.
std::optional<Day> typedBirthDate(QStringView text)
{
    if (text.isEmpty())
        return Day::none();
    return parseBirthDate(text);
}

} // namespace

std::optional<Day> parseNameDay(QStringView text)
{
    if (text.endsWith(u'.'))
        return parseDate(text.toString() + QStringLiteral("1900"));
    return parseDate(text);
}

QString nameDayText(Day nameDay)
{
    if (nameDay.isNone())
        return {};
    return dayMonthText(nameDay);
}

PersonDetails detailsFromRecord(const Record& record)
{
    PersonDetails details;
    details.firstName = fieldText(record.firstName);
    details.lastName = fieldText(record.lastName);
    const Day birthDate = Day::fromStored(record.birthDate);
    details.birthDate = birthDate.isNone() ? QString() : birthDateText(birthDate);
    details.nameDay = nameDayText(Day::fromStored(record.nameDay));
    details.street = fieldText(record.street);
    details.town = fieldText(record.town);
    details.postCode = fieldText(record.postCode);
    details.phone = fieldText(record.phone);
    details.mobile = fieldText(record.mobile);
    details.email = fieldText(record.email);
    details.remindBirthday = record.remindBirthday != 0;
    details.remindNameDay = record.remindNameDay != 0;
    return details;
}

void detailsToRecord(const PersonDetails& details, Record& record)
{
    setFieldText(details.firstName, record.firstName);
    setFieldText(details.lastName, record.lastName);
    // Text that does not parse is stored as no date, without any report; hence the checks have to
    // run first.
    record.birthDate = typedBirthDate(details.birthDate).value_or(Day::none()).toStored();
    record.nameDay
        = (details.nameDay.isEmpty() ? Day::none() : parseNameDay(details.nameDay).value_or(Day::none())).toStored();
    setFieldText(details.street, record.street);
    setFieldText(details.town, record.town);
    setFieldText(details.postCode, record.postCode);
    setFieldText(details.phone, record.phone);
    setFieldText(details.mobile, record.mobile);
    setFieldText(details.email, record.email);
    // Without a date there is nothing to remind, whatever the check box says.
    record.remindBirthday = !details.birthDate.isEmpty() && details.remindBirthday ? 1 : 0;
    // The text decides, not the parsed day. An empty name day with the box ticked gives 0 here and
    // true from needsNameDayLookup.
    record.remindNameDay = !details.nameDay.isEmpty() && details.remindNameDay ? 1 : 0;
}

bool needsNameDayLookup(const PersonDetails& details)
{
    return details.nameDay.isEmpty() && details.remindNameDay;
}
