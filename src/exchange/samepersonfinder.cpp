#include "exchange/samepersonfinder.h"

#include "base/collation.h"

#include <QStringList>

namespace {

// Without a date of birth a name says too little: no key.
QString keyOf(const Record& record)
{
    if (record.birthDate == 0)
        return {};
    return foldedText(fieldText(record.firstName).trimmed()) + u'\x1f' + foldedText(fieldText(record.lastName).trimmed())
        + u'\x1f' + QString::number(record.birthDate, 'f', 0);
}

// «+420 777 123 456», «777123456» and «00420777123456» are one number.
QString phoneKey(const TextField& field)
{
    QString digits;
    for (const QChar c : fieldText(field))
        if (c.isDigit())
            digits += c;
    return digits.size() > 9 ? digits.right(9) : digits;
}

QStringList contactsOf(const Record& record)
{
    QStringList contacts;
    for (const TextField* phone : {&record.phone, &record.mobile})
        if (const QString key = phoneKey(*phone); key.size() >= 6)
            contacts.append(u'#' + key);
    if (const QString email = fieldText(record.email).trimmed().toCaseFolded(); !email.isEmpty())
        contacts.append(email);
    return contacts;
}

} // namespace

SamePersonFinder::SamePersonFinder(const std::vector<Record>& records)
    : m_records(records)
{
}

std::optional<size_t> SamePersonFinder::find(const Record& record)
{
    const QString key = keyOf(record);
    if (key.isEmpty())
        return std::nullopt;
    addAll();
    const auto found = m_placesOfKey.constFind(key);
    if (found == m_placesOfKey.cend())
        return std::nullopt;
    const QStringList contacts = contactsOf(record);
    for (const size_t place : *found)
        for (const QString& contact : contactsOf(m_records[place]))
            if (contacts.contains(contact))
                return place;
    return std::nullopt;
}

void SamePersonFinder::addAll()
{
    for (; m_known < m_records.size(); ++m_known)
        if (const QString key = keyOf(m_records[m_known]); !key.isEmpty())
            m_placesOfKey[key].push_back(m_known);
}
