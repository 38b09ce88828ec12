#pragma once

#include <QString>
#include <QStringList>

// What a report or a calendar tool has to tell the user: first the message
// boxes in `zpravy`, one after another, then the text window with `titulek`
// and `radky` when there are any lines.
struct Answer {
    QStringList messages;
    QString title;
    QStringList lines;
};
