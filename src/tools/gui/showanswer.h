#pragma once

#include "tools/answer.h"

class QWidget;

// Shows what a report or a calendar tool answered: its messages one after
// another, then the text window when there are lines. One text window
// serves every command of a main window, so that where the user put it and
// how large it was made carry over from one answer to the next.
void showAnswer(QWidget* parent, const Answer& answer);
