// The cache's alerts: filing and testing on quotes and scanner messages, firing once or again,
// the alert file (golden lines), the exchange file's import and export, and freeing each alert once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontEnd/Zari/records/AlertNotifier.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

using tvl::cache::DecodeTextLines;
using tvl::cache::EncodeTextLines;

namespace {

// Checks how the cache files price, spread and scanner alerts, tests them against quotes and
// scanner messages, and saves, imports and exports them. A typical test lays down a quote record
// with Record, files an alert through AlertCommand and moves the price with Trade. What fires
// reaches this notifier, which keeps the calls in one list in the order they came, so that both
// count and order can be checked. The notifier is set globally, not handed to the cache. Alerts
// are shared pointers, so a test that keeps its own sees the changes the cache makes.
struct RecordingNotifier : tvl::alerts::IAlertNotifier {
    std::vector<std::string> events;
    void OnPriceAlert(CAlert& a, const std::string& line) override { events.push_back("price " + line); }
    void OnScannerAlert(CAlert& a, const std::string& line) override { events.push_back("scanner " + line); }
    void Beep() override { events.push_back("beep"); }
    void PlaySound(const std::string& f) override { events.push_back("sound " + f); }
    void ShowAlertPopup(CAlert& a, CQuoteInfo* q, CSpreadInfo* s) override {
        events.push_back("popup " + a.Symbol + (q ? " quote" : "") + (s ? " spread" : ""));
    }
    void ShowScannerPopup(CAlert& a, const CAlert2Msg&) override { events.push_back("scanner popup " + a.Symbol); }
    void CloseAlertPopup(const CAlert& a) override { events.push_back("close " + std::to_string(a.AlertId)); }
};

std::shared_ptr<CAlert> Level(int id, const std::string& sym, int field, int op, double value) {
    auto a = std::make_shared<CAlert>();
    a->AlertId = id;
    a->Active = true;
    a->Symbol = sym;
    a->Message = "m" + std::to_string(id);
    a->PriceField1 = field;
    a->Operator1 = op;
    a->Value1 = value;
    // A change to a field in this mask causes a test of the alert. It covers the first condition
    // only; a test that adds a second has to set it again with ComputeFieldMask.
    a->QuoteFieldMask = CAlert::FieldBit(field);
    a->NotifyFlags = CAlert::NotifyPopup;
    return a;
}

class CacheAlerts : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    RecordingNotifier notifier;
    std::unique_ptr<CBaseCache> cache;

