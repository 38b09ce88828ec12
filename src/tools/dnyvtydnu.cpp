#include "tools/dnyvtydnu.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "tools/datumtext.h"
#include "tools/vstup.h"

#include <array>

namespace {

const QString titulek = QStringLiteral("Den v týdnu");

// The tense against the working date; in the past the verb takes the gender
// of the weekday's name.
QString sloveso(double datum, double aktualnidatum, const QString& den)
{
    const int rozdil = celednydata(datum) - celednydata(aktualnidatum);
    if (rozdil == 0)
        return QStringLiteral("je");
    if (rozdil > 0)
        return QStringLiteral("bude");
    if (den == u"středa" || den == u"sobota" || den == u"neděle")
        return QStringLiteral("byla");
    if (den == u"pondělí" || den == u"úterý")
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

todpoved odpovedprodatum(const QString& text, double aktualnidatum)
{
    const auto datum = ctidatum(text);
    if (!datum)
        throw tchybnedatum(text);
    const tcastidata c = rozlozdatum(*datum);
    const QString den = nazevdne1pad(*datum);
    return { {}, titulek,
        { QStringLiteral("%1. %2 %3 %4 %5.")
                .arg(c.den)
                .arg(nazevmesice(c.mesic))
                .arg(c.rok)
                .arg(sloveso(*datum, aktualnidatum, den), den) } };
}

todpoved odpovedprojmeno(const QString& text, double aktualnidatum)
{
    const bool zpet = text.startsWith(u'-');
    const QStringView zkratka = QStringView(text).mid(zpet ? 1 : 0, 2);
    if (!jezkratkadne(zkratka))
        return { { text + QStringLiteral(" není jméno dne v týdnu!") }, {}, {} };

    // The working date itself is never the answer: «po» on a Monday is the
    // Monday a week later.
    const int krok = zpet ? -1 : 1;
    double datum = aktualnidatum + krok;
    while (QStringView(nazevdne(datum)).left(2) != zkratka)
        datum += krok;
    datum += static_cast<double>(7 * krok * pocettydnu(text));

    const tcastidata c = rozlozdatum(datum);
    const QString den = nazevdne1pad(datum);
    return { {}, titulek,
        { QStringLiteral("%1 %2 %3. %4.")
                .arg(den, sloveso(datum, aktualnidatum, den))
                .arg(c.den)
                .arg(nazevmesice(c.mesic)) } };
}

} // namespace

tchybnedatum::tchybnedatum(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' není platné datum.").arg(text).toStdString())
{
}

QString nazevdne1pad(double datum)
{
    const QString den = nazevdne(datum);
    if (den == u"středu")
        return QStringLiteral("středa");
    if (den == u"sobotu")
        return QStringLiteral("sobota");
    if (den == u"neděli")
        return QStringLiteral("neděle");
    return den;
}

todpoved denvtydnu(const QString& text, double aktualnidatum)
{
    const QString otazka = text.isEmpty() ? datumtext(aktualnidatum) : text;
    return zacinacislici(otazka) ? odpovedprodatum(otazka, aktualnidatum) : odpovedprojmeno(otazka, aktualnidatum);
}
