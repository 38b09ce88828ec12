/*
 * Fits a day's names into a cell by measuring first and drawing afterwards. Names are broken into
 * lines, kept as indexes into `names`; if they need too many lines, or the day has more than were
 * passed, the last line is trimmed until «+N» fits behind it. The drawing then uses the same
 * widths, so what was measured is what appears. `total` must not be less than the number of names
 * passed, as the remainder is computed unsigned.
 */
#include "yearcalendar/gui/namecell.h"

#include <QFontMetricsF>
#include <QPainter>

void drawCellNames(
    QPainter& painter, const QRectF& area, const std::vector<CellName>& names, size_t total, const CellFonts& fonts)
{
    if (total == 0)
        return;
    const QFontMetricsF birthday(fonts.birthday, painter.device());
    const QFontMetricsF nameDay(fonts.nameDay, painter.device());
    const auto metrics
        = [&](const CellName& name) -> const QFontMetricsF& { return name.nameDay ? nameDay : birthday; };
    const qreal lineHeight = std::max(birthday.height(), nameDay.height());
    // Only whole lines count; a cell lower than one line stays empty, without even «+N».
    const int maxLines = int(area.height() / lineHeight);
    if (maxLines <= 0)
        return;
    const qreal separator = birthday.horizontalAdvance(QStringLiteral(", "));
    // The one name shortened to leave room for «+N», and its width.
    const CellName* shortened = nullptr;
    qreal shortenedWidth = 0;
    // Compares addresses, not texts, so of two persons with the same name only the one chosen is
    // shortened.
    const auto limit = [&](const CellName& name) { return &name == shortened ? shortenedWidth : area.width(); };
    const auto width
        = [&](const CellName& name) { return std::min(metrics(name).horizontalAdvance(name.text), limit(name)); };

    // Whole names line by line; the first name of a line stands even when too wide (elided).
    std::vector<std::vector<size_t>> lines(1);
    qreal used = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const qreal needed = (lines.back().empty() ? 0 : separator) + width(names[i]);
        if (!lines.back().empty() && used + needed > area.width()) {
            lines.emplace_back();
            used = 0;
            // Tries the same name again on the new line, where it is accepted whatever its width.
            // The first name always meets an empty line, so i is at least 1 here.
            --i;
            continue;
        }
        lines.back().push_back(i);
        used += needed;
    }
    size_t shownCount = names.size();
    QString rest;
    // The second test matters when all the passed names fit but the day has more of them.
    if (int(lines.size()) > maxLines || total > names.size()) {
        lines.resize(std::min(lines.size(), size_t(maxLines)));
        std::vector<size_t>& last = lines.back();
        const auto lineWidth = [&] {
            qreal sum = 0;
            for (size_t k = 0; k < last.size(); ++k)
                sum += (k ? separator : 0) + width(names[last[k]]);
            return sum;
        };
        for (;;) {
            // Indexes run on without gaps, so the last one kept plus 1 is the number shown. If the
            // last line has been emptied, the line above supplies it.
            shownCount = last.empty() ? (lines.size() > 1 ? lines[lines.size() - 2].back() + 1 : 0) : last.back() + 1;
            // Worked out anew in each round, as dropping a name can widen it from «+9» to «+10».
            rest = QStringLiteral("+%1").arg(total - shownCount);
            const qreal restWidth = separator + birthday.horizontalAdvance(rest);
            if (last.empty() || lineWidth() + restWidth <= area.width())
                break;
            // A line's only name is shortened rather than dropped, while most of it stays readable.
            const CellName& only = names[last.front()];
            // The 1 taken off is the ellipsis. A name of 12 characters must keep at least 12 * 3 /
            // 4 = 9 of them, or it is dropped.
            const qsizetype kept
                = metrics(only).elidedText(only.text, Qt::ElideRight, area.width() - restWidth).size() - 1;
            if (last.size() == 1 && kept >= only.text.size() * 3 / 4) {
                shortened = &only;
                shortenedWidth = area.width() - restWidth;
                break;
            }
            last.pop_back();
        }
    }

    const QPen birthdayPen = painter.pen();
    for (size_t line = 0; line < lines.size(); ++line) {
        qreal x = area.left();
        // Both fonts stand on the birthday font's baseline, so mixed names in a line stay level.
        const qreal baseline = area.top() + qreal(line) * lineHeight + birthday.ascent();
        for (size_t k = 0; k < lines[line].size(); ++k) {
            const CellName& name = names[lines[line][k]];
            if (k) {
                painter.setFont(fonts.birthday);
                painter.setPen(birthdayPen);
                painter.drawText(QPointF(x, baseline), QStringLiteral(", "));
                x += separator;
            }
            painter.setFont(name.nameDay ? fonts.nameDay : fonts.birthday);
            painter.setPen(name.nameDay ? QPen(fonts.nameDayColor) : birthdayPen);
            painter.drawText(QPointF(x, baseline), metrics(name).elidedText(name.text, Qt::ElideRight, limit(name)));
            x += width(name);
        }
        if (line + 1 == lines.size() && !rest.isEmpty()) {
            painter.setFont(fonts.birthday);
            painter.setPen(birthdayPen);
            painter.drawText(QPointF(x + (lines[line].empty() ? 0 : separator), baseline), rest);
        }
    }
}
