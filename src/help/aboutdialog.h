#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's picture, name, what it is, its version and
// licence, the data folder it works in (a link that opens the folder) and a
// link to the help text. Enter, OK, Esc or the close box close it.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const QString& dataFolder, QWidget* parent = nullptr);

signals:
    void helpRequested();

private:
    QFrame* m_panel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_productNameLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};
