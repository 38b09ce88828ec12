#pragma once

class TForm1;

// The help text rodokal.txt of the current directory, in the desktop's viewer.
void openHelpText(TForm1& form);
// The about box.
void showAboutBox(TForm1& form);

inline constexpr const char* helpFileName = "rodokal.txt";
