/*
 * Turns plain text into simple HTML in one pass over its lines. Unindented lines gather in one
 * buffer and indented lines in another; a blank line, a heading or a change from one kind to the
 * other writes out what is pending. Headings are found by looking one line ahead.
 */
#include "help/helptext.h"

#include <QStringList>

namespace {

bool isUnderline(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() < 3)
        return false;
    const QChar mark = trimmed.front();
    // A row of three dashes passes, while two dashes are too short and =-= mixes two marks.
    return (mark == u'=' || mark == u'-') && trimmed.count(mark) == trimmed.size();
}

bool isIndented(const QString& line)
{
    return line.startsWith(u' ') || line.startsWith(u'\t');
}

} // namespace

QString helpHtml(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    QString html;
    QStringList paragraph;
    QStringList kept;
    // At most one of the two buffers holds lines when this runs, so the order of the two blocks
    // below never shows.
    const auto flush = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(paragraph.join(u' ').toHtmlEscaped());
        paragraph.clear();
        if (!kept.isEmpty())
            html += QStringLiteral("<pre>%1</pre>\n").arg(kept.join(u'\n').toHtmlEscaped());
        kept.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty()) {
            flush();
            continue;
        }
        if (i + 1 < lines.size() && !isIndented(line) && isUnderline(lines.at(i + 1))) {
            flush();
            const int level = lines.at(i + 1).trimmed().front() == u'=' ? 1 : 2;
            // The text goes in last, so a %1 within a heading is not taken for a place marker.
            html += QStringLiteral("<h%1>%2</h%1>\n").arg(level).arg(line.trimmed().toHtmlEscaped());
            ++i;
            continue;
        }
        if (isIndented(line)) {
            if (!paragraph.isEmpty())
                flush();
            kept.append(line);
            continue;
        }
        if (!kept.isEmpty())
            flush();
        paragraph.append(line.trimmed());
    }
    flush();
    return html;
}
