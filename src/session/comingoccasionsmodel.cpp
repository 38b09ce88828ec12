/*
 * Presents the front part of a ComingOccasionList as model rows, up to a chosen number of days
 * away. Because the occasions are sorted by days, a row number is directly an index into the
 * shared vector, and only the length of the part is kept here.
 */
#include "session/comingoccasionsmodel.h"

#include <algorithm>

ComingOccasionsModel::ComingOccasionsModel(const ComingOccasionList& occasions, QObject* parent)
    : QAbstractListModel(parent)
    , m_occasions(occasions)
{
    connect(&occasions, &ComingOccasionList::changed, this, &ComingOccasionsModel::follow);
}

void ComingOccasionsModel::setDays(int days)
{
    m_days = days;
    follow();
}

void ComingOccasionsModel::follow()
{
    beginResetModel();
    const std::vector<Occasion>& occasions = m_occasions.occasions();
    // With occasions 0, 0, 3 and 9 days away and m_days 7, the binary search stops at the fourth,
    // giving three rows.
    const auto end = std::partition_point(
        occasions.begin(), occasions.end(), [this](const Occasion& occasion) { return occasion.daysAway <= m_days; });
    m_rows = int(end - occasions.begin());
    endResetModel();
}

int ComingOccasionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant ComingOccasionsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Occasion& occasion = m_occasions.occasions()[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        // The name goes into a copy, as the shared occasions stay without names.
        Occasion named = occasion;
        named.name = m_occasions.nameOf(occasion);
        return occasionLine(named);
    }
    if (role == Qt::UserRole)
        return occasion.id;
    return {};
}
