// Reads one "tag=value~" field from the start of a text, by the rules of the tagged texts the
// windows exchange: one to six tag digits, "=", a value of 1 to 1,024 characters, "~".
#pragma once
#include <string>
#include <string_view>

namespace tvl::algo {

// The characters consumed ("~" included); 0 at the end of the text, -1 for a malformed field, and
// then tag 0 and an empty value.
int ReadTagField(std::string_view text, int& tag, std::string& value, std::size_t maxLen = 1024);

} // namespace tvl::algo
