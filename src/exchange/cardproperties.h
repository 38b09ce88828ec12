#pragma once

#include <QString>

// The properties Rodokal writes of its own.
inline const QString nameDayProperty = QStringLiteral("X-RODOKAL-NAMEDAY");
// What earlier versions wrote; still read, never written.
inline const QString oldNameDayProperty = QStringLiteral("X-NAMEDAY");
inline const QString remindBirthdayProperty = QStringLiteral("X-RODOKAL-REMIND-BIRTHDAY");
inline const QString remindNameDayProperty = QStringLiteral("X-RODOKAL-REMIND-NAMEDAY");
inline const QString birthdayRemindedProperty = QStringLiteral("X-RODOKAL-BIRTHDAY-REMINDED");
inline const QString nameDayRemindedProperty = QStringLiteral("X-RODOKAL-NAMEDAY-REMINDED");
inline const QString rodokalProductId = QStringLiteral("-//Rodokal//Rodokal 1.0//CS");
