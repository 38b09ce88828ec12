#pragma once

#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "widgets/textwindow.h"

// What the text window showed; it is closed with its button.
struct TextWindowReader {
    QString title;
    QStringList lines;
    DialogActionOf<TextWindow> dialog { [this](TextWindow& window) {
        const TextWindowControls controls(window);
        title = window.windowTitle();
        lines = controls.textView->toPlainText().split(u'\n');
        controls.okButton->click();
    } };
};
