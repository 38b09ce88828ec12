#pragma once

#include "exchange/vcard.h"

#include <QByteArray>
#include <QList>

// Writes cards as vCard 4.0 or 3.0: UTF-8, CRLF, lines folded at 75 octets
// between characters. Each card gets BEGIN, the VERSION of the writer, its
// properties in order, END. A VERSION, CHARSET or ENCODING taken over from a
// read card is dropped, since the writer decides those; properties holding
// inline binary data are left out.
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

private:
    [[nodiscard]] QByteArray contentLine(const VCardProperty& property) const;
    [[nodiscard]] QString paramValue(QString value) const;

    Version m_version;
};

// Escapes backslash, comma, semicolon and line breaks of a text value.
[[nodiscard]] QString escapeText(QStringView text);
