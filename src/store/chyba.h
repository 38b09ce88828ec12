#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the file layer. Every failed open, read, seek, write,
// sync, rename or close becomes one of these; the window layer shows its text
// in one place and the command ends there.
class tchybasouboru : public std::runtime_error
{
public:
    explicit tchybasouboru(const QString& zprava)
        : std::runtime_error(zprava.toStdString())
        , m_zprava(zprava)
    {
    }

    [[nodiscard]] const QString& zprava() const { return m_zprava; }

    static tchybasouboru zerrno(int cislo);
    static tchybasouboru zakonecsouboru() { return tchybasouboru(QStringLiteral("Read beyond end of file")); }

private:
    QString m_zprava;
};
