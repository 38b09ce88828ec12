#pragma once

class MainWindow;

void editFilter(MainWindow& form);
void filterPersonList(MainWindow& form);
