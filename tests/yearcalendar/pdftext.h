#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of the pages `first` … `last` of a PDF (all when 0) by poppler's
// pdftotext, blanks and line breaks as single blanks; with `layout` the text
// keeps the lines of the page.
inline QString pdfText(const QString& path, int first = 0, int last = 0, bool layout = false)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
