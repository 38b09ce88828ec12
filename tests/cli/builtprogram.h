#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built program without a display: a command must not need one.
// `prepare` may point its standard streams elsewhere or start another
// program in its place; `input` is written to its standard input, then closed.
inline Finished rodokal(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {},
    const QByteArray& input = {}, const QString& program = QStringLiteral(RODOKAL_EXECUTABLE))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    if (prepare)
        prepare(process);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}
