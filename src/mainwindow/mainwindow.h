#pragma once

#include "store/settings.h"
#include "store/person.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class AboutDialog;
class TextWindow;
class NameDayChoiceDialog;
class PersonDialog;
class InputDialog;
class SettingsDialog;
class ReminderListDialog;
class FilterDialog;
class PersonListModel;

// The main window. It owns the program's state (the current person, the
// working date, the settings) and every dialog, created once at start-up.
// The commands of the subsystems are free functions taking this window
// (see the gui/prikazy.h of each subsystem); they read and change the state
// through the members below.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `argumenty` are the command-line arguments after the program name.
    explicit MainWindow(QStringList arguments = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- the program's state --------------------------------------------
    Person currentPerson;
    double workingDate = 0;
    Settings settings;

    // --- the dialogs, created once --------------------------------------
    TextWindow* textWindow = nullptr;
    NameDayChoiceDialog* nameDayChoiceDialog = nullptr;
    PersonDialog* personDialog = nullptr;
    InputDialog* inputDialog = nullptr;
    SettingsDialog* settingsDialog = nullptr;
    ReminderListDialog* reminderListDialog = nullptr;
    FilterDialog* filterDialog = nullptr;
    AboutDialog* aboutDialog = nullptr;

    // --- controls ---------------------------------------------------------
    QListView* personList = nullptr;
    QLineEdit* birthDateEdit = nullptr;
    QLineEdit* nameDayEdit = nullptr;
    QLineEdit* addressEdit = nullptr;
    QLineEdit* phoneEdit = nullptr;
    QLineEdit* mobileEdit = nullptr;
    QLineEdit* emailEdit = nullptr;

    // --- menu items (object names as the variable names) -----------------
    QAction* newPersonAction = nullptr;
    QAction* deletePersonAction = nullptr;
    QAction* editPersonAction = nullptr;
    QAction* informationAction = nullptr;
    QAction* remindBirthdayAction = nullptr;
    QAction* remindNameDayAction = nullptr;
    QAction* markAllAction = nullptr;
    QAction* unmarkAllAction = nullptr;
    QAction* invertMarksAction = nullptr;
    QAction* allPersonsAction = nullptr;
    QAction* markedOnlyAction = nullptr;
    QAction* applyFilterAction = nullptr;
    QAction* ageOrderAction = nullptr;
    QAction* changeWorkingDateAction = nullptr;
    QAction* nameDayAction = nullptr;
    QAction* dayOfWeekAction = nullptr;
    QAction* compareAction = nullptr;
    QAction* remindersAction = nullptr;
    QAction* filterAction = nullptr;
    QAction* settingsAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;

    // --- the person list --------------------------------------------------
    // Rebuilds the list from database.dat and applies the view (filter, only
    // the marked persons, age order); makes the first person of the file current.
    void rebuildPersonList();
    // Removes the entry at `radek`; an index outside the list does nothing.
    void removeEntry(int line);
    // Keeps the entries whose flag is set and removes the others in one step;
    // the kept entries keep their order, their marks and the focus.
    void keepEntries(const std::vector<bool>& keep);
    [[nodiscard]] int entryCount() const;
    [[nodiscard]] std::int32_t entryId(int line) const;
    [[nodiscard]] bool isMarked(int line) const;
    // The ids of the marked entries, in list order.
    [[nodiscard]] IdList markedIds() const;
    // The entry text of a record, by the name order of the settings.
    [[nodiscard]] QString entryText(const Record& record) const;
    // The focused entry, or -1.
    [[nodiscard]] int currentEntry() const;
    // Marks or unmarks one entry; the focus, aktosoba and the detail fields stay.
    void markEntry(int line, bool mark = true);
    // The delete command renumbers the records behind the deleted ones; it
    // calls this after rewriting the file and before obnovseznam, so that the
    // entries (and with them the "Jen vybrané" view) keep naming the same persons.
    void renumberAfterDeletion(const IdList& deletedIds);

    // --- the current person ----------------------------------------------
    // Shows aktosoba in the detail fields and sets the dependent menu items.
    void showCurrentPerson();
    // Focuses the entry of `id` (the last entry when the view hides it),
    // loads that person into aktosoba and shows it.
    void selectPerson(std::int32_t id);

    // Sets the caption after a change of the working date: «rodokal (14.12.2026)».
    void updateWindowTitle();

    // Runs a command; an error of the file layer (or any other exception) is
    // shown in the error box and the program goes on.
    void runCommand(const std::function<void()>& command);

    // True once the first activation has built the list (and run the
    // start-up reminder); tests wait for it.
    [[nodiscard]] bool isReady() const;

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectCommands();
    void afterFirstActivation();
    void fillPersonList(const std::vector<Record>& records);
    void enablePersonActions(bool enable);
    void sortByAge(const std::vector<Record>& records);
    void setCurrentEntry(int line);
    void loadCurrentPerson(std::int32_t id);
    void showFocusedPerson();
    void showAllPersons();
    void showMarkedOnly();
    void showFiltered();
    void toggleAgeOrder();
    void markAll();
    void unmarkAll();
    void invertMarks();

    struct Private;
    std::unique_ptr<Private> d;
};
