// Tests of the test server's parts on their own: the frame splitter, the user table, the quote
// feed's random walk and the matching engine's price-time rules.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include <string>
#include <vector>

#include "testserver/FrameSplitter.h"
#include "testserver/MatchingEngine.h"
#include "testserver/QuoteFeed.h"
#include "testserver/UserTable.h"
#include "tests/support/TempWorkDir.h"

using tvl::testserver::FrameSplitter;
using tvl::testserver::MatchingEngine;
using tvl::testserver::QuoteFeed;
using tvl::testserver::SyntheticQuote;
using tvl::testserver::UserTable;

namespace {

std::vector<std::string> Split(FrameSplitter& s, FrameSplitter::Status* last = nullptr) {
    std::vector<std::string> out;
    std::string f;
    FrameSplitter::Status st;
    while ((st = s.Next(f)) == FrameSplitter::Status::Frame)
        out.push_back(f);
    if (last)
        *last = st;
    return out;
}

}  // namespace

TEST(FrameSplitter, CutsTextAndCompactFramesFromOneStream) {
    FrameSplitter s;
    const std::string ping = "1=000000~2=0001~";
    const std::string text = "1=000005~2=0003~12=1~";
    const std::string compact = std::string("2\x02\x0d", 3) + std::string("\x01\x00", 2);
    const std::string all = ping + text + compact;
    // Byte by byte: no frame appears before its last byte.
    std::vector<std::string> got;
    for (char c : all) {
        ASSERT_TRUE(s.Append(&c, 1));
        for (auto& f : Split(s))
            got.push_back(f);
    }
    EXPECT_EQ(got, (std::vector<std::string>{ping, text, compact}));
    EXPECT_EQ(s.Held(), 0u);
}

TEST(FrameSplitter, RefusesBrokenHeadersAsSoonAsTheyShow) {
    const std::vector<std::string> broken = {
        "x",                  // neither header
        "1=00a",              // a letter among the length digits, seen before the header is complete
        "1=000000-2=0001~",   // wrong separator
        "1=000000~3=0001~",   // wrong second tag
        "1=000000~2=00x1~",   // type not numeric
    };
    for (const auto& b : broken) {
        FrameSplitter s;
        s.Append(b.data(), b.size());
        FrameSplitter::Status st;
        EXPECT_TRUE(Split(s, &st).empty()) << b;
        EXPECT_EQ(st, FrameSplitter::Status::Malformed) << b;
    }
}

TEST(FrameSplitter, BoundsWhatItHolds) {
    FrameSplitter s;
    std::string big(FrameSplitter::kMaxHeld, 'a');
    EXPECT_TRUE(s.Append(big.data(), big.size()));
    EXPECT_FALSE(s.Append("b", 1));
}

TEST(UserTable, ChecksNameAndPassword) {
    tvltest::TempWorkDir dir;
    auto file = dir.write("users.ini", "[Other]\nx=y\n[Users]\nalice = s3cret\nBob=pw=with=equals\nempty=\n");
    UserTable t;
    ASSERT_TRUE(t.Load(file.string(), nullptr));
    EXPECT_EQ(t.size(), 2u);
    EXPECT_TRUE(t.Check("alice", "s3cret"));
    EXPECT_TRUE(t.Check("ALICE", "s3cret"));  // names compare without case
    EXPECT_FALSE(t.Check("alice", "S3cret"));
    EXPECT_FALSE(t.Check("alice", "s3cre"));
    EXPECT_FALSE(t.Check("alice", ""));
    EXPECT_TRUE(t.Check("bob", "pw=with=equals"));
    EXPECT_FALSE(t.Check("empty", ""));  // a user without a password is no user
    EXPECT_FALSE(t.Check("x", "y"));     // only [Users] counts
    EXPECT_FALSE(t.Check("demo", "demo"));
}

TEST(UserTable, DefaultIsDemoAndBadFilesAreRefused) {
    EXPECT_TRUE(UserTable::Default().Check("demo", "demo"));
    tvltest::TempWorkDir dir;
    std::string error;
    UserTable t;
    EXPECT_FALSE(t.Load((dir.path() / "missing.ini").string(), &error));
    EXPECT_FALSE(error.empty());
    auto none = dir.write("none.ini", "[Users]\n");
    EXPECT_FALSE(t.Load(none.string(), &error));
    // User names that could not travel in a login, or would change the file's meaning.
    for (const char* name : {"a~b", "tab\there", "bell\x07", "del\x7f"}) {
        error.clear();
        auto bad = dir.write("badname.ini", std::string("[Users]\n") + name + "=pw\n");
        EXPECT_FALSE(t.Load(bad.string(), &error)) << name;
        EXPECT_NE(error.find("bad user name"), std::string::npos) << error;
    }
}

