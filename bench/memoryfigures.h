#pragma once

#include <QFile>

// The memory of this process as the kernel counts it: the peak resident set
// (VmHWM) and the resident set now (VmRSS), in kB.
struct MemoryFigures {
    long long peakKb = 0;
    long long residentKb = 0;
};

inline MemoryFigures processMemory()
{
    MemoryFigures figures;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            figures.peakKb = line.mid(6).trimmed().split(' ').front().toLongLong();
        else if (line.startsWith("VmRSS:"))
            figures.residentKb = line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return figures;
}
