// Every symbol rule over short, empty, "@"-only and dot-ended texts, with and without a country
// code: each gives an answer without reading outside the text (the sanitizer watches).
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

using tvltest::CoreTest;

namespace {

class BadSymbols : public CoreTest {};

TEST_F(BadSymbols, NoRuleReadsOutsideTheText) {
    const char* texts[] = {"", "@", "@@", ".", "..", "A", "A.", "AB", "AB.", "ABC", "ABC.", ".A", ".AB", "A.B.",
                           "=", "=.", "Z5", " ", "/", "A/B", "ABC/DEF", "@.US", ".US", "A@", "FGHJKM"};
    for (const char* cc : {"", "CA"}) {
        settings->CountryCode = cc;
        for (const char* t : texts) {
            SCOPED_TRACE(std::string(cc) + " [" + t + "]");
            const std::string s = t;
            std::string root, cls;
            for (bool n : {false, true}) {
                core.IsAustraliaSymbol(s, n);
                core.IsCanadaSymbol(s, n);
                core.IsHongKongOrChinaSymbol(s, n);
                core.IsMcSymbol(s, n);
                EXPECT_FALSE(core.IsCurrencyPair(s, n));
                core.IsInternationalSymbol(s, n);
                core.IsFuturesSymbol(s, n);
            }
            CGlobalCore::IsFuturesSpreadSymbol(s);
            core.GetFuturesRoot(s, root);
            core.GetPriceIncrement(s);
            core.ToLocalSymbol(s);
            core.NormalizeSymbol(s);
            core.SplitSymbol(s, root, cls);
            core.GetOptionRoot(s);
            core.MarketOfSymbol(s);
            core.GuessInstrument(s, 'E');
            core.GetTickSize(s, 0.01);
            core.IsListedSymbol(s, nullptr);
            core.GetBrokerName(s, "1");
            core.GetSymbolDescription(s);
        }
    }
    settings->CountryCode = "CA";
    // Too short to count as suffixed: the text is a symbol of its own.
    EXPECT_EQ(core.ToLocalSymbol(".CA"), ".CA.US");
    EXPECT_EQ(core.ToLocalSymbol("A.CA"), "A");
    EXPECT_EQ(core.NormalizeSymbol(".US"), ".US.CA");
    EXPECT_FALSE(core.IsFuturesSymbol("@", false));
    EXPECT_FALSE(core.IsInternationalSymbol("", true));
}

} // namespace
