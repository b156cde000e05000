// The news window's rules without a window: which headlines are taken, the 500-row list, the
// services list, symbol lists, column texts and the story text with its header and separator.
#include "FrontEnd/Zari/news/common/NameList.h"
#include "FrontEnd/Zari/news/headlines/NewsHeadlines.h"
#include "FrontEnd/Zari/news/headlines/NewsListMenu.h"
#include "FrontEnd/Zari/news/headlines/NewsSettings.h"
#include "FrontEnd/Zari/news/headlines/NewsStory.h"
#include "msg/marketdata/news/NewsMsgs.h"

#include <gtest/gtest.h>

using namespace tvl::news;
using tvl::msg::news::NewsHeadlineData;

namespace {
// Builds a headline that passes the usual checks, so a test overrides only the field it is about.
// The story number given as SeqNo comes back as StoryNo in the list's rows. Key is a list of
// symbols; a test that needs two of them replaces it after the call.
NewsHeadlineData Headline(const std::string& seq, const std::string& key, const std::string& text = "Text",
                          const std::string& service = "TVN", const std::string& time = "093000")
{
    NewsHeadlineData h;
    h.SeqNo = seq;
    h.Key = {key};
    h.Text = text;
    h.Service = service;
    h.Time = time;
    return h;
}
} // namespace

