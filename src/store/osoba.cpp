/*
 * Converts between QString and zero-padded Windows-1250 fields of fixed width.
 */
#include "store/osoba.h"

#include "store/cp1250.h"

#include <cstring>
#include <stdexcept>

QString poletext(const ttextpole& pole)
{
    const auto* konec = static_cast<const char*>(std::memchr(pole, 0, delkapole));
    // A full field has no zero byte, so its width bounds the length.
    const qsizetype delka = konec ? konec - pole : delkapole;
    return zcp1250(QByteArrayView(pole, delka));
}

void textpole(QStringView text, ttextpole& pole)
{
    const auto bajty = docp1250(text.left(delkapole));
    // Checked before the memset, so a throw leaves the old content in place.
    if (!bajty)
        throw std::invalid_argument("text contains a character that Windows-1250 cannot store");
    std::memset(pole, 0, delkapole);
    std::memcpy(pole, bajty->constData(), static_cast<size_t>(bajty->size()));
}
