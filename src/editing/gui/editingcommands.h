/*
 * Commands that add, delete or edit persons through the main window.
 */
#pragma once

class MainWindow;

void addPerson(MainWindow& form);
void deletePersons(MainWindow& form);
void editPerson(MainWindow& form);
