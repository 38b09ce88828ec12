/*
 * Builds the reset criteria, setting the fields whose cleared value differs from the default.
 */
#include "filter/kriteria.h"

tkriteriafiltru vynulovanakriteria()
{
    tkriteriafiltru k;
    k.datumden = -1;
    k.datummes = -1;
    k.datumrok = -1;
    k.denvtydnu = 0;
    k.zodiacSign = 0;
    return k;
}
