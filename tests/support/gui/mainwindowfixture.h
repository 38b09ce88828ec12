#pragma once

#include "mainwindow/mainwindow.h"
#include "store/person.h"
#include "support/workingdirectory.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A person for a test, in the words a test writes: dates as «5.3.1980» and
// name days as «24.12.» (stored in the year 1900); an empty text is no date.
struct PersonSpec {
    QString firstName {};
    QString lastName {};
    QString birthDate {};
    QString nameDay {};
    QString street {};
    QString postCode {};
    QString town {};
    QString phone {};
    QString mobile {};
    QString email {};
    bool remindBirthday = false;
    bool remindNameDay = false;
};

// A person by the fields most tests look at.
[[nodiscard]] PersonSpec person(const QString& name, const QString& lastName, const QString& birthDate = {},
    const QString& nameDay = {}, bool remindBirthday = false, bool remindNameDay = false);

// «5.3.1980» or «24.12.» (year 1900) as a stored date value; "" gives 0.
[[nodiscard]] double testDate(const QString& text);

// The stored record of a person; `id` as given.
[[nodiscard]] Record makeRecord(const PersonSpec& spec, std::int32_t id);

// Writes database.dat with the persons, ids 1..N in this order.
void writePersons(const std::vector<PersonSpec>& persons);

// The main window in a fresh temporary directory, with the system date set
// (14.12.2026 unless told otherwise). Write the files first (zapisosoby,
// zapissoubor for rodokal.kfg …), then spust(): it creates TForm1, shows it and
// waits until its first activation has built the list. The destructor closes
// and deletes the window with its dialogs and restores the real clock.
class MainWindowFixture
{
public:
    explicit MainWindowFixture(QDate today = QDate(2026, 12, 14));
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Returns false when the window did not become ready in time.
    [[nodiscard]] bool start(const QStringList& arguments = {});

    // Makes the main window the active window again, as closing a dialog
    // does on a desktop but not on the offscreen platform; the window's
    // shortcuts (Enter, F1, Ctrl+A …) work only in the active window.
    [[nodiscard]] bool activate();

    [[nodiscard]] MainWindow& window() { return *m_window; }
    [[nodiscard]] MainWindow* operator->() { return m_window.get(); }
    [[nodiscard]] const WorkingDirectory& folder() const { return m_folder; }

    // The entry texts of the list, top to bottom.
    [[nodiscard]] QStringList entries() const;
    // The indexes of the marked entries.
    [[nodiscard]] QList<int> marked() const;
    // Clicks the entry at `radek` in the list, as the user does.
    void click(int line);

private:
    WorkingDirectory m_folder;
    std::unique_ptr<MainWindow> m_window;
};
