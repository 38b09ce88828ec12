#pragma once

#include <QString>

#include <cstdint>

inline const QString souborsnastavenim = QStringLiteral("rodokal.kfg");

struct tnastaveni {
    bool odnejstarsiho = true;
    std::uint8_t pocetdnunar = 5;
    std::uint8_t pocetdnusv = 5;
    bool pripominatpospusteni = false;
    bool zvukprovybrane = true;
    bool jmenoprvni = false;

    friend bool operator==(const tnastaveni&, const tnastaveni&) = default;
};

// The defaults when rodokal.kfg is missing; a shorter file keeps the
// defaults for the bytes it lacks, bytes after the sixth are ignored.
[[nodiscard]] tnastaveni nactinastaveni();

// Writes the six bytes through a safe save, so a failed write leaves the
// previous file whole.
void ulozinastaveni(const tnastaveni& nastaveni);

[[nodiscard]] QByteArray nastavenidobajtu(const tnastaveni& nastaveni);
[[nodiscard]] tnastaveni nastavenizbajtu(QByteArrayView bajty);
