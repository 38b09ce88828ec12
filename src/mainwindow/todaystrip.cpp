#include "mainwindow/todaystrip.h"

#include <QTextDocumentFragment>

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
    QString text = todayText(occasions);
    setVisible(!text.isEmpty());
    setAccessibleDescription(QTextDocumentFragment::fromHtml(text).toPlainText());
    // The bell as the toolbar draws it: a desktop without an emoji font
    // would show a box; a screen reader still reads the character.
    const int size = fontMetrics().height();
    text.replace(QStringLiteral("\U0001F514"),
                 QStringLiteral("<img src=\":/icons/appointment-soon.svg\" width=\"%1\" height=\"%1\" alt=\"\U0001F514\">")
                     .arg(size));
    setText(text);
}
