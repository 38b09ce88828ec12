/*
 * Holds the entries in a vector and announces changes to the attached views. Filling and filtering
 * reset the whole model, while removing a row or changing tags is announced for those rows only,
 * which lets the views keep their marks.
 */
#include "mainwindow/personlistmodel.h"

int PersonListModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so only the invalid root index has rows.
    return parent.isValid() ? 0 : count();
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ListEntry& p = entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return p.text;
    case Qt::UserRole:
        return p.tag.id;
    default:
        return {};
    }
}

void PersonListModel::fill(std::vector<ListEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void PersonListModel::removeEntry(int line)
{
    // The line must exist, 0 to count() - 1, and views must hear of the removal before the vector
    // changes.
    beginRemoveRows({}, line, line);
    m_entries.erase(m_entries.begin() + line);
    endRemoveRows();
}

void PersonListModel::keepIf(const std::function<bool(const ListEntry&)>& keep)
{
    std::vector<ListEntry> remaining;
    remaining.reserve(m_entries.size());
    // Accepted entries are moved out in their old order, then fill resets the model, so the marks
    // are lost here too.
    for (ListEntry& p : m_entries)
        if (keep(p))
            remaining.push_back(std::move(p));
    fill(std::move(remaining));
}

void PersonListModel::updateTags(const std::function<void(EntryTag&)>& change)
{
    for (ListEntry& p : m_entries)
        change(p.tag);
    // An empty list has no first and last index to report.
    if (!m_entries.empty())
        emit dataChanged(index(0), index(count() - 1));
}
