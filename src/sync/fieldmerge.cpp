/*
 * Merges two versions of a person field by field against a common base, and tells whether two
 * versions agree. Both run over one table giving each field's place, size and kind inside Record,
 * so comparing and copying work on raw bytes. The kind matters only to shown(), which turns a
 * value into text for a conflict. A member absent from the table is neither compared nor merged.
 */
#include "sync/fieldmerge.h"

#include "calendar/datetext.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

enum class Kind { Text, Date, Flag };

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t size;
    Kind kind;
};

#define RODOKAL_FIELD(member, name, kind)                                                                              \
    Field                                                                                                              \
    {                                                                                                                  \
        name, offsetof(Record, member), sizeof(Record::member), kind                                                   \
    }
// The order here is also the order of the reported conflicts.
const std::array fields {
    RODOKAL_FIELD(firstName, "jméno", Kind::Text),
    RODOKAL_FIELD(lastName, "příjmení", Kind::Text),
    RODOKAL_FIELD(street, "ulice", Kind::Text),
    RODOKAL_FIELD(town, "obec", Kind::Text),
    RODOKAL_FIELD(postCode, "PSČ", Kind::Text),
    RODOKAL_FIELD(phone, "telefon", Kind::Text),
    RODOKAL_FIELD(mobile, "mobil", Kind::Text),
    RODOKAL_FIELD(email, "e-mail", Kind::Text),
    RODOKAL_FIELD(birthDate, "datum narození", Kind::Date),
    RODOKAL_FIELD(remindBirthday, "připomínat narozeniny", Kind::Flag),
    RODOKAL_FIELD(remindNameDay, "připomínat svátek", Kind::Flag),
    RODOKAL_FIELD(birthdayReminded, "narozeniny odbyty", Kind::Flag),
    RODOKAL_FIELD(nameDayReminded, "svátek odbyt", Kind::Flag),
    RODOKAL_FIELD(nameDay, "svátek", Kind::Date),
};
#undef RODOKAL_FIELD

const char* at(const Record& record, const Field& field)
{
    return reinterpret_cast<const char*>(&record) + field.offset;
}

// Compares bytes, not values, so both records must store an equal value the same way.
bool same(const Record& a, const Record& b, const Field& field)
{
    return std::memcmp(at(a, field), at(b, field), field.size) == 0;
}

// The kind must fit the member's real type: a Date is read as a double, a Text as a TextField, a
// Flag by its first byte.
QString shown(const Record& record, const Field& field)
{
    switch (field.kind) {
    case Kind::Text:
        return fieldText(*reinterpret_cast<const TextField*>(at(record, field)));
    case Kind::Date: {
        double value = 0;
        std::memcpy(&value, at(record, field), sizeof(value));
        // 0 stands for no date and gives an empty text.
        return value == 0 ? QString() : birthDateText(Day::fromStored(value));
    }
    case Kind::Flag:
        return *at(record, field) ? QStringLiteral("ano") : QStringLiteral("ne");
    }
    return {};
}

} // namespace

FieldMerge mergeFields(const std::optional<Record>& base, const Record& local, const Record& server)
{
    // Starting from local keeps members outside the table as they are.
    FieldMerge merge { local, {} };
    for (const Field& field : fields) {
        if (same(local, server, field))
            continue;
        // Here the sides differ, so at least one has left the base. With 1 in the base, local 2
        // and server 1 keep 2; local 1 and server 2 give 2; local 2 and server 3 give 3 and a
        // conflict.
        const bool localChanged = !base || !same(*base, local, field);
        const bool serverChanged = !base || !same(*base, server, field);
        if (localChanged && !serverChanged)
            continue;
        std::memcpy(reinterpret_cast<char*>(&merge.record) + field.offset, at(server, field), field.size);
        if (localChanged)
            merge.conflicts.append({ QString::fromUtf8(field.name), shown(local, field), shown(server, field) });
    }
    return merge;
}

bool sameFields(const Record& a, const Record& b)
{
    for (const Field& field : fields)
        if (!same(a, b, field))
            return false;
    return true;
}
