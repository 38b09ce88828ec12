#pragma once

#include "exchange/vcard.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

// Writes cards as vCard 4.0 or 3.0: UTF-8, CRLF, lines folded at 75 octets
// between characters. Each card gets BEGIN, the VERSION of the writer, its
// properties in order, END. A VERSION, CHARSET or ENCODING taken over from a
// read card is dropped, since the writer decides those. What one version
// cannot say as another wrote it is converted, and nothing else: inline data
// is a data: URI in 4.0 and ENCODING=b base64 with its TYPE in 3.0; a BDAY or
// ANNIVERSARY without a year is --1224 in 4.0 and
// X-APPLE-OMIT-YEAR=1604:1604-12-24 in 3.0.
class VCardWriter {
public:
    enum class Version { Version30, Version40 };
    static constexpr qsizetype maxLineOctets = 75;

    explicit VCardWriter(Version version = Version::Version40)
        : m_version(version)
    {
    }

    [[nodiscard]] QByteArray write(const QList<VCard>& cards) const;
    [[nodiscard]] QByteArray write(const VCard& card) const;
    // The same, feeding `content` (when given) with what a 4.0 writer writes
    // for the card without the properties named in `leftOut`: from the same
    // lines, where the two versions write a property alike.
    [[nodiscard]] QByteArray write(const VCard& card, QCryptographicHash* content, const QStringList& leftOut) const;

private:
    [[nodiscard]] VCardProperty forVersion(VCardProperty property) const;
    [[nodiscard]] QByteArray contentLine(const VCardProperty& property) const;
    [[nodiscard]] QString paramValue(QString value) const;

    Version m_version;
};

// Escapes backslash, comma, semicolon and line breaks of a text value.
[[nodiscard]] QString escapeText(QStringView text);
