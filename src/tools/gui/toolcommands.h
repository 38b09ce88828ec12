#pragma once

class MainWindow;

void changeWorkingDate(MainWindow& form);
void showNameDay(MainWindow& form);
void showDayOfWeek(MainWindow& form);
