#include "mainwindow/personlistview.h"

#include <QKeyEvent>
#include <QMouseEvent>

PersonListView::PersonListView(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
}

QItemSelectionModel::SelectionFlags PersonListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Dragging over entries would toggle every entry it passes.
    if (event && event->type() == QEvent::MouseMove)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

template <typename Step> void PersonListView::trackChange(Step&& step)
{
    if (!selectionModel()) {
        step();
        return;
    }
    const QPersistentModelIndex previous = currentIndex();
    bool change = false;
    const auto connection
        = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [&change] { change = true; });
    step();
    disconnect(connection);
    if ((change || currentIndex() != previous) && currentIndex().isValid())
        emit changedByUser();
}

void PersonListView::mousePressEvent(QMouseEvent* event)
{
    trackChange([&] { QListView::mousePressEvent(event); });
}

// An entry that is already marked is unmarked on the release, not the press.
void PersonListView::mouseReleaseEvent(QMouseEvent* event)
{
    trackChange([&] { QListView::mouseReleaseEvent(event); });
}

void PersonListView::keyPressEvent(QKeyEvent* event)
{
    trackChange([&] { QListView::keyPressEvent(event); });
}
