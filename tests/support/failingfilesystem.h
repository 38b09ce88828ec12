#pragma once

#include "base/filesystem.h"

#include <QString>

#include <functional>

// A file layer that fails on demand, for checking that a failed save leaves
// the old file whole and tells the truth. While it lives it is the program's
// file layer; everything it does not fail goes to the real disk. Every call
// of the layer and of the files it opens counts as one call.
class FailingFileSystem final : public FileSystem {
public:
    FailingFileSystem();
    ~FailingFileSystem() override;
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    // The n-th write from now on (counted from 1 over all files) writes the
    // first half of its bytes and then fails, as a full disk would; 0 = never.
    void failAtWrite(int n);
    void failRenames(bool fail) { m_failRenames = fail; }
    // The n-th call from now on fails with `error` and does nothing; 0 = never.
    void failAtCall(int n, int error);
    // Every call of this kind («syncFolder», «link», …) fails with `error`.
    void failEveryCall(const QString& what, int error);

    [[nodiscard]] int writeCount() const { return m_writeCount; }
    [[nodiscard]] int callCount() const { return m_callCount; }
    // The call that was made to fail, as «syncFolder database.dat»; empty while none was.
    [[nodiscard]] const QString& failedCall() const { return m_failedCall; }

    std::unique_ptr<File> open(const QString& name, OpenMode mode) override;
    bool exists(const QString& name) override;
    void rename(const QString& from, const QString& to) override;
    void remove(const QString& name) override;
    void syncFolder(const QString& name) override;
    void link(const QString& existing, const QString& newName) override;
    std::unique_ptr<FileLock> lock(const QString& name) override;

    // For the files it opens.
    void call(const char* what, const QString& name);
    void writeThrough(File& file, const QString& name, qint64 position, const char* data, qint64 count);

private:
    FileSystem& m_real;
    int m_failAt = 0;
    int m_writeCount = 0;
    int m_failCallAt = 0;
    int m_callError = 0;
    int m_callCount = 0;
    bool m_failRenames = false;
    QString m_failEvery;
    QString m_failedCall;
};

// The message of the FileError `action` throws; empty when it throws none.
[[nodiscard]] QString fileErrorMessage(const std::function<void()>& action);
