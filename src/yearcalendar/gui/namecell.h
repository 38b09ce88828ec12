#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <vector>

class QPainter;

// The names of a day in a printed cell, birthdays in one font and name days
// in another: whole names one after another, line by line, as many as fit;
// then «+3» for the names left over.
struct CellName {
    QString text;
    bool nameDay = false;
};

struct CellFonts {
    QFont birthday;
    QFont nameDay;
    QColor nameDayColor = Qt::black; // the birthdays take the painter's pen
};

// `names` are the first of the day's `total` names.
void drawCellNames(
    QPainter& painter, const QRectF& area, const std::vector<CellName>& names, size_t total, const CellFonts& fonts);
