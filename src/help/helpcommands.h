#pragma once

#include <QObject>
#include <QString>

class AboutDialog;
class HelpWindow;
class PersonListModel;
class QWidget;
class Session;

inline constexpr const char* helpFileName = "rodokal.txt";

// The help menu: the help text and the about box.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    HelpCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // The help text rodokal.txt in the program's help window: the data
    // folder's, else the delivered one (installed, or in the source tree).
    // Throws FileError only when none of them can be read.
    void openHelpText();
    void showAboutBox();

private:
    Session& m_session;
    QWidget* m_parent;
    HelpWindow* m_helpWindow = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
};
