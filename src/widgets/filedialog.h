#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a dialog to save a file asks: `filters` in the dialog's form
// («Vizitky vCard (*.vcf)»), the first chosen unless the user picks another;
// a name typed without a suffix gets `defaultSuffix` («kontakty» → kontakty.vcf).
struct SaveFileRequest {
    QString caption;
    QString suggestedName;
    QStringList filters;
    QString defaultSuffix;
};

struct SaveFileChoice {
    QString path; // empty when the user cancelled
    int filter = 0; // the index of the chosen filter
};

// Every file dialog of the program goes through here, so that tests can name
// the files the user would pick without a native dialog opening. The dialogs
// open in the folder the last one was left in (remembered across starts),
// else in the user's home.
class FileDialog {
public:
    // The files picked to read; none when the user cancelled.
    [[nodiscard]] static QStringList openFileNames(QWidget* parent, const QString& caption, const QString& filter);
    [[nodiscard]] static SaveFileChoice saveFile(QWidget* parent, const SaveFileRequest& request);
    // The file to write with one filter; empty when the user cancelled.
    [[nodiscard]] static QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                                              const QString& filter, const QString& defaultSuffix = {});

    // The next dialog is not shown and picks `names` (an empty list cancels)
    // and the filter of index `filter` instead; the dialog after it is shown again.
    static void setNextFileNames(const QStringList& names, int filter = 0);
    // Names set but not taken by a dialog are dropped.
    static void forgetNextFileNames();
    // Where the next dialog opens.
    [[nodiscard]] static QString startFolder();
    // The caption of the last dialog, shown or not: it names what is saved.
    [[nodiscard]] static QString lastCaption();
};
