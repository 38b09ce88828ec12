/*
 * Shows the coming occasions in a plain list view through a model made for it, and turns the
 * activation of a line into personChosen with the person's id, which the model gives under
 * Qt::UserRole.
 */
#include "mainwindow/comingdayspane.h"

#include "session/comingoccasionsmodel.h"

ComingDaysPane::ComingDaysPane(const ComingOccasionList& occasions, QWidget* parent)
    : QListView(parent)
    , m_occasions(new ComingOccasionsModel(occasions, this))
{
    setObjectName(QStringLiteral("nejblizsioslavy"));
    setAccessibleName(QStringLiteral("Nejbližší oslavy"));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_occasions);
    connect(this, &QListView::activated, this,
        [this](const QModelIndex& index) { emit personChosen(index.data(Qt::UserRole).toInt()); });
}

void ComingDaysPane::setDays(int days)
{
    m_occasions->setDays(days);
}
