#pragma once

#include "store/person.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <vector>

// One entry of the person list: its text and its tag. Nothing else of the
// person is kept; every use reads the person again by its id.
struct tpolozka {
    QString text;
    EntryTag tag;
};

// The entries of `osobylist`. A model rather than one widget item per
// person, so that a list of 100,000 persons is built in one step.
class tosobylistmodel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& rodic = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    [[nodiscard]] const tpolozka& polozka(int line) const { return m_polozky[size_t(line)]; }
    [[nodiscard]] int count() const { return int(m_polozky.size()); }

    // Replaces every entry; views lose their marks and focus.
    void nastav(std::vector<tpolozka> polozky);
    // Removes one entry; the marks of the others stay.
    void odeber(int line);
    // Keeps the entries `ponechat` accepts, in one step.
    void ponech(const std::function<bool(const tpolozka&)>& ponechat);
    // Changes tags in place (the texts and the marks stay).
    void zmentagy(const std::function<void(EntryTag&)>& zmena);

private:
    std::vector<tpolozka> m_polozky;
};
