// Symbol and exchange conversion between the workstation's and the data service's spellings.
#include <gtest/gtest.h>

#include "FrontEnd/Corvath/SymbolConvert.h"

using namespace corvath;

TEST(CorvathSymbols, SplitAndJoin) {
    auto s = SplitSymbol("IBM.N");
    EXPECT_EQ(s.root, "IBM");
    EXPECT_EQ(s.exch, "N");
    // With three parts the middle one is the exchange, and the country suffix stays with the root.
    // JoinSymbol puts the exchange back in the same place.
    s = SplitSymbol("VOD.L.LN");
    EXPECT_EQ(s.root, "VOD.LN");
    EXPECT_EQ(s.exch, "L");
    // LN is a country suffix and not an exchange, so the symbol stays whole, the exchange is "*"
    // and found is false.
    s = SplitSymbol("VOD.LN");
    EXPECT_EQ(s.root, "VOD.LN");
    EXPECT_EQ(s.exch, "*");
    EXPECT_FALSE(s.found);
    EXPECT_FALSE(SplitSymbol("=AB.N").found);
    EXPECT_EQ(JoinSymbol('L', "VOD.LN"), "VOD.L.LN");
    EXPECT_EQ(JoinSymbol('N', "IBM"), "IBM.N");
    EXPECT_EQ(JoinSymbol('*', "IBM"), "IBM");
}

TEST(CorvathSymbols, ToServiceForms) {
    // In the first case C is the March call and 00150000 / 1000 gives 150.00. 22 March 2014 is the
    // Saturday after the third Friday and needs no day, while the 21st adds D21. P is the April
    // put, and 17 April, the eve of Good Friday, needs no day either. Month 00 has no letter and
    // gives a question mark.
    struct Case { const char* in; const char* out; } cases[] = {
        {"IBM 140322C00150000", "O:IBM 14C150.00"},
        {"IBM 140321C00150000", "O:IBM 14C150.00D21"},
        {"XYZ 140417P00012500", "O:XYZ 14P12.50"},
        {"IBM 140022C00150000", "O:IBM 14?150.00D22"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        ToEsignalOptionSymbol(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    std::string s = "IBM 141322C00150000";
    ToEsignalOptionSymbol(s);
    EXPECT_EQ(s.substr(0, 9), "O:IBM 14?");
    // USD as the second currency is left out; any other, such as JPY, stays in the name.
    s = "EUR/USD"; ToEsignalForexSymbol(s); EXPECT_EQ(s, "EUR A0-FX");
    s = "EUR/JPY"; ToEsignalForexSymbol(s); EXPECT_EQ(s, "EURJPY A0-FX");
    auto table = DefaultSuffixTable();
    s = "BCE.TO"; MapSuffixToEsignal(s, table); EXPECT_EQ(s, "BCE-TC");
    s = "IBM"; MapSuffixToEsignal(s, table); EXPECT_EQ(s, "IBM");
    s = "BRK/B"; ToEsignalSymbolForm(s); EXPECT_EQ(s, "BRK.B");
    ToBaseSymbolForm(s); EXPECT_EQ(s, "BRK/B");
    // The slash has a different meaning in each spelling: a share class in BRK/B, a preferred
    // share in ABC/P. A symbol must therefore go to the function for the side it comes from.
    s = "ABCp"; ToEsignalSymbolForm(s); EXPECT_EQ(s, "ABC/P");
    ToBaseSymbolForm(s); EXPECT_EQ(s, "ABCp");
    s = "ESH4"; SpaceBeforeLastTwo(s); EXPECT_EQ(s, "ES H4");
}

TEST(CorvathSymbols, Classification) {
    EXPECT_TRUE(IsFutureSymbol("ESH4"));
    EXPECT_TRUE(IsFutureSymbol("ESH4@CME"));
    EXPECT_FALSE(IsFutureSymbol("IBM"));
    // With the .EX suffix a two-digit year is required, so H14 is accepted and H4 is not, although
    // ESH4 alone passes.
    EXPECT_TRUE(IsFutureSymbol("FDAXH14.EX"));
    EXPECT_FALSE(IsFutureSymbol("FDAXH4.EX"));
    EXPECT_TRUE(IsForexSymbol("EUR/USD"));
    EXPECT_FALSE(IsForexSymbol("eur/usd"));
    EXPECT_FALSE(IsForexSymbol("EURUSD"));
    EXPECT_EQ(GetInstrumentCode("IBM.OPT"), 'O');
    EXPECT_EQ(GetInstrumentCode("EUR/USD"), 'X');
    EXPECT_EQ(GetInstrumentCode("ESH4"), 'F');
    EXPECT_EQ(GetInstrumentCode("IBM"), 'E');
    EXPECT_EQ(GetSecurityTypeCode("IBM"), 'S');
    EXPECT_EQ(GetInstrumentCode("VOD.O.LN"), 'O');
}

TEST(CorvathSymbols, Books) {
    int x = -1, t = -1;
    GetBookExchange("NSDQ", x, t);
    EXPECT_EQ(x, 1); EXPECT_EQ(t, 5);
    GetBookExchange("BR", x, t);
    EXPECT_EQ(x, 79); EXPECT_EQ(t, 1);
    // An unknown book leaves both outputs as they were, so a caller has to set them beforehand to
    // notice it.
    x = t = -7;
    GetBookExchange("XYZ", x, t);
    EXPECT_EQ(x, -7); EXPECT_EQ(t, -7);
    EXPECT_EQ(BookTypeFromCode(0), 0);
    EXPECT_EQ(BookTypeFromCode(125), 0);
    EXPECT_EQ(BookTypeFromCode(79), 2);
    EXPECT_EQ(BookSourceFromCode(92), "JP");
    EXPECT_EQ(BookSourceFromCode(1), "");
    EXPECT_EQ(ToBaseBookSource("ARCA"), "ARB");
    // The match depends on case, and a name that is not found comes back unchanged.
    EXPECT_EQ(ToBaseBookSource("arca"), "arca");
    // The strike is 150.0 * 1000 without leading zeros, unlike the eight digits in the option
    // symbols above.
    EXPECT_EQ(FormatBaseOptionSymbol('C', 150.0, "140322", "IBM"), "IBM 140322C150000");
}
