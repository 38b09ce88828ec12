#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

#include <cstdint>

class PersonListModel;

// The entries of a person list its search text finds, in the list's order;
// the list view shows these. The entries stay in the person list with their
// marks; the search judges every entry when its text changes and whenever
// the list's rows come, go or are ordered anew. An entry whose name changed
// in between (an edit) keeps the verdict it had until then, so that an
// edited person does not vanish from under the user, nor turn up.
class PersonSearchModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit PersonSearchModel(PersonListModel& list, QObject* parent = nullptr);

    [[nodiscard]] PersonListModel& personList() const { return m_list; }

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void keepVerdicts(int first, int last);
    void judgeAgain();

    PersonListModel& m_list;
    // By person id: the ids outlive the moves that carry an edited entry to
    // its new place.
    QHash<std::int32_t, bool> m_keptVerdicts;
};
