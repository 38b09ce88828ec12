/*
 * Feeds list views from a vector of entries. Replacing or filtering the entries goes through a
 * full model reset, whereas odeber and zmentagy report just the rows they touch, so selections
 * survive them.
 */
#include "mainwindow/seznammodel.h"

int tosobylistmodel::rowCount(const QModelIndex& rodic) const
{
    // A valid parent is an entry, and entries have nothing below them.
    return rodic.isValid() ? 0 : count();
}

QVariant tosobylistmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const tpolozka& p = polozka(index.row());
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

void tosobylistmodel::nastav(std::vector<tpolozka> polozky)
{
    beginResetModel();
    m_polozky = std::move(polozky);
    endResetModel();
}

void tosobylistmodel::odeber(int line)
{
    beginRemoveRows({}, line, line);
    // The erase must stand between the begin and end calls, or the views' indexes no longer match
    // the rows.
    m_polozky.erase(m_polozky.begin() + line);
    endRemoveRows();
}

void tosobylistmodel::ponech(const std::function<bool(const tpolozka&)>& ponechat)
{
    std::vector<tpolozka> zbyle;
    zbyle.reserve(m_polozky.size());
    // Each entry is tested before it is moved; of five entries with two accepted, those two remain
    // in order as rows 0 and 1.
    for (tpolozka& p : m_polozky)
        if (ponechat(p))
            zbyle.push_back(std::move(p));
    nastav(std::move(zbyle));
}

void tosobylistmodel::zmentagy(const std::function<void(EntryTag&)>& zmena)
{
    for (tpolozka& p : m_polozky)
        zmena(p.tag);
    // With no entries, count() - 1 would be -1, which is no row.
    if (!m_polozky.empty())
        emit dataChanged(index(0), index(count() - 1));
}
