/*
 * Commands that add, delete or edit persons through a TForm1.
 */
#pragma once

class TForm1;

void novosoba1Click(TForm1& form);
void Vymazatosobu1Click(TForm1& form);
void Upravitdaje1Click(TForm1& form);
