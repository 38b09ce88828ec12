#pragma once

#include <QMainWindow>
#include <QStringList>

#include <cstdint>

#include <functional>
#include <memory>

class AddressBook;
class PersonListModel;
class QMenu;
class Session;

// The main window: the person list, the current person's details beside it,
// and the menu. It hosts the commands of the subsystems: it creates them,
// connects the menu to them and shows the session and the person list as
// their signals report them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window shows the persons of `book`; `arguments` are the
    // command-line arguments after the program name.
    explicit MainWindow(AddressBook& book, QStringList arguments = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] Session& session() const;
    [[nodiscard]] PersonListModel& personList() const;

    // True once the first activation has built the list (and run the
    // start-up reminder); tests wait for it.
    [[nodiscard]] bool isReady() const;

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createCommands();
    void createToolBar(QMenu* viewMenu);
    void rememberToolBar();
    void showWorkingDate();
    void afterFirstActivation();
    // The rest of the start, once the list is read.
    void afterFirstLoad();
    // The person current at the last close of this folder, where the list shows it.
    void showRememberedPerson();
    // True when the file was repaired, which reads the list anew.
    [[nodiscard]] bool offerRepair();
    // In the status bar for a minute: the index was rebuilt or could not follow a change.
    void showIndexProblem(const QString& line);
    static constexpr int indexProblemShownFor = 60'000;

    // What the window shows follows the session and the list.
    void showCurrentPerson();
    void showCard();
    void showOccasions();
    // The span of the overviews or the working date changed.
    void followComingDays();
    // A name chosen in an overview of the coming days.
    void showChosenPerson(std::int32_t id);
    void showReminderFlags();
    void showView();
    void enableListActions();
    void updateWindowTitle();
    // The user moved the focus or changed a mark in the list.
    void followFocusedEntry();
    void showSummary();
    void showEmptyNote();
    // The search text changed: the current person moves to the first entry
    // found when the search hides it.
    void followSearch();
    void focusSearch();

    // Runs a command; an error of the file layer (or any other exception) is
    // shown in the error box and the program goes on.
    void runCommand(const std::function<void()>& command);
    void onTrigger(QAction* action, std::function<void()> command);
    // A checkable item whose check mark shows state: whatever Qt toggled,
    // the mark shows the state again once the command has run.
    void onSwitch(QAction* action, std::function<void()> command, void (MainWindow::*showState)());

    struct Private;
    std::unique_ptr<Private> d;
};
