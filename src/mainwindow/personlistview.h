#pragma once

#include <QElapsedTimer>
#include <QTreeView>

// The person list: a click toggles the mark of one entry and focuses it,
// Space toggles the focused entry, the arrow keys move the focus without
// touching the marks, and so does typing the beginning of a name (keyboard
// search); a blank typed while a name is being searched («malá e») goes on
// with the search, only a Space of its own marks. There is no range
// selection, neither with Shift nor by dragging. `changedByUser` comes after
// every click or key that moved the focus or changed a mark, never after a
// change the program makes itself. The current entry may be one the search
// hides: the arrow keys move from where it stands, and getting the focus
// leaves it current.
class PersonListView : public QTreeView {
    Q_OBJECT

public:
    explicit PersonListView(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;

signals:
    void changedByUser();

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    [[nodiscard]] QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    template <typename Step> void trackChange(Step&& step);
    // Within the keyboard input interval of the last typed character, as
    // the search itself counts it.
    [[nodiscard]] bool isSearching() const;

    QElapsedTimer m_lastSearchKey;
    bool m_gettingFocus = false;
};
