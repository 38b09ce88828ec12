#pragma once

#include <QItemSelectionModel>

class QAbstractProxyModel;

// The marks and the focus of a list's own selection model, as a view over a
// proxy that leaves out rows of the list (in the list's order) sees them.
// The list's selection model holds them, the hidden rows' marks included;
// this one shows the part the proxy shows and hands every change the view
// makes to the list's. The focus of a row the proxy leaves out is nowhere in
// the view.
class FilteredSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    FilteredSelectionModel(QAbstractProxyModel& proxy, QItemSelectionModel& listSelection, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

    // Where the list's current row stands among the shown rows (how many of
    // them come before it) when the proxy leaves it out; -1 when it is shown
    // or there is none.
    [[nodiscard]] int hiddenCurrentPlace() const;

private:
    void followListSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void followListCurrent();
    // After the proxy's rows changed other than by the list's marks.
    void showListSelection();

    [[nodiscard]] QItemSelection toList(const QItemSelection& shown) const;
    [[nodiscard]] QItemSelection toShown(const QItemSelection& listed) const;

    QAbstractProxyModel& m_proxy;
    QItemSelectionModel& m_list;
};
