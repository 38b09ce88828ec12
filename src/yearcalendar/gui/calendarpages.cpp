/*
 * Paints the year calendar on a paged device, as one landscape A4 page with a column per month or
 * as twelve portrait pages with a row per week. drawCalendar sets the page layout, opens the
 * painter and hands it to Pages, which measures in millimetres scaled to the device, so preview,
 * printer and PDF share one drawing path. Both layouts pass a day's content to drawDay, which puts
 * the calendar's names on top and leaves the room below to drawCellNames. calendarPdf runs the
 * same drawing into a byte array.
 */
#include "yearcalendar/gui/calendarpages.h"

#include "calendar/date.h"
#include "yearcalendar/calendarwords.h"
#include "yearcalendar/gui/monthgrid.h"
#include "yearcalendar/gui/namecell.h"
#include "yearcalendar/gui/pdfdocument.h"
#include "yearcalendar/yearcalendar.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {
using Occasion = YearCalendar::Occasion;

const QColor lineColor(150, 150, 150);
const QColor weekendColor(238, 238, 238);
const QColor calendarNameColor(90, 90, 90);
const QColor nameDayColor(20, 70, 140);

// A cell names at most this many persons before «+N» (a page's cell holds
// fewer): a day of thousands is not read and laid out name by name.
constexpr int namesLooked = 40;

