/*
 * Reduces mouse and key input on the list to one signal for its owner. The event handlers pass the
 * base class's work to sledujzmenu, which compares the focus and watches the marks while that work
 * runs. selectionCommand is asked by the base class during it and decides what happens to the
 * marks.
 */
#include "mainwindow/osobylist.h"

#include <QKeyEvent>
#include <QMouseEvent>

tosobylist::tosobylist(QWidget* rodic)
    : QListView(rodic)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
}

QItemSelectionModel::SelectionFlags tosobylist::selectionCommand(const QModelIndex& index, const QEvent* udalost) const
{
    // Dragging over entries would toggle every entry it passes.
    if (udalost && udalost->type() == QEvent::MouseMove)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, udalost);
}

template <typename Step> void tosobylist::sledujzmenu(Step&& step)
{
    // Before a model is set there is no selection model to watch.
    if (!selectionModel()) {
        step();
        return;
    }
    // A persistent index still follows its entry if rows shift during the step.
    const QPersistentModelIndex predtim = currentIndex();
    bool zmena = false;
    const auto spojeni
        = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [&zmena] { zmena = true; });
    step();
    // The connection writes to a local variable, so it must end before the function returns.
    disconnect(spojeni);
    // One signal covers both a moved focus and a changed mark, and it is held back when no entry
    // is current.
    if ((zmena || currentIndex() != predtim) && currentIndex().isValid())
        emit zmenenouzivatelem();
}

void tosobylist::mousePressEvent(QMouseEvent* udalost)
{
    sledujzmenu([&] { QListView::mousePressEvent(udalost); });
}

// An entry that is already marked is unmarked on the release, not the press.
void tosobylist::mouseReleaseEvent(QMouseEvent* udalost)
{
    sledujzmenu([&] { QListView::mouseReleaseEvent(udalost); });
}

void tosobylist::keyPressEvent(QKeyEvent* udalost)
{
    sledujzmenu([&] { QListView::keyPressEvent(udalost); });
}