TEST(UserTable, ProfilesComeFromTheirSectionsAndDefaultsFillTheRest) {
    tvltest::TempWorkDir dir;
    auto file = dir.write("users.ini",
                          "[Users]\nann=pw1\nben=pw2\n"
                          "[User.ann]\nAccounts=ANN-M:M:500000, ANN-C:C, ANN-F:F:0:B, ANN-G:C:400000:GO\nFeatures3=0x20\n"
                          "MustChange=yes\nStationType=M\nChooseConnections=1\nServerStop=1\nCity=\nCountry=Canada\n"
                          "Entitlement1=0xDFFFFFFF\n");
    UserTable t;
    ASSERT_TRUE(t.Load(file.string(), nullptr));
    const auto* ann = t.Profile("ANN");
    ASSERT_TRUE(ann);
    ASSERT_EQ(ann->Accounts.size(), 4u);
    EXPECT_EQ(ann->Accounts[0].Name, "ANN-M");
    EXPECT_DOUBLE_EQ(ann->Accounts[0].BuyingPower, 500000.0);
    EXPECT_EQ(ann->Accounts[1].Type, 'C');
    EXPECT_TRUE(ann->Accounts[2].BackOffice);
    EXPECT_FALSE(ann->Accounts[2].GrossExposure);
    EXPECT_TRUE(ann->Accounts[3].GrossExposure);
    EXPECT_FALSE(ann->Accounts[3].BackOffice);
    EXPECT_TRUE(ann->Accounts[3].ChoosesOpenClose) << "letter O: the trader chooses open or close";
    EXPECT_FALSE(ann->Accounts[0].ChoosesOpenClose);
    EXPECT_EQ(ann->Features[2], 0x20u);
    EXPECT_EQ(ann->Features[1] & 0x800000u, 0x800000u);
    // The entitlement words: every bit unless a key says otherwise.
    EXPECT_EQ(ann->Entitlement[0], 0xDFFFFFFFu);
    EXPECT_EQ(ann->Entitlement[1], 0xFFFFFFFFu);
    EXPECT_TRUE(ann->MustChange);
    EXPECT_TRUE(ann->ServerStop);
    EXPECT_EQ(ann->StationType, 'M');
    EXPECT_EQ(t.OwnerOf("ANN-C"), "ann");
    // The profile keys replace the default's values; an empty one leaves the profile incomplete.
    EXPECT_EQ(ann->City, "");
    EXPECT_EQ(ann->Country, "Canada");
    EXPECT_EQ(ann->Email, "ann@example.com");
    // Without a section: one margin account named after the user, and no restricting bits.
    const auto* ben = t.Profile("ben");
    ASSERT_TRUE(ben);
    ASSERT_EQ(ben->Accounts.size(), 1u);
    EXPECT_EQ(ben->Accounts[0].Name, "BEN-1");
    EXPECT_EQ(ben->Features[2] & 0x20u, 0u);
    EXPECT_EQ(ben->Entitlement[0], 0xFFFFFFFFu);
    EXPECT_FALSE(ben->MustChange);
    EXPECT_FALSE(ben->ServerStop);
    for (const std::string* v : {&ben->ProfileName, &ben->Email, &ben->City, &ben->State, &ben->Country})
        EXPECT_FALSE(v->empty()) << "the default profile is complete";
    // The built-in demo: margin, cash, futures and forex, one of them in the back-office group.
    const auto demo = UserTable::DefaultProfile("demo");
    ASSERT_EQ(demo.Accounts.size(), 4u);
    EXPECT_EQ(std::count_if(demo.Accounts.begin(), demo.Accounts.end(), [](const auto& a) { return a.BackOffice; }), 1);
    // An account name that could not travel refuses the file, saying where.
    std::string error;
    auto bad = dir.write("bad.ini", "[Users]\nx=y\n[User.x]\nAccounts=A~B\n");
    EXPECT_FALSE(t.Load(bad.string(), &error));
    EXPECT_NE(error.find("User.x"), std::string::npos) << error;
    // So does a margining letter the server does not know.
    auto letter = dir.write("letter.ini", "[Users]\nx=y\n[User.x]\nAccounts=A:M:100:Q\n");
    EXPECT_FALSE(t.Load(letter.string(), &error));
    // A changed password replaces the old one and ends the must-change state, in memory only.
    ASSERT_TRUE(t.Load(file.string(), nullptr));
    EXPECT_TRUE(t.ChangePassword("ann", "new-pass1"));
    EXPECT_TRUE(t.Check("ann", "new-pass1"));
    EXPECT_FALSE(t.Check("ann", "pw1"));
    EXPECT_FALSE(t.Profile("ann")->MustChange);
    EXPECT_NE(dir.read("users.ini").find("ann=pw1"), std::string::npos);
}

