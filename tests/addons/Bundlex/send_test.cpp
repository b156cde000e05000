// The send buttons over recorded order objects: each button's side, price type, TIF and limit, the
// quote test, reserve display, the numbering of baskets and orders, and the report.
#include "addons/Bundlex/core/BasketSend.h"

#include <gtest/gtest.h>

#include <map>

using namespace tvl::bundlex;

namespace {

// Keeps every property put on the order as text under its name, and copies the whole map into the
// shared list on submit. A property that was not put has no entry, which is how the tests tell "no
// Display" from a Display of some value.
struct RecordedOrder : BasketOrder {
    std::map<std::string, std::string> props;
    int result = 0;
    // Not owned: it points at the list inside RecordedOrders, which therefore has to outlive the
    // orders it makes.
    std::vector<std::map<std::string, std::string>>* submitted;
    explicit RecordedOrder(std::vector<std::map<std::string, std::string>>* s, int r) : result(r), submitted(s) {}
    void put_BatchId(const std::string& v) override { props["BatchId"] = v; }
    void put_Acct(const std::string& v) override { props["Acct"] = v; }
    void put_Sym(const std::string& v) override { props["Sym"] = v; }
    void put_Qty(std::int32_t v) override { props["Qty"] = std::to_string(v); }
    void put_Dest(const std::string& v) override { props["Dest"] = v; }
    std::string get_Dest() override { return props["Dest"]; }
    // Quantity must be put before it is read back; std::stoi throws on the empty string that an
    // absent entry gives.
    std::int32_t get_Qty() override { return std::stoi(props["Qty"]); }
    void put_Display(std::int32_t v) override { props["Display"] = std::to_string(v); }
    void put_Tif(const std::string& v) override { props["Tif"] = v; }
    void put_PriceType(int v) override { props["PriceType"] = std::to_string(v); }
    void put_Side(const std::string& v) override { props["Side"] = v; }
    // std::to_string writes six decimals and the first five characters are kept, so 10.05 is
    // recorded as "10.05" but 9.05 as "9.050". Expected limits have to be written in that form.
    void put_LmtPrice(double v) override { props["LmtPrice"] = std::to_string(v).substr(0, 5); }
    std::string get_Acct() override { return props["Acct"]; }
    void put_ClOrdId(const std::string& v) override { props["ClOrdId"] = v; }
    std::string FailedPut() const override { return failedPut; }
    std::string failedPut;
    int SubmitOrder() override {
        // The order is recorded before its result is returned, so refused orders count as
        // submitted too.
        submitted->push_back(props);
        return result;
    }
};

struct RecordedOrders : BasketOrders {
    std::vector<std::map<std::string, std::string>> submitted;
    // Results are used up from the front as orders are made, so they follow the order in which
    // lines reach NewOrder, not the row numbers.
    std::vector<int> results; // per order made, 0 when none left
    std::unique_ptr<BasketOrder> NewOrder() override {
        int r = 0;
        if (!results.empty()) {
            r = results.front();
            results.erase(results.begin());
        }
        return std::make_unique<RecordedOrder>(&submitted, r);
    }
};

// Cells are text, as in the list, and an empty string stands for a quote that has not arrived. The
// price cell is not filled; tests that need it set it themselves.
StockRow SendRow(const char* sym, const char* qty, const char* dest, const char* bid, const char* ask, const char* last,
                 const char* tif = "DAY") {
    StockRow r;
    r.cells[kColSymbol] = sym;
    r.cells[kColTotQty] = qty;
    r.cells[kColDest] = dest;
    r.cells[kColBid] = bid;
    r.cells[kColAsk] = ask;
    r.cells[kColLast] = last;
    r.cells[kColTif] = tif;
    r.cells[kColMod] = "0.05";
    return r;
}

// The account is in lower case on purpose, as the tests expect ACC1 in the order and in its id.
// The fixed day makes the ids predictable.
SendInput SendIn() {
    SendInput in;
    in.account = "acc1";
    in.multiplier = "1";
    in.basketName = "Tech";
    in.todayYmd = "20261229";
    return in;
}

} // namespace

