#include "yearcalendar/gui/pdfdocument.h"

#include <QBuffer>
#include <QPdfWriter>

QByteArray pdfDocument(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Finished when the writer goes, before the bytes are handed on.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Rodokal"));
        writer.setTitle(title);
        writer.setResolution(300);
        draw(writer);
    }
    return bytes;
}