// The family stays the application's default. Sizes are in points, so the text keeps its physical
// size whatever the device's resolution.
QFont font(qreal points, bool bold = false, bool italic = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Keeps references to the painter, the calendar and the options, so all three must outlive it.
class Pages {
public:
    // The painter must already be active on its device, because the scale is read from there: at
    // 300 dpi a millimetre is 300 / 25.4, about 11.8 pixels.
    Pages(QPainter& painter, const YearCalendar& calendar, const CalendarPrintOptions& options)
        : m_painter(painter)
        , m_calendar(calendar)
        , m_options(options)
        , m_mm(painter.device()->logicalDpiX() / 25.4)
    {
    }

    void drawYear(const QRectF& page)
    {
        const QRectF title(page.left(), page.top(), page.width(), 10 * m_mm);
        drawTitle(title, QString::number(m_calendar.year()));
        const qreal headerHeight = 5 * m_mm;
        // The 5 mm taken off the bottom hold the 4 mm legend and a gap of 1 mm.
        const QRectF body = page.adjusted(0, title.height(), 0, -5 * m_mm);
        const qreal columnWidth = body.width() / 12;
        // Each month gets 31 rows whatever its length, so that a day number stands at the same
        // height in all twelve columns. On A4 with 10 mm margins that leaves (190 - 10 - 5 - 5) /
        // 31, about 5.5 mm a row.
        const qreal rowHeight = (body.height() - headerHeight) / 31;
        const CellFonts fonts { font(4.3), font(4.3, false, true), nameDayColor };
        const QFont numberFont = font(5.5, true);
        const QFontMetricsF numberMetrics(numberFont, m_painter.device());
        qreal numberWidth = 0;
        // The number column is as wide as the widest of the seven weekday labels, so that the
        // names start at one x in all rows of a month.
        for (int column = 0; column < 7; ++column)
            numberWidth = std::max(numberWidth,
                numberMetrics.horizontalAdvance(QStringLiteral("30 %1").arg(weekdayShortName(column))) + 1 * m_mm);
        for (int month = 1; month <= 12; ++month) {
            const qreal left = body.left() + (month - 1) * columnWidth;
            m_painter.setFont(font(8, true));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRectF(left, body.top(), columnWidth, headerHeight), Qt::AlignCenter, monthTitle(month));
            for (int day = 1; day <= 31; ++day) {
                const QRectF cell(left, body.top() + headerHeight + (day - 1) * rowHeight, columnWidth, rowHeight);
                const int index = m_calendar.dayIndex(month, day);
                // A negative index marks a day the month lacks, such as 30 February. Its cell is
                // only greyed, and the index must not reach the calendar's other methods.
                if (index < 0) {
                    m_painter.fillRect(cell, QColor(200, 200, 200));
                } else {
                    const int column = mondayColumn(m_calendar.day(index));
                    // Columns 5 and 6 are Saturday and Sunday. The fill has to come before the
                    // text, or it would cover it.
                    if (column >= 5)
                        m_painter.fillRect(cell, weekendColor);
                    m_painter.setFont(numberFont);
                    m_painter.setPen(Qt::black);
                    m_painter.drawText(QRectF(cell.left() + 0.5 * m_mm, cell.top(), numberWidth, cell.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("%1 %2").arg(day).arg(weekdayShortName(column)));
                    const QRectF text = cell.adjusted(numberWidth, 0.1 * m_mm, -0.5 * m_mm, 0);
                    drawDay(index, text, fonts, font(3.9, false, true), 1);
                }
                // A pen of width 0 is a hairline of one pixel at any resolution. The border comes
                // after the fills, which would otherwise paint over it, and with no brush set the
                // rectangle leaves the text visible.
                m_painter.setPen(QPen(lineColor, 0));
                m_painter.drawRect(cell);
            }
        }
        drawLegend(QRectF(page.left(), page.bottom() - 4 * m_mm, page.width(), 4 * m_mm));
    }

    void drawMonth(const QRectF& page, int month)
    {
        const QRectF title(page.left(), page.top(), page.width(), 14 * m_mm);
        drawTitle(title, QStringLiteral("%1 %2").arg(monthTitle(month)).arg(m_calendar.year()));
        const QRectF area = page.adjusted(0, title.height(), 0, -6 * m_mm);
        // No row count is passed, so the grid takes the weeks this month touches and the cell
        // height varies: a 28-day February starting on Monday has 4 rows, other months 5 or 6.
        const MonthGrid grid(m_calendar.year(), month, area, 7 * m_mm);
        for (int column = 0; column < 7; ++column) {
            m_painter.setFont(font(10, true));
            m_painter.setPen(Qt::black);
            m_painter.drawText(grid.headerCell(column), Qt::AlignCenter, weekdayShortName(column));
        }
        const CellFonts fonts { font(7.5), font(7.5, false, true), nameDayColor };
        // The loop ends at the month's own last day, so the index needs no test for a missing day
        // as it does in drawYear.
        for (int day = 1; day <= grid.daysInMonth(); ++day) {
            const QRectF cell = grid.dayCell(day);
            const int index = m_calendar.dayIndex(month, day);
            if (mondayColumn(m_calendar.day(index)) >= 5)
                m_painter.fillRect(cell, weekendColor);
            m_painter.setPen(QPen(lineColor, 0));
            m_painter.drawRect(cell);
            const QRectF inner = cell.adjusted(1.2 * m_mm, 0.8 * m_mm, -1.2 * m_mm, -0.8 * m_mm);
            m_painter.setFont(font(13, true));
            m_painter.setPen(Qt::black);
            const QFontMetricsF number(m_painter.font(), m_painter.device());
            m_painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(day));
            // The names start below the day number, one line of its 13-point font down. The
            // calendar's names may take two lines here, against one on the year page.
            drawDay(index, inner.adjusted(0, number.height(), 0, 0), fonts, font(6.5, false, true), 2);
        }
        drawLegend(QRectF(page.left(), page.bottom() - 5 * m_mm, page.width(), 5 * m_mm));
    }

private:
    void drawTitle(const QRectF& area, const QString& text)
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(font(20, true));
        m_painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        m_painter.setFont(font(10));
        m_painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Narozeniny a svátky – Rodokal"));
    }

    // The text grows with the options, so the legend explains only the kinds of names that were
    // asked for.
    void drawLegend(const QRectF& area)
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(font(7));
        QString text = QStringLiteral("Narozeniny osob černě");
        if (m_options.nameDays)
            text += QStringLiteral(", jejich svátky modrou kurzívou");
        if (m_options.calendarNames)
            text += QStringLiteral(", jména z kalendáře šedou kurzívou");
        m_painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text + u'.');
    }

    // The calendar's names on the first lines (`calendarLines` at most), the persons below.
    void drawDay(int index, const QRectF& area, const CellFonts& fonts, const QFont& calendarFont, int calendarLines)
    {
        QRectF persons = area;
        if (m_options.calendarNames) {
            if (const QString names = m_calendar.calendarNames(index); !names.isEmpty()) {
                const QFontMetricsF metrics(calendarFont, m_painter.device());
                // Capped at the cell's height, so that the calendar's names cannot reach into the
                // day below.
                const qreal height = std::min(area.height(), metrics.height() * calendarLines);
                const QRectF place(area.left(), area.top(), area.width(), height);
                m_painter.setFont(calendarFont);
                m_painter.setPen(calendarNameColor);
                // A single line is shortened with an ellipsis. With more lines the names wrap
                // instead, and what exceeds the rectangle is clipped.
                m_painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    calendarLines == 1 ? metrics.elidedText(names, Qt::ElideRight, area.width()) : names);
                // Measures the unshortened names, which may wrap to more lines than were drawn;
                // the minimum below cuts that back to the reserved height. Short names that fill
                // one of two lines give the other back to the persons.
                const QRectF used
                    = m_painter.boundingRect(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, names);
                persons.setTop(area.top() + std::min(height, used.height()));
            }
        }
        // Birthdays go in before name days, so the name days are the first to be left out when the
        // cell is too small.
        std::vector<CellName> names;
        for (const QString& name : m_calendar.names(Occasion::Birthday, index, namesLooked))
            names.push_back({ name, false });
        if (m_options.nameDays)
            for (const QString& name : m_calendar.names(Occasion::NameDay, index, namesLooked))
                names.push_back({ name, true });
        // Counted separately from the lists, which stop at namesLooked: with 100 birthdays, 40 are
        // read, and if 3 of them fit the cell ends in «+97».
        const size_t total = size_t(m_calendar.count(Occasion::Birthday, index))
            + (m_options.nameDays ? size_t(m_calendar.count(Occasion::NameDay, index)) : 0);
        // drawCellNames draws birthdays in the pen it finds, which may still be the grey of the
        // calendar's names.
        m_painter.setPen(Qt::black);
        drawCellNames(m_painter, persons, names, total, fonts);
    }

    QPainter& m_painter;
    const YearCalendar& m_calendar;
    const CalendarPrintOptions& m_options;
    // Device pixels per millimetre, taken from the horizontal resolution and used for heights as
    // well.
    qreal m_mm;
};
} // namespace

void drawCalendar(QPagedPaintDevice& device, const YearCalendar& calendar, const CalendarPrintOptions& options)
{
    const bool yearPage = options.layout == CalendarPrintOptions::Layout::YearPage;
    // Has to precede the painter and the page rectangle: width() and height() then give the area
    // inside the 10 mm margins in the right orientation.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
        yearPage ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    Pages pages(painter, calendar, options);
    if (yearPage) {
        pages.drawYear(page);
        return;
    }
    for (int month = 1; month <= 12; ++month) {
        // Opening the painter already starts the first page, so a new one is requested only from
        // February on; otherwise a blank page would lead.
        if (month > 1)
            device.newPage();
        pages.drawMonth(page, month);
    }
}

// The lambda may capture by reference because pdfDocument calls it before returning.
QByteArray calendarPdf(const YearCalendar& calendar, const CalendarPrintOptions& options)
{
    return pdfDocument(QStringLiteral("Narozeniny a svátky %1").arg(calendar.year()),
        [&](QPagedPaintDevice& device) { drawCalendar(device, calendar, options); });
}
