#include "mainwindow/todaystrip.h"

TodayStrip::TodayStrip(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("dnes"));
    setAccessibleName(QStringLiteral("Dnes a tento týden"));
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setFrameShape(QFrame::StyledPanel);
    setMargin(4);
    connect(this, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link.startsWith(QStringLiteral("person:")))
            emit personChosen(link.mid(7).toInt());
    });
    hide();
}

void TodayStrip::showOccasions(const std::vector<Occasion>& occasions)
{
    const QString text = todayText(occasions);
    setText(text);
    setVisible(!text.isEmpty());
}
