/*
 * Picks file paths to open or save, either from a Qt file dialog or from a choice stored
 * beforehand, and keeps the folder of the result in the user's settings. The pending choice and
 * the last caption are process-wide statics reached through accessor functions. Both sources go
 * through the same steps after picking, so a preset path also changes the remembered folder and,
 * when saving, can get the default suffix.
 */
#include "widgets/filedialog.h"

#include "desktop/applicationid.h"
#include "desktop/xdgfolders.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <optional>
#include <utility>

namespace {

struct NextChoice {
    QStringList names;
    int filter = 0;
};

std::optional<NextChoice>& nextChoice()
{
    static std::optional<NextChoice> choice;
    return choice;
}

// The names set for the next dialog, taken once.
std::optional<NextChoice> takeNextChoice()
{
    // Emptying the slot while reading it makes the choice last for one dialog. A choice with an
    // empty name list still counts as set, and means cancel.
    return std::exchange(nextChoice(), std::nullopt);
}

QString& lastCaptionText()
{
    static QString caption;
    return caption;
}

const QString lastFolderKey = QStringLiteral("FileDialog/lastFolder");

// Named here rather than left to QSettings, which reads XDG_CONFIG_HOME once per process.
QSettings userSettings()
{
    return QSettings(QStringLiteral("%1/%2/%3.conf").arg(xdgConfigHome(), organizationName, applicationName),
                     QSettings::IniFormat);
}

void rememberFolderOf(const QString& path)
{
    if (!path.isEmpty())
        userSettings().setValue(lastFolderKey, QFileInfo(path).absolutePath());
}

} // namespace

// The data folder is the working directory; the user's home is where a file
// to exchange is looked for, until the user has chosen another folder.
QString FileDialog::startFolder()
{
    // A remembered folder that has since been removed, or lies on a drive no longer mounted, fails
    // isDir and gives way to the home folder.
    const QString last = userSettings().value(lastFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

QStringList FileDialog::openFileNames(QWidget* parent, const QString& caption, const QString& filter)
{
    QStringList names;
    lastCaptionText() = caption;
    if (auto next = takeNextChoice())
        names = next->names;
    else
        names = QFileDialog::getOpenFileNames(parent, caption, startFolder(), filter);
    if (!names.isEmpty())
        rememberFolderOf(names.first());
    return names;
}

SaveFileChoice FileDialog::saveFile(QWidget* parent, const SaveFileRequest& request)
{
    SaveFileChoice choice;
    lastCaptionText() = request.caption;
    if (auto next = takeNextChoice()) {
        // value(0) yields an empty string for an empty list, which the check below treats as
        // cancelled.
        choice = {next->names.value(0), next->filter};
    } else {
        QFileDialog dialog(parent, request.caption, QDir(startFolder()).filePath(request.suggestedName),
                           request.filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // indexOf gives -1 when the dialog reports a filter that is not in the list; that becomes
        // 0, the first filter.
        choice = {dialog.selectedFiles().first(), int(std::max<qsizetype>(0, request.filters.indexOf(dialog.selectedNameFilter())))};
    }
    if (choice.path.isEmpty())
        return {};
    // A desktop's own dialog may not add the suffix.
    if (!request.defaultSuffix.isEmpty() && QFileInfo(choice.path).suffix().isEmpty()
        && !QFileInfo(choice.path).exists())
        choice.path += u'.' + request.defaultSuffix;
    // The suffix is settled by now: «kontakty» with the suffix vcf has become kontakty.vcf, unless
    // a file «kontakty» already exists, which keeps its name.
    rememberFolderOf(choice.path);
    return choice;
}

QString FileDialog::saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                 const QString& filter, const QString& defaultSuffix)
{
    return saveFile(parent, {caption, suggestedName, filter.split(QStringLiteral(";;")), defaultSuffix}).path;
}

void FileDialog::setNextFileNames(const QStringList& names, int filter)
{
    nextChoice() = NextChoice{names, filter};
}

void FileDialog::forgetNextFileNames()
{
    nextChoice().reset();
}

QString FileDialog::lastCaption()
{
    return lastCaptionText();
}
