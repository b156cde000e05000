// Destination, listing-exchange and quote look-ups with their "*" records, and currency conversion.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include "msg/account/AcctItem.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"

using tvltest::CoreTest;

namespace {

// Checks look-ups that try a specific record first and then the "*" record of the same instrument,
// and the currency rates built on quote facts. The tests put records straight into the core's maps
// and the cache, then call the core's getters and compare. The conversion tests share an account
// and an availability flag held by their fixture, and go through its Rate helper where the
// currency comes from the symbol's quote.
class Lookups : public CoreTest {};

// An empty field or a "*" in ARCA's record sends the look-up on to the catch-all: DefAcct "*"
// gives "ACC*" and the empty DefTif gives "DAY". NITE's own "IOC" wins over it. The catch-all
// serves its own instrument alone, so 'O' finds nothing.
TEST_F(Lookups, DestinationsFallBackToTheCatchAllOfTheirInstrument) {
    auto& any = AddDest("*", 'E');
    any.Currency = "CAD";
    any.DefAcct = "ACC*";
    any.DefTif = "DAY";
    auto& arca = AddDest("ARCA", 'E');
    arca.Currency = "USD";
    arca.DefAcct = "*";
    arca.DefTif = "";
    arca.RealDest = "DESK";
    arca.DefDisplay = -5;
    arca.Switch4 = false;
    auto& nite = AddDest("NITE", 'E');
    nite.DefDisplay = 300;
    nite.DefTif = "IOC";

    EXPECT_EQ(core.GetDestinationCurrency("ABC", 'E'), "CAD");  // missing
    EXPECT_EQ(core.GetDestinationCurrency("ARCA", 'E'), "USD");
    EXPECT_EQ(core.GetDestinationCurrency("ARCA", 'O'), "");    // no record of either kind
    EXPECT_EQ(core.GetDestinationText3("ARCA", 'E'), "ACC*");   // says "*"
    EXPECT_EQ(core.GetDestinationDefaultTif("ARCA", 'E'), "DAY");
    EXPECT_EQ(core.GetDestinationDefaultTif("NITE", 'E'), "IOC");
    EXPECT_EQ(core.GetDestinationKind("ARCA", 'E'), "DESK");
    EXPECT_EQ(core.GetDestinationKind("ARCA", 'F'), "");
    // A "*" record that itself says "*" or holds a blank names no default: none, never a text that
    // would become an order's account or time in force.
    auto& anyF = AddDest("*", 'F');
    anyF.DefAcct = " ";
    auto& fut = AddDest("FERN", 'F');
    fut.DefAcct = "*";
    EXPECT_EQ(core.GetDestinationText3("FERN", 'F'), "");
    EXPECT_EQ(core.GetDestinationDefaultTif("FERN", 'F'), "");

    COrderMsg order;
    order.Dest = "ARCA";
    // The negative setting of -5 comes back as -1, while a positive one such as 300 is returned as
    // it is.
    EXPECT_EQ(core.GetDestinationDisplay(order), -1);
    order.Dest = "NITE";
    EXPECT_EQ(core.GetDestinationDisplay(order), 300);

    EXPECT_EQ(core.ValidDestinationName("ARCA", 'E'), "");  // not offered
    EXPECT_EQ(core.ValidDestinationName("NITE", 'E'), "NITE");
    // There is no 'O' record at all here, and the name is returned unchanged; ARCA was refused
    // because its record exists with Switch4 off.
    EXPECT_EQ(core.ValidDestinationName("R2947", 'O'), "R2947");
    const std::string own = "EUR";
    // A currency passed in wins over the destination's own, which is USD for ARCA. With a null
    // pointer the destination decides, here through the catch-all.
    EXPECT_EQ(core.GetOrderCurrency("ARCA", 'E', &own), "EUR");
    EXPECT_EQ(core.GetOrderCurrency("ABC", 'E', nullptr), "CAD");
}

TEST_F(Lookups, ListingExchangesAndQuoteFacts) {
    auto add = [this](const char* exch, char inst, const char* dest, const char* cover) {
        auto r = std::make_unique<CListExchInfo>();
        r->ListExch = exch;
        r->Instrument = inst;
        r->Dest = dest;
        r->CoverDest = cover;
        // The key is taken before the record is moved, because arguments are evaluated in no fixed
        // order and r could already be empty when Key() ran inside the call.
        const std::string key = r->Key();
        core.m_mapListExchInfo.Set(key, std::move(r));
    };
    add("*", 'E', "DEFDEST", "DEFCOVER");
    add("N", 'E', "NYSE", "*");
    CQuoteInfo& q = AddQuote("IBM");
    q.Market = 'N';
    EXPECT_EQ(core.GetListingExchange(&q, false), "N");
    EXPECT_EQ(core.GetListingExchange(nullptr, false), "");
    // ListingExch is not set yet, so the market 'N' picks the record. Its Dest is used, but its
    // CoverDest is "*", which hands that one field to the catch-all.
    EXPECT_EQ(core.GetListExchText3(&q, 'E'), "NYSE");
    EXPECT_EQ(core.GetListExchText4(&q, 'E'), "DEFCOVER");
    q.ListingExch = "Q";
    EXPECT_EQ(core.GetListingExchange(&q, false), "Q");
    // There is no record for "Q", so the whole answer now comes from the catch-all, although the
    // market is still 'N'.
    EXPECT_EQ(core.GetListExchText3(&q, 'E'), "DEFDEST");

    auto& facts = core.m_mapQuoteFacts["IBM"];
    facts.Description2 = "Big Blue";
    facts.DefaultQty = 0;
    EXPECT_EQ(core.GetSymbolDescription("IBM"), "Big Blue");
    EXPECT_EQ(core.GetQuoteDefaultQty("IBM"), 0);
    EXPECT_EQ(core.GetQuoteDefaultQty("NONE"), 0);
    facts.DefaultQty = 200;
    EXPECT_EQ(core.GetQuoteDefaultQty("IBM"), 200);

    cache->m_mapSymCodes.Set("AX", "Australia");
    host.symCode = true;
    // The text after the dot, "AX", is the key into the symbol codes. With nothing after the dot
    // there is no description.
    EXPECT_EQ(core.GetSymbolDescription("BHP.AX"), "Australia");
    EXPECT_EQ(core.GetSymbolDescription("BHP."), "");

    cache->m_mapBrokerCodes.Set("HK_123", "Broker Ltd");
    // The key joins the symbol's suffix and the broker number, "HK" and "123", with an underscore.
    // IBM has no suffix, so the same number finds no broker.
    EXPECT_EQ(core.GetBrokerName("0005.HK", "123"), "Broker Ltd");
    EXPECT_EQ(core.GetBrokerName("IBM", "123"), "");
}

CQuoteFacts ValidRate(double rate) {
    CQuoteFacts f;
    f.Rate = rate;
    f.RateValid = true;
    return f;
}

class Conversion : public CoreTest {
protected:
    CAcctItem acct;
    // A look-up without a rate clears this flag, and the test sets it back to true before it
    // checks that a valid rate leaves it alone.
    bool available = true;
    double Rate(const std::string& sym, CQuoteRqstMsg* rqst = nullptr) {
        return core.GetConversionRate(sym, &acct, nullptr, rqst, &available, "");
    }
};

TEST_F(Conversion, ValidPairRateOrOneWithTheFlagCleared) {
    // The blanks around the currency are ignored: the pair looked up below is "EUR/USD".
    acct.BaseCurrency = " USD ";
    AddQuote("SAP.DE").Currency = "EUR";
    EXPECT_DOUBLE_EQ(Rate("SAP.DE"), 1.0);
    EXPECT_FALSE(available);

    available = true;
    core.m_mapQuoteFacts["EUR/USD"] = ValidRate(1.1);
    EXPECT_DOUBLE_EQ(Rate("SAP.DE"), 1.1);
    EXPECT_TRUE(available);
    EXPECT_DOUBLE_EQ(Rate("IBM"), 1.0);  // unknown currency: USD like the account
    EXPECT_TRUE(available);
}

TEST_F(Conversion, PenceDivideAndMultiplyByAHundred) {
    core.m_mapQuoteFacts["GBX/USD"] = ValidRate(1.25);
    core.m_mapQuoteFacts["USD/GBX"] = ValidRate(0.8);
    AddQuote("VOD.LN").Currency = "GBX";
    // GBX counts in hundredths: 1.25 / 100 = 0.0125 when converting from it. Into a GBX account
    // the rate is multiplied instead, 0.8 * 100 = 80, with IBM taken as USD for want of a quote.
    EXPECT_DOUBLE_EQ(Rate("VOD.LN"), 0.0125);
    acct.BaseCurrency = "GBX";
    EXPECT_DOUBLE_EQ(Rate("IBM"), 80.0);
}

TEST_F(Conversion, AMissingPairIsRequestedOnceWithTheStarSource) {
    AddQuote("SAP.DE").Currency = "EUR";
    CQuoteRqstMsg rqst;
    // Emptied first, so that the comparison below sees just what the look-ups add.
    rqst.SymList.clear();
    Rate("SAP.DE", &rqst);
    Rate("SAP.DE", &rqst);
    // Two look-ups of the same missing pair leave a single entry.
    EXPECT_EQ(rqst.SymList, std::vector<std::string>{"EUR/USD@*"});
    // With this switch on, the pair is still missing but nothing is added to the request.
    host.noQuote = true;
    CQuoteRqstMsg quiet;
    quiet.SymList.clear();
    Rate("SAP.DE", &quiet);
    EXPECT_TRUE(quiet.SymList.empty());
}

TEST_F(Conversion, AccountKeyWithoutRecordGivesOne) {
    // An unknown account gives 1 and leaves the flag true, unlike a missing rate. SAP.DE has no
    // quote in this test, so the currency comes from the last argument.
    EXPECT_DOUBLE_EQ(core.GetAccountConversionRate("NOPE", "SAP.DE", nullptr, nullptr, &available, "EUR"), 1.0);
    EXPECT_TRUE(available);
    auto a = std::make_unique<CAcctItem>();
    a->BaseCurrency = "USD";
    cache->m_mapAccounts.Set("A1", std::move(a));
    core.m_mapQuoteFacts["EUR/USD"] = ValidRate(1.2);
    EXPECT_DOUBLE_EQ(core.GetAccountConversionRate("A1", "SAP.DE", nullptr, nullptr, &available, "EUR"), 1.2);
}

} // namespace
