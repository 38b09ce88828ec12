#pragma once

#include "session/comingoccasions.h"

#include <QAbstractListModel>

#include <vector>

// The coming occasions one per row, the line written only for the rows a
// view shows: at a million persons a month holds some 160,000 of them, too
// many for an item object and a text each at every change of the list.
// The person's id is the UserRole of a row.
class ComingOccasionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setOccasions(std::vector<Occasion> occasions);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<Occasion> m_occasions;
};
