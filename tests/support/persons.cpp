/*
 * Turns the texts of a PersonSpec into stored records and writes them out as one data file. A spec
 * passes through makeRecord(), which sends both of its dates through testDate(), and
 * writePersons() then joins the raw bytes of the records in the order given.
 */
#include "support/persons.h"

#include "store/filenames.h"

#include "calendar/date.h"
#include "store/database.h"
#include "support/workingdirectory.h"

#include <QStringList>

#include <stdexcept>

double testDate(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // The last dot of a name day counts: «24.12.» splits into "24", "12" and an empty third part,
    // while «24.12» has only two parts and throws.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3)
        throw std::invalid_argument("a test date is d.m.yyyy or d.m.");
    const int year = parts[2].isEmpty() ? 1900 : parts[2].toInt();
    return makeDate(year, parts[1].toInt(), parts[0].toInt()).toStored();
}

Record makeRecord(const PersonSpec& p, std::int32_t id)
{
    Record record;
    setFieldText(p.firstName, record.firstName);
    setFieldText(p.lastName, record.lastName);
    setFieldText(p.street, record.street);
    setFieldText(p.town, record.town);
    setFieldText(p.postCode, record.postCode);
    setFieldText(p.phone, record.phone);
    setFieldText(p.mobile, record.mobile);
    setFieldText(p.email, record.email);
    record.birthDate = testDate(p.birthDate);
    record.nameDay = testDate(p.nameDay);
    record.id = id;
    record.remindBirthday = p.remindBirthday ? 1 : 0;
    record.remindNameDay = p.remindNameDay ? 1 : 0;
    return record;
}

void writePersons(const std::vector<PersonSpec>& persons)
{
    QByteArray contents;
    std::int32_t id = 0;
    for (const PersonSpec& p : persons) {
        const Record record = makeRecord(p, ++id);
        // The file is the plain memory of the records, one after another without a header, so a
        // change to the layout of Record changes the bytes written here.
        contents.append(reinterpret_cast<const char*>(&record), sizeof record);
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
