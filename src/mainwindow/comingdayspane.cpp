#include "mainwindow/comingdayspane.h"

ComingDaysPane::ComingDaysPane(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("nejblizsioslavy"));
    setAccessibleName(QStringLiteral("Nejbližší oslavy"));
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this,
        [this](const QListWidgetItem* item) { emit personChosen(item->data(Qt::UserRole).toInt()); });
}

void ComingDaysPane::showOccasions(const std::vector<Occasion>& occasions)
{
    clear();
    for (const Occasion& occasion : occasions) {
        auto* item = new QListWidgetItem(occasionLine(occasion), this);
        item->setData(Qt::UserRole, occasion.id);
    }
}
