// The cache's data files: what construction reads, what the writers leave on disk, and the
// day-header, trigger, order-file and auto-hedge rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

using tvl::cache::DecodeTextLines;
using tvl::cache::EncodeTextLines;

namespace {

// The tests put files into a temporary working directory or settings into the fake host, build a
// cache and check what it holds, or let it go and check what it left behind. Some data is read by
// the constructor, some after an explicit load call, and the destructor must not overwrite lists
// that were never loaded. Dated files are judged against the host's day, 20261221.
class CacheFiles : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    std::vector<std::string> lines(const std::string& name) { return DecodeTextLines(dir.read(name)); }
};

} // namespace

// Each file has a line that is too short and must be skipped without losing its neighbours. The
// files have to exist before the cache is built, since the constructor reads them.
TEST_F(CacheFiles, ConstructionReadsCodesSpreadsAndBrokerCodes) {
    dir.write("$TvlSymCode.txt", EncodeTextLines({"ABC,Value one", "nocomma", "X,Y,Z"}));
    dir.write("$TvlSpreads.dat", EncodeTextLines({"SP1,A,B,1,2,3,4,5,6,1.0,2.0,3.0", "SP2,A,B,1"}));
    dir.write("$TvlBrokerCodes.dat", EncodeTextLines({"A ,  B,code, with comma", "A,B", "C,D,E"}));
    CBaseCache cache(host);
    EXPECT_EQ(*cache.m_mapSymCodes.Find("ABC"), "Value one");
    // The line is split at its first comma only, so later commas belong to the value.
    EXPECT_EQ(*cache.m_mapSymCodes.Find("X"), "Y,Z");
    EXPECT_EQ(cache.m_mapSymCodes.size(), 2u);
    EXPECT_TRUE(cache.IsSpread("SP1"));
    EXPECT_FALSE(cache.IsSpread("SP2"));
    // The key joins the first two fields with an underscore.
    ASSERT_NE(cache.m_mapBrokerCodes.Find("A _  B"), nullptr);  // blanks stay part of the key
    EXPECT_EQ(*cache.m_mapBrokerCodes.Find("A _  B"), "code, with comma");
    EXPECT_EQ(*cache.m_mapBrokerCodes.Find("C_D"), "E");
    EXPECT_EQ(cache.m_mapBrokerCodes.size(), 2u);
    // None of the three files holds currencies, so these entries come from the construction
    // itself.
    EXPECT_EQ(cache.m_mapCurrencies.size(), 11u);
}

TEST_F(CacheFiles, LocalAccountsOfAnotherDayAreDropped) {
    const std::string rec = "1=ACC1~2=100.00~3=50.00~4=0.00~";
    struct Case { std::vector<std::string> file; std::size_t expected; };
    // Reading stops at a header of another day, wherever it stands. In the last case ACC1 comes
    // before the stale header and is kept, while ACC2 after it is lost.
    const Case cases[] = {
        {{"~20261220", rec}, 0},                         // yesterday's header at the top
        {{"~20261221", rec, "", "1=ACC2~"}, 2},          // today's, with an empty line
        {{"~20261221", rec, "~20261220", "1=ACC2~"}, 1}, // a stale header ends the read
    };
    for (const auto& c : cases) {
        // Written anew in each round, because the cache of the round before rewrote this file when
        // it was destroyed.
        dir.write("$TvlLocal.dat", EncodeTextLines(c.file));
        CBaseCache cache(host);
        EXPECT_EQ(cache.m_mapLocalAccts.size(), c.expected);
    }
}

TEST_F(CacheFiles, DestructionWritesLocalAccountsAndSymbolInformation) {
    {
        // The inner block ends the cache's life, and its destructor does the writing that is
        // checked below.
        CBaseCache cache(host);
        auto info = std::make_unique<CLocalAcctInfo>();
        info->Acct = "ACC1";
        info->MaxReal = 1.5;
        cache.m_mapLocalAccts.Set("ACC1", std::move(info));
        auto sym = std::make_unique<CSymInfo>();
        sym->Symbol = "IBM";
        sym->LastQty = 200;
        cache.m_mapSymInfo.Set("IBM", std::move(sym));
    }
    // The day header comes first, so a later run can tell whether the accounts are still valid.
    // Amounts are written with two decimals, and tag 2 holds MaxReal.
    EXPECT_EQ(lines("$TvlLocal.dat"), (std::vector<std::string>{"~20261221", "1=ACC1~2=1.50~3=0.00~4=0.00~"}));
    EXPECT_EQ(lines("$TvlSymInfo.dat"), (std::vector<std::string>{"1=IBM~2=200~"}));
    CBaseCache again(host);
    // Local accounts are read by the constructor, but symbol information needs this call.
    again.LoadSymInfo();
    ASSERT_NE(again.m_mapSymInfo.Find("IBM"), nullptr);
    EXPECT_EQ((*again.m_mapSymInfo.Find("IBM"))->LastQty, 200);
    EXPECT_EQ(again.m_mapLocalAccts.size(), 1u);
}

