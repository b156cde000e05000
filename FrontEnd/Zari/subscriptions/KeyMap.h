// A hash map from subscription key to a value that is looked up by string_view, so a dispatch finds
// its key without building a string; the keys are hashed and compared by machine words.
#pragma once
#include <string>
#include <unordered_map>

#include "platform/core/WordHash.h"

namespace tvl::subs {

template <class T>
using KeyMap = std::unordered_map<std::string, T, tvl::WordHash, tvl::WordEqual>;

} // namespace tvl::subs
