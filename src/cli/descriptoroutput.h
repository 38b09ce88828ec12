#pragma once

#include <QIODevice>

// A write-only device on a file descriptor of the process (standard output):
// each write goes to the system at once and a failed one keeps the system's
// reason, in Czech, as the device's errorString(). A QFile on stdout says only
// «Unknown error» when the disk is full, or nothing at all when it buffers.
class DescriptorOutput : public QIODevice {
public:
    explicit DescriptorOutput(int descriptor);

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_descriptor;
};
