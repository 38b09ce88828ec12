#pragma once

#include "yearcalendar/listtable.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// The person list as a table on portrait A4 pages: a header line with
// `title` on each page, the column names, the rows in their order, «Strana 1 z 3» below.
void drawList(QPagedPaintDevice& device, const std::vector<ListRow>& rows, const QString& title);

// The same as a PDF document, its fonts embedded.
[[nodiscard]] QByteArray listPdf(const std::vector<ListRow>& rows, const QString& title);