TEST(NewsHeadlineListTest, PushesAndRepliesAreTakenByEntitlementSymbolTextAndStoryNumber)
{
    CNewsHeadlineList list;
    list.CurrentSymbol = "IBM";
    // Only id 5 is granted here. The cases with 127 are still taken, so that value has to pass
    // without this callback granting it.
    list.Entitled = [](int id) { return id == 5; };
    struct Case {
        const char* what;
        NewsHeadlineData h;
        int entitlement;
        bool taken;
    };
    // The cases run in order against one list. The last is a duplicate only because the first,
    // also story 1, was taken before it. The other refusals use 127, so entitlement cannot be what
    // turns them away.
    const std::vector<Case> cases = {
        {"entitled bit", Headline("1", "IBM"), 5, true},
        {"bit not held", Headline("2", "IBM"), 6, false},
        {"open to all", Headline("3", "IBM"), 127, true},
        {"another symbol", Headline("4", "MSFT"), 127, false},
        {"empty text pushed", Headline("5", "IBM", ""), 127, false},
        {"duplicate story", Headline("1", "IBM"), 127, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.AddPushed(c.h, c.entitlement), c.taken) << c.what;
    // A reply item with an empty text is shown; a reply for another symbol is dropped whole.
    EXPECT_TRUE(list.AddReply("IBM", {{Headline("6", "IBM", "", "TVN", "093500"), 127}}));
    EXPECT_FALSE(list.AddReply("MSFT", {{Headline("7", "MSFT"), 127}}));
    // Stories 1 and 3 came from the pushes and 6 from the reply. ASSERT is used because front()
    // needs a row.
    ASSERT_EQ(list.Rows().size(), 3u);
    // Story 6 carries 093500 and the two pushed rows 093000.
    EXPECT_EQ(list.Rows().front().StoryNo, "6") << "newest first after a reply";
    // All news: an empty symbol has no symbol test.
    list.CurrentSymbol.clear();
    EXPECT_TRUE(list.AddPushed(Headline("8", "DELL"), 127));
}

TEST(NewsHeadlineListTest, FiveHundredRowsAtMostAndTrimmedStoriesStaySeen)
{
    CNewsHeadlineList list;
    list.CurrentSymbol = "";
    // The times run from 091000 to 091499. They need not be real clock times, they only have to
    // grow with i, so story 0 is the oldest row and 499 the newest.
    for (int i = 0; i < 500; ++i)
        list.AddPushed(Headline(std::to_string(i), "IBM", "t", "TVN", "09" + std::to_string(1000 + i)), 127);
    ASSERT_EQ(list.Rows().size(), 500u);
    // At 093000 this row is newer than 091499, so it goes to the top and pushes story 0 out of the
    // full list.
    list.AddPushed(Headline("new", "IBM"), 127);
    EXPECT_EQ(list.Rows().size(), 500u);
    EXPECT_EQ(list.Rows().front().StoryNo, "new");
    EXPECT_EQ(list.Rows().back().StoryNo, "1") << "the oldest went out at the bottom";
    // The reply's times, 161000 to 161099, are later than those of the rows held, so r99 must end
    // on top. Taking 100 more rows into a full list also makes the trimming work on a reply.
    std::vector<std::pair<NewsHeadlineData, int>> reply;
    for (int i = 0; i < 100; ++i)
        reply.push_back({Headline("r" + std::to_string(i), "IBM", "t", "TVN", "16" + std::to_string(1000 + i)), 127});
    // Its time of 093000 is later than the 091xxx rows that remain, so age alone would not trim it
    // again. It stays away only if the list remembers the numbers of stories it has dropped.
    reply.push_back({Headline("0", "IBM"), 127}); // trimmed before: not back
    list.AddReply("", reply);
    EXPECT_EQ(list.Rows().size(), 500u);
    EXPECT_EQ(list.Rows().front().StoryNo, "r99");
    for (const NewsRow& r : list.Rows())
        EXPECT_NE(r.StoryNo, "0");
}

TEST(NewsHeadlineListTest, ServicePatternsAndTheMultiSymbolList)
{
    NewsServiceFilter f;
    EXPECT_TRUE(f.Passes("ANY")) << "the defaults pass every service";
    // With HideServices at 0 the patterns name the services to show, with 1 those to hide.
    // Matching ignores letter case, and the star covers only what follows AB, so abx passes and
    // AXB does not.
    f.Services = {"AB*"};
    f.HideServices = 0;
    EXPECT_TRUE(f.Passes("abx"));
    EXPECT_FALSE(f.Passes("AXB"));
    f.Services = {"*"};
    f.HideServices = 1;
    EXPECT_FALSE(f.Passes("TVN"));

    CNewsHeadlineList list;
    list.MultiSym = true;
    EXPECT_FALSE(list.AddPushed(Headline("1", "IBM"), 127)) << "an empty list shows nothing";
    list.AddToSymbolMap("A");
    list.AddToSymbolMap("B");
    // Story 2 belongs to both listed symbols, story 3 to A alone. The two have the same time, and
    // the one pushed last stands on top.
    NewsHeadlineData both = Headline("2", "A");
    both.Key = {"A", "B"};
    EXPECT_TRUE(list.AddPushed(both, 127));
    EXPECT_TRUE(list.AddPushed(Headline("3", "A"), 127));
    EXPECT_EQ(list.Rows().front().SymbolsText, "A");
    // A leaves the map before its rows are removed, so that only B counts as listed when they are
    // judged. Story 3 goes, story 2 stays and its text still names both symbols.
    list.RemoveFromSymbolMap("A");
    list.RemoveSymbolRows("A");
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.Rows().front().SymbolsText, "A, B") << "kept while B is listed";

    // Here a comma ends a symbol, so DELL with none after it is not taken. An empty first piece
    // gives an empty list, even with IBM behind it.
    EXPECT_EQ(ParseNewsSymbolList("IBM,MSFT,DELL"), (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_TRUE(ParseNewsSymbolList(",IBM,").empty());
    // Unlike the symbol list, this keeps the last piece without a comma after it, and it turns the
    // names into upper case.
    EXPECT_EQ(SplitServices("ab,cd*"), (std::vector<std::string>{"AB", "CD*"}));
    // Six digits give a blank, hours and minutes, and the seconds are dropped. Text that is no
    // time gives just the blank.
    EXPECT_EQ(CNewsHeadlineList::TimeColumnText("093015"), " 09:30");
    EXPECT_EQ(CNewsHeadlineList::TimeColumnText("abc"), " ");
    const std::string full = CNewsHeadlineList::TimeColumnText("20261228093015");
    // Without this check a text shorter than six characters would make size() - 6 wrap around and
    // substr throw.
    ASSERT_GT(full.size(), 7u);
    EXPECT_EQ(full.substr(full.size() - 6), " 09:30") << "the date, a blank, hours and minutes";
}

TEST(NewsStoryTest, TheSeparatorStandsAtTheHeadlineLengthAndUtf8IsReadLeniently)
{
    const StoryTexts texts{" news", ")", "Keys ("};
    CNewsStoryRplyMsg r;
    r.Time = "093015";
    r.Service = "TVN";
    r.SeqNo = "7";
    // The empty key must leave no second blank, so the keys line reads IBM MSFT.
    r.Key = {"IBM", "", "MSFT"};
    r.Text = "HeadBody";
    struct Case {
        int len;
        int flags;
        std::string text;
        std::string body;
    };
    // A length past the end counts as the whole text, a negative one as 0. With flag 2 the text is
    // UTF-8 and the length counts bytes: 3 covers Z and the two bytes of the u umlaut, leaving r.
    // A bad byte there becomes the replacement character, while without the flag E9 is read as one
    // character and written as C3 A9. The literal is split after FF because B would otherwise be
    // read as another hex digit.
    const std::vector<Case> cases = {
        {4, 0, "HeadBody", "Head\r\n---\r\nBody"},
        {0, 0, "HeadBody", "\r\n---\r\nHeadBody"},
        {99, 0, "HeadBody", "HeadBody\r\n---\r\n"},
        {-3, 0, "HeadBody", "\r\n---\r\nHeadBody"},
        {3, 2, "Z\xC3\xBCr", "Z\xC3\xBC\r\n---\r\nr"},
        {1, 2, "A\xFF" "B", "A\r\n---\r\n\xEF\xBF\xBD" "B"},
        {1, 0, "A\xE9", "A\r\n---\r\n\xC3\xA9"},
    };
    for (const Case& c : cases) {
        r.HeadlineLen = c.len;
        r.Flags = c.flags;
        r.Text = c.text;
        const std::string shown = StoryDisplayText(r, texts);
        EXPECT_EQ(shown.substr(0, shown.find("\r\n")), " 09:30 TVN (7) news");
        EXPECT_NE(shown.find("\r\nKeys (IBM MSFT)\r\n"), std::string::npos);
        // The header line is 19 characters long, so a search from 20 skips the bracket around the
        // story number. The first bracket and line end found close the keys line, and the three
        // characters skipped are that match.
        EXPECT_EQ(shown.substr(shown.find(")\r\n", 20) + 3), c.body) << c.len << "/" << c.flags;
    }
    EXPECT_TRUE(IsWebLink("https://example.com/a"));
    EXPECT_TRUE(IsWebLink("HTTP://x"));
    EXPECT_FALSE(IsWebLink("file:///etc/passwd"));
    EXPECT_FALSE(IsWebLink("javascript:alert(1)"));
}

TEST(NewsSettings, ColumnTicksGiveWidths)
{
    using tvl::news::ApplyColumnTicks;
    // time 120 kept, headline unticked stays shown, symbols hidden, service at 0 comes back at 70,
    // story number earlier 90 but hidden now: 70 when ticked, not its earlier width.
    const std::array<int, 5> widths{120, 320, 50, 0, 0};
    EXPECT_EQ(ApplyColumnTicks(widths, {true, false, false, true, true}), (std::array<int, 5>{120, 320, 0, 70, 70}));
    // The headline cannot be hidden: unticked and without a width it still gets 70, while the
    // other columns stay at 0.
    EXPECT_EQ(ApplyColumnTicks({0, 0, 0, 0, 0}, {false, false, false, false, false}),
              (std::array<int, 5>{0, 70, 0, 0, 0}));
    EXPECT_EQ(tvl::news::NewsDefaultColour(tvl::news::kHotBack), 64u | (64u << 8));
}

TEST(NewsSettings, ColumnOrderAndWidthsReadBackOrFallBack)
{
    using tvl::news::ParseNewsColumns;
    using A = std::array<int, 5>;
    // Order and widths are judged apart. A repeated or unknown column, such as 9, puts the whole
    // order back to natural, but a bad width loses only its own place: "-1 -5 7" keeps 120 and 320
    // and takes the 7. A width of 0 is valid and is kept.
    const struct {
        const char *order, *widths;
        A wantOrder, wantWidths;
    } cases[] = {
        {"", "", {0, 1, 2, 3, 4}, {120, 320, 50, 50, 0}},
        {"3 0 1 2 4", "90 300 0 40 60", {3, 0, 1, 2, 4}, {90, 300, 0, 40, 60}},
        {"1 0", "200", {1, 0, 2, 3, 4}, {200, 320, 50, 50, 0}}, // the rest keep their own index
        {"0 0 1 2 3", "-1 -5 7", {0, 1, 2, 3, 4}, {120, 320, 7, 50, 0}}, // a column twice: natural
        {"4 3 2 1 9", "x", {0, 1, 2, 3, 4}, {120, 320, 50, 50, 0}},
    };
    for (const auto& c : cases) {
        const auto layout = ParseNewsColumns(c.order, c.widths);
        EXPECT_EQ(layout.Order, c.wantOrder) << c.order;
        EXPECT_EQ(layout.Widths, c.wantWidths) << c.widths;
    }
    // The text has the form ParseNewsColumns reads, as in its second case, so a saved order comes
    // back unchanged.
    EXPECT_EQ(tvl::news::NewsColumnsText({3, 0, 1, 2, 4}), "3 0 1 2 4");
}

TEST(NameList, AddCheck)
{
    using tvl::news::NameListAdd;
    const std::vector<std::string> listed{"IBM", "DJ"};
    EXPECT_EQ(tvl::news::TrimName("  a b \t"), "a b");
    EXPECT_EQ(tvl::news::TrimName(" \t "), "");
    // The number is the most names the list may hold, the flag whether letter case is ignored. So
    // ibm is new beside IBM without the flag, dj is a duplicate of DJ with it, and two names fill
    // a list of 2.
    EXPECT_EQ(tvl::news::CheckNameListAdd(listed, "", 10, false), NameListAdd::Empty);
    EXPECT_EQ(tvl::news::CheckNameListAdd(listed, "IBM", 10, false), NameListAdd::Duplicate);
    EXPECT_EQ(tvl::news::CheckNameListAdd(listed, "ibm", 10, false), NameListAdd::Add);
    EXPECT_EQ(tvl::news::CheckNameListAdd(listed, "dj", 10, true), NameListAdd::Duplicate);
    EXPECT_EQ(tvl::news::CheckNameListAdd(listed, "MSFT", 2, false), NameListAdd::Full);
}

TEST(NewsListMenu, OpenStoryNeedsOneSelectedRowAndTheSymbolListMultiSymbolMode)
{
    // An id that is not in the menu marks the test as failed and gives back a blank entry, so the
    // remaining checks still run.
    const auto find = [](const std::vector<NewsListMenuEntry>& menu, unsigned id) {
        for (const auto& e : menu)
            if (e.Id == id)
                return e;
        ADD_FAILURE() << "no command " << id;
        return NewsListMenuEntry{};
    };
    struct Case {
        int selected;
        bool multi, openStory, symbolList;
    };
    // No row and two rows both leave the story command off, so it needs exactly one. The symbol
    // list follows the mode alone, whatever is selected.
    for (const Case c : {Case{0, false, false, false}, Case{1, false, true, false}, Case{2, true, false, true},
                         Case{1, true, true, true}}) {
        const auto menu = NewsListMenu({c.selected, c.multi, true, true});
        EXPECT_EQ(find(menu, 32798).Enabled, c.openStory) << c.selected;
        EXPECT_EQ(find(menu, 32802).Enabled, c.symbolList) << c.multi;
        EXPECT_TRUE(find(menu, 32783).Enabled);
    }
    // The two bars show whether they are on; nothing else carries a check mark.
    const auto menu = NewsListMenu({1, false, false, true});
    EXPECT_TRUE(find(menu, 32803).Checkable);
    EXPECT_FALSE(find(menu, 32803).Checked);
    EXPECT_TRUE(find(menu, 32804).Checked);
    EXPECT_FALSE(find(menu, 32798).Checkable);
    EXPECT_NE(menu.front().Id, 0u);
    EXPECT_NE(menu.back().Id, 0u);
}
