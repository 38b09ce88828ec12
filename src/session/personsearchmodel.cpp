#include "session/personsearchmodel.h"

#include "session/personlistmodel.h"

PersonSearchModel::PersonSearchModel(PersonListModel& list, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_list(list)
{
    // A change of data is a mark or an edit: neither is judged on its own
    // (a million marks would each be searched).
    setDynamicSortFilter(false);
    setSourceModel(&list);
    // A new text is judged anew as a whole: the rows a filter change takes
    // away and brings back one run at a time cost a signal and a move of
    // the rows behind each, thousands of runs at a million persons.
    connect(&list, &PersonListModel::searchTextChanged, this, [this] {
        m_keptVerdicts.clear();
        invalidate();
    });
    connect(&list, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                keepVerdicts(topLeft.row(), bottomRight.row());
        });
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [this](const QModelIndex&, int first, int last) { keepVerdicts(first, last); });
    // These are handled before this model's own handlers rebuild the rows.
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_keptVerdicts.clear(); });
    connect(&list, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { m_keptVerdicts.clear(); });
    // An insert or a removal judges only the rows it adds.
    connect(&list, &QAbstractItemModel::rowsInserted, this, &PersonSearchModel::judgeAgain);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, &PersonSearchModel::judgeAgain);
}

bool PersonSearchModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!m_keptVerdicts.isEmpty())
        if (const auto kept = m_keptVerdicts.constFind(m_list.id(sourceRow)); kept != m_keptVerdicts.constEnd())
            return *kept;
    return m_list.matchesSearch(sourceRow);
}

void PersonSearchModel::keepVerdicts(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const std::int32_t id = m_list.id(row);
        if (!m_keptVerdicts.contains(id))
            m_keptVerdicts.insert(id, mapFromSource(m_list.index(row)).isValid());
    }
}

void PersonSearchModel::judgeAgain()
{
    if (m_keptVerdicts.isEmpty())
        return;
    m_keptVerdicts.clear();
    invalidateFilter();
}
