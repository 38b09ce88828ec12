#pragma once

#include "tools/gui/textwindow.h"
#include "support/gui/dialogy.h"

#include <QPlainTextEdit>
#include <QPushButton>

// What the text window showed; it is closed with its button.
struct tcteniokna3 {
    QString title;
    QStringList lines;
    tnadialogtypu<TextWindow> dialog { [this](TextWindow& window) {
        title = window.windowTitle();
        lines = window.textView->toPlainText().split(u'\n');
        window.okButton->click();
    } };
};
