/*
 * Declares the handlers for the information text and the two-person comparison.
 */
#pragma once

class TForm1;

void informace1Click(TForm1& form);
void Porovnnosob1Click(TForm1& form);
