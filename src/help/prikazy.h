#pragma once

class TForm1;

// The help text rodokal.txt of the current directory, in the desktop's viewer.
void Prradapokyn1Click(TForm1& form);
// The about box.
void Oprogramu1Click(TForm1& form);

inline constexpr const char* souborsnapovedou = "rodokal.txt";
