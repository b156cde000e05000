// Stored English setting values shown in the display language and stored back in English, through
// the profile reader and writer every window uses.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"
#include "tests/support/TempWorkDir.h"

using texttest::TextHost;

namespace {

TextHost Portuguese() {
    TextHost t;
    t.language = "POR";
    t.strings[2703] = "(Compra)";
    t.strings[2694] = "<Padrão>";
    t.strings[2823] = "STP"; // the same word in both languages
    t.strings[2612] = "Fecharão";
    t.strings[6539] = "Mercado";
    t.strings[2879] = "Mercado"; // a later pair of the same text wins
    t.BuildTextTranslations();
    return t;
}

constexpr const char* kFile = ".\\$TvlTest.ini";

std::string Read(const TextHost& t, const char* key, std::uint32_t size, std::uint32_t* count = nullptr) {
    std::vector<char> buffer(size);
    const std::uint32_t n = t.GetPrivateProfileText("S", key, "", buffer.data(), size, kFile);
    if (count != nullptr)
        *count = n;
    return buffer.data();
}

} // namespace

TEST(Translation, EnglishLeavesTheMapsEmptyAndTextsAlone) {
    tvltest::TempWorkDir dir;
    TextHost t;
    t.strings[2703] = "(Compra)";
    t.BuildTextTranslations();
    EXPECT_TRUE(t.ReadTranslations().empty());
    EXPECT_TRUE(t.WriteTranslations().empty());
    ASSERT_TRUE(WritePrivateProfileString("S", "Price", "(Bid)", kFile));
    EXPECT_EQ(Read(t, "Price", 64), "(Bid)");
    EXPECT_TRUE(t.WritePrivateProfileText("S", "Price", "(Compra)", kFile));
    EXPECT_EQ(GetPrivateProfileString("S", "Price", "", kFile), "(Compra)");
}

TEST(Translation, PortugueseRoundTrip) {
    tvltest::TempWorkDir dir;
    const TextHost t = Portuguese();
    EXPECT_EQ(t.ToDisplayText("<Default>"), "<Padrão>");
    EXPECT_EQ(t.ToStoredText("STP"), "STP");
    EXPECT_EQ(t.ToStoredText("Mercado"), "Market");
    // Strings the library lacks are not translated (an empty value stays empty).
    EXPECT_EQ(t.ToStoredText(""), "");

    ASSERT_TRUE(WritePrivateProfileString("S", "Price", "(Bid)", kFile));
    std::uint32_t count = 0;
    EXPECT_EQ(Read(t, "Price", 64, &count), "(Compra)");
    EXPECT_EQ(count, 5u); // the count of the stored text
    ASSERT_TRUE(t.WritePrivateProfileText("S", "Price", "(Compra)", kFile));
    EXPECT_EQ(GetPrivateProfileString("S", "Price", "", kFile), "(Bid)");
    ASSERT_TRUE(t.WritePrivateProfileText("S", "Other", "Whatever", kFile));
    EXPECT_EQ(Read(t, "Other", 64), "Whatever");
    ASSERT_TRUE(t.WritePrivateProfileText("S", "Other", nullptr, kFile));
    EXPECT_EQ(GetPrivateProfileString("S", "Other", "gone", kFile), "gone");
}

TEST(Translation, TranslatedTextIsCutToTheBuffer) {
    tvltest::TempWorkDir dir;
    const TextHost t = Portuguese();
    ASSERT_TRUE(WritePrivateProfileString("S", "Price", "(Bid)", kFile));
    EXPECT_EQ(Read(t, "Price", 6), "(Comp");
    // Never inside a character: "Fecharão" holds a two-byte letter at bytes 7 and 8.
    ASSERT_TRUE(WritePrivateProfileString("S", "Close", "Close", kFile));
    EXPECT_EQ(Read(t, "Close", 8), "Fechar");
    EXPECT_EQ(Read(t, "Close", 9), "Fecharã");
    // The lookup is of the text the buffer holds: a stored text cut short is not translated.
    EXPECT_EQ(Read(t, "Close", 4), "Clo");
    EXPECT_EQ(t.GetPrivateProfileText("S", "Def", "", nullptr, 0, kFile), 0u);
}