TEST(QuoteFeed, TheSameSeedGivesTheSameWalk) {
    QuoteFeed a(7), b(7), c(8);
    // Different order of first use does not change a symbol's walk.
    a.Get("IBM");
    a.Get("MSFT");
    b.Get("MSFT");
    b.Get("IBM");
    c.Get("IBM");
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        a.StepAll();
        b.StepAll();
        c.StepAll();
        const SyntheticQuote& qa = *a.Find("IBM");
        const SyntheticQuote& qb = *b.Find("IBM");
        ASSERT_EQ(qa.BidPrice, qb.BidPrice);
        ASSERT_EQ(qa.AskSize, qb.AskSize);
        ASSERT_EQ(qa.LastPrice, qb.LastPrice);
        differs = differs || qa.BidPrice != c.Find("IBM")->BidPrice;
    }
    EXPECT_TRUE(differs);
}

TEST(QuoteFeed, QuotesStayOrderedAndSymbolsAreChecked) {
    QuoteFeed f(1);
    const SyntheticQuote* q = f.Get("XYZ");
    ASSERT_NE(q, nullptr);
    for (int i = 0; i < 2000; ++i) {
        f.StepAll();
        ASSERT_GT(q->BidPrice, 0.0);
        ASSERT_LT(q->BidPrice, q->AskPrice);
        ASSERT_GE(q->BidSize, 100);
        ASSERT_LE(q->LowPrice, q->LastPrice);
        ASSERT_GE(q->HighPrice, q->LastPrice);
    }
    for (const char* bad : {"", "A~B", "A B", "A@*", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"})
        EXPECT_EQ(f.Get(bad), nullptr) << bad;
    EXPECT_NE(f.Get("BRK.B"), nullptr);
    // An option series is named with a blank between its root and its terms; nothing else is.
    EXPECT_NE(f.Get("IBM 270115C00175000"), nullptr);
    for (const char* bad : {"IBM 270115X00175000", " 270115C00175000", "IBM  270115C00175000", "IBM 270115C0017500"})
        EXPECT_EQ(f.Get(bad), nullptr) << bad;
    EXPECT_FALSE(f.Step("NOPE"));
}

TEST(QuoteFeed, CurrencyPairsMoveInTheirLastDecimalAndEquitiesInCents) {
    const struct {
        const char* sym;
        int decimals;
        double lo, hi;  // where the walk starts
    } cases[] = {{"EUR/USD", 5, 0.5, 2.0}, {"USD/JPY", 3, 90.0, 180.0}, {"IBM", 2, 10.0, 200.0}, {"EURUSD", 2, 10.0, 200.0}};
    QuoteFeed f(3);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sym);
        EXPECT_EQ(QuoteFeed::DecimalsOf(k.sym), k.decimals);
        const SyntheticQuote* q = f.Get(k.sym);
        ASSERT_NE(q, nullptr);
        EXPECT_GE(q->BidPrice, k.lo - 0.01);
        EXPECT_LE(q->AskPrice, k.hi + 0.01);
        const double scale = std::pow(10.0, k.decimals);
        bool finer = false;  // some step lands off the cent: the last decimal is used
        for (int i = 0; i < 50; ++i) {
            f.Step(k.sym);
            ASSERT_LT(q->BidPrice, q->AskPrice);
            for (double px : {q->BidPrice, q->AskPrice}) {
                EXPECT_NEAR(px * scale, std::round(px * scale), 1e-6) << px;
                finer |= std::fabs(px * 100.0 - std::round(px * 100.0)) > 1e-6;
            }
        }
        EXPECT_EQ(finer, k.decimals > 2);
    }
}

class MatchingEngineTest : public ::testing::Test {
protected:
    SyntheticQuote Quote(double bid, double ask, int bidSize, int askSize) {
        SyntheticQuote q;
        q.Sym = "IBM";
        q.BidPrice = bid;
        q.AskPrice = ask;
        q.BidSize = bidSize;
        q.AskSize = askSize;
        q.Updates = ++updates_;
        return q;
    }
    static MatchingEngine::OrderTerms Limit(bool buy, double px, int qty) { return {buy, false, px, qty}; }
    static MatchingEngine::OrderTerms Market(bool buy, int qty) { return {buy, true, 0.0, qty}; }

