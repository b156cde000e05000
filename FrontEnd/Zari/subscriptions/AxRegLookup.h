// The one question the subscription tables ask of the automation objects' own table: whether any
// automation object still watches a key.
#pragma once
#include <string_view>

class IAxRegLookup {
public:
    virtual ~IAxRegLookup() = default;
    virtual bool ContainsKey(std::string_view key) const = 0;
};
