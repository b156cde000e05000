// Joining groups of field entries into one class's field table, for classes that share runs of
// fields with a sibling class (trade update message and item, basket item and basket update).
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::blocks {

// The groups one after the other, in the order given.
template <class T, std::size_t... N>
std::array<FieldDef<T>, (N + ...)> Concat(const std::array<FieldDef<T>, N>&... parts) {
    std::array<FieldDef<T>, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// A field table over an array of entries.
template <class T, std::size_t N>
FieldTable<T> MakeTable(const std::array<FieldDef<T>, N>& defs, TableOptions options = {}) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return FieldTable<T>({defs[I]...}, options);
    }(std::make_index_sequence<N>{});
}

} // namespace tvl::msg::blocks
