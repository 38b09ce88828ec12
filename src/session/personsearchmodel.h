#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

#include <vector>

class PersonListModel;

// The entries of a person list its search text finds, in the list's order;
// the list view shows these. The entries stay in the person list with their
// marks; the search judges every entry when its text changes and whenever
// the list is read or ordered anew, and the entries the list gains. An
// entry whose name changed in between (an edit) keeps the verdict it had
// until then, so that an edited person does not vanish from under the user,
// nor turn up; the next rows to come or go have all judged anew.
//
// The shown rows are the list's one match pass taken as it is: a
// QSortFilterProxyModel would ask for a million verdicts one by one and keep
// two mappings of a million rows at each keystroke.
class PersonSearchModel : public QAbstractProxyModel {
    Q_OBJECT

public:
    explicit PersonSearchModel(PersonListModel& list, QObject* parent = nullptr);

    [[nodiscard]] PersonListModel& personList() const { return m_list; }

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    // The list's own columns: the base class asks a shown row for them, and a search may show none.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Those of the list's rows, which never have children, told without a
    // mapping: a tree view asks every row of a million at each insertion.
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    [[nodiscard]] bool hasChildren(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    [[nodiscard]] QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

private:
    [[nodiscard]] bool showsAll() const { return !m_searching; }
    // The first shown place whose list row is `row` or after it.
    [[nodiscard]] int placeOf(int row) const;
    void judgeAll();
    // The shown rows change as a whole, the views' indexes following their entries.
    void beginRearranging();
    void endRearranging();
    void rejudgeAll();

    void listRowsAboutToBeInserted(int first, int last);
    void listRowsInserted(int first, int last);
    void listRowsAboutToBeRemoved(int first, int last);
    void listRowsRemoved(int first, int last);
    void listRowsAboutToBeMoved(int first, int last, int destination);
    void listRowsMoved(int first, int last, int destination);
    void listDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    PersonListModel& m_list;
    bool m_searching = false;
    // The list rows shown, ascending; used only while searching.
    std::vector<int> m_rows;
    // An edit changed a shown or hidden name since the last judgement.
    bool m_verdictsKept = false;
    // A removal's shown places, between its two signals.
    int m_removedFrom = 0;
    int m_removedTo = 0;
    QModelIndexList m_rearranged;
    QList<QPersistentModelIndex> m_rearrangedEntries;
};
