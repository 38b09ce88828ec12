#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class AboutDialog;
class PersonListModel;
class QWidget;
class Session;
class TextWindow;

inline constexpr const char* helpFileName = "rodokal.txt";

// The help menu: the help text and the about box.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    HelpCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // The help text rodokal.txt of the current directory, in the desktop's
    // viewer; where the desktop has none for it, in the program's own text
    // window. A file that cannot be read there throws FileError.
    void openHelpText();
    void showAboutBox();

    // How the desktop is asked to open a file; true when it took it on.
    // Tests replace it; an empty function puts QDesktopServices back.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);

private:
    Session& m_session;
    QWidget* m_parent;
    TextWindow* m_textWindow = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
};