    MatchingEngine e;
    std::uint64_t updates_ = 0;
};

TEST_F(MatchingEngineTest, MarketOrdersTakeTheQuote) {
    auto q = Quote(10.00, 10.05, 300, 200);
    auto buy = e.Add("IBM", 1, Market(true, 100), q);
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_EQ(buy[0].Qty, 100);
    EXPECT_DOUBLE_EQ(buy[0].Price, 10.05);
    auto sell = e.Add("IBM", 2, Market(false, 500), q);
    ASSERT_EQ(sell.size(), 1u);
    EXPECT_EQ(sell[0].Qty, 300);  // the bid's size, the rest waits
    EXPECT_DOUBLE_EQ(sell[0].Price, 10.00);
    EXPECT_TRUE(e.IsResting(2));
    // The same quote does not offer its size twice; the next one does.
    EXPECT_TRUE(e.OnQuote(q).empty());
    auto next = e.OnQuote(Quote(9.99, 10.02, 400, 100));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].Qty, 200);
    EXPECT_FALSE(e.IsResting(2));
}

TEST_F(MatchingEngineTest, LimitOrdersFillWhenTheQuoteCrosses) {
    auto q = Quote(10.00, 10.05, 500, 500);
    EXPECT_TRUE(e.Add("IBM", 1, Limit(true, 10.04, 100), q).empty());
    EXPECT_TRUE(e.Add("IBM", 2, Limit(false, 10.01, 100), q).empty());
    auto fills = e.OnQuote(Quote(10.00, 10.04, 500, 500));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].RecordId, 1);
    EXPECT_DOUBLE_EQ(fills[0].Price, 10.04);  // at the quote, not at the limit
    fills = e.OnQuote(Quote(10.01, 10.03, 500, 500));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].RecordId, 2);
    EXPECT_EQ(e.RestingCount(), 0u);
}

TEST_F(MatchingEngineTest, PriceThenTimeDecidesWhoFillsFromALimitedQuote) {
    auto q = Quote(10.00, 10.10, 100, 100);
    e.Add("IBM", 1, Limit(true, 10.05, 100), q);
    e.Add("IBM", 2, Limit(true, 10.06, 100), q);  // better price, later
    e.Add("IBM", 3, Limit(true, 10.06, 100), q);  // same price, later still
    e.Add("IBM", 4, Market(true, 100), Quote(10.00, 10.10, 100, 0));
    std::vector<int> order;
    for (int i = 0; i < 4; ++i)
        for (auto& f : e.OnQuote(Quote(10.00, 10.05, 100, 100)))
            order.push_back(f.RecordId);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(MatchingEngineTest, CancelAndReplace) {
    auto q = Quote(10.00, 10.10, 100, 100);
    e.Add("IBM", 1, Limit(true, 10.05, 100), q);
    e.Add("IBM", 2, Limit(true, 10.05, 100), q);
    std::vector<tvl::testserver::Fill> fills;
    // A smaller quantity at the same price keeps the place in line...
    ASSERT_TRUE(e.Replace(1, Limit(true, 10.05, 50), q, fills));
    EXPECT_TRUE(fills.empty());
    auto f = e.OnQuote(Quote(10.00, 10.05, 100, 50));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].RecordId, 1);
    // ...a larger one goes to the back.
    e.Add("IBM", 3, Limit(true, 10.05, 100), q);
    ASSERT_TRUE(e.Replace(2, Limit(true, 10.05, 200), q, fills));
    f = e.OnQuote(Quote(10.00, 10.05, 100, 100));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].RecordId, 3);
    // A replace that crosses fills at once.
    ASSERT_TRUE(e.Replace(2, Limit(true, 10.20, 200), Quote(10.00, 10.10, 100, 500), fills));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Qty, 200);
    EXPECT_FALSE(e.Cancel(2));
    EXPECT_FALSE(e.Replace(2, Limit(true, 10.05, 100), q, fills));
    e.Add("IBM", 4, Limit(false, 11.00, 100), q);
    EXPECT_TRUE(e.Cancel(4));
    EXPECT_FALSE(e.Cancel(4));
    EXPECT_TRUE(e.OnQuote(Quote(11.00, 11.10, 100, 100)).empty());
}
