#pragma once

#include "tools/answer.h"

class MainWindow;

// Shows what a report or a calendar tool answered: its messages one after
// another, then the text window when there are lines.
void showAnswer(MainWindow& form, const Answer& answer);
