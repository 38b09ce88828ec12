/*
 * Builds the criteria for a reset; members not set here keep their defaults.
 */
#include "filter/criteria.h"

FilterCriteria clearedCriteria()
{
    FilterCriteria criteria;
    criteria.birthDateDay = -1;
    criteria.birthDateMonth = -1;
    criteria.birthDateYear = -1;
    criteria.weekday = 0;
    criteria.zodiacSign = 0;
    return criteria;
}
