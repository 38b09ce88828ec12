/*
 * Holds the state the commands share; each setter stores its value before it emits, so a slot that
 * reads back finds the new one.
 */
#include "session/session.h"

#include "calendar/clock.h"
#include "calendar/date.h"
#include "store/addressbook.h"

Session::Session(AddressBook& book, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_workingDate(Day::fromQDate(systemDate()))
{
}

void Session::setCurrentPerson(const Person& person)
{
    m_currentPerson = person;
    emit currentPersonChanged();
}

void Session::loadCurrentPerson(std::int32_t id)
{
    // The read goes into a local, so a throw never reaches m_currentPerson.
    Person loaded;
    m_book.loadPerson(loaded, id);
    setCurrentPerson(loaded);
}

void Session::updateCurrentRecord(const Record& record)
{
    m_currentPerson.record = record;
    emit currentRecordChanged();
}

void Session::setWorkingDate(Day date)
{
    m_workingDate = date;
    emit workingDateChanged();
}

void Session::setSettings(const Settings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}
