// The bridge's symbol rules: market suffixes, the exchange-letter split and join, the suffix table
// towards the service, and the classification into instrument letters.
#include <gtest/gtest.h>

#include "FrontEnd/Brindlow/SymbolMap.h"

using namespace brindlow;

// A one-letter ending is not a market suffix, so IBM.N has an empty market code. The letter O
// marks an option, alone as in IBM.O or before the market as in VOD.O.LN. A future stays F with a
// market behind it, as FESXZ09.EU shows. Case matters: Eur/USD is no currency pair and VOD.Ln has
// no suffix, so both fall back to equity.
TEST(BrindlowSymbols, ClassificationTable) {
    struct Case {
        const char* symbol;
        bool suffix;
        const char* code;
        bool future;
        char instrument, securityType;
    } cases[] = {
        {"IBM.N", false, "", false, 'E', 'S'},
        {"VOD.LN", true, "LN", false, 'E', 'S'},
        {"VOD.O.LN", true, "LN", false, 'O', 'O'},
        {"ESZ9", false, "", true, 'F', 'F'},
        {"FESXZ09.EU", true, "EU", true, 'F', 'F'},
        {"ABC.LN", true, "LN", false, 'E', 'S'},
        {"EUR/USD", false, "", false, 'X', 'X'},
        {"Eur/USD", false, "", false, 'E', 'S'},
        {"MSFT", false, "", false, 'E', 'S'},
        {"IBM.O", false, "", false, 'O', 'O'},
        {"VOD.Ln", false, "", false, 'E', 'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(HasMarketSuffix(c.symbol), c.suffix);
        EXPECT_EQ(MarketCode(c.symbol), c.code);
        EXPECT_EQ(IsFuture(c.symbol), c.future);
        EXPECT_EQ(InstrumentOf(c.symbol), c.instrument);
        EXPECT_EQ(SecurityTypeOf(c.symbol), c.securityType);
    }
}

// The exchange letter may stand before a market suffix: VOD.B.LN gives root VOD.LN and exchange B.
// Where nothing is split off, the root is the whole symbol and the exchange is "*". That also
// holds for a symbol starting with "=" and for .N, which would leave an empty root.
TEST(BrindlowSymbols, SplitAndJoinOfTheExchangeLetter) {
    struct Case {
        const char* symbol;
        bool split;
        const char* root;
        const char* exchange;
    } cases[] = {
        {"IBM.N", true, "IBM", "N"},       {"VOD.B.LN", true, "VOD.LN", "B"}, {"VOD.LN", false, "VOD.LN", "*"},
        {"=ABC.N", false, "=ABC.N", "*"},  {"MSFT", false, "MSFT", "*"},      {".N", false, ".N", "*"},
    };
    for (const Case& c : cases) {
        std::string root, exchange;
        EXPECT_EQ(SplitSymbol(c.symbol, root, exchange), c.split) << c.symbol;
        EXPECT_EQ(root, c.root) << c.symbol;
        EXPECT_EQ(exchange, c.exchange) << c.symbol;
        // Only split rows make the round trip. VOD.LN with B has to give VOD.B.LN, so the letter
        // goes back in front of the market suffix, not at the end.
        if (c.split) {
            EXPECT_EQ(AddExchange(root, exchange[0]), c.symbol);
        }
    }
    // Both "*" and a zero character mean no exchange, and an empty root stays empty instead of
    // turning into ".N".
    EXPECT_EQ(AddExchange("IBM", '*'), "IBM");
    EXPECT_EQ(AddExchange("IBM", 0), "IBM");
    EXPECT_EQ(AddExchange("", 'N'), "");
}

TEST(BrindlowSymbols, SuffixTowardsTheServiceReplacesOnlyTheSuffix) {
    struct Case {
        const char* zari;
        const char* service;
    } cases[] = {
        {"VOD.LN", "VOD.L"},     {"SAN.MC", "SAN-TPL.MCS"}, {"VOD.XX", "VOD.XX"}, {"BMW.GR", "BMW.F"},
        // The suffix text inside the root stays.
        {"A.LNB.LN", "A.LNB.L"}, {"0005.HK", "0005.HK"},    {"AB", "AB"},
    };
    for (const Case& c : cases) {
        // ConvertSuffix rewrites its argument in place, hence the copy. SAN.MC gains "-TPL" in its
        // root as well, while the unlisted XX leaves its symbol as it was.
        std::string s = c.zari;
        ConvertSuffix(s);
        EXPECT_EQ(s, c.service) << c.zari;
    }
}

TEST(BrindlowSymbols, LevelTwoNamesAndChinaSuffixes) {
    EXPECT_TRUE(IsLevel2Name("0700.HK2"));
    // A trailing 2 alone does not make a level 2 name.
    EXPECT_FALSE(IsLevel2Name("ABC2"));
    EXPECT_FALSE(IsLevel2Name(""));
    EXPECT_TRUE(IsChinaSuffix("600000.SH"));
    EXPECT_TRUE(IsChinaSuffix("000001.SZ"));
    EXPECT_FALSE(IsChinaSuffix("SZ"));
    EXPECT_EQ(FormatLevelId("HK", 3), "HK_3");
}
