#include "widgets/filedialog.h"

#include <QDir>
#include <QFileDialog>

#include <optional>
#include <utility>

namespace {

std::optional<QStringList>& nextFileNames()
{
    static std::optional<QStringList> names;
    return names;
}

// The names set for the next dialog, taken once.
std::optional<QStringList> takeNextFileNames()
{
    return std::exchange(nextFileNames(), std::nullopt);
}

} // namespace

QStringList FileDialog::openFileNames(QWidget* parent, const QString& caption, const QString& filter)
{
    if (auto names = takeNextFileNames())
        return *names;
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter);
}

QString FileDialog::saveFileName(
    QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    if (auto names = takeNextFileNames())
        return names->value(0);
    // The data folder is the working directory; the user's home is where an
    // exported file is looked for.
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName), filter);
}

void FileDialog::setNextFileNames(const QStringList& names)
{
    nextFileNames() = names;
}

void FileDialog::forgetNextFileNames()
{
    nextFileNames().reset();
}
