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
        QStyledItemDelegate::paint(painter, option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (!view || index != view->currentIndex())
            return;
        const bool marked = option.state.testFlag(QStyle::State_Selected);
        QPen pen(option.palette.color(marked ? QPalette::HighlightedText : QPalette::Text), 2);
        pen.setStyle(view->hasFocus() ? Qt::SolidLine : Qt::DashLine);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

} // namespace

PersonListView::PersonListView(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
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
    m_lastSearchKey.invalidate();
    trackChange([&] { QListView::mousePressEvent(event); });
}

// An entry that is already marked is unmarked on the release, not the press.
void PersonListView::mouseReleaseEvent(QMouseEvent* event)
{
    trackChange([&] { QListView::mouseReleaseEvent(event); });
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
    trackChange([&] { QListView::keyPressEvent(event); });
    // The base class searches with the Space that marked, too; the next
    // Space marks again.
    if (space)
        m_lastSearchKey.invalidate();
}

void PersonListView::focusInEvent(QFocusEvent* event)
{
    // The base class makes the first entry current when the view has none.
    m_gettingFocus = true;
    QListView::focusInEvent(event);
    m_gettingFocus = false;
}

QModelIndex PersonListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Without a current entry the base class starts from the top.
    const auto* marks = qobject_cast<const FilteredSelectionModel*>(selectionModel());
    const int place = marks && !currentIndex().isValid() ? marks->hiddenCurrentPlace() : -1;
    if (place < 0)
        return QListView::moveCursor(action, modifiers);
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
        return QListView::moveCursor(action, modifiers);
    }
}

void PersonListView::keyboardSearch(const QString& search)
{
    QListView::keyboardSearch(search);
    m_lastSearchKey.start();
}

bool PersonListView::isSearching() const
{
    return m_lastSearchKey.isValid() && m_lastSearchKey.elapsed() < QApplication::keyboardInputInterval();
}
