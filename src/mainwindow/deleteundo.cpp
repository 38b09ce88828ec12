/*
 * Keeps what a delete is about to remove and offers it back. prepare takes the records and
 * identities, follow compares their ids with those the book reports as removed and emits deleted
 * on a match, and restore hands the kept data to the book. Without such a report nothing is
 * offered, and the next prepare replaces what was kept.
 */
#include "mainwindow/deleteundo.h"

#include "base/filesystem.h"
#include "calendar/wordforms.h"
#include "editing/deletion.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"

#include <algorithm>

#include <QStringList>

DeleteUndo::DeleteUndo(Session& session, PersonListModel& list, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_list(list)
{
    connect(&session.addressBook(), &AddressBook::personsRemoved, this, &DeleteUndo::follow);
}

void DeleteUndo::prepare()
{
    m_offered = false;
    AddressBook& book = m_session.addressBook();
    m_listOrder = personsToDelete(m_list.markedIds(), m_session.currentPerson().record.id);
    IdList ids = m_listOrder;
    // follow sorts the reported ids as well: persons 7 and 3 are looked up here as 3, 7 and match
    // a report in either order.
    std::sort(ids.begin(), ids.end());
    m_records = book.recordsOf(ids);
    m_identities.clear();
    // One identity for each record, an empty one where the book has none, so that both vectors
    // keep the same length and order.
    for (const Record& record : m_records)
        m_identities.push_back(book.identityOf(record.id).value_or(PersonIdentity {}));
}

void DeleteUndo::follow(const IdList& removed)
{
    IdList kept;
    for (const Record& record : m_records)
        kept.push_back(record.id);
    IdList sorted = removed;
    std::sort(sorted.begin(), sorted.end());
    // Another deletion (another copy of the program, a later command) is not ours to undo.
    if (m_offered || m_records.empty() || sorted != kept) {
        m_records.clear();
        return;
    }
    m_offered = true;
    const bool firstNameFirst = m_session.settings().firstNameFirst;
    // In the order of the list, as the question named them.
    QStringList names;
    for (const std::int32_t id : m_listOrder)
        for (const Record& record : m_records)
            if (record.id == id)
                names << entryText(record, firstNameFirst);
    // Three names are still spelled out; from four persons on the message counts them instead.
    constexpr qsizetype namesShown = 3;
    const QString message = names.size() <= namesShown
        ? QStringLiteral("Smazáno: %1.").arg(names.join(QStringLiteral(", ")))
        : QStringLiteral("Smazáno %1.")
              .arg(pluralForm(names.size(), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob")));
    emit deleted(message);
}

WriteResult DeleteUndo::restore()
{
    if (!m_offered || m_records.empty())
        return {};
    // Taken out of the members before the write, so one call uses up the offer, even when the
    // write throws.
    const std::vector<Record> records = std::move(m_records);
    const std::vector<PersonIdentity> identities = std::move(m_identities);
    m_records.clear();
    m_offered = false;
    const WriteResult result = m_session.addressBook().restorePersons(records, identities);
    // The book's reset has read the list anew.
    m_list.selectPerson(records.front().id);
    return result;
}
