#pragma once

#include <QRectF>

// Where the days of a month stand in its grid: seven columns from Monday,
// one row per week the month touches, below a row of weekday names. Shared
// by the window and the printed month, so that both set a month alike.
class MonthGrid {
public:
    // `area` holds the weekday row (`headerHeight` high) and the weeks below it.
    MonthGrid(int year, int month, const QRectF& area, qreal headerHeight, int rows = 0);

    [[nodiscard]] int rows() const { return m_rows; }
    [[nodiscard]] QRectF headerCell(int column) const;
    // The cell of day `day` of the month.
    [[nodiscard]] QRectF dayCell(int day) const;
    // The day whose cell holds `point`, or 0.
    [[nodiscard]] int dayAt(const QPointF& point) const;
    [[nodiscard]] int daysInMonth() const { return m_days; }

private:
    [[nodiscard]] QRectF cell(int row, int column) const;

    QRectF m_area;
    qreal m_headerHeight;
    int m_firstColumn;
    int m_days;
    int m_rows;
};
