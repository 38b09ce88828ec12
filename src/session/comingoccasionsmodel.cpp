#include "session/comingoccasionsmodel.h"

void ComingOccasionsModel::setOccasions(std::vector<Occasion> occasions)
{
    beginResetModel();
    m_occasions = std::move(occasions);
    endResetModel();
}

int ComingOccasionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_occasions.size());
}

QVariant ComingOccasionsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Occasion& occasion = m_occasions[size_t(index.row())];
    if (role == Qt::DisplayRole)
        return occasionLine(occasion);
    if (role == Qt::UserRole)
        return occasion.id;
    return {};
}
