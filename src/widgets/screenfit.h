#pragma once

class QDialog;
class QWidget;

// Windows built for a screen of the size they were designed on may open
// larger than a small or strongly scaled screen, or partly beside it where a
// remembered place lay on a screen that is gone.

// Shrinks `window` to the free area of its screen where it is larger, and
// moves it onto that area where it lies partly off it.
void fitOntoScreen(QWidget& window);

// Puts `dialog` in the middle of the window it belongs to, or of its screen
// when it belongs to none that is shown (a file dialog stays where the
// desktop puts it).
void centreOnOwner(QDialog& dialog);

// Fits every main window and dialog the application shows onto the screen,
// as it shows them, and centres each dialog on its first showing. Needs the application object.
void keepWindowsOnScreen();