    void SetUp() override {
        // Written before the cache is made, so that the spread SPR with its legs IBM and MSFT is
        // there whenever the cache reads the file.
        dir.write("$TvlSpreads.dat", EncodeTextLines({"SPR,IBM,MSFT,0,0,0,0,0,0,1,1,1"}));
        cache = std::make_unique<CBaseCache>(host);
        tvl::alerts::SetAlertNotifier(&notifier);
    }
    void TearDown() override {
        // The cache goes first, while the notifier is still set and can take its calls. The global
        // pointer is cleared after that, because the notifier dies with the fixture.
        cache.reset();
        tvl::alerts::SetAlertNotifier(nullptr);
    }
    // Lays down a whole quote record. The close is 1 below the last price, which gives later
    // trades their change: after Record at 100 the close is 99, so a trade at 101 shows a change
    // of 2.
    void Record(const std::string& sym, double last) {
        CQuoteRplyMsg r;
        auto* item = new CQuoteItem;
        item->Sym = sym;
        item->Instrument = 'E';
        item->LastPrice = last;
        item->BidPrice = last - 0.01;
        item->AskPrice = last + 0.01;
        item->ClosePrice = last - 1;
        item->HighPrice = last;
        item->LowPrice = last;
        for (int bit : {0, 1, 2, 4, 5, 6})
            item->SetPriceFlag(bit);
        r.AddQuoteItem(item);
        cache->ApplyQuoteReply(r, nullptr);
    }
    // Fills last, bid and ask, but the flags say which of them count as changed; by default that
    // is the last price alone.
    void Trade(const std::string& sym, double last, std::uint16_t flags = CQuoteMsg::kLast) {
        CQuoteMsg q;
        q.Object = sym + "@*";
        q.Sym = sym;
        q.LastPrice = last;
        q.BidPrice = last - 0.01;
        q.AskPrice = last + 0.01;
        q.PriceFlags = flags;
        cache->ApplyQuoteMsg(q, "093000");
    }
    std::vector<std::string> FileLines() {
        std::ifstream in(dir.path() / "$TvlAlerts.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        return DecodeTextLines(bytes);
    }
    // An alert that fires can leave several events, such as its price line and a pop-up, so only
    // those that begin with "price " are counted.
    int Fired() const {
        int n = 0;
        for (const auto& e : notifier.events)
            n += e.rfind("price ", 0) == 0;
        return n;
    }
};

TEST_F(CacheAlerts, AlertFileHoldsCommentHeaderAndEachAlertOnceAsGoldenLines) {
    auto price = Level(7, "ABC", 0, 0, 100);
    price->Message = "test";
    price->NotifyFlags = 5;
    price->TriggerOnce = true;
    auto spread = Level(8, "SPR", 0, 1, -2.5);
    spread->SpreadAlert = true;
    spread->SpreadLeg1 = "IBM";
    spread->SpreadLeg2 = "MSFT";
    auto scanner = Level(9, "HIGHS", 0, 4, -2);
    scanner->ScannerAlert = true;
    for (auto& a : {price, spread, scanner})
        cache->AlertCommand('A', a, false);

    EXPECT_EQ(cache->m_mapPriceAlerts.Find("IBM")->size(), 1u);
    EXPECT_EQ(cache->m_mapPriceAlerts.Find("MSFT")->size(), 1u);
    // In these lines field 1 is the id, 2 active, 3 the symbol, 4 the text, 6 to 8 the first
    // condition, 15 the notify flags, 18 scanner, 19 spread, 20 and 21 the legs and 22 the
    // one-shot mark. The spread alert sits under both legs in the map but takes one line here.
    const std::vector<std::string> golden = {
        "* res2991",
        "~20261221,101200",
        "1=7~2=1~3=ABC~4=test~6=0~7=0~8=100~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=5~16=0~17=1~18=0~19=0~22=1~",
        "1=8~2=1~3=SPR~20=IBM~21=MSFT~4=m8~6=0~7=1~8=-2.5~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=1~16=0~17=1~18=0~19=1~22=0~",
        "1=9~2=1~3=HIGHS~4=m9~6=0~7=4~8=-2~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=1~16=0~17=1~18=1~19=0~22=0~",
    };
    EXPECT_EQ(FileLines(), golden);
    // UTF-16LE with its mark and CR LF line ends
    std::ifstream in(dir.path() / "$TvlAlerts.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    // The length 4 is given because the text contains zero bytes; without it the string would end
    // after the CR, and the search would no longer prove a two-byte CR LF.
    EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos);

    // A new run reads the same alerts back, each filed as before.
    cache.reset();
    cache = std::make_unique<CBaseCache>(host);
    cache->LoadAlerts();
    EXPECT_EQ(cache->AllAlerts().size(), 3u);
    EXPECT_EQ(cache->m_mapPriceAlerts.Find("MSFT")->front()->AlertId, 8);
    EXPECT_EQ(cache->m_mapScannerAlerts.Find("HIGHS")->front()->Operator1, 4);
    EXPECT_EQ(FileLines(), golden);
}

TEST_F(CacheAlerts, SpreadAlertIsTestedOnEitherLegAndFreedOnce) {
    Record("IBM", 100);
    Record("MSFT", 50);
    auto spread = Level(1, "SPR", 0, 0, -1e9);  // always met
    spread->SpreadAlert = true;
    spread->SpreadLeg1 = "IBM";
    spread->SpreadLeg2 = "MSFT";
    // Once the test drops its own pointer, only the cache keeps the alert alive, so an expired
    // watch after X proves that both leg lists let go of it. The pop-up must still be closed just
    // once.
    std::weak_ptr<CAlert> watch = spread;
    cache->AlertCommand('A', spread, false);
    spread.reset();
    Trade("MSFT", 51);
    Trade("IBM", 101);
    EXPECT_EQ(Fired(), 2);
    EXPECT_EQ(notifier.events.back(), "popup SPR spread");

    cache->AlertCommand('X', nullptr, false);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(std::count(notifier.events.begin(), notifier.events.end(), "close 1"), 1);

    // identical legs: listed once
    auto same = Level(2, "SPR", 0, 0, -1e9);
    same->SpreadAlert = true;
    same->SpreadLeg1 = same->SpreadLeg2 = "IBM";
    cache->AlertCommand('A', same, false);
    EXPECT_EQ(cache->m_mapPriceAlerts.Find("IBM")->size(), 1u);
}

TEST_F(CacheAlerts, OneShotFiresOnceAndTheFileShowsItDisabled) {
    Record("IBM", 100);
    auto a = Level(3, "IBM", 0, 0, 101);
    a->TriggerOnce = true;
    cache->AlertCommand('A', a, false);
    Trade("IBM", 100.5);
    EXPECT_EQ(Fired(), 0);
    Trade("IBM", 101);
    Trade("IBM", 102);
    EXPECT_EQ(Fired(), 1);
    EXPECT_FALSE(a->Active);
    ASSERT_EQ(cache->m_lstTriggers.size(), 1u);
    const std::string& line = cache->m_lstTriggers[0];
    EXPECT_EQ(line.substr(0, 10), "3,20261221");
    // Searching for the symbol skips the time after the date. The price of 101 equals the limit
    // and so meets it, and the change is 101 less the close of 99.
    EXPECT_EQ(line.substr(line.find(",IBM")), ",IBM, m3, L 101.0000, C 2.0000");
    // Index 2 is the first alert, after the comment and the date line.
    EXPECT_NE(FileLines()[2].find("~2=0~"), std::string::npos);
    // A repeating alert fires on every update that meets it.
    auto again = Level(4, "IBM", 0, 0, 101);
    cache->AlertCommand('A', again, false);
    Trade("IBM", 103);
    Trade("IBM", 104);
    EXPECT_EQ(Fired(), 3);
}

// The alerts test the quotes of the trader's entitlements only: a quote of another entitlement
// still moves the record, but no alert hears of it.
TEST_F(CacheAlerts, AQuoteOfAnEntitlementNotHeldMovesTheRecordButTestsNoAlert) {
    Record("IBM", 100);
    cache->AlertCommand('A', Level(6, "IBM", 0, 0, 101), false);
    CQuoteMsg q;
    q.Object = "IBM@*";
    q.Sym = "IBM";
    q.LastPrice = 102;
    q.PriceFlags = CQuoteMsg::kLast;
    CQuoteInfo* record = cache->ApplyQuoteMsg(q, "093000", false);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->LastPrice, 102);
    EXPECT_EQ(Fired(), 0);
    Trade("IBM", 103);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(CacheAlerts, OnlyTheWatchedFieldsChangesTestAnAlert) {
    Record("IBM", 100);
    auto bid = Level(5, "IBM", 1, 0, 10);  // bid at or above 10: met at once
    bid->NotifyFlags = CAlert::NotifySound | CAlert::NotifyBeep;
    cache->AlertCommand('A', bid, false);
    // The message carries a bid of 99.99, well above 10, but its flags name the last price only.
    Trade("IBM", 100, CQuoteMsg::kLast);
    EXPECT_EQ(Fired(), 0);
    Trade("IBM", 100, CQuoteMsg::kBid);
    EXPECT_EQ(Fired(), 1);
    // beep, then the sound without a file is a beep too; no pop-up without its flag
    EXPECT_EQ(std::vector<std::string>(notifier.events.end() - 2, notifier.events.end()),
              (std::vector<std::string>{"beep", "beep"}));
    // A disabled alert and one deleted are not tested.
    cache->AlertCommand('Z', nullptr, false);
    Trade("IBM", 100, CQuoteMsg::kBid);
    cache->AlertCommand('Y', nullptr, false);
    cache->AlertCommand('D', bid, false);
    Trade("IBM", 100, CQuoteMsg::kBid);
    EXPECT_EQ(Fired(), 1);
    // The symbol's entry goes with its last alert: Find gives null, not an empty list.
    EXPECT_EQ(cache->m_mapPriceAlerts.Find("IBM"), nullptr);
}

TEST_F(CacheAlerts, ASpreadAlertsLiveRecordFollowsItsLegsQuotesAgainAfterTheQuotesWereCleared) {
    auto spread = Level(1, "SPR", 0, 0, 1e9);  // never met: only the record's own updates count
    spread->SpreadAlert = true;
    spread->SpreadLeg1 = "IBM";
    spread->SpreadLeg2 = "MSFT";
    cache->AlertCommand('A', spread, false);
    for (int round = 0; round < 2; ++round) {
        Record("IBM", 100);
        Record("MSFT", 40);
        host.spreadNotices.clear();
        Trade("MSFT", 41);
        ASSERT_EQ(host.spreadNotices, (std::vector<std::string>{"SPR"})) << "round " << round;
        // 100 for IBM less 41 for MSFT. In the second round this also shows that the spread uses
        // the new quote records.
        EXPECT_DOUBLE_EQ(cache->FindSpreadInfo("SPR")->m_dValue, 59.0) << "round " << round;
        // A new session drops the quote records; restoring the subscriptions files the spread again.
        cache->ClearQuotes();
        cache->RestoreSubscriptions();
    }
}

TEST_F(CacheAlerts, ScannerAlertsAreFoundByTheTextBeforeTheAt) {
    auto a = Level(6, "HIGHS", 0, 4, 0);
    a->ScannerAlert = true;
    a->TriggerOnce = true;
    cache->AlertCommand('A', a, false);
    CAlert2Msg msg;
    msg.Sym = "LOWS@NYSE";
    msg.PriceFlags = 0x1;  // a high: the high price is given
    cache->CheckScannerAlerts(msg);
    EXPECT_TRUE(notifier.events.empty());
    // The part before the @ is compared with the alert's symbol. The trigger line then shows Text3
    // as the symbol and Price8 as the price, 12.50.
    msg.Sym = "HIGHS@NYSE";
    msg.Text3 = "XYZ";
    msg.Price8 = 12.5;
    cache->CheckScannerAlerts(msg);
    ASSERT_EQ(cache->m_lstTriggers.size(), 1u);
    EXPECT_NE(cache->m_lstTriggers[0].find(",XYZ, m6, L 12.50"), std::string::npos);
    EXPECT_EQ(notifier.events.back(), "scanner popup HIGHS");
    // the one-shot that went off is saved disabled
    EXPECT_NE(FileLines()[2].find("~2=0~"), std::string::npos);
    msg.Sym = "HIGHS";
    // The first hit switched the one-shot off. Setting Active on the shared alert arms it again
    // without a command, and a symbol without an @ is compared whole.
    a->Active = true;
    cache->CheckScannerAlerts(msg);
    EXPECT_EQ(cache->m_lstTriggers.size(), 2u);
}

TEST_F(CacheAlerts, ImportSkipsShortLinesNumbersTheRestAndReloads) {
    // A full line has 18 columns; the second has 17. It, the blank line and the two with a ~ are
    // dropped, and the three that remain are numbered 1 to 3 in file order.
    dir.write("in.csv", "1,0,IBM,first,0,0,100,-1,-1,0,0,0,-1,1,0,0,c:\\a.wav,0\n"
                        "1,0,IBM,short,0,0,100,-1,-1,0,0,0,-1,1,0,0,c:\\a.wav\n"
                        "\n"
                        "0,1,SPR,,1,1,5.5,-1,0,2,0,7,-1,0,1,1,x.wav,3\n"
                        "1,1,[HIGHS],scan,0,4,-2,-1,-1,0,0,0,-1,1,0,0,x.wav,0\n"
                        // a "~" would end a field of the record line and split the alert
                        "1,0,IB~M,tilde,0,0,100,-1,-1,0,0,0,-1,1,0,0,x.wav,0\n"
                        "1,0,IBM,tilde,0,0,100,-1,-1,0,0,0,-1,1,0,0,a~b.wav,0\n");
    cache->ImportAlertsCommand((dir.path() / "in.csv").string());
    const auto all = cache->AllAlerts();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->AlertId, 1);
    EXPECT_EQ(all[0]->NotifyFlags, CAlert::NotifyPopup);
    EXPECT_EQ(all[0]->QuoteFieldMask, 1);
    auto spread = cache->FindAlertById(2);
    ASSERT_TRUE(spread);
    EXPECT_TRUE(spread->SpreadAlert);
    // The import line names no legs; they come from the spreads file written in SetUp.
    EXPECT_EQ(spread->SpreadLeg1 + "/" + spread->SpreadLeg2, "IBM/MSFT");
    EXPECT_EQ(spread->Message, " ");        // ",," read as a blank
    EXPECT_EQ(spread->QuoteFieldMask, 2 | 4);  // bid, and the second condition's ask
    EXPECT_EQ(spread->NotifyFlags, CAlert::NotifyBeep | CAlert::NotifySound);
    EXPECT_TRUE(spread->OpenLog);
    EXPECT_TRUE(cache->FindAlertById(3)->ScannerAlert);
    EXPECT_EQ(cache->FindAlertById(3)->Symbol, "[HIGHS]");

