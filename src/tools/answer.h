#pragma once

#include <QString>
#include <QStringList>

// What a report or a calendar tool has to tell the user: first the message
// boxes in `messages`, one after another, then the text window with `title`
// and `lines` when there are any.
struct Answer {
    QStringList messages;
    QString title;
    QStringList lines;
};
