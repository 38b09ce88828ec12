#pragma once

#include <QHeaderView>

class PersonListModel;

// The header of the person list's columns. The list has two orders only:
// a click on «Jméno» asks for the order by name, on «Narozeniny», «Věk» or
// «Za» for the order by age; the indicator shows the order in force. Its
// context menu shows and hides every column but the name.
class ListHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit ListHeader(QWidget* parent = nullptr);

    // The indicator follows the list's order.
    void showOrder(const PersonListModel& list);

signals:
    void orderByNameWanted();
    void orderByAgeWanted();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
