// A hash map from subscription key to a value that is looked up by string_view, so a dispatch finds
// its key without building a string.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tvl::subs {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <class T>
using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

} // namespace tvl::subs
