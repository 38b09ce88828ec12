/*
 * Turns clicks on column headings into requests for one of the list's two orders and marks the
 * order in force. The header itself sorts nothing: its owner answers the signals by ordering the
 * list, and showOrder then sets the indicator from the list's state. Columns are shown and hidden
 * from the context menu without asking the owner.
 */
#include "mainwindow/listheader.h"

#include "session/personlistmodel.h"

#include <QContextMenuEvent>
#include <QMenu>

ListHeader::ListHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("sloupce"));
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == PersonListModel::NameColumn)
            emit orderByNameWanted();
        else if (section == PersonListModel::BirthdayColumn || section == PersonListModel::CountdownColumn
            || section == PersonListModel::AgeColumn)
            emit orderByAgeWanted();
    });
}

void ListHeader::showOrder(const PersonListModel& list)
{
    // The click has turned the indicator already; it shows the order there is.
    const bool byAge = list.order() == PersonListModel::Order::ByAge;
    // The indicator follows the age: youngest first counts as ascending, oldest first as
    // descending. The order by name is ascending whatever oldestFirst says.
    setSortIndicator(byAge ? PersonListModel::AgeColumn : PersonListModel::NameColumn,
        byAge && !list.oldestFirst() ? Qt::AscendingOrder
            : byAge                  ? Qt::DescendingOrder
                                     : Qt::AscendingOrder);
}

void ListHeader::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("sloupcemenu"));
    // Starts behind the name column, which therefore cannot be hidden here.
    for (int section = PersonListModel::NameColumn + 1; section < count(); ++section) {
        QAction* action = menu.addAction(model()->headerData(section, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(!isSectionHidden(section));
        connect(action, &QAction::toggled, this, [this, section](bool shown) { setSectionHidden(section, !shown); });
    }
    // exec returns once the menu has closed, so the local menu and its actions live until the
    // choice is made.
    menu.exec(event->globalPos());
}
