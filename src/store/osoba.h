#pragma once

#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "database.dat is little-endian and is read as one block");

constexpr int delkapole = 50;
using ttextpole = char[delkapole];

// One stored person: exactly the 424 bytes of a record in database.dat.
// Dates count days since 30.12.1899 (0 = not given).
struct tzaznam {
    ttextpole jmeno{};
    ttextpole prijmeni{};
    ttextpole ulice{};
    ttextpole mesto{};
    ttextpole psc{};
    ttextpole telefon{};
    ttextpole mobil{};
    ttextpole email{};
    double datum = 0;
    std::int32_t id = 0;
    std::uint8_t prnaroz = 0;
    std::uint8_t prsvat = 0;
    std::uint8_t pripomenutonaroz = 0;
    std::uint8_t pripomenutosvat = 0;
    double svatek = 0;
};

constexpr int velikostzaznamu = 424;
static_assert(sizeof(tzaznam) == velikostzaznamu);
static_assert(offsetof(tzaznam, prijmeni) == 50);
static_assert(offsetof(tzaznam, ulice) == 100);
static_assert(offsetof(tzaznam, mesto) == 150);
static_assert(offsetof(tzaznam, psc) == 200);
static_assert(offsetof(tzaznam, telefon) == 250);
static_assert(offsetof(tzaznam, mobil) == 300);
static_assert(offsetof(tzaznam, email) == 350);
static_assert(offsetof(tzaznam, datum) == 400);
static_assert(offsetof(tzaznam, id) == 408);
static_assert(offsetof(tzaznam, prnaroz) == 412);
static_assert(offsetof(tzaznam, prsvat) == 413);
static_assert(offsetof(tzaznam, pripomenutonaroz) == 414);
static_assert(offsetof(tzaznam, pripomenutosvat) == 415);
static_assert(offsetof(tzaznam, svatek) == 416);

// A person: the stored record plus values computed on demand and never stored.
class tosoba
{
public:
    tzaznam zaznam;
    std::int32_t roky = 0;
    std::int32_t mesice = 0;
    std::int32_t dny = 0;
    std::uint8_t pohlavi = 0; // 1 = male, 2 = female
};

// The tag of a list entry: the person's id, and in the reminder list also
// the dismissed flag of the entry's occasion.
struct tid {
    std::int32_t id = 0;
    std::uint8_t pripomenuto = 0;
};

using typpole = std::vector<std::int32_t>;

// The text of a 50-byte field: up to the first zero byte, at most 50 characters.
[[nodiscard]] QString poletext(const ttextpole& pole);

// Writes `text` into the field and zero-fills the rest. Never writes past the
// 50 bytes: a longer text is cut at 50 characters. A character Windows-1250
// cannot hold throws std::invalid_argument; the person dialog refuses such
// text before it gets here.
void textpole(QStringView text, ttextpole& pole);
