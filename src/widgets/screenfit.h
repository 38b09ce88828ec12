#pragma once

class QWidget;

// Windows built for a screen of the size they were designed on may open
// larger than a small or strongly scaled screen, or partly beside it where a
// remembered place lay on a screen that is gone.

// Shrinks `window` to the free area of its screen where it is larger, and
// moves it onto that area where it lies partly off it.
void fitOntoScreen(QWidget& window);

// Does so for every main window and dialog the application shows, as it
// shows them. Needs the application object.
void keepWindowsOnScreen();
