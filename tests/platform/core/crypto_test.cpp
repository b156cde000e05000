// MD5 against the RFC 1321 test suite and RC4 against the RFC 6229 key streams.
#include "platform/core/Crypto.h"

#include <gtest/gtest.h>
#include <vector>

// Checks the digest as hex text against fixed pairs, then the cipher by known key stream bytes, by
// a round trip and by keys it must refuse. Rc4 changes the caller's buffer in place and answers
// false on refusal, with an optional error text. The tests that need a working cipher ask
// Rc4Available first and skip when it says no.
TEST(Crypto, Md5MatchesRfc1321) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases)
        EXPECT_EQ(tvl::Md5Hex(text), hex) << text;
}

namespace {

// Encrypts zero bytes: XOR with zero leaves the bare key stream. A failed call is recorded but
// does not stop the test, and the result still has len bytes, so the caller's split at 16 stays
// valid.
std::vector<std::uint8_t> KeyStream(std::vector<std::uint8_t> key, size_t len) {
    std::vector<std::uint8_t> data(len, 0);
    std::string error;
    EXPECT_TRUE(tvl::Rc4(key.data(), key.size(), data.data(), data.size(), &error)) << error;
    return data;
}

} // namespace

TEST(Crypto, Rc4MatchesRfc6229) {
    std::string error;
    if (!tvl::Rc4Available(&error))
        GTEST_SKIP() << "RC4 unavailable: " << error;
    struct Case {
        std::vector<std::uint8_t> key;
        // Sixteen expected bytes from stream offset 0 and sixteen from offset 16, hence the 32
        // asked for below.
        std::vector<std::uint8_t> at0, at16;
    } cases[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05},
         {0xb2, 0x39, 0x63, 0x05, 0xf0, 0x3d, 0xc0, 0x27, 0xcc, 0xc3, 0x52, 0x4a, 0x0a, 0x11, 0x18, 0xa8},
         {0x69, 0x82, 0x94, 0x4f, 0x18, 0xfc, 0x82, 0xd5, 0x89, 0xc4, 0x03, 0xa4, 0x7a, 0x0d, 0x09, 0x19}},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10},
         {0x9a, 0xc7, 0xcc, 0x9a, 0x60, 0x9d, 0x1e, 0xf7, 0xb2, 0x93, 0x28, 0x99, 0xcd, 0xe4, 0x1b, 0x97},
         {0x52, 0x48, 0xc4, 0x95, 0x90, 0x14, 0x12, 0x6a, 0x6e, 0x8a, 0x84, 0xf1, 0x1d, 0x1a, 0x9e, 0x1c}},
    };
    for (const auto& c : cases) {
        auto ks = KeyStream(c.key, 32);
        EXPECT_EQ(std::vector<std::uint8_t>(ks.begin(), ks.begin() + 16), c.at0);
        EXPECT_EQ(std::vector<std::uint8_t>(ks.begin() + 16, ks.end()), c.at16);
    }
}

TEST(Crypto, Rc4RoundTripsAndRestartsItsKeyStreamEveryCall) {
    if (!tvl::Rc4Available())
        GTEST_SKIP() << "RC4 unavailable";
    const std::uint8_t key[] = {'p', 'a', 's', 's'};
    std::vector<std::uint8_t> text = {'s', 'e', 'c', 'r', 'e', 't'};
    auto once = text, twice = text;
    ASSERT_TRUE(tvl::Rc4(key, sizeof key, once.data(), once.size()));
    ASSERT_TRUE(tvl::Rc4(key, sizeof key, twice.data(), twice.size()));
    EXPECT_EQ(once, twice);
    EXPECT_NE(once, text);
    // The same call decrypts, because a second XOR with the same stream cancels the first. A
    // stream that carried on from the previous call would not give the text back.
    ASSERT_TRUE(tvl::Rc4(key, sizeof key, once.data(), once.size()));
    EXPECT_EQ(once, text);
}

TEST(Crypto, Rc4RefusesBadKeysAndLeavesDataAlone) {
    std::vector<std::uint8_t> data = {1, 2, 3};
    // One byte more than the 256 that RC4 can take as a key.
    std::vector<std::uint8_t> big(257, 7);
    std::string error;
    EXPECT_FALSE(tvl::Rc4(nullptr, 0, data.data(), data.size(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(tvl::Rc4(big.data(), big.size(), data.data(), data.size()));
    EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2, 3}));
}
