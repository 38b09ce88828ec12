/*
 * Builds the cleared criteria by overwriting only the defaults that differ.
 */
#include "filter/criteria.h"

FilterCriteria clearedCriteria()
{
    FilterCriteria k;
    k.birthDateDay = -1;
    k.birthDateMonth = -1;
    k.birthDateYear = -1;
    k.weekday = 0;
    k.zodiacSign = 0;
    return k;
}
