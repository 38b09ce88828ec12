#include "tools/dnyvtydnu.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "tools/datumtext.h"
#include "tools/vstup.h"

#include <array>

namespace {

const QString titulek = QStringLiteral("Den v týdnu");

// The tense against the working date; in the past the verb takes the gender
// of the weekday's name.
QString sloveso(double date, double workingDate, const QString& day)
{
    const int rozdil = wholeDays(date) - wholeDays(workingDate);
    if (rozdil == 0)
        return QStringLiteral("je");
    if (rozdil > 0)
        return QStringLiteral("bude");
    if (day == u"středa" || day == u"sobota" || day == u"neděle")
        return QStringLiteral("byla");
    if (day == u"pondělí" || day == u"úterý")
        return QStringLiteral("bylo");
    return QStringLiteral("byl");
}

bool jezkratkadne(QStringView zkratka)
{
    static const std::array<QString, 7> zkratky = {
        QStringLiteral("po"),
        QStringLiteral("út"),
        QStringLiteral("st"),
        QStringLiteral("čt"),
        QStringLiteral("pá"),
        QStringLiteral("so"),
        QStringLiteral("ne"),
    };
    for (const QString& z : zkratky)
        if (zkratka == z)
            return true;
    return false;
}

// Each lower-case "t" after the first blank asks for one more week, so that
// «st t» is the Wednesday after next; a blank at the very end asks for none.
qsizetype pocettydnu(QStringView text)
{
    const qsizetype mezera = text.indexOf(u' ');
    if (mezera < 0 || mezera == text.size() - 1)
        return 0;
    return text.sliced(mezera + 1).count(u't');
}

todpoved odpovedprodatum(const QString& text, double workingDate)
{
    const auto date = ctidatum(text);
    if (!date)
        throw tchybnedatum(text);
    const DateParts c = splitDate(*date);
    const QString day = nazevdne1pad(*date);
    return { {}, titulek,
        { QStringLiteral("%1. %2 %3 %4 %5.")
                .arg(c.day)
                .arg(monthName(c.month))
                .arg(c.year)
                .arg(sloveso(*date, workingDate, day), day) } };
}

todpoved odpovedprojmeno(const QString& text, double workingDate)
{
    const bool zpet = text.startsWith(u'-');
    const QStringView zkratka = QStringView(text).mid(zpet ? 1 : 0, 2);
    if (!jezkratkadne(zkratka))
        return { { text + QStringLiteral(" není jméno dne v týdnu!") }, {}, {} };

    // The working date itself is never the answer: «po» on a Monday is the
    // Monday a week later.
    const int step = zpet ? -1 : 1;
    double date = workingDate + step;
    while (QStringView(dayName(date)).left(2) != zkratka)
        date += step;
    date += static_cast<double>(7 * step * pocettydnu(text));

    const DateParts c = splitDate(date);
    const QString day = nazevdne1pad(date);
    return { {}, titulek,
        { QStringLiteral("%1 %2 %3. %4.")
                .arg(day, sloveso(date, workingDate, day))
                .arg(c.day)
                .arg(monthName(c.month)) } };
}

} // namespace

tchybnedatum::tchybnedatum(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' není platné datum.").arg(text).toStdString())
{
}

QString nazevdne1pad(double date)
{
    const QString day = dayName(date);
    if (day == u"středu")
        return QStringLiteral("středa");
    if (day == u"sobotu")
        return QStringLiteral("sobota");
    if (day == u"neděli")
        return QStringLiteral("neděle");
    return day;
}

todpoved denvtydnu(const QString& text, double workingDate)
{
    const QString otazka = text.isEmpty() ? datumtext(workingDate) : text;
    return zacinacislici(otazka) ? odpovedprodatum(otazka, workingDate) : odpovedprojmeno(otazka, workingDate);
}
