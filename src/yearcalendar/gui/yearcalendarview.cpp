/*
 * Draws a year as twelve month grids and turns points of the widget back into days. Painting, hit
 * testing and dayRect take their geometry from the same two helpers, monthArea and gridOf, so a
 * click or a tooltip finds the day that was drawn there. The setters store state and ask for a
 * repaint; no layout is cached, so it is worked out anew from the current size and font. The
 * calendar is borrowed and may be null: the view is then blank and has no days.
 */
#include "yearcalendar/gui/yearcalendarview.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "yearcalendar/calendarwords.h"
#include "yearcalendar/gui/monthgrid.h"
#include "yearcalendar/yearcalendar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
using Occasion = YearCalendar::Occasion;

constexpr int monthCount = 12;
// Every month gets six rows, so that the months of a row line up.
constexpr int rowsPerMonth = 6;
// A day with more persons shows the count alone in its tooltip.
constexpr int namesInToolTip = 25;

// The legend of the year window writes these two colours as #aa1414 and #144696, so a change here
// must be made there too.
const QColor birthdayColor(170, 20, 20);
const QColor nameDayColor(20, 70, 150);
} // namespace

YearCalendarView::YearCalendarView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rokkalendar"));
    setAccessibleName(QStringLiteral("Rok narozenin a svátků"));
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Null is allowed and detaches the view. The owner must do so before it destroys the calendar,
// since a later paint or tooltip reads through this pointer.
void YearCalendarView::setCalendar(const YearCalendar* calendar)
{
    m_calendar = calendar;
    update();
}

void YearCalendarView::setShowNameDays(bool show)
{
    m_showNameDays = show;
    update();
}

// Both are full dates, not days of the year, so a mark appears only while the calendar shows the
// year it lies in.
void YearCalendarView::setMarkedDays(Day today, Day workingDate)
{
    m_today = today;
    m_workingDate = workingDate;
    update();
}

// Used for the size hints alone; the cells on screen come from dividing the actual widget size.
QSizeF YearCalendarView::cellSize() const
{
    // Room for «31», «999» and «99» beside each other in the font of the widget.
    const QFontMetricsF metrics(font());
    return { metrics.horizontalAdvance(QStringLiteral("31 999·99")) * 0.75, metrics.height() * 2.4 };
}

// Reckoned for four months across and three down. A month needs seven cells and a little margin in
// width; in height the six week rows, one more for the weekday names and two lines of text for the
// title and the gaps.
QSize YearCalendarView::minimumSizeHint() const
{
    const QSizeF cell = cellSize();
    const qreal monthWidth = cell.width() * 7 + cell.width() * 0.4;
    const qreal monthHeight = cell.height() * (rowsPerMonth + 1) + QFontMetricsF(font()).height() * 2;
    return QSize(int(monthWidth * 4), int(monthHeight * 3));
}

QSize YearCalendarView::sizeHint() const
{
    return minimumSizeHint() * 1.25;
}

// Both answers divide twelve without a remainder, which monthArea relies on: four columns give
// three rows, three columns give four. A square widget gets four columns.
int YearCalendarView::columns() const
{
    // Four months side by side where the window is wide, three where it is tall.
    return width() >= height() ? 4 : 3;
}

// Months fill the rows from left to right. With four columns June has place 5, so it stands in
// column 1 of row 1, counted from 0; with three columns it moves to column 2 of row 1. The inset
// leaves a strip between neighbours that belongs to no month.
QRectF YearCalendarView::monthArea(int month) const
{
    const int columnCount = columns();
    const int rowCount = monthCount / columnCount;
    const qreal width = qreal(this->width()) / columnCount;
    const qreal height = qreal(this->height()) / rowCount;
    const int place = month - 1;
    const qreal gap = QFontMetricsF(font()).averageCharWidth();
    return QRectF((place % columnCount) * width, (place / columnCount) * height, width, height)
        .adjusted(gap, gap / 2, -gap, -gap / 2);
}

namespace {
// The title above the grid of a month.
qreal titleHeight(const QFont& font)
{
    return QFontMetricsF(font).height() * 1.6;
}

// The font must be the widget's own, not the larger title font or the small one used while
// drawing, or the grid of a hit test would differ from the painted one.
MonthGrid gridOf(int year, int month, const QRectF& area, const QFont& font)
{
    const QRectF grid = area.adjusted(0, titleHeight(font), 0, 0);
    return MonthGrid(year, month, grid, QFontMetricsF(font).height() * 1.4, rowsPerMonth);
}
} // namespace

// The month areas do not overlap, so the first one holding the point decides. A point in the
// title, in a gap or on an empty cell gives -1, because the grid answers 0 where there is no day.
int YearCalendarView::dayAt(const QPoint& point) const
{
    if (!m_calendar)
        return -1;
    for (int month = 1; month <= monthCount; ++month) {
        const QRectF area = monthArea(month);
        if (!area.contains(point))
            continue;
        const int day = gridOf(m_calendar->year(), month, area, font()).dayAt(point);
        return day ? m_calendar->dayIndex(month, day) : -1;
    }
    return -1;
}

// The range is checked here because YearCalendar::day() adds any index to 1 January without a
// check. The cell is rounded outwards to whole pixels, so the rectangle covers all of it.
QRect YearCalendarView::dayRect(int dayIndex) const
{
    if (!m_calendar || dayIndex < 0 || dayIndex >= m_calendar->dayCount())
        return {};
    const DateParts date = splitDate(m_calendar->day(dayIndex));
    return gridOf(m_calendar->year(), date.month, monthArea(date.month), font()).dayCell(date.day).toAlignedRect();
}

void YearCalendarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (!m_calendar)
        return;
    for (int month = 1; month <= monthCount; ++month)
        drawMonth(painter, month);
}

// Needs a calendar; paintEvent returns before this without one. In each cell the fill comes first,
// then the frames, then the texts, since later steps paint over earlier ones.
void YearCalendarView::drawMonth(QPainter& painter, int month) const
{
    const QRectF area = monthArea(month);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(font().pointSizeF() * 1.15);
    painter.setFont(titleFont);
    painter.setPen(palette().text().color());
    painter.drawText(
        QRectF(area.left(), area.top(), area.width(), titleHeight(font())), Qt::AlignCenter, monthTitle(month));

    const int year = m_calendar->year();
    const MonthGrid grid = gridOf(year, month, area, font());
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    painter.setFont(small);
    for (int column = 0; column < 7; ++column) {
        // Columns count from Monday as 0, so 5 and 6 are Saturday and Sunday.
        painter.setPen(column >= 5 ? birthdayColor : palette().placeholderText().color());
        painter.drawText(grid.headerCell(column), Qt::AlignCenter, weekdayShortName(column));
    }
    QFont count = font();
    count.setBold(true);
    count.setPointSizeF(font().pointSizeF() * 1.15);
    for (int day = 1; day <= grid.daysInMonth(); ++day) {
        const QRectF cell = grid.dayCell(day).adjusted(1, 1, -1, -1);
        const int index = m_calendar->dayIndex(month, day);
        const Day date = m_calendar->day(index);
        const int column = mondayColumn(date);
        // The working date's fill wins over the weekend shade, so a working date on a Sunday is
        // still yellow.
        painter.fillRect(cell,
            date == m_workingDate ? QColor(255, 236, 150)
                : column >= 5     ? palette().alternateBase().color().darker(104)
                                  : palette().alternateBase().color());
        // Each day framed, so that a count never seems to belong to the day beside it.
        painter.setPen(QPen(palette().mid().color(), 0));
        // A pen of width 0 is cosmetic in Qt: it stays one pixel wide under any transformation.
        painter.drawRect(cell);
        // Today's frame is inset by a pixel and leaves the fill alone, so a day that is both today
        // and the working date shows both marks.
        if (date == m_today) {
            painter.setPen(QPen(palette().highlight().color(), 2));
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
        painter.setFont(small);
        painter.setPen(palette().placeholderText().color());
        painter.drawText(cell.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, QString::number(day));

        const int birthdays = m_calendar->count(Occasion::Birthday, index);
        // With name days switched off the count is taken as 0, which leaves the right corner of
        // the cell empty.
        const int nameDays = m_showNameDays ? m_calendar->count(Occasion::NameDay, index) : 0;
        painter.setFont(count);
        // Both counts share this rectangle, birthdays at its left edge and name days at its right.
        // Its top is moved down to leave room for the day number.
        const QRectF counts = cell.adjusted(2, QFontMetricsF(small).height() * 0.6, -3, -1);
        if (birthdays > 0) {
            painter.setPen(birthdayColor);
            painter.drawText(counts, Qt::AlignLeft | Qt::AlignBottom, QString::number(birthdays));
        }
        if (nameDays > 0) {
            painter.setPen(nameDayColor);
            painter.drawText(counts, Qt::AlignRight | Qt::AlignBottom, QString::number(nameDays));
        }
    }
}

// Needs a calendar and a valid index, which event() ensures through dayAt. The text is HTML, so
// names are escaped; a «<» in a name would otherwise be read as a tag.
QString YearCalendarView::toolTipOf(int dayIndex) const
{
    const DateParts date = splitDate(m_calendar->day(dayIndex));
    QStringList lines { QStringLiteral("<b>%1 %2</b>").arg(dayAndMonth(date.day, date.month)).arg(date.year) };
    if (const QString names = m_calendar->calendarNames(dayIndex); !names.isEmpty())
        lines.append(QStringLiteral("<i>%1</i>").arg(names.toHtmlEscaped()));
    const auto add = [&](Occasion occasion, const QString& heading) {
        const int count = m_calendar->count(occasion, dayIndex);
        if (count == 0)
            return;
        lines.append(QStringLiteral("%1: %2").arg(heading).arg(count));
        // The names are looked up only past this check: 25 birthdays are listed one per line, 26
        // leave just the heading with its count.
        if (count > namesInToolTip)
            return;
        for (const QString& name : m_calendar->names(occasion, dayIndex, namesInToolTip))
            lines.append(QStringLiteral("&nbsp;&nbsp;") + name.toHtmlEscaped());
    };
    add(Occasion::Birthday, QStringLiteral("Narozeniny"));
    if (m_showNameDays)
        add(Occasion::NameDay, QStringLiteral("Svátek"));
    return lines.join(QStringLiteral("<br>"));
}

bool YearCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = dayAt(help->pos());
        // Passing the day's rectangle makes Qt hide the tooltip once the mouse leaves that day, so
        // the next day asks for its own text.
        if (index < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTipOf(index), this, dayRect(index));
        return true;
    }
    return QWidget::event(event);
}

// The signal carries the global position so that the receiver can open a menu at the pointer.
// Clicks beside the days emit nothing, and the base class gets the event in either case.
void YearCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const int index = dayAt(event->position().toPoint()); index >= 0)
            emit dayClicked(index, event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}
