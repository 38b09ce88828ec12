#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file dialog of the program goes through here, so that tests can name
// the files the user would pick without a native dialog opening.
class FileDialog {
public:
    // The files picked to read; none when the user cancelled.
    [[nodiscard]] static QStringList openFileNames(QWidget* parent, const QString& caption, const QString& filter);
    // The file to write; empty when the user cancelled.
    [[nodiscard]] static QString saveFileName(
        QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter);

    // The next dialog is not shown and picks `names` instead (an empty list
    // cancels); the dialog after it is shown again.
    static void setNextFileNames(const QStringList& names);
    // Names set but not taken by a dialog are dropped.
    static void forgetNextFileNames();
};
