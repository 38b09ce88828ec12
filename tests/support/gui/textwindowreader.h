#pragma once

#include "tools/gui/textwindow.h"
#include "support/gui/dialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>

// What the text window showed; it is closed with its button.
struct TextWindowReader {
    QString title;
    QStringList lines;
    DialogActionOf<TextWindow> dialog { [this](TextWindow& window) {
        title = window.windowTitle();
        lines = window.textView->toPlainText().split(u'\n');
        window.okButton->click();
    } };
};
