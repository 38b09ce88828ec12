/*
 * Answers look-ups on a parsed card: properties by name, types by parameter, and which properties
 * hold components or inline data. Property names are compared exactly, so a caller must pass upper
 * case, the form in which they are filed; type values match in either case.
 */
#include "exchange/vcard.h"

bool VCardProperty::hasType(QStringView type) const
{
    const auto found = params.constFind(QStringLiteral("TYPE"));
    if (found == params.cend())
        return false;
    for (const QString& value : *found) {
        if (value.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isStructuredProperty(QStringView upperCaseName)
{
    return upperCaseName == u"N" || upperCaseName == u"ADR" || upperCaseName == u"ORG" || upperCaseName == u"GENDER";
}

bool isBinaryProperty(QStringView upperCaseName)
{
    return upperCaseName == u"PHOTO" || upperCaseName == u"LOGO" || upperCaseName == u"SOUND"
        || upperCaseName == u"KEY";
}

const VCardProperty* VCard::find(QStringView upperCaseName) const
{
    // The first match in card order wins. The pointer leads into this card's own list and is good
    // until that list changes.
    for (const VCardProperty& property : properties) {
        if (property.name == upperCaseName)
            return &property;
    }
    return nullptr;
}

QList<VCardProperty> VCard::all(QStringView upperCaseName) const
{
    QList<VCardProperty> found;
    for (const VCardProperty& property : properties) {
        if (property.name == upperCaseName)
            found.append(property);
    }
    return found;
}

QString VCard::version() const
{
    const VCardProperty* property = find(u"VERSION");
    return property ? property->value.trimmed() : QString();
}
