#include "mainwindow/comingdayspane.h"

#include "session/comingoccasionsmodel.h"

ComingDaysPane::ComingDaysPane(QWidget* parent)
    : QListView(parent)
    , m_occasions(new ComingOccasionsModel(this))
{
    setObjectName(QStringLiteral("nejblizsioslavy"));
    setAccessibleName(QStringLiteral("Nejbližší oslavy"));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_occasions);
    connect(this, &QListView::activated, this,
        [this](const QModelIndex& index) { emit personChosen(index.data(Qt::UserRole).toInt()); });
}

void ComingDaysPane::showOccasions(std::vector<Occasion> occasions)
{
    m_occasions->setOccasions(std::move(occasions));
}