    // a missing source, or one without a whole line, leaves the alerts as they are
    const auto before = FileLines();
    cache->ImportAlertsCommand((dir.path() / "missing.csv").string());
    dir.write("bad.csv", "1,0,IBM\n");
    cache->ImportAlertsCommand((dir.path() / "bad.csv").string());
    EXPECT_EQ(FileLines(), before);
    EXPECT_EQ(cache->AllAlerts().size(), 3u);
}

// The exchange file's symbol, text and sound file are cut to 50, 255 and 259 characters, so that an
// imported alert saves and reloads like one entered by hand.
TEST_F(CacheAlerts, ImportCutsLongFieldsToTheirLimits) {
    // Each field is longer than its limit and is made of a letter of its own, so a mix-up of the
    // fields would show as well as a wrong cut.
    const std::string sym(60, 'S'), text(300, 't'), wav(300, 'w');
    dir.write("long.csv", "1,0," + sym + "," + text + ",0,0,100,-1,-1,0,0,0,-1,1,0,0," + wav + ",0\n");
    cache->ImportAlertsCommand((dir.path() / "long.csv").string());
    const auto all = cache->AllAlerts();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Symbol, sym.substr(0, 50));
    EXPECT_EQ(all[0]->Message, text.substr(0, 255));
    EXPECT_EQ(all[0]->WavFile, wav.substr(0, 259));
}

