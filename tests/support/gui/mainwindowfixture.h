#pragma once

#include "mainwindow/mainwindow.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/person.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class AddressBook;
class QAction;
class QLineEdit;
class QTreeView;

// The main window in a fresh temporary directory, with the system date set
// (14.12.2026 unless told otherwise). Write the files first (writePersons,
// writeFileBytes for rodokal.kfg …), then start(): it creates the window,
// shows it and waits until its first activation has built the list and it is
// the active window. The destructor closes and deletes the window with its
// dialogs and restores the real clock.
class MainWindowFixture {
public:
    explicit MainWindowFixture(QDate today = QDate(2026, 12, 14));
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Returns false when the window did not become ready.
    [[nodiscard]] bool start(const QStringList& arguments = {});
    // Closes the window, as the user does, and starts it again on the same folder.
    [[nodiscard]] bool restart();

    // Makes the main window the active window again, as closing a dialog
    // does on a desktop but not on the offscreen platform; the window's
    // shortcuts (Enter, F1, Ctrl+A …) work only in the active window.
    [[nodiscard]] bool activate();

    [[nodiscard]] MainWindow& window() { return *m_window; }
    [[nodiscard]] MainWindow* operator->() { return m_window.get(); }
    [[nodiscard]] const WorkingDirectory& folder() const { return m_folder; }

    // The window's address book: what a test writes through it, the window follows.
    [[nodiscard]] AddressBook& book();
    [[nodiscard]] Session& session() { return m_window->session(); }
    [[nodiscard]] PersonListModel& personList() { return m_window->personList(); }
    // A menu item and a detail field by their object names, as the user
    // and a screen reader know them; a missing one ends the test run.
    [[nodiscard]] QAction* action(const char* objectName) const;
    // Chooses a menu item only as the user could: a disabled one is left
    // untouched, logged, and reported as false, so that a test cannot reach
    // a command the menu would not give it.
    [[nodiscard]] bool trigger(const char* objectName) const;
    [[nodiscard]] QLineEdit* field(const char* objectName) const;
    // The text of a value on the person card, as shown (a link as its text);
    // a row the card hides is empty.
    [[nodiscard]] QString detail(const char* objectName) const;
    [[nodiscard]] QTreeView* list() const;
    // The search field hands its text to the list a moment after the last
    // key; this hands over what is still waiting, as that moment would.
    void settleSearch() const;
    // Types into the search field, as the user does, and settles it.
    void typeSearch(const QString& text) const;
    [[nodiscard]] const Record& currentRecord() { return session().currentPerson().record; }

    // The entry texts the list shows (those the search finds), top to bottom.
    [[nodiscard]] QStringList entries() const;
    // The indexes of the marked entries.
    [[nodiscard]] QList<int> marked() const;
    // Clicks the entry at `line` in the list, as the user does.
    void click(int line);

private:
    WorkingDirectory m_folder;
    std::unique_ptr<MainWindow> m_window;
};
