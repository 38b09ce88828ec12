#pragma once

#include <QObject>

class AboutDialog;
class PersonListModel;
class QWidget;
class Session;

inline constexpr const char* helpFileName = "rodokal.txt";

// The help menu: the help text and the about box.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    HelpCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // The help text rodokal.txt of the current directory, in the desktop's viewer.
    void openHelpText();
    void showAboutBox();

private:
    QWidget* m_parent;
    AboutDialog* m_aboutDialog = nullptr;
};
