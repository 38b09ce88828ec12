#pragma once

#include "store/personidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>
#include <QUuid>
#include <QVariant>

// The values of the identity index's columns: an empty text is NULL.

// The identity's columns in the person and the pending table, the UID first.
inline const QString identityColumns
    = QStringLiteral("uid, card, synced_card, first_name, last_name, card_hash, changed, href, etag");

[[nodiscard]] inline QString newPersonUid()
{
    return QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

[[nodiscard]] inline QVariant timeValue(const QDateTime& time)
{
    return time.isValid() ? QVariant(time.toMSecsSinceEpoch()) : QVariant(QMetaType(QMetaType::LongLong));
}

[[nodiscard]] inline QDateTime timeFrom(const QVariant& value)
{
    return value.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

[[nodiscard]] inline QVariant textValue(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

[[nodiscard]] inline QVariant bytesValue(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(bytes);
}

// card, synced_card, first_name, last_name, card_hash, changed, href, etag:
// the identity's columns beside the UID, in that order.
inline void bindIdentity(QSqlQuery& query, const PersonIdentity& identity)
{
    query.addBindValue(bytesValue(identity.card));
    query.addBindValue(bytesValue(identity.syncedCard));
    query.addBindValue(textValue(identity.firstName));
    query.addBindValue(textValue(identity.lastName));
    query.addBindValue(bytesValue(identity.cardHash));
    query.addBindValue(timeValue(identity.changed));
    query.addBindValue(textValue(identity.href));
    query.addBindValue(textValue(identity.etag));
}
