/*
 * Lets the user edit the window's settings, saving accepted values before applying them.
 */
#pragma once

class MainWindow;

void editSettings(MainWindow& form);
