#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One content line of a vCard, decoded: escapes resolved, quoted-printable and
// the charset undone, so the value is plain text whatever version wrote it.
struct VCardProperty {
    QString group; // "item1" of "item1.TEL", empty when there is none
    QString name; // upper case
    // Parameter names in upper case; bare vCard 2.1 parameters (TEL;CELL;PREF)
    // are filed as TYPE values, bare encodings (QUOTED-PRINTABLE) as ENCODING.
    QMap<QString, QStringList> params;
    QString value;
    // The parts of a structured value (N, ADR, ORG, GENDER) split at unescaped
    // semicolons; empty for other properties.
    QStringList components;
    // Inline binary data (3.0 ENCODING=b, 2.1 BASE64, a 4.0 data: URI of
    // PHOTO, LOGO, SOUND or KEY); value stays empty then.
    QByteArray binary;
    // Of the binary data: "image/jpeg" as a data: URI names it or as a 3.0
    // TYPE=JPEG implies it; empty when the card does not say.
    QString mediaType;

    [[nodiscard]] QStringList param(const QString& upperCaseName) const { return params.value(upperCaseName); }
    // Case-insensitive, as writers differ (TYPE=cell, type=CELL).
    [[nodiscard]] bool hasType(QStringView type) const;
    // An absent component reads as empty: writers drop trailing semicolons.
    [[nodiscard]] QString component(qsizetype index) const { return components.value(index); }

    friend bool operator==(const VCardProperty&, const VCardProperty&) = default;
};

// Whether a property's value is split into components.
[[nodiscard]] bool isStructuredProperty(QStringView upperCaseName);
// PHOTO, LOGO, SOUND, KEY: the properties whose value may be inline data.
[[nodiscard]] bool isBinaryProperty(QStringView upperCaseName);

struct VCard {
    QList<VCardProperty> properties;
    // The card's text exceeded VCardReader::maxCardBytes; only FN and N were kept.
    bool oversized = false;
    // Bytes of a card that is UTF-8 (a 4.0 card, or CHARSET=UTF-8) were no
    // UTF-8; they were read as U+FFFD.
    bool invalidUtf8 = false;
    // Another card was written inside this one; it was read on its own and
    // this card kept what came after its end.
    bool nestedCard = false;

    // The first property of that name, or nullptr.
    [[nodiscard]] const VCardProperty* find(QStringView upperCaseName) const;
    [[nodiscard]] QList<VCardProperty> all(QStringView upperCaseName) const;
    // "2.1", "3.0", "4.0" as written; empty when the card has no VERSION.
    [[nodiscard]] QString version() const;

    friend bool operator==(const VCard&, const VCard&) = default;
};
