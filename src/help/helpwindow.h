#pragma once

#include <QDialog>

class QTextBrowser;

// The help text in a window of its own that the user may resize and leave
// open beside the main window.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showHelp(const QString& text);

private:
    QTextBrowser* m_browser = nullptr;
};