TEST(BasketSend, EachButtonGivesItsSidePriceTypeTifAndLimit) {
    // Bid, ask and last are 10, 10.1 and 10.2 and the modifier is 0.05, so buttons 0, 1 and 2 give
    // 10.05, 10.15 and 10.25 and show which quote was taken. An empty limit means none was put.
    // The row's GTC becomes G, except on button 17, which sends O whatever the row says.
    struct Case {
        int button;
        const char *side, *type, *tif, *limit;
    } cases[] = {{0, "BUY", "5", "G", "10.05"}, {1, "BUY", "5", "G", "10.15"}, {2, "BUY", "5", "G", "10.25"},
                 {3, "B", "1", "G", ""},        {7, "S", "1", "G", ""},        {10, "T", "5", "G", "10.25"},
                 {13, "S", "2", "G", ""},       {17, "B", "1", "O", ""},       {19, "S", "5", "G", "9.050"}};
    for (const Case& c : cases) {
        StockRows rows = {SendRow("IBM", "500", "arca", "10", "10.1", "10.2", "GTC")};
        // A price far from the quotes shows that button 19 starts from this cell: 9 + 0.05 = 9.05.
        rows[0].cells[kColPrice] = "9";
        RecordedOrders orders;
        std::int32_t basket = 12;
        std::int16_t trade = 3;
        const SendOutcome out = SendBasket(c.button, rows, SendIn(), basket, trade, orders, nullptr);
        ASSERT_EQ(orders.submitted.size(), 1u) << c.button << out.report;
        auto& o = orders.submitted[0];
        EXPECT_EQ(o["Side"], c.side) << c.button;
        EXPECT_EQ(o["PriceType"], c.type) << c.button;
        EXPECT_EQ(o["Tif"], c.tif) << c.button;
        EXPECT_EQ(o["LmtPrice"], c.limit) << c.button;
        EXPECT_EQ(o["BatchId"], "Tech-12-/bskt");
        EXPECT_EQ(o["Acct"], "ACC1");
        EXPECT_EQ(o["Dest"], "ARCA");
        EXPECT_EQ(o["ClOrdId"], "ACC1-20261229-12-3");
        // Both numbers are changed in the caller's variables: the basket number moves on by one
        // and the order number starts again at 1 for the next basket.
        EXPECT_EQ(basket, 13);
        EXPECT_EQ(trade, 1);
        ASSERT_EQ(out.sent.size(), 1u);
        EXPECT_EQ(out.sent[0].clOrdId, "ACC1-20261229-12-3");
    }
}

TEST(BasketSend, LinesWithoutQuotesOrReadableCellsAreNotSentAndNumbersStayWithoutGaps) {
    // Button 0 needs a bid, so IBM's 0.00 keeps it back; DELL has no quantity and AMD gets an
    // unreadable modifier below. HP's 40000 is more than a signed 16-bit number holds and has to
    // arrive whole.
    StockRows rows = {SendRow("IBM", "100", "arca", "0.00", "10", "10"), SendRow("MSFT", "200", "isld", "5", "5.1", "5"),
                      SendRow("DELL", "", "nyse", "5", "5", "5"), SendRow("HP", "40000", "nyse", "5", "5", "5"),
                      SendRow("AMD", "300", "nyse", "5", "5", "5")};
    rows[4].cells[kColMod] = "x";
    RecordedOrders orders;
    // 99999 is the last basket number; after this send the count goes back to 1.
    std::int32_t basket = 99999;
    std::int16_t trade = 1;
    const SendOutcome out = SendBasket(0, rows, SendIn(), basket, trade, orders, nullptr);
    ASSERT_EQ(orders.submitted.size(), 2u);
    EXPECT_EQ(orders.submitted[0]["ClOrdId"], "ACC1-20261229-99999-1");
    // HP gets number 2 although IBM and DELL before it were left out: a line takes an order number
    // just when it is sent.
    EXPECT_EQ(orders.submitted[1]["ClOrdId"], "ACC1-20261229-99999-2");
    EXPECT_EQ(orders.submitted[1]["Qty"], "40000");
    EXPECT_EQ(basket, 1);
    // The empty quantity leaves two spaces in DELL's line, and the destinations appear in upper
    // case although the cells are in lower case.
    EXPECT_EQ(out.report, "***** Orders Not Sent *****\r\nIBM 100 ARCA\r\nDELL  NYSE\r\nAMD 300 NYSE\r\n\r\n");
}

TEST(BasketSend, PriceButtonsRefuseAnEmptyPrice) {
    StockRows rows = {SendRow("IBM", "100", "arca", "5", "5", "5")};
    RecordedOrders orders;
    std::int32_t basket = 1;
    std::int16_t trade = 1;
    // Button 18 works from the price cell, which is empty here, so the line is refused even though
    // all three quotes are present.
    const SendOutcome out = SendBasket(18, rows, SendIn(), basket, trade, orders, nullptr);
    EXPECT_TRUE(orders.submitted.empty());
    EXPECT_NE(out.report.find("IBM 100 ARCA"), std::string::npos);
}

