// The OK path with a recording fake of the shell: the order of the groups, the propagation question's
// three answers, the permission guards, the reactions to changed values, and failed writes reported.
#include "FrontEnd/Zari/settings/sheet/SettingsCommit.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/settings/sheet/SheetFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace tvl::sheet;
using tvl::settings::SheetPage;

// Drives the OK path without a window: FillSheetPages copies the store into the page models, a
// test edits those models, and CommitSettings takes them back while the recording fake notes what
// it is asked. Fill has to come before an edit, since it loads the pages from the store. Results
// are then checked in up to three places: the recorded calls and steps, the store in memory, and
// the .ini files in the temporary folder. Recordings pile up, so tests that commit repeatedly use
// a new recorder, and usually new pages, for each run.
class Commit : public sheettest::SheetTest {
protected:
    void Fill() { FillSheetPages(settings, pages, flags); }
    bool Run() { return CommitSettings(settings, pages, flags, fx); }
    SheetFlags flags;
    SheetPages pages;
    sheettest::RecordingEffects fx;
};

TEST_F(Commit, GroupsAreWrittenInOrderAndSatellitesAreToldEvenWithoutChanges)
{
    Fill();
    ASSERT_TRUE(Run());
    // Steps are recorded apart from calls. With the default flags neither "OES-Foe" nor "OES-Ooe"
    // is among them, because those groups need their permissions.
    const std::vector<std::string> order = {
        "propagation", "OES-General", "OES-HotKeys", "OES-LevelOne", "OES-LevelTwo", "OES-Basket", "OES-QuickOE",
        "price types", "OES-QuickKeys", "messages", "misc", "lists", "keyboard", "destinations",
        "General notifications", "General quotes", "General", "desk", "StartingLayout", "broadcast"};
    EXPECT_EQ(fx.steps, order);
    // An unchanged OK asks no question, yet the hotkeys are applied, the rates copied, the auto
    // exit rearmed and the satellites told. "hotkeys:2,1,0" reads as mode 2, modifier 1, switched
    // off.
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"hotkeys:2,1,0", "rates", "rearm", "broadcast:"}));
    EXPECT_EQ(Last("OES-LevelOne", "AfterAction"), "1");
    EXPECT_EQ(Last("OES-Foe", "DefQty"), "?"); // no futures permission: the ladder keys stay as stored
    EXPECT_EQ(Last("OES-Ooe", "RouteType"), "?");

    flags.futures = flags.options = true;
    // The pages are filled again because FillSheetPages also takes the flags, and a second
    // recorder keeps the first run's steps out of the search.
    SheetPages again;
    FillSheetPages(settings, again, flags);
    sheettest::RecordingEffects fx2;
    CommitSettings(settings, again, flags, fx2);
    EXPECT_NE(std::find(fx2.steps.begin(), fx2.steps.end(), "OES-Foe"), fx2.steps.end());
    EXPECT_EQ(Last("OES-Foe", "DefQty"), "1");
}

