/*
 * Sets the person list as a table on portrait A4 pages. The columns array describes the table
 * once, and drawRow walks it for the headings as well as the data, which keeps the two aligned.
 * drawList derives the rows per page from the font's height and then draws page by page; listPdf
 * sends the same drawing into a PDF.
 */
#include "yearcalendar/gui/listpages.h"

#include "yearcalendar/gui/pdfdocument.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace {
struct Column {
    QString title;
    qreal share; // of the page's width
    // Points to the ListRow member that the column prints, so a new column needs only an entry in
    // the array.
    QString ListRow::*text;
};

// The shares add up to 1, so the table fills the page's width exactly; widening one column means
// narrowing another.
const std::array<Column, 6> columns { {
    { QStringLiteral("Jméno"), 0.24, &ListRow::name },
    { QStringLiteral("Narození"), 0.12, &ListRow::birthDate },
    { QStringLiteral("Věk"), 0.05, &ListRow::age },
    { QStringLiteral("Svátek"), 0.08, &ListRow::nameDay },
    { QStringLiteral("Telefon"), 0.25, &ListRow::phone },
    { QStringLiteral("E-mail"), 0.26, &ListRow::email },
} };

QFont font(qreal points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Measures and draws with the painter's current font, so the caller sets the font first. `text`
// supplies the cell's content for each column.
void drawRow(QPainter& painter, qreal top, qreal width, qreal height, const std::function<QString(const Column&)>& text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal left = 0;
    for (const Column& column : columns) {
        const qreal columnWidth = column.share * width;
        // One average character narrower than the column, which keeps a gap before the next one
        // even when the text is elided.
        const QRectF cell(left, top, columnWidth - metrics.averageCharWidth(), height);
        painter.drawText(
            cell, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text(column), Qt::ElideRight, cell.width()));
        left += columnWidth;
    }
}
} // namespace

void drawList(QPagedPaintDevice& device, const std::vector<ListRow>& rows, const QString& title)
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter));
    QPainter painter(&device);
    const qreal width = device.width();
    const qreal height = device.height();
    const QFont body = font(9);
    const QFontMetricsF metrics(body, &device);
    const qreal rowHeight = metrics.height() * 1.35;
    const qreal headerHeight = rowHeight * 2.5;
    const qreal footerHeight = rowHeight * 1.5;
    // A page 34.5 rows high keeps 34.5 - 2.5 - 1.5 = 30.5, so 30 rows. The minimum of 1 prevents a
    // division by zero in the next line.
    const int rowsPerPage = std::max(1, int((height - headerHeight - footerHeight) / rowHeight));
    // Rounds up: 61 rows at 30 a page give (61 + 29) / 30 = 3 pages. An empty list still gets one
    // page with its headings.
    const int pageCount = std::max(1, int((rows.size() + size_t(rowsPerPage) - 1) / size_t(rowsPerPage)));

    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            device.newPage();
        painter.setPen(Qt::black);
        painter.setFont(font(11, true));
        painter.drawText(QRectF(0, 0, width, rowHeight * 1.2), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(font(9, true));
        // In row heights, the title ends at 1.2, the headings run from 1.3 to 2.3, the rule is at
        // 2.4 and the data start at 2.5.
        drawRow(painter, rowHeight * 1.3, width, rowHeight, [](const Column& column) { return column.title; });
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(QPointF(0, headerHeight - 0.1 * rowHeight), QPointF(width, headerHeight - 0.1 * rowHeight));
        painter.setFont(body);
        const size_t first = size_t(page) * size_t(rowsPerPage);
        const size_t end = std::min(rows.size(), first + size_t(rowsPerPage));
        for (size_t row = first; row < end; ++row) {
            const qreal top = headerHeight + qreal(row - first) * rowHeight;
            // Goes by the index in the whole list, so with 31 rows a page the second page begins
            // shaded.
            if (row % 2)
                painter.fillRect(QRectF(0, top, width, rowHeight), QColor(242, 242, 242));
            drawRow(painter, top, width, rowHeight, [&](const Column& column) { return rows[row].*column.text; });
        }
        painter.setFont(font(8));
        painter.drawText(QRectF(0, height - footerHeight, width, footerHeight), Qt::AlignRight | Qt::AlignBottom,
            pageNumberText(page + 1, pageCount));
    }
}

QByteArray listPdf(const std::vector<ListRow>& rows, const QString& title)
{
    return pdfDocument(title, [&](QPagedPaintDevice& device) { drawList(device, rows, title); });
}
