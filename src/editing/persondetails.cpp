#include "editing/persondetails.h"

#include "calendar/datetext.h"

namespace {

std::optional<Day> parseBirthDate(QStringView text)
{
    if (text.isEmpty())
        return Day::none();
    return parseDate(text);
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
    const QString text = dateText(nameDay);
    return text.left(text.lastIndexOf(u'.') + 1);
}

PersonDetails detailsFromRecord(const Record& record)
{
    PersonDetails u;
    u.firstName = fieldText(record.firstName);
    u.lastName = fieldText(record.lastName);
    const Day birthDate = Day::fromStored(record.birthDate);
    u.birthDate = birthDate.isNone() ? QString() : dateText(birthDate);
    u.nameDay = nameDayText(Day::fromStored(record.nameDay));
    u.street = fieldText(record.street);
    u.town = fieldText(record.town);
    u.postCode = fieldText(record.postCode);
    u.phone = fieldText(record.phone);
    u.mobile = fieldText(record.mobile);
    u.email = fieldText(record.email);
    u.remindBirthday = record.remindBirthday != 0;
    u.remindNameDay = record.remindNameDay != 0;
    return u;
}

void detailsToRecord(const PersonDetails& details, Record& record)
{
    setFieldText(details.firstName, record.firstName);
    setFieldText(details.lastName, record.lastName);
    record.birthDate = parseBirthDate(details.birthDate).value_or(Day::none()).toStored();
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
    record.remindNameDay = !details.nameDay.isEmpty() && details.remindNameDay ? 1 : 0;
}

bool needsNameDayLookup(const PersonDetails& details)
{
    return details.nameDay.isEmpty() && details.remindNameDay;
}
