/*
 * Matches a record against the persons known so far, first by a key of folded names and date of
 * birth, then by a phone number or e-mail in common. The map holds hashes of the keys, not their
 * text, so a hit is read back through the callback and its key compared before its contacts count.
 * A look-up that finds nobody files the record itself, so later records are matched against it
 * too.
 */
#include "exchange/samepersonfinder.h"

#include "base/collation.h"

#include <QHash>
#include <QStringList>

namespace {

// Without a date of birth a name says too little: no key.
QString keyOf(const Record& record)
{
    if (record.birthDate == 0)
        return {};
    // The separator keeps "ab" + "c" and "a" + "bc" from giving the same key.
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
    // Numbers under six digits do not count as a contact. The "#" keeps a phone number from
    // equalling an e-mail field that holds just digits.
    QStringList contacts;
    for (const TextField* phone : {&record.phone, &record.mobile})
        if (const QString key = phoneKey(*phone); key.size() >= 6)
            contacts.append(u'#' + key);
    if (const QString email = fieldText(record.email).trimmed().toCaseFolded(); !email.isEmpty())
        contacts.append(email);
    return contacts;
}

} // namespace

SamePersonFinder::SamePersonFinder(std::span<const Record> stored, RecordAt recordAt)
    : m_stored(stored)
    , m_recordAt(std::move(recordAt))
{
}

std::optional<size_t> SamePersonFinder::findOrNote(const Record& record, size_t place)
{
    const QString key = keyOf(record);
    if (key.isEmpty())
        return std::nullopt;
    addStored();
    const size_t hash = qHash(key);
    auto [first, last] = m_placesOfKey.equal_range(hash);
    if (first != last) {
        const QStringList contacts = contactsOf(record);
        for (; first != last; ++first) {
            const Record known = m_recordAt(first->second);
            // Different keys can share a hash, so the text decides.
            if (keyOf(known) != key)
                continue;
            for (const QString& contact : contactsOf(known))
                if (contacts.contains(contact))
                    return first->second;
        }
    }
    // Namesakes without a common contact are filed side by side under one hash, hence the
    // multimap.
    m_placesOfKey.emplace(hash, std::uint32_t(place));
    return std::nullopt;
}

void SamePersonFinder::add(const Record& record, size_t place)
{
    if (const QString key = keyOf(record); !key.isEmpty())
        m_placesOfKey.emplace(qHash(key), std::uint32_t(place));
}

void SamePersonFinder::addStored()
{
    if (m_storedKnown)
        return;
    m_storedKnown = true;
    for (size_t place = 0; place < m_stored.size(); ++place)
        add(m_stored[place], place);
}
