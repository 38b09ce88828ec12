/*
 * Places the days of a month in a grid of seven columns and finds the day at a given point. The
 * constructor fixes the column of the 1st and the number of rows; dayCell and dayAt are inverse
 * uses of them.
 */
#include "yearcalendar/gui/monthgrid.h"

#include "calendar/date.h"
#include "yearcalendar/calendarwords.h"

#include <cmath>

MonthGrid::MonthGrid(int year, int month, const QRectF& area, qreal headerHeight, int rows)
    : m_area(area)
    , m_headerHeight(headerHeight)
    , m_firstColumn(mondayColumn(makeDate(year, month, 1)))
    , m_days(::daysInMonth(year, month))
    // Months of one page may share the number of rows, so that their weeks line up.
    , m_rows(rows > 0 ? rows : weekRows(year, month))
{
}

QRectF MonthGrid::cell(int row, int column) const
{
    const qreal width = m_area.width() / 7;
    const qreal height = (m_area.height() - m_headerHeight) / m_rows;
    return { m_area.left() + column * width, m_area.top() + m_headerHeight + row * height, width, height };
}

QRectF MonthGrid::headerCell(int column) const
{
    const qreal width = m_area.width() / 7;
    return { m_area.left() + column * width, m_area.top(), width, m_headerHeight };
}

QRectF MonthGrid::dayCell(int day) const
{
    // With the 1st on a Wednesday (column 2), day 15 has place 16: row 2, column 2.
    const int place = m_firstColumn + day - 1;
    return cell(place / 7, place % 7);
}

int MonthGrid::dayAt(const QPointF& point) const
{
    const QRectF weeks = m_area.adjusted(0, m_headerHeight, 0, 0);
    if (!weeks.contains(point))
        return 0;
    // contains() accepts the right edge, where the division gives 7.
    const int column = std::min(6, int(std::floor((point.x() - weeks.left()) / (weeks.width() / 7))));
    const int row = int(std::floor((point.y() - weeks.top()) / (weeks.height() / m_rows)));
    const int day = row * 7 + column - m_firstColumn + 1;
    // Blank cells before the 1st or after the last day fall outside this range.
    return day >= 1 && day <= m_days ? day : 0;
}
