/*
 * Declares three command handlers that act on the given TForm1.
 */
#pragma once

class TForm1;

void Zmnitaktulndatum1Click(TForm1& form);
void Svtek1Click(TForm1& form);
void Dnyvtdnu1Click(TForm1& form);
