/*
 * Translates a person between the record kept in the store and the dialog's value of plain texts
 * and check boxes. Reading turns a date of 0 into empty text, and writing turns empty text back
 * into 0. The name day has its own pair of conversions, which drop the year and put 1900 in its
 * place.
 */
#include "editing/udaje.h"

#include "tools/datumtext.h"

namespace {

// Keeps "nothing typed", which is 0, apart from "typed but unreadable", which has no value.
std::optional<double> ctinarozeni(QStringView text)
{
    if (text.isEmpty())
        return 0.0;
    return ctidatum(text);
}

} // namespace

std::optional<double> ctisvatek(QStringView text)
{
    if (text.endsWith(u'.'))
        return ctidatum(text.toString() + QStringLiteral("1900"));
    return ctidatum(text);
}

QString svatektext(double nameDay)
{
    if (nameDay == 0)
        return {};
    const QString text = datumtext(nameDay);
    // The cut keeps the last dot, because ctisvatek recognises the short form by it: «24.12.1900»
    // becomes «24.12.».
    return text.left(text.lastIndexOf(u'.') + 1);
}

tudajeosoby udajezzaznamu(const Record& record)
{
    tudajeosoby u;
    u.firstName = fieldText(record.firstName);
    u.lastName = fieldText(record.lastName);
    u.birthDate = record.birthDate == 0 ? QString() : datumtext(record.birthDate);
    u.nameDay = svatektext(record.nameDay);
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

void udajedozaznamu(const tudajeosoby& udaje, Record& record)
{
    setFieldText(udaje.firstName, record.firstName);
    setFieldText(udaje.lastName, record.lastName);
    // An unreadable date would end up as 0 here, the same as no date, which is why the texts have
    // to be checked beforehand.
    record.birthDate = ctinarozeni(udaje.birthDate).value_or(0);
    record.nameDay = udaje.nameDay.isEmpty() ? 0 : ctisvatek(udaje.nameDay).value_or(0);
    setFieldText(udaje.street, record.street);
    setFieldText(udaje.town, record.town);
    setFieldText(udaje.postCode, record.postCode);
    setFieldText(udaje.phone, record.phone);
    setFieldText(udaje.mobile, record.mobile);
    setFieldText(udaje.email, record.email);
    // Without a date there is nothing to remind, whatever the check box says.
    record.remindBirthday = !udaje.birthDate.isEmpty() && udaje.remindBirthday ? 1 : 0;
    record.remindNameDay = !udaje.nameDay.isEmpty() && udaje.remindNameDay ? 1 : 0;
}

bool hledatsvatek(const tudajeosoby& udaje)
{
    return udaje.nameDay.isEmpty() && udaje.remindNameDay;
}