TEST_F(CacheFiles, TriggerFileOfAnotherDayIsDeletedAndTodaysIsLoadedOnce) {
    dir.write("$TvlTrigger.dat", EncodeTextLines({"1,20261220093000,old alert"}));
    {
        CBaseCache cache(host);
        cache.CheckTriggerFile();
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "$TvlTrigger.dat"));
        EXPECT_TRUE(cache.m_lstTriggers.empty());
    }
    dir.write("$TvlTrigger.dat", EncodeTextLines({"1,20261221093000,alert one", "", "2,20261221100000,two"}));
    CBaseCache cache(host);
    cache.CheckTriggerFile();
    EXPECT_EQ(cache.m_lstTriggers.size(), 2u);
    // Exists in memory only. If the second check read the file again, the count would not stay at
    // 3.
    cache.m_lstTriggers.push_back("3,20261221110000,three");
    cache.CheckTriggerFile();  // a reconnection does not read the lines again
    EXPECT_EQ(cache.m_lstTriggers.size(), 3u);
    // A first line that cannot be read as a trigger is treated like one of another day: the file
    // is deleted.
    for (const char* bad : {"x,20261221,a", "1,20261221", ""}) {
        dir.write("$TvlTrigger.dat", EncodeTextLines({bad}));
        CBaseCache other(host);
        other.CheckTriggerFile();
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "$TvlTrigger.dat")) << bad;
    }
}

TEST_F(CacheFiles, TriggerLinesThatWereNeverLoadedAreNotWipedAtExit) {
    // The trigger list is empty in this run because CheckTriggerFile is never called. Writing that
    // empty list at exit would destroy an alert still valid today.
    dir.write("$TvlTrigger.dat", EncodeTextLines({"1,20261221093000,alert one"}));
    { CBaseCache cache(host); }  // no quote connection this run
    EXPECT_EQ(lines("$TvlTrigger.dat"), (std::vector<std::string>{"1,20261221093000,alert one"}));
}

// The future is entered before the equity, yet the equity must be the first row, so the file
// follows the instrument class and not the order of arrival.
TEST_F(CacheFiles, DayOrderFileIsRewrittenEquitiesFirst) {
    host.orderFiles = true;
    CBaseCache cache(host);
    COrderUpdateMsg f;
    f.Instrument = 'F';
    f.RecordId = 7;
    f.Sym = "ESZ6";
    f.Side = 'S';
    f.Qty = 1;
    f.PriceType = 2;
    cache.UpdateOrder(f, 'F');
    COrderUpdateMsg e;
    e.Instrument = 'E';
    e.RecordId = 5;
    e.Station = "ST";
    e.Acct = "ACC1";
    e.Sym = "IBM";
    e.Side = 'B';
    e.OrderFlags = 0x10000 | 0x4 | 0x8;
    e.PriceType = 7;
    e.Qty = 100;
    e.LmtPrice = 10.5;
    cache.UpdateOrder(e, 'E');
    std::string bytes = dir.read("$Orders20261221.dat");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE");  // no byte-order mark
    // The decoder is given the mark that this file lacks, so that it takes the bytes as UTF-16LE.
    auto rows = DecodeTextLines("\xFF\xFE" + bytes);  // raw UTF-16LE, as read with a mark
    ASSERT_EQ(rows.size(), 2u);
    // A text column ends in a blank, so an empty one still holds one character between its commas.
    // The last column is the instrument class.
    EXPECT_EQ(rows[0], "ST ,ACC1 ,0,C,IBM ,100,0,0,10.500000,0.000000,100, , , ,0.000000, , , , ,0,0.000000,0, , ,5,0,0,0.000000,0.000000,1, , ,E");
    EXPECT_EQ(rows[1].substr(0, 16), " , ,0,S,ESZ6 ,1,");
    EXPECT_EQ(rows[1].back(), 'F');
    // The length is given because the zero bytes would otherwise end the literal early. The last
    // row has its line end too.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
}

