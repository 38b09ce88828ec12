#pragma once

#include "store/person.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <vector>

// One entry of the person list: its text and its tag. Nothing else of the
// person is kept; every use reads the person again by its id.
struct ListEntry {
    QString text;
    EntryTag tag;
};

// The entries of `osobylist`. A model rather than one widget item per
// person, so that a list of 100,000 persons is built in one step.
class PersonListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    [[nodiscard]] const ListEntry& entry(int line) const { return m_entries[size_t(line)]; }
    [[nodiscard]] int count() const { return int(m_entries.size()); }

    // Replaces every entry; views lose their marks and focus.
    void fill(std::vector<ListEntry> entries);
    // Removes one entry; the marks of the others stay.
    void removeEntry(int line);
    // Keeps the entries `ponechat` accepts, in one step.
    void keepIf(const std::function<bool(const ListEntry&)>& keep);
    // Changes tags in place (the texts and the marks stay).
    void updateTags(const std::function<void(EntryTag&)>& change);

private:
    std::vector<ListEntry> m_entries;
};
