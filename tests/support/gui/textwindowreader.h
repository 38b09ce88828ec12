#pragma once

#include "support/gui/dialogs.h"
#include "widgets/textwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

// What the text window showed; it is closed with its button.
struct TextWindowReader {
    QString title;
    QStringList lines;
    DialogActionOf<TextWindow> dialog { [this](TextWindow& window) {
        title = window.windowTitle();
        lines = window.findChild<QPlainTextEdit*>(QStringLiteral("infotext"))->toPlainText().split(u'\n');
        window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    } };
};
