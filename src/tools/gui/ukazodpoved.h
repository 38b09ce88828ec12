#pragma once

#include "tools/answer.h"

class TForm1;

// Shows what a report or a calendar tool answered: its messages one after
// another, then the text window when there are lines.
void ukazodpoved(TForm1& form, const Answer& answer);