TEST_F(CacheAlerts, ExportWritesTheExchangeColumnsAndRefusesCommaTexts) {
    auto a = Level(1, "IBM", 2, 1, 99.5);
    a->Join = 1;
    a->PriceField2 = 0;
    a->Operator2 = 2;
    a->Value2 = 1.25;
    a->ChangeUnit2 = 0;
    a->WavFile = "d.wav";
    a->NotifyFlags = 7;
    // Level set the mask for field 2 alone, which is 4. With field 0 added it becomes 4 + 1 = 5,
    // so that a change of either price tests the alert.
    a->QuoteFieldMask = a->ComputeFieldMask();
    cache->AlertCommand('A', a, false);
    const std::string out = (dir.path() / "out.csv").string();
    EXPECT_TRUE(cache->ExportAlerts(out));
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "1,0,IBM,m1,2,1,99.5,-1,1,0,2,1.25,0,1,1,1,d.wav,0\n");

    auto comma = Level(2, "MSFT", 0, 0, 1);
    comma->Message = "a,b";
    cache->AlertCommand('A', comma, false);
    int leftOut = 0;
    // The comma would split the text into two columns. The call returns false and gives the number
    // left out, but still writes the rest.
    EXPECT_FALSE(cache->ExportAlerts(out, &leftOut));
    EXPECT_EQ(leftOut, 1);
    std::ifstream again(out);
    std::string second((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(second, text);  // the other alert still written, the comma one left out

    // the export imports back to the same alert
    cache->ImportAlertsCommand(out);
    ASSERT_EQ(cache->AllAlerts().size(), 1u);
    EXPECT_EQ(cache->AllAlerts()[0]->Encode(), a->Encode());
}

TEST_F(CacheAlerts, LoadReadsOnceSkipsCommentsAndKeepsUndecodableLines) {
    // Alert 5 has a piece without an equals sign and no symbol, yet it loads. The comment, date,
    // blank and ~old lines give no alert, which leaves 2.
    dir.write("$TvlAlerts.dat", EncodeTextLines({"* comment", "~20261221,101200", "1=4~2=1~3=IBM~", "",
                                                  "1=5~2=1~xyz~6=1~", "~old"}));
    cache->LoadAlerts();
    EXPECT_EQ(cache->AllAlerts().size(), 2u);
    EXPECT_TRUE(cache->FindAlertById(4)->TriggerOnce);  // no id 22: a price alert fires once
    EXPECT_EQ(host.quoteRequests.back(), "IBM@*");  // the alert without a symbol asks nothing
    // The file now holds an alert 9 instead, but the second load does not take it in, so the count
    // stays at 2.
    dir.write("$TvlAlerts.dat", EncodeTextLines({"1=9~3=X~"}));
    cache->LoadAlerts();
    EXPECT_EQ(cache->AllAlerts().size(), 2u);
}

} // namespace
