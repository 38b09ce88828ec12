#pragma once

#include <QStringList>

class AddressBook;
class ComingDaysPane;
class ComingOccasionList;
class DeleteUndo;
class EmptyListNote;
class ListHeader;
class MessageBar;
class PersonCard;
class PersonListModel;
class PersonListView;
class QAction;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolBar;
class ReminderCommands;
class Session;
class TodayStrip;

// The parts of the main window, shared by the files that build it and
// those that show what it follows.
struct MainWindow::Private {
    QStringList arguments;
    AddressBook* book = nullptr;
    Session* session = nullptr;
    PersonListModel* personList = nullptr;

    QLineEdit* searchEdit = nullptr;
    QLabel* summary = nullptr;
    PersonListView* listView = nullptr;
    ListHeader* header = nullptr;
    QSplitter* splitter = nullptr;
    PersonCard* card = nullptr;
    QSplitter* rightSide = nullptr;
    TodayStrip* strip = nullptr;
    EmptyListNote* emptyNote = nullptr;
    MessageBar* messageBar = nullptr;
    DeleteUndo* deleteUndo = nullptr;
    ComingOccasionList* occasions = nullptr;
    ComingDaysPane* comingDays = nullptr;
    QAction* showComingDays = nullptr;
    QAction* quit = nullptr;
    QToolBar* toolBar = nullptr;
    QLabel* filterState = nullptr;
    QLabel* workingDate = nullptr;
    QLabel* folderName = nullptr;
    bool splitterRestored = false;
    // How far the pane of the coming days looks ahead (and the strip, within it).
    int comingDaysSpan = 0;

    QAction* newPerson = nullptr;
    QAction* deletePerson = nullptr;
    QAction* editPerson = nullptr;
    QAction* information = nullptr;
    QAction* remindBirthday = nullptr;
    QAction* remindNameDay = nullptr;
    QAction* importVCard = nullptr;
    QAction* exportVCard = nullptr;
    QAction* exportCalendar = nullptr;
    QAction* markAll = nullptr;
    QAction* unmarkAll = nullptr;
    QAction* invertMarks = nullptr;
    QAction* search = nullptr;
    QAction* allPersons = nullptr;
    QAction* markedOnly = nullptr;
    QAction* applyFilter = nullptr;
    QAction* ageOrder = nullptr;
    QAction* changeWorkingDate = nullptr;
    QAction* nameDay = nullptr;
    QAction* dayOfWeek = nullptr;
    QAction* yearCalendar = nullptr;
    QAction* printCalendar = nullptr;
    QAction* calendarPdf = nullptr;
    QAction* printList = nullptr;
    QAction* compare = nullptr;
    QAction* reminders = nullptr;
    QAction* filter = nullptr;
    QAction* settings = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;

    // The start-up runs the reminder list; the other commands are reached
    // through their menu items alone.
    ReminderCommands* reminderCommands = nullptr;

    bool activated = false;
    bool ready = false;
};
