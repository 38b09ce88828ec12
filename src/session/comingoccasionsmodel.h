#pragma once

#include "session/comingoccasionlist.h"

#include <QAbstractListModel>

// The coming occasions one per row, the line written only for the rows a
// view shows: at a million persons a month holds some 160,000 of them, too
// many for an item object and a text each at every change of the list.
// The person's id is the UserRole of a row.
class ComingOccasionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The rows follow `occasions`.
    explicit ComingOccasionsModel(const ComingOccasionList& occasions, QObject* parent = nullptr);

    // Only the occasions on the first day and the `days` days after it.
    void setDays(int days);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void follow();

    const ComingOccasionList& m_occasions;
    int m_days = 0;
    int m_rows = 0;
};
