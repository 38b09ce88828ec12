#pragma once

#include "editing/persondetails.h"
#include "reminders/gui/namedaychooser.h"
#include "store/person.h"

#include <QObject>

#include <optional>

class PersonDialog;
class PersonListModel;
class QWidget;
class Session;

// The person menu's editing: a new person, editing the current one, deleting
// the current or the marked persons.
class PersonCommands : public QObject {
    Q_OBJECT

public:
    PersonCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // The new person is stored under the next id and becomes current, also
    // when the view does not show it.
    void addPerson();
    // Edits the current person as the file holds it.
    void editPerson();
    // Deletes the marked persons when two or more are marked, otherwise the
    // current one, after the user has said yes.
    void deletePersons();

private:
    // The dialog's values; nothing when it was not closed with OK.
    [[nodiscard]] std::optional<PersonDetails> askDetails(const QString& title, const PersonDetails& details);
    // A name-day reminder asked for without a date takes the date of the
    // name-day step; when it finds none, the person is stored with the reminder off.
    void applyDetails(const PersonDetails& details, Record& record);
    // Stores the person and makes it current. Should the store fail, the
    // current person is shown again as it was, not a half-made one.
    void saveAsCurrent(Person& person);
    [[nodiscard]] Record storedCurrentRecord() const;

    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
    NameDayChooser m_nameDays;
    PersonDialog* m_dialog = nullptr;
};
