#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's picture, name and version. Enter, OK, Esc or
// the close box close it.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_panel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_productNameLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};
