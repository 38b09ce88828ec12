#pragma once

#include <QGroupBox>

#include <initializer_list>

class QButtonGroup;

// A titled column of radio buttons with one item index, as the filter's
// criteria are chosen. `entryChosen` follows every change of the index, the
// user's and the program's alike.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, std::initializer_list<QString> entries, QWidget* parent);

    [[nodiscard]] int entry() const;
    void setEntry(int entry);
    // Focuses the chosen item, as the keyboard enters the group.
    void focusChosen();

signals:
    void entryChosen();

private:
    QButtonGroup* m_buttons;
};
