// Symbol classification and forms: market suffixes, currency pairs, futures and roots, the local
// and server forms under a country code, class suffixes, option roots and instrument figures.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"

#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationConfigMsg.h"

#include <tuple>
#include <vector>

using tvltest::CoreTest;

namespace {

// Adds no members, only a suite name. GoogleTest builds a new fixture for each test, so a country
// code, price increment or cache table set in one test is gone in the next.
class SymbolForms : public CoreTest {};

// The suffix alone decides: ".AX" passes with no root in front of it, while "AX" is too short and
// "bhp.ax" fails on case. One symbol may satisfy two of the tests, as 0005.HK does for both Hong
// Kong pairs.
TEST_F(SymbolForms, SuffixTestsCompareTheLastThreeCharactersExactly) {
    struct Case {
        const char* sym;
        bool au, ca, hkcn, hkjp, br;
    } cases[] = {
        {"BHP.AX", true, false, false, false, false}, {"bhp.ax", false, false, false, false, false},
        {".AX", true, false, false, false, false},    {"AX", false, false, false, false, false},
        {"RY.TO", false, true, false, false, false},  {"XX.TV", false, true, false, false, false},
        {"0005.HK", false, false, true, true, false}, {"600000.SH", false, false, true, false, false},
        {"7203.JP", false, false, false, true, false}, {"PETR4.BR", false, false, false, false, true},
        {"", false, false, false, false, false},      {".", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        EXPECT_EQ(core.IsAustraliaSymbol(c.sym, false), c.au);
        EXPECT_EQ(core.IsCanadaSymbol(c.sym, false), c.ca);
        EXPECT_EQ(core.IsHongKongOrChinaSymbol(c.sym, false), c.hkcn);
        EXPECT_EQ(core.IsHongKongOrJapanSymbol(c.sym, false), c.hkjp);
        EXPECT_EQ(core.IsBrazilSymbol(c.sym, false), c.br);
    }
    // Set after the loop, so the table above runs under the fixture's own settings. The second
    // argument asks for normalising first: with true the bare BHP gains the home suffix and
    // passes, with false it is judged as it stands and fails.
    settings->CountryCode = "AX";
    EXPECT_TRUE(core.IsAustraliaSymbol("BHP", true));  // normalised to BHP.AX first
    EXPECT_FALSE(core.IsAustraliaSymbol("BHP", false));
}

// Stricter than the single-market tests on the root: ".LN" is refused here, although ".AX" alone
// counts as Australian above.
TEST_F(SymbolForms, InternationalSuffixIsADotAndTwoCapitals) {
    EXPECT_TRUE(core.IsInternationalSymbol("VOD.LN", false));
    EXPECT_FALSE(core.IsInternationalSymbol("VOD.Ln", false));
    EXPECT_FALSE(core.IsInternationalSymbol(".LN", false));
    EXPECT_FALSE(core.IsInternationalSymbol("IBM.", false));
    EXPECT_FALSE(core.IsInternationalSymbol("", false));
}

// Both halves are checked against the known codes, so EUR/XYZ fails on its second half. A tail
// from the '@' on does not spoil a pair, but a lone "@" or an empty text is simply no pair.
TEST_F(SymbolForms, CurrencyPairsNeedTwoKnownCodesAroundASlash) {
    EXPECT_TRUE(core.IsCurrencyPair("EUR/USD", false));
    EXPECT_TRUE(core.IsCurrencyPair("EUR/USD@FXC", false));
    EXPECT_FALSE(core.IsCurrencyPair("EUR/XYZ", false));
    EXPECT_FALSE(core.IsCurrencyPair("EURUSD", false));
    EXPECT_FALSE(core.IsCurrencyPair("@", false));
    EXPECT_FALSE(core.IsCurrencyPair("", false));
}

// With no list stored, a contract is read as root, month letter and one or two year digits: ESZ5
// is ES, Z, 5. In FESXZ15.EX the market suffix moves over to the root, giving FESX.EX. Z5 leaves
// nothing for a root, CLZ15F16 is a spread and not a single contract, and a dot with no market
// after it spoils the form.
TEST_F(SymbolForms, FuturesByFormWhenTheListIsEmpty) {
    struct Case {
        const char* sym;
        bool futures;
        const char* root;  // null: no root
    } cases[] = {
        {"ESZ5", true, "ES"}, {"FESXZ15.EX", true, "FESX.EX"}, {"IBM", false, nullptr},
        {"CLZ15F16", false, nullptr}, {"Z5", false, nullptr}, {"", false, nullptr},
        {"ESZ5@CME", true, "ES"}, {"ESZ5.", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        EXPECT_EQ(core.IsFuturesSymbol(c.sym, false), c.futures);
        std::string root;
        EXPECT_EQ(core.GetFuturesRoot(c.sym, root), c.root != nullptr);
        // For a symbol with an '@' tail only the success of the root lookup is checked, not the
        // text it writes.
        if (c.root != nullptr && std::string(c.sym).find('@') == std::string::npos) {
            EXPECT_EQ(root, c.root);
        }
    }
    // A spread needs a root and two complete contract months with two-digit years: CL, Z15, F16.
    // Losing the last digit or the root breaks it.
    EXPECT_TRUE(CGlobalCore::IsFuturesSpreadSymbol("CLZ15F16"));
    EXPECT_FALSE(CGlobalCore::IsFuturesSpreadSymbol("CLZ15F1"));
    EXPECT_FALSE(CGlobalCore::IsFuturesSpreadSymbol("Z15F16"));
}

// A futures list reply as the quote server sends it: the roots, then one item per contract with
// the product's exchange, name, tick and decimals.
void StoreFuturesList(CBaseCache& cache, const std::vector<std::string>& roots,
                      const std::vector<std::tuple<const char*, double, int>>& contracts) {
    CFuturesSymListRplyMsg reply;
    reply.SymList = roots;
    for (const auto& [sym, tick, decimals] : contracts) {
        // The raw item is handed over to the reply by AddSymItem and is not deleted here.
        auto* item = new CSymItem;
        item->Sym = sym;
        item->TickInc = tick;
        item->Decimals = decimals;
        reply.AddSymItem(item);
    }
    // Goes through the cache's own store call and not straight into its tables, so the tests below
    // depend on the same path as a real reply.
    cache.StoreFuturesSymbols(reply);
}

// Each row runs one symbol through five lookups, which have to agree: a listed contract has a
// root, a tick, decimals and instrument 'F'; an unlisted one has none of them, however well its
// form fits.
TEST_F(SymbolForms, TheFuturesListOfTheRepliesDecidesOnceItHasEntries) {
    StoreFuturesList(*cache, {"ES", "CL", "ZN"},
                     {{"ESZ6", 0.25, 2}, {"ESH7", 0.25, 2}, {"CLF7", 0.01, 2}, {"ZNH7", 0.015625, 6}});
    struct Case {
        const char* sym;
        bool futures;
        const char* root;  // null: no root
        double tick;
        int decimals;
        double increment;
    } cases[] = {
        {"ESZ6", true, "ES", 0.25, 2, 0.25},
        {"ZNH7", true, "ZN", 0.015625, 6, 0.015625},
        {"ESZ5", false, nullptr, 0, 0, 0.01},  // of the right form, but not listed
        {"NQZ6", false, nullptr, 0, 0, 0.01},
        {"BG1", false, nullptr, 0, 0, 0.01},  // an equity the form alone takes for a contract
        {"ES", false, nullptr, 0, 0, 0.25},   // a root is no contract, but its increment is the root's
        {"", false, nullptr, 0, 0, 0.01},
    };
    // The increment expected where neither a contract nor a root is listed. NQZ6 therefore gets
    // 0.01, while ESZ6 and the bare root ES get 0.25 from the list.
    settings->PriceInc = 0.01;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        EXPECT_EQ(core.IsFuturesSymbol(c.sym, false), c.futures);
        std::string root;
        EXPECT_EQ(core.GetFuturesRoot(c.sym, root), c.root != nullptr);
        if (c.root != nullptr) {
            EXPECT_EQ(root, c.root);
        }
        // Starting at -1 shows that the call writes both outputs for an unlisted symbol too: they
        // must come back as 0, not untouched.
        double tick = -1;
        int decimals = -1;
        core.GetFuturesTickInfo(c.sym, tick, decimals);
        EXPECT_DOUBLE_EQ(tick, c.tick);
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_DOUBLE_EQ(core.GetPriceIncrement(c.sym), c.increment);
        EXPECT_EQ(core.GuessInstrument(c.sym, 'E'), c.futures ? 'F' : 'E');
    }
    // The next login's request empties the lists: the form decides again until the replies come.
    cache->ClearFuturesTables();
    // Both symbols were refused while the list had entries. BG1 passes now because it reads as
    // root B, month G, year 1, which is the mistake the list prevents.
    EXPECT_TRUE(core.IsFuturesSymbol("ESZ5", false));
    EXPECT_TRUE(core.IsFuturesSymbol("BG1", false));
}

// With CA as the home country a symbol without a suffix is a US one, so ESZ6 is searched as
// ESZ6.US and found. ESH7 becomes ESH7.US, which the list lacks; comparing the raw symbols would
// miss both.
TEST_F(SymbolForms, ListedContractsAreLookedUpInTheirLocalForm) {
    StoreFuturesList(*cache, {"ES"}, {{"ESZ6.US", 0.25, 2}});
    settings->CountryCode = "CA";
    EXPECT_TRUE(core.IsFuturesSymbol("ESZ6", false));  // ESZ6.US locally
    EXPECT_FALSE(core.IsFuturesSymbol("ESH7", false));
}

// The local form drops the home suffix and marks US symbols; the server form does the reverse. So
// RY.CA becomes RY and IBM becomes IBM.US, while the same bare IBM typed locally means IBM.CA.
// Other markets pass both ways, and an empty symbol gains no suffix.
TEST_F(SymbolForms, CountryCodeConvertsBothWaysAndRoundTrips) {
    settings->CountryCode = "CA";
    EXPECT_EQ(core.ToLocalSymbol("RY.CA"), "RY");
    EXPECT_EQ(core.ToLocalSymbol("IBM"), "IBM.US");
    EXPECT_EQ(core.ToLocalSymbol("VOD.LN"), "VOD.LN");
    EXPECT_EQ(core.ToLocalSymbol(""), "");
    EXPECT_EQ(core.NormalizeSymbol("IBM"), "IBM.CA");
    EXPECT_EQ(core.NormalizeSymbol("VOD.LN"), "VOD.LN");
    EXPECT_EQ(core.NormalizeSymbol("MSFT.US"), "MSFT");
    EXPECT_EQ(core.NormalizeSymbol(""), "");
    // A class suffix in front of the home market's survives the trip.
    for (const char* server : {"RY.CA", "IBM", "VOD.LN", "BRK.B", "TD.PR.A.CA", "X"}) {
        SCOPED_TRACE(server);
        // The trip starts from the server form: RY.CA goes to RY and back to RY.CA, IBM to IBM.US
        // and back to IBM.
        EXPECT_EQ(core.NormalizeSymbol(core.ToLocalSymbol(server)), server);
    }
    // Without a home country neither direction changes anything, so even RY.CA keeps its suffix.
    settings->CountryCode.clear();
    EXPECT_EQ(core.ToLocalSymbol("RY.CA"), "RY.CA");
    EXPECT_EQ(core.NormalizeSymbol("IBM"), "IBM");
}

// The class is cut out of the middle when a market follows: BRK.B.LN gives root BRK.LN and class
// B. A leading '=' or an empty class prevents the split.
TEST_F(SymbolForms, SplitSymbolTakesAOneCharacterClass) {
    struct Case {
        const char* sym;
        bool split;
        const char* root;
        const char* cls;
    } cases[] = {
        {"BRK.B", true, "BRK", "B"},       {"BRK.B.LN", true, "BRK.LN", "B"}, {"IBM", false, "IBM", "*"},
        {"=XYZ.B", false, "=XYZ.B", "*"}, {"", false, "", "*"},              {".", false, ".", "*"},
        {"A.", false, "A.", "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        std::string root, cls;
        // The outputs are checked on failure as well: the root is then the whole symbol and the
        // class "*", so callers can use both without looking at the result.
        EXPECT_EQ(core.SplitSymbol(c.sym, root, cls), c.split);
        EXPECT_EQ(root, c.root);
        EXPECT_EQ(cls, c.cls);
    }
}

TEST_F(SymbolForms, OptionRootsMarketsAndInstruments) {
    // The text in front of the space is the root. A .BR symbol loses only its market, whereas
    // IBMAB.O loses its last five characters and leaves IB; the two characters of AB yield an
    // empty root.
    EXPECT_EQ(core.GetOptionRoot("IBM 240119C00150000"), "IBM");
    EXPECT_EQ(core.GetOptionRoot("PETRA.BR"), "PETRA");
    EXPECT_EQ(core.GetOptionRoot("IBMAB.O"), "IB");
    EXPECT_EQ(core.GetOptionRoot("AB"), "");

    // 255 stands apart from 0, the answer for a symbol without a suffix such as IBM, so a missing
    // entitlement can't pass for the home market.
    EXPECT_EQ(core.MarketOfSymbol("RY.TO"), 255);  // without the market entitlement
    core.m_TraderEntitlement[0] = 0x4000;
    EXPECT_EQ(core.MarketOfSymbol("RY.TO"), 1);
    EXPECT_EQ(core.MarketOfSymbol("0005.HK"), 6);
    EXPECT_EQ(core.MarketOfSymbol("TEF.MC"), 8);
    EXPECT_EQ(core.MarketOfSymbol("VOD.LN"), 2);
    EXPECT_EQ(core.MarketOfSymbol("IBM"), 0);

    // The words are the station's: each station configuration replaces them.
    CStationConfigMsg cfg;
    cfg.QuoteEntitlement0 = 0;
    // Loading replaces the word and does not merge into it: the bit set by hand above is gone
    // after a configuration with 0, and RY.TO falls back to 255 until 0x4000 is loaded.
    core.m_StationCfg.LoadFromStationConfig(cfg);
    EXPECT_EQ(core.MarketOfSymbol("RY.TO"), 255);
    cfg.QuoteEntitlement0 = 0x4000;
    core.m_StationCfg.LoadFromStationConfig(cfg);
    EXPECT_EQ(core.MarketOfSymbol("RY.TO"), 1);

    // The form overrides a proposed 'E' but not a proposed 'O': ESZ5 turns into 'F' in the first
    // case and stays 'O' in the other. A proposal of 0 ends as 'E' for a plain symbol.
    EXPECT_EQ(core.GuessInstrument("ESZ5", 'E'), 'F');
    EXPECT_EQ(core.GuessInstrument("EUR/USD", 'E'), 'X');
    EXPECT_EQ(core.GuessInstrument("ESZ5", 'O'), 'O');
    EXPECT_EQ(core.GuessInstrument("IBM", 0), 'E');
}

TEST_F(SymbolForms, TickSizeByRowsBoardLotMultiplierAndDecimals) {
    // Clearing first leaves the US and LN rows as the only ones, which the X.JP check relies on.
    cache->m_mapTickSizes.clear();
    cache->m_mapTickSizes.Set("US", {{"US", 1.0, 0.0001}, {"US", -1.0, 0.01}});
    cache->m_mapTickSizes.Set("LN", {{"LN", 10.0, 0.005}, {"LN", 100.0, 0.05}});
    AddQuote("IBM").ClosePrice = 1.0;  // exactly on the first bound
    AddQuote("CHEAP").ClosePrice = 0.5;
    AddQuote("VOD.LN").ClosePrice = 150.0;  // above every bound of LN
    AddQuote("BP.LN").ClosePrice = 50.0;
    // 9.0 is the caller's fallback and equals no row's tick, so a fallback is easy to tell from a
    // match. The close picks the first row whose bound it does not exceed: 50.0 is over 10.0 but
    // within 100.0, giving 0.05.
    EXPECT_DOUBLE_EQ(core.GetTickSize("IBM", 9.0), 0.0001);
    EXPECT_DOUBLE_EQ(core.GetTickSize("CHEAP", 9.0), 0.0001);
    EXPECT_DOUBLE_EQ(core.GetTickSize("BP.LN", 9.0), 0.05);
    EXPECT_DOUBLE_EQ(core.GetTickSize("VOD.LN", 9.0), 9.0);
    EXPECT_DOUBLE_EQ(core.GetTickSize("NONE", 9.0), 9.0);
    AddQuote("X.JP").ClosePrice = 1.0;
    EXPECT_DOUBLE_EQ(core.GetTickSize("X.JP", 9.0), 9.0);  // no rows for the market

    AddQuote("IBM").SetBoardLot(100);
    EXPECT_EQ(core.GetBoardLot("IBM"), 100);
    // A symbol without a quote has a lot of 0, so a caller must not divide by the result
    // unchecked.
    EXPECT_EQ(core.GetBoardLot("NONE"), 0);

    // The record's multiplier counts for instrument "F" only. The same record asked as "E", or a
    // future without a quote, gives the neutral 1.0.
    AddQuote("ESZ5").ContractMultiplier = 50.0;
    EXPECT_DOUBLE_EQ(core.GetMultiplier("ESZ5", "F"), 50.0);
    EXPECT_DOUBLE_EQ(core.GetMultiplier("ESZ5", "E"), 1.0);
    EXPECT_DOUBLE_EQ(core.GetMultiplier("NQZ5", "F"), 1.0);

    // Codes 11 and 19 give the code less 10, but 10 and 20 both give 4, and 9 gives none.
    EXPECT_EQ(CGlobalCore::DecimalsOfPriceCode(9), 0);
    EXPECT_EQ(CGlobalCore::DecimalsOfPriceCode(10), 4);
    EXPECT_EQ(CGlobalCore::DecimalsOfPriceCode(11), 1);
    EXPECT_EQ(CGlobalCore::DecimalsOfPriceCode(19), 9);
    EXPECT_EQ(CGlobalCore::DecimalsOfPriceCode(20), 4);
}

// A quote is shown with the trader's precision unless its price format carries more decimals; the
// wire's default format and codes that name no decimals leave the precision.
TEST(QuotePriceDecimals, ThePriceFormatRaisesThePrecisionOnly)
{
    // Each row is code, trader's precision and decimals shown. Code 15 lifts 2 to 5, but 12 does
    // not lower 4 to 2. Code 14 leaves 2 alone, and so do 10 and 20 leave theirs, although
    // DecimalsOfPriceCode answers 4 for those two.
    const std::tuple<int, int, int> cases[] = {
        {14, 2, 2}, {14, 4, 4}, {15, 2, 5}, {13, 2, 3}, {12, 4, 4}, {11, 2, 2}, {9, 2, 2}, {10, 2, 2}, {20, 3, 3}};
    for (const auto& [code, precision, shown] : cases)
        EXPECT_EQ(QuotePriceDecimals(code, precision), shown) << "code " << code << " precision " << precision;
}

} // namespace