TEST(BasketSend, MarketButtonsSendWithoutQuotesAndReserveShowsOnListedDestinations) {
    // With a reserve of 100, IBM shows 100 of its 500. MSFT's 50 is below the reserve and DELL
    // goes to nyse, so neither gets a Display. IBM's empty TIF is sent as D.
    StockRows rows = {SendRow("IBM", "500", "isld", "", "", "", ""), SendRow("MSFT", "50", "isld", "", "", ""),
                      SendRow("DELL", "500", "nyse", "", "", "")};
    SendInput in = SendIn();
    in.reserveEnabled = true;
    in.reserveQuantity = 100;
    RecordedOrders orders;
    std::int32_t basket = 1;
    // 9999 is the last order number: the first order takes it and the second goes on with 1 under
    // the same basket number.
    std::int16_t trade = 9999;
    const SendOutcome out = SendBasket(7, rows, in, basket, trade, orders, nullptr);
    ASSERT_EQ(orders.submitted.size(), 3u) << out.report;
    EXPECT_EQ(orders.submitted[0]["Display"], "100");
    EXPECT_EQ(orders.submitted[0]["Tif"], "D");
    EXPECT_EQ(orders.submitted[1].count("Display"), 0u);
    EXPECT_EQ(orders.submitted[2].count("Display"), 0u);
    EXPECT_EQ(orders.submitted[0]["ClOrdId"], "ACC1-20261229-1-9999");
    EXPECT_EQ(orders.submitted[1]["ClOrdId"], "ACC1-20261229-1-1");
    EXPECT_TRUE(out.report.empty());
}

TEST(BasketSend, RefusalsAreReportedWithTheirTexts) {
    StockRows rows = {SendRow("IBM", "100", "arca", "", "", ""), SendRow("MSFT", "200", "isld", "", "", ""),
                      SendRow("HP", "300", "nyse", "", "", "")};
    RecordedOrders orders;
    // In row order: IBM is refused with -14, MSFT is taken with 0 and HP is refused with -40. All
    // three are submitted, but just MSFT counts as sent.
    orders.results = {-14, 0, -40};
    std::int32_t basket = 5;
    std::int16_t trade = 1;
    const SendOutcome out = SendBasket(3, rows, SendIn(), basket, trade, orders, nullptr);
    EXPECT_EQ(orders.submitted.size(), 3u);
    EXPECT_EQ(out.sent.size(), 1u);
    EXPECT_EQ(out.report, "***** Submit Order Error *****\r\nIBM 100 ARCA: Time in force not permitted.\r\n"
                          "HP 300 NYSE: Order value cannot be priced: no quote for the symbol.\r\n");
    EXPECT_EQ(GetSubmitErrorStr(-1), "Account is not valid.");
    EXPECT_EQ(GetSubmitErrorStr(-25), "Trader not enabled for odd-lot transactions.");
}

TEST(BasketSend, StopsMoveNoNumbers) {
    // The answer is false in every case, yet the first five report their own stop, as they do not
    // ask for a confirmation. The last one asks, and the false answer gives Declined.
    struct Case {
        StockRows rows;
        const char *acct, *mult;
        bool ask, answer;
        SendOutcome::Stop stop;
    } cases[] = {
        {{}, "A", "1", false, false, SendOutcome::Stop::EmptyList},
        {{SendRow("IBM", "1", "x", "", "", "")}, "", "1", false, false, SendOutcome::Stop::NoAccount},
        {{SendRow("IBM", "1", "x", "", "", "")}, "A", "0", false, false, SendOutcome::Stop::BadMultiplier},
        {{SendRow("IBM", "1", "x", "", "", "")}, "A", "-1", false, false, SendOutcome::Stop::BadMultiplier},
        {{SendRow("IBM", "1", "x", "", "", "")}, "A", "abc", false, false, SendOutcome::Stop::BadMultiplier},
        {{SendRow("IBM", "1", "x", "", "", "")}, "A", "1", true, false, SendOutcome::Stop::Declined},
    };
    for (Case& c : cases) {
        SendInput in = SendIn();
        in.account = c.acct;
        in.multiplier = c.mult;
        in.beforeSending = c.ask;
        RecordedOrders orders;
        std::int32_t basket = 7;
        std::int16_t trade = 4;
        const SendOutcome out = SendBasket(3, c.rows, in, basket, trade, orders, [&] { return c.answer; });
        EXPECT_EQ(out.stop, c.stop);
        EXPECT_EQ(basket, 7);
        EXPECT_EQ(trade, 4);
        EXPECT_TRUE(orders.submitted.empty());
    }
    // No line checked: nothing sent, no report, but the basket number moves on.
    StockRows rows = {SendRow("IBM", "1", "x", "", "", "")};
    // An unchecked line is passed over in silence, unlike a line that fails a test and is listed
    // in the report.
    rows[0].checked = false;
    RecordedOrders orders;
    std::int32_t basket = 7;
    std::int16_t trade = 4;
    const SendOutcome out = SendBasket(3, rows, SendIn(), basket, trade, orders, nullptr);
    EXPECT_EQ(out.stop, SendOutcome::Stop::None);
    EXPECT_EQ(basket, 8);
    EXPECT_TRUE(out.report.empty());
}
