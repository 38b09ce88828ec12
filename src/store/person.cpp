/*
 * Reads and writes the fixed-width Windows-1250 text fields of a record.
 */
#include "store/person.h"

#include "store/cp1250.h"

#include <cstring>
#include <stdexcept>

QString fieldText(const TextField& field)
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, fieldLength));
    // With the first zero at index 4 the length is 4; with none it is 50.
    const qsizetype length = end ? end - field : fieldLength;
    return fromCp1250(QByteArrayView(field, length));
}

void setFieldText(QStringView text, TextField& field)
{
    const auto bytes = toCp1250(text.left(fieldLength));
    if (!bytes)
        throw std::invalid_argument("text contains a character that Windows-1250 cannot store");
    // Clearing first removes the tail of a longer old text.
    std::memset(field, 0, fieldLength);
    std::memcpy(field, bytes->constData(), static_cast<size_t>(bytes->size()));
}

