#pragma once

#include "base/day.h"

#include <QMetaType>
#include <QtTest>

Q_DECLARE_METATYPE(Day)

// A failed comparison names the day as a count and as QDate's ISO text.
inline char* toString(const Day& day)
{
    const QByteArray text
        = QByteArray::number(day.count()) + " (" + day.toQDate().toString(Qt::ISODate).toLatin1() + ')';
    return qstrdup(text.constData());
}
