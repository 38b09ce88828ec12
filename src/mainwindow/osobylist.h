#pragma once

#include <QListView>

// The person list: a click toggles the mark of one entry and focuses it,
// Space toggles the focused entry, the arrow keys move the focus without
// touching the marks. There is no range selection, neither with Shift nor by
// dragging. `zmenenouzivatelem` comes after every click or key that moved the
// focus or changed a mark, never after a change the program makes itself.
class tosobylist : public QListView
{
    Q_OBJECT

public:
    explicit tosobylist(QWidget* rodic = nullptr);

signals:
    void zmenenouzivatelem();

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* udalost) const override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    template <typename Step> void sledujzmenu(Step&& step);
};
