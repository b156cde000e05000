// The word hash and equality read keys by words, the short ones by halves and bytes, the last word
// overlapping: every byte of every length must count, in the comparison and in the hash.
#include "platform/core/WordHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(WordHash, EveryByteOfEveryLengthCounts) {
    const tvl::WordHash hash;
    const tvl::WordEqual equal;
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string key;
        for (std::size_t i = 0; i < n; ++i)
            key += static_cast<char>('A' + (i * 7) % 26);
        const std::string copy(key.data(), key.size());  // another buffer, the same bytes
        EXPECT_TRUE(equal(key, copy)) << n;
        EXPECT_EQ(hash(key), hash(copy)) << n;
        std::set<std::size_t> hashes{hash(key)};
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = key;
            other[at] = static_cast<char>(other[at] ^ 0x20);
            EXPECT_FALSE(equal(key, other)) << n << " at " << at;
            hashes.insert(hash(other));
        }
        EXPECT_EQ(hashes.size(), n + 1) << "a changed byte left the hash as it was, length " << n;
        EXPECT_FALSE(equal(key, key + 'x')) << n;  // a longer key with the same start
        if (n > 0)
            EXPECT_FALSE(equal(key, key.substr(0, n - 1))) << n;
    }
}

} // namespace
