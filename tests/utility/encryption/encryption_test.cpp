// CEncryption: the known cipher text of the default pass phrase, round trips over a table of values
// (including those whose cipher text starts with a zero byte), empty values and use before Init.
#include "utility/encryption/Encryption.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Apply(CEncryption& e, std::string value, bool encrypt)
{
    unsigned long length = value.size();
    bool ok = encrypt ? e.Encrypt(value.data(), length) : e.Decrypt(value.data(), length);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value.size(), length);
    return value;
}

TEST(Encryption, DefaultPassPhraseGivesTheKnownCipherText)
{
    CEncryption e;
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(std::string("\x6e\x1f\x85\x23\x21", 5), Apply(e, "hello", true));
    // Every call starts the key stream afresh.
    EXPECT_EQ(Apply(e, "hello", true), Apply(e, "hello", true));
}

TEST(Encryption, RoundTripsBetweenTwoObjects)
{
    CEncryption writer, reader;
    ASSERT_TRUE(writer.Init());
    reader.m_bLongKey = true;
    ASSERT_TRUE(reader.Init());
    const std::vector<std::string> values = {
        "a",
        "secret",
        std::string("\x06rest", 5), // its cipher text starts with a zero byte
        std::string("\0\0\0", 3),   // a zero first byte with a length is still a value
        std::string("mid\0zero", 8),
        std::string(5000, 'x'),
        "\xff\xfe\x80 high bytes",
    };
    for (const auto& value : values) {
        std::string cipher = Apply(writer, value, true);
        EXPECT_NE(value, cipher);
        EXPECT_EQ(value, Apply(reader, cipher, false)) << value.substr(0, 20);
    }
}

TEST(Encryption, PassPhraseIsASetting)
{
    CEncryption standard, other;
    other.SetPassPhrase("00000000-0000-0000-0000-000000000000");
    ASSERT_TRUE(standard.Init());
    ASSERT_TRUE(other.Init());
    EXPECT_EQ(CEncryption::kDefaultPassPhrase, standard.GetPassPhrase());
    EXPECT_NE(Apply(standard, "value", true), Apply(other, "value", true));
    CEncryption copy = other;
    EXPECT_EQ("value", Apply(copy, Apply(other, "value", true), false));
}

TEST(Encryption, EmptyValuesAreLeftAloneAndNoKeyFails)
{
    CEncryption e;
    unsigned long zero = 0;
    char text[4] = "abc";
    EXPECT_TRUE(e.Encrypt(nullptr, zero));
    EXPECT_TRUE(e.Encrypt(text, zero));
    EXPECT_STREQ("abc", text);
    unsigned long three = 3;
    EXPECT_FALSE(e.Encrypt(text, three));
    EXPECT_FALSE(e.Decrypt(text, three));
    EXPECT_STREQ("abc", text);

    ASSERT_TRUE(e.Init());
    EXPECT_TRUE(e.Decrypt(text, zero));
    EXPECT_STREQ("abc", text);
}

} // namespace
