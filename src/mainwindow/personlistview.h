#pragma once

#include <QListView>

// The person list: a click toggles the mark of one entry and focuses it,
// Space toggles the focused entry, the arrow keys move the focus without
// touching the marks, and so does typing the beginning of a name (keyboard
// search). There is no range selection, neither with Shift nor by
// dragging. `changedByUser` comes after every click or key that moved the
// focus or changed a mark, never after a change the program makes itself.
class PersonListView : public QListView {
    Q_OBJECT

public:
    explicit PersonListView(QWidget* parent = nullptr);

signals:
    void changedByUser();

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <typename Step> void trackChange(Step&& step);
};
