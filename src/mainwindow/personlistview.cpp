#include "mainwindow/personlistview.h"

#include "session/filteredselectionmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The style's focus rectangle is faint, and gone while the list has no
// focus; the current entry is the one every command acts on, so it keeps a
// plain frame, drawn through while the list has the focus, dashed otherwise.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        // A mark is held by the name of a row; the whole row shows it.
        QStyleOptionViewItem cell = option;
        const QModelIndex name = index.siblingAtColumn(0);
        if (view && view->selectionModel() && view->selectionModel()->isSelected(name))
            cell.state |= QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, cell, index);
        if (!view || index.row() != view->currentIndex().row() || !view->currentIndex().isValid())
            return;
        const bool marked = cell.state.testFlag(QStyle::State_Selected);
        QPen pen(option.palette.color(marked ? QPalette::HighlightedText : QPalette::Text), 2);
        pen.setStyle(view->hasFocus() ? Qt::SolidLine : Qt::DashLine);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // One frame around the row: its top and bottom in every cell, its
        // sides at the first and the last column.
        const QRect r = option.rect.adjusted(0, 1, 0, -1);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0)
            painter->drawLine(r.topLeft() + QPoint(1, 0), r.bottomLeft() + QPoint(1, 0));
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

PersonListView::PersonListView(QWidget* parent)
    : QTreeView(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setItemDelegate(new EntryDelegate(this));
}

QItemSelectionModel::SelectionFlags PersonListView::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    // Dragging over entries would toggle every entry it passes. A move
    // without an event (typing a name's first letters, setCurrentIndex)
    // would toggle the entry it lands on, as MultiSelection does by default.
    if (!event || event->type() == QEvent::MouseMove)
        return QItemSelectionModel::NoUpdate;
    // A mark belongs to the row's name alone, as the list model holds it;
    // the delegate shows it across the row.
    return QTreeView::selectionCommand(index, event) & ~QItemSelectionModel::SelectionFlags(QItemSelectionModel::Rows);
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
    m_lastSearchKey.invalidate();
    trackChange([&] { QTreeView::mousePressEvent(event); });
}

// An entry that is already marked is unmarked on the release, not the press.
void PersonListView::mouseReleaseEvent(QMouseEvent* event)
{
    trackChange([&] { QTreeView::mouseReleaseEvent(event); });
}

void PersonListView::keyPressEvent(QKeyEvent* event)
{
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    if (space && isSearching()) {
        trackChange([&] { keyboardSearch(event->text()); });
        event->accept();
        return;
    }
    // Only the keys the base class hands to the search keep it going.
    m_lastSearchKey.invalidate();
    trackChange([&] { QTreeView::keyPressEvent(event); });
    // The base class searches with the Space that marked, too; the next
    // Space marks again.
    if (space)
        m_lastSearchKey.invalidate();
}

void PersonListView::focusInEvent(QFocusEvent* event)
{
    // The base class makes the first entry current when the view has none.
    m_gettingFocus = true;
    QTreeView::focusInEvent(event);
    m_gettingFocus = false;
}

QModelIndex PersonListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Without a current entry the base class starts from the top.
    const auto* marks = qobject_cast<const FilteredSelectionModel*>(selectionModel());
    const int place = marks && !currentIndex().isValid() ? marks->hiddenCurrentPlace() : -1;
    if (place < 0)
        return QTreeView::moveCursor(action, modifiers);
    if (m_gettingFocus)
        return {};
    switch (action) {
    case MoveDown:
    case MoveRight:
    case MoveNext:
        return model()->index(place, 0, rootIndex());
    case MoveUp:
    case MoveLeft:
    case MovePrevious:
        return model()->index(place - 1, 0, rootIndex());
    default:
        return QTreeView::moveCursor(action, modifiers);
    }
}

void PersonListView::keyboardSearch(const QString& search)
{
    QTreeView::keyboardSearch(search);
    m_lastSearchKey.start();
}

bool PersonListView::isSearching() const
{
    return m_lastSearchKey.isValid() && m_lastSearchKey.elapsed() < QApplication::keyboardInputInterval();
}
