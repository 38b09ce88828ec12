#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;

// In place of the person list when it has nothing to show: for an empty
// book a hint with the two ways to fill it, for a search that finds nobody
// how to get the list back.
class EmptyListNote : public QWidget {
    Q_OBJECT

public:
    explicit EmptyListNote(QWidget* parent = nullptr);

    // The buttons run these actions, as the menu does.
    void setActions(QAction* newPerson, QAction* importVCard);

    void showNoPersons();
    void showNoMatch(const QString& search);

private:
    QLabel* m_text;
    QPushButton* m_add;
    QPushButton* m_import;
};
