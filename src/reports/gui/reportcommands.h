#pragma once

class MainWindow;

void showInformation(MainWindow& form);
void compareMarkedPersons(MainWindow& form);
