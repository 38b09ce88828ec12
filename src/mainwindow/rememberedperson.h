#pragma once

#include <cstdint>

class AddressBook;

// The person current when the window closed comes back at the next start
// on the same data folder: known by its UID, which outlives renumbering by
// a delete or a change made elsewhere, or by its id where the index gives none.
void rememberCurrentPerson(AddressBook& book, std::int32_t id);
// The id of that person now; 0 when none was kept for this folder or it is gone.
[[nodiscard]] std::int32_t rememberedPerson(AddressBook& book);
