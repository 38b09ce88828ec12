#pragma once

#include "forms/unit3.h"
#include "support/gui/dialogy.h"

#include <QPlainTextEdit>
#include <QPushButton>

// What the text window showed; it is closed with its button.
struct tcteniokna3 {
    QString title;
    QStringList lines;
    tnadialogtypu<TForm3> dialog { [this](TForm3& okno) {
        title = okno.windowTitle();
        lines = okno.infotext->toPlainText().split(u'\n');
        okno.BitBtn1->click();
    } };
};
