#include "help/icon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap applicationIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The leaf of a wall calendar, its red top with two rings.
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(3, 5, 25, 24);
    p.setBrush(QColor(192, 0, 0));
    p.drawRect(3, 5, 25, 7);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(9, 2, 2, 6);
    p.drawRect(20, 2, 2, 6);

    // A heart on the leaf: birthdays and name days.
    QPainterPath heart;
    heart.moveTo(15.5, 26);
    heart.cubicTo(7, 20, 9, 13, 15.5, 17);
    heart.cubicTo(22, 13, 24, 20, 15.5, 26);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPath(heart);
    return pixmap;
}
