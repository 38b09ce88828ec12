/*
 * Entry points of the filter command: showing its dialog and narrowing the person list.
 */
#pragma once

class TForm1;

void Filtr1Click(TForm1& form);
void filtrujseznam(TForm1& form);
