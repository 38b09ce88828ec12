#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// A PDF document of what `draw` paints on it, at 300 dpi, its fonts embedded.
[[nodiscard]] QByteArray pdfDocument(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw);
