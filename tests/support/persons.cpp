#include "support/persons.h"

#include "calendar/date.h"
#include "store/database.h"
#include "support/workingdirectory.h"

#include <QStringList>

#include <stdexcept>

double testDate(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3)
        throw std::invalid_argument("a test date is d.m.yyyy or d.m.");
    const int year = parts[2].isEmpty() ? 1900 : parts[2].toInt();
    return makeDate(year, parts[1].toInt(), parts[0].toInt()).toStored();
}

Record makeRecord(const PersonSpec& p, std::int32_t id)
{
    Record z;
    setFieldText(p.firstName, z.firstName);
    setFieldText(p.lastName, z.lastName);
    setFieldText(p.street, z.street);
    setFieldText(p.town, z.town);
    setFieldText(p.postCode, z.postCode);
    setFieldText(p.phone, z.phone);
    setFieldText(p.mobile, z.mobile);
    setFieldText(p.email, z.email);
    z.birthDate = testDate(p.birthDate);
    z.nameDay = testDate(p.nameDay);
    z.id = id;
    z.remindBirthday = p.remindBirthday ? 1 : 0;
    z.remindNameDay = p.remindNameDay ? 1 : 0;
    return z;
}

void writePersons(const std::vector<PersonSpec>& persons)
{
    QByteArray contents;
    std::int32_t id = 0;
    for (const PersonSpec& p : persons) {
        const Record z = makeRecord(p, ++id);
        contents.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    writeFileBytes(dataFileName, contents);
}

PersonSpec person(const QString& name, const QString& lastName, const QString& birthDate, const QString& nameDay,
    bool remindBirthday, bool remindNameDay)
{
    PersonSpec p;
    p.firstName = name;
    p.lastName = lastName;
    p.birthDate = birthDate;
    p.nameDay = nameDay;
    p.remindBirthday = remindBirthday;
    p.remindNameDay = remindNameDay;
    return p;
}
