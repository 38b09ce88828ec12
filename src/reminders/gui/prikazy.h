#pragma once

class TForm1;

void prnarozmenuClick(TForm1& form);
// The name-day reminder switch. From the menu (`zmenu`) it toggles the item
// and stores aktosoba; the person commands call it with `zmenu` false after
// checking the item themselves, and store the person afterwards.
void prsvatmenuClick(TForm1& form, bool zmenu = true);
void Pipomenutnarozeninasvtk1Click(TForm1& form);
