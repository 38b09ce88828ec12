/*
 * Keeps single user choices in an INI file, opening a new QSettings for each call so that the path
 * follows the environment of that moment.
 */
#include "desktop/usersettings.h"

#include "desktop/applicationid.h"
#include "desktop/xdgfolders.h"

#include <QSettings>

namespace {

const QString comingDaysKey = QStringLiteral("MainWindow/comingDaysSpan");

// The file is named here rather than left to QSettings, which reads
// XDG_CONFIG_HOME once per process.
QSettings userSettings()
{
    return QSettings(
        QStringLiteral("%1/%2/%3.conf").arg(xdgConfigHome(), organizationName, applicationName), QSettings::IniFormat);
}

} // namespace

QVariant userValue(const QString& key)
{
    return userSettings().value(key);
}

void setUserValue(const QString& key, const QVariant& value)
{
    userSettings().setValue(key, value);
}

int comingDaysSpan()
{
    bool number = false;
    const int days = userValue(comingDaysKey).toInt(&number);
    // A missing or non-numeric value leaves `number` false. A kept 365 is returned as it is, while
    // 0 or 366 gives 30.
    return number && days >= comingDaysSpanFrom && days <= comingDaysSpanTo ? days : defaultComingDaysSpan;
}

void setComingDaysSpan(int days)
{
    setUserValue(comingDaysKey, days);
}
