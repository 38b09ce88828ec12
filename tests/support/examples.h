#pragma once

#include <QStringList>

// The information text of Jan Novák, born 12.3.1980, on the working date
// 14.12.2026, with the delivered calendar.
inline const QStringList novakExample {
    QStringLiteral("V pondělí 14. prosince 2026 je ti 46 let, 9 měsíců a 2 dny."),
    QStringLiteral("Celkem jsi už na světě 17078 dnů."),
    QStringLiteral("Zažil jsi 12 přestupných let."),
    QStringLiteral("Narozeniny budeš mít za 2 měsíce a 26 dnů."),
    QStringLiteral("Narodil jsi se ve středu."),
    QStringLiteral("V tento den jsi oslavil narozeniny 7krát, naposledy v roce 2025."),
    QStringLiteral("V den tvých narozenin má svátek Řehoř."),
    QStringLiteral("Tvé znamení jsou Ryby."),
};