TEST_F(Commit, PropagationYesNoAndCancel)
{
    // Answer 6 (Yes) saves and broadcasts 32, 7 (No) saves but broadcasts no code, and 2 (Cancel)
    // makes CommitSettings return false. A null broadcast marks the cancelled case.
    struct Case {
        int answer;
        bool saved;
        const char* broadcast;
    } cases[] = {{6, true, "broadcast:32"}, {7, true, "broadcast:"}, {2, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The Yes and No cases leave BuyStp=1 in this file, which would spoil the "?" expected
        // after Cancel. The store is put back to 0 as well, so that the page's 1 is a change in
        // each round and raises the question.
        std::filesystem::remove(home.dir.path() / "$TvlLast.ini");
        settings.BuyStp = 0;
        SheetPages p;
        FillSheetPages(settings, p, flags);
        p.genOes.StopCode[CGenOesModel::kBuy] = 1;
        sheettest::RecordingEffects f;
        f.answer = c.answer;
        EXPECT_EQ(CommitSettings(settings, p, flags, f), c.saved);
        ASSERT_FALSE(f.calls.empty());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the call begins with "ask:".
        EXPECT_EQ(f.calls[0].rfind("ask:", 0), 0u);
        EXPECT_NE(f.calls[0].find("R3419"), std::string::npos); // the buy price line, texts of the scripted shell
        if (c.broadcast) {
            EXPECT_TRUE(f.Called(c.broadcast));
            EXPECT_EQ(Last("OES-General", "BuyStp"), "1");
        } else {
            EXPECT_EQ(f.calls.size(), 1u); // nothing else at all
            EXPECT_EQ(Last("OES-General", "BuyStp"), "?");
            EXPECT_EQ(settings.BuyStp, 0);
        }
    }

    // With Propagate off, a changed order default is committed without the question, and the
    // broadcast carries no code.
    SheetPages off;
    FillSheetPages(settings, off, flags);
    off.genOes.Propagate = false;
    off.genOes.QtyToOpen = 777;
    sheettest::RecordingEffects f;
    CommitSettings(settings, off, flags, f);
    EXPECT_EQ(f.calls.front().rfind("ask:", 0), std::string::npos);
    EXPECT_TRUE(f.Called("broadcast:"));
}

TEST_F(Commit, LadderQuantityCountsOnlyWithTheFuturesPermission)
{
    Fill();
    // The page says 9 while the store holds 1. Without the permission the difference must not
    // raise the question, reach the file or alter the store.
    pages.Values(SheetPage::Foe).Set("OES-Foe", "DefQty", 9);
    ASSERT_TRUE(Run());
    EXPECT_EQ(fx.calls.front().rfind("ask:", 0), std::string::npos);
    EXPECT_EQ(Last("OES-Foe", "DefQty"), "?");
    EXPECT_EQ(settings.FoeDefQty, 1);
}

TEST_F(Commit, ChangedValuesTriggerTheirReactionOnly)
{
    // Each row makes one edit. Calls in the first list must occur and those in the second must
    // not; other calls are left unchecked. The edit is a plain function pointer, so its lambdas
    // cannot capture anything.
    struct Case {
        const char* what;
        void (*change)(SheetPages&);
        std::vector<std::string> expected, absent;
    } cases[] = {
        {"OppDailyPnl", [](SheetPages& p) { p.general.values.Set("General", "OppDailyPnl", 1); }, {"refresh:0"}, {"recalc"}},
        {"BinomSteps", [](SheetPages& p) { p.quotes.values.Set("General", "BinomSteps", 50); }, {"recalc"}, {"refresh:0"}},
        {"volatility", [](SheetPages& p) { p.quotes.values.Set("General", "Volatility", std::string("25")); }, {"recalc"}, {}},
        {"PosDeltaTol", [](SheetPages& p) { p.Values(SheetPage::MiscOes).Set("OES-Misc", "PosDeltaTol", 5); }, {"refresh:1"}, {}},
        {"AxCombineQuotes", [](SheetPages& p) { p.quotes.values.Set("General", "AxCombineQuotes", true); }, {"axclear"}, {}},
        {"ClassicMode", [](SheetPages& p) { p.general.values.Set("General", "ClassicMode", true); }, {"notice:7485"}, {}},
        {"Language", [](SheetPages& p) { p.general.values.Set("General", "Language", 1); }, {"notice:6609"}, {}},
        {"CountryCode", [](SheetPages& p) { p.general.values.Set("General", "CountryCode", std::string("BR")); }, {"notice:6697"}, {}},
        {"nothing", [](SheetPages&) {}, {}, {"refresh:0", "refresh:1", "recalc", "axclear", "notice:7485"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per row compares the edit with freshly loaded values, not with a store an
        // earlier commit has changed. The folder itself is not emptied between rows.
        CGlobalSettings s{host};
        s.LoadGeneral(false);
        SheetPages p;
        FillSheetPages(s, p, flags);
        c.change(p);
        sheettest::RecordingEffects f;
        ASSERT_TRUE(CommitSettings(s, p, flags, f));
        for (const std::string& e : c.expected)
            EXPECT_TRUE(f.Called(e)) << e;
        for (const std::string& e : c.absent)
            EXPECT_FALSE(f.Called(e)) << e;
    }
    // The loop never touched the fixture's own store, so it still holds what SetUp loaded. Of the
    // two edits, ClassicMode reaches memory at once, while CountryCode goes only to the file.
    SheetPages p;
    FillSheetPages(settings, p, flags);
    p.general.values.Set("General", "CountryCode", std::string("BR"));
    p.general.values.Set("General", "ClassicMode", true);
    CommitSettings(settings, p, flags, fx);
    EXPECT_TRUE(settings.ClassicMode);
    EXPECT_EQ(settings.CountryCode, "");          // takes effect at the next start
    EXPECT_EQ(Global("General", "CountryCode"), "BR");
}

TEST_F(Commit, OrderEntryQuantitiesRoundTrip)
{
    // The page shows a quantity without its sign and keeps the sign in Unit: -500 appears as 500
    // with unit 1 and is written back as -500, while 300 has unit 0. Zero also gets unit 1, which
    // leaves it 0.
    struct Case {
        int stored, acct;
        int shown, unit;
        const char* written;
    } cases[] = {{0, -1, 0, 1, "0"}, {-500, -1, 500, 1, "-500"}, {300, 2, 300, 0, "300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.QtyToClose = c.stored;
        settings.AcctByPos = c.acct;
        SheetPages p;
        FillSheetPages(settings, p, flags);
        EXPECT_EQ(p.genOes.QtyToClose, c.shown);
        EXPECT_EQ(p.genOes.Unit, c.unit);
        // A negative AcctByPos means off and zero or more means on; the -1 must survive the round
        // trip.
        EXPECT_EQ(p.genOes.AcctByPosOn, c.acct >= 0);
        sheettest::RecordingEffects f;
        // No page value was edited here, so the first row's "0" in place of "?" shows that
        // unchanged keys are written too.
        CommitSettings(settings, p, flags, f);
        EXPECT_EQ(Last("OES-General", "QtyToClose"), c.written);
        EXPECT_EQ(Last("OES-General", "AcctByPos"), std::to_string(c.acct));
    }
}

TEST_F(Commit, ListsRecordsRatesAndStartingLayoutAreWrittenBack)
{
    // One list and one rate exist before the pages are filled, so the edits below add to existing
    // tables: the host must end with two rates.
    settings.m_mapSwipeLists.Set("Fast", {"ARCA"});
    host.rates.Set("202612", 4.0);
    Fill();
    pages.swipe.Set("Slow_^", {"CBOE", "ISE"});
    pages.quotes.rates.Set("202701", 4.5);
    pages.priceTypes.lists[CPriceTypesModel::kTifs] = {"DAY"};
    pages.general.useStartingLayout = true;
    pages.general.startingLayout = "/home/t/day.lay";
    ASSERT_TRUE(Run());
    EXPECT_EQ(GetPrivateProfileString("OES-SwipeLists", "Slow_^", "?", ".\\$TvlGlobal.ini"), "CBOE,ISE");
    // Committing a new swipe list also gives it an entry in the destination maps, under the same
    // name.
    EXPECT_NE(settings.m_mapSwipeDestMaps.Find("Slow_^"), nullptr);
    EXPECT_EQ(host.rates.size(), 2u);
    EXPECT_EQ(settings.m_lstTifs, (std::vector<std::string>{"DAY"}));
    EXPECT_EQ(GetPrivateProfileString("General", "StartingLayout", "?", ".\\$TvlValues.ini"), "/home/t/day.lay");

    // Refilling shows that the saved layout path ticks the option again; clearing the tick must
    // then overwrite that path.
    SheetPages again;
    FillSheetPages(settings, again, flags);
    EXPECT_TRUE(again.general.useStartingLayout);
    again.general.useStartingLayout = false;
    sheettest::RecordingEffects f;
    CommitSettings(settings, again, flags, f);
    EXPECT_EQ(GetPrivateProfileString("General", "StartingLayout", "?", ".\\$TvlValues.ini"), "");
}

// The satellites read the files when told: every key is on disk by then, each file written once
// (a kill during OK leaves each file as before or as after it).
TEST_F(Commit, EachSettingsFileIsWrittenOnceAndOnDiskBeforeTheSatellitesAreTold)
{
    Fill();
    // Takes its snapshot at the moment of the broadcast, then passes the call on so that it is
    // still recorded.
    struct Effects : sheettest::RecordingEffects {
        std::filesystem::path folder;
        std::uint64_t writesThen = 0;
        std::string lastThen;
        void BroadcastSettingsChanged(const std::string& t) override
        {
            writesThen = tvl::ProfileFileWriteCount();
            // A plain stream reads what is really on disk, whatever the profile functions may
            // still hold in memory.
            std::ifstream in(folder / "$TvlLast.ini");
            std::stringstream text;
            text << in.rdbuf();
            lastThen = text.str();
            RecordingEffects::BroadcastSettingsChanged(t);
        }
    } effects;
    effects.folder = home.dir.path();
    std::set<std::string> files;
    // Taken after Fill, so that only the commit's own writes count in the differences below.
    const std::uint64_t before = tvl::ProfileFileWriteCount();
    ASSERT_TRUE(CommitSettings(settings, pages, flags, effects));
    const std::uint64_t written = tvl::ProfileFileWriteCount() - before;
    EXPECT_EQ(effects.writesThen - before, written) << "a file was written after the satellites were told";
    for (const auto& e : std::filesystem::directory_iterator(home.dir.path()))
        if (e.path().extension() == ".ini")
            files.insert(e.path().filename().string());
    EXPECT_GE(written, 1u);
    // The bound is the number of .ini files present afterwards: with three files, a fourth write
    // would fail the test.
    EXPECT_LE(written, files.size()) << "a settings file was rewritten more than once";
    EXPECT_NE(effects.lastThen.find("AfterAction=1"), std::string::npos) << effects.lastThen;
}

TEST_F(Commit, FailedWritesAndHotkeyCopyAreReportedNotSaved)
{
    Fill();
    // Both conditions are needed: the edit makes the commit copy the hotkey file, and the fake
    // then answers that the copy failed.
    pages.hotkeys.edited = true;
    fx.hotkeyCopyOk = false;
    std::filesystem::create_directory(home.dir.path() / "$TvlLast.ini"); // cannot be written
    // A failed write does not turn OK into a cancel: the commit still returns true, and one
    // closing report names both the unwritten section and the hotkey file.
    ASSERT_TRUE(Run());
    ASSERT_FALSE(fx.calls.empty());
    const std::string& last = fx.calls.back();
    EXPECT_EQ(last.rfind("failed:", 0), 0u);
    EXPECT_NE(last.find("OES-HotKeys"), std::string::npos);
    EXPECT_NE(last.find("$TvlHotKey.dat"), std::string::npos);
}

} // namespace
