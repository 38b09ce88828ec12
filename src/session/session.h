#pragma once

#include "store/person.h"
#include "store/settings.h"

#include <QObject>

class AddressBook;

#include <cstdint>

// What the commands of a running program share: the current person, the
// working date ("today" of every calculation) and the settings. The window
// shows them and follows their signals; the commands change them.
class Session : public QObject {
    Q_OBJECT

public:
    // The persons come from `book`. The working date starts as the clock's
    // date; the settings are the defaults until the caller sets those of the file.
    explicit Session(AddressBook& book, QObject* parent = nullptr);

    [[nodiscard]] AddressBook& addressBook() const { return m_book; }

    [[nodiscard]] const Person& currentPerson() const { return m_currentPerson; }
    // Another person becomes current: the window shows it anew.
    void setCurrentPerson(const Person& person);
    // Loads the person with `id` and makes it current. A failed read throws
    // and leaves the current person as it was, so that the commands never
    // work on another person than the one shown.
    void loadCurrentPerson(std::int32_t id);
    // The current person's record changed where it stands (a reminder switch):
    // only what shows its flags follows, the detail fields stay as shown.
    void updateCurrentRecord(const Record& record);

    [[nodiscard]] Day workingDate() const { return m_workingDate; }
    // Announced also when the date stays the same: the caption then takes
    // the form it has after every change.
    void setWorkingDate(Day date);

    [[nodiscard]] const Settings& settings() const { return m_settings; }
    void setSettings(const Settings& settings);

signals:
    void currentPersonChanged();
    void currentRecordChanged();
    void workingDateChanged();
    void settingsChanged();

private:
    AddressBook& m_book;
    Person m_currentPerson;
    Day m_workingDate;
    Settings m_settings;
};
