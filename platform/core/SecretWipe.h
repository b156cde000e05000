// Overwrites a secret held in a string before its memory goes back to the allocator, so a password
// does not stay readable in freed memory (or a core file) once it has been used.
#pragma once
#include <string>

namespace tvl {

// Zeroes every byte the string holds (its whole capacity, the short-string buffer included) and
// leaves it empty.
void WipeSecret(std::string& secret);

} // namespace tvl
