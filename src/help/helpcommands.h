#pragma once

class MainWindow;

// The help text rodokal.txt of the current directory, in the desktop's viewer.
void openHelpText(MainWindow& form);
// The about box.
void showAboutBox(MainWindow& form);

inline constexpr const char* helpFileName = "rodokal.txt";
