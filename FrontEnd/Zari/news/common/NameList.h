// The rules of the windows' symbol and service list dialogs: what the typed text becomes and why
// it may not be added (empty, already listed, the list full).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tvl::news {

std::string TrimName(const std::string& text);

enum class NameListAdd { Empty, Duplicate, Full, Add };

// A full list refuses before a duplicate is looked for. caseless: a listed name that differs only in case counts as already listed.
NameListAdd CheckNameListAdd(const std::vector<std::string>& listed, const std::string& trimmed, std::size_t max,
                             bool caseless);

} // namespace tvl::news