TEST_F(CacheFiles, AutoHedgeTokensBecomeMarkedGroupsAndAreWrittenBack) {
    // Tokens are separated by commas. A dash splits underlying from account, and a token without
    // one is an account alone.
    host.settings["OES-Misc/AutoHedges"] = "IBM-ACC1,ACC2,";
    {
        CBaseCache cache(host);
        cache.LoadAutoHedges();
        ASSERT_EQ(cache.m_mapHedgeItemInfo.size(), 2u);
        auto& a = *cache.m_mapHedgeItemInfo.Find("IBM-ACC1");
        EXPECT_EQ(a->Underlying, "IBM");
        EXPECT_EQ(a->Acct, "ACC1");
        EXPECT_TRUE(a->AutoHedge);
        auto& b = *cache.m_mapHedgeItemInfo.Find("ACC2");
        EXPECT_EQ(b->Underlying, "");
        EXPECT_EQ(b->Acct, "ACC2");
        b->AutoHedge = false;
        // Emptied so that the text checked below can come from the destructor only. The group
        // switched off above is left out of it.
        host.settings.clear();
    }
    EXPECT_EQ(host.settings["OES-Misc/AutoHedges"], "IBM-ACC1,");
}

// An empty list in memory may just mean that it was never loaded, so the destructor must leave
// both the setting and the file alone.
TEST_F(CacheFiles, ListsNeverReadThisRunAreLeftOnDisk) {
    host.settings["OES-Misc/AutoHedges"] = "IBM-ACC1,";
    dir.write("$TvlSymInfo.dat", EncodeTextLines({"1=IBM~2=100~"}));
    { CBaseCache cache(host); }  // closed before the position list and the main window start-up
    EXPECT_EQ(host.settings["OES-Misc/AutoHedges"], "IBM-ACC1,");
    EXPECT_EQ(lines("$TvlSymInfo.dat"), (std::vector<std::string>{"1=IBM~2=100~"}));
}

// The second call with 300 sends nothing because the quantity is unchanged, and the cancel does
// not count as a sent quantity. With updates switched off on the host, even the change to 400 is
// not passed to the clients.
TEST_F(CacheFiles, SentQuantityUpdatesSymbolInformationOnlyWhenItChanges) {
    CBaseCache cache(host);
    COrderMsg order;
    order.Sym = "IBM";
    order.Qty = 300;
    order.AddReason(MsgReasons::Create);
    cache.UpdateSymInfo(order);
    cache.UpdateSymInfo(order);
    EXPECT_EQ(host.sentToClients, (std::vector<std::string>{"77:IBM,300"}));
    EXPECT_EQ(lines("$TvlSymInfo.dat"), (std::vector<std::string>{"1=IBM~2=300~"}));
    COrderMsg cancel;
    cancel.Sym = "IBM";
    cancel.Qty = 50;
    cancel.AddReason(MsgReasons::Cancel);
    cache.UpdateSymInfo(cancel);
    EXPECT_EQ((*cache.m_mapSymInfo.Find("IBM"))->LastQty, 300);
    host.symInfoUpdate = false;
    order.Qty = 400;
    cache.UpdateSymInfo(order);
    EXPECT_EQ(host.sentToClients.size(), 1u);
}

TEST_F(CacheFiles, BuiltInTickTables) {
    CBaseCache cache(host);
    struct Case { const char* market; double price; double tick; };
    // A price of 0.25 still gets the finer tick and 0.3 the next one. Prices far up the scale keep
    // the last tick, and US has no table here, so the default passed as third argument comes back.
    const Case cases[] = {{"HK", 0.3, 0.005}, {"HK", 0.25, 0.001}, {"HK", 5000.01, 5}, {"HK", 1e9, 5},
                          {"JP", 999, 0.1},   {"JP", 60000000, 10000}, {"US", 1, 0.01}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(cache.GetTick(c.market, c.price, 0.01), c.tick) << c.market << " " << c.price;
    EXPECT_EQ(cache.m_mapTickSizes.Find("HK")->size(), 11u);
    // A bound of -1 marks the last row as open-ended, so a search must not compare it like an
    // ordinary price limit.
    EXPECT_EQ(cache.m_mapTickSizes.Find("JP")->back().Bound, -1);
}
