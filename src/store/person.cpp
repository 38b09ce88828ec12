#include "store/person.h"

#include "base/cp1250.h"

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

namespace {
[[nodiscard]] size_t textLength(const TextField& field)
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, fieldLength));
    return end ? size_t(end - field) : size_t(fieldLength);
}

} // namespace

size_t joinedNames(const Record& record, bool firstNameFirst, char* out)
{
    const TextField& first = firstNameFirst ? record.firstName : record.lastName;
    const TextField& second = firstNameFirst ? record.lastName : record.firstName;
    const size_t firstLength = textLength(first);
    const size_t secondLength = textLength(second);
    // A person with one name alone is written without a blank beside it:
    // « Eva» would stand apart from every other entry in the list and the sentences.
    const size_t blank = firstLength > 0 && secondLength > 0 ? 1 : 0;
    std::memcpy(out, first, firstLength);
    if (blank)
        out[firstLength] = ' ';
    std::memcpy(out + firstLength + blank, second, secondLength);
    return firstLength + blank + secondLength;
}


QString entryText(const Record& record, bool firstNameFirst)
{
    // Joined as bytes, so the text is decoded and allocated once.
    char joined[2 * fieldLength + 1];
    const size_t length = joinedNames(record, firstNameFirst, joined);
    return fromCp1250(QByteArrayView(joined, qsizetype(length)));
}

Record readable(Record record)
{
    if (!isDateValue(record.birthDate))
        record.birthDate = 0;
    if (!isDateValue(record.nameDay))
        record.nameDay = 0;
    return record;
}
