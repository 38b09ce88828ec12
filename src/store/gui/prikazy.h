/*
 * Runs the form's settings dialog and, once accepted, saves the values before applying them.
 */
#pragma once

class TForm1;

void Nastaven1Click(TForm1& form);
