// Tests of the symbol lookup's rules: the request by search kind, replies that add up, a repeated
// symbol keeping its last name, Stop, and the drag text of long symbols.
#include "FrontEnd/Zari/dialogs/SymLookupRules.h"
#include "msg/marketdata/symbol/SymMsgs.h"

#include <gtest/gtest.h>

using tvl::dialogs::CSymLookupModel;

namespace {

// Exercises the model with no window: a search sets the pending flag, replies add rows and end the
// wait, and Stop reports whether there was a wait to end. This helper adds one result to a reply
// and may be called repeatedly, even with the same symbol.
void AddItem(CSymLookupRplyMsg& reply, const std::string& sym, const std::string& name)
{
    auto* item = new CSymItem;
    item->Sym = sym;
    item->CompanyName = name;
    reply.AddSymItem(item);
}

TEST(SymLookupRules, RequestByKind)
{
    // Kinds other than 0 and 1 leave the type at 0, but the request is still filled in and the
    // wait still starts.
    struct Case { int kind; char type; } cases[] = {{0, 'S'}, {1, 'C'}, {-1, 0}, {2, 0}};
    for (const auto& c : cases) {
        CSymLookupModel m;
        m.m_strSearch = "IB";
        m.m_nSearchBy = c.kind;
        CSymLookupRqstMsg rq;
        m.StartSearch(rq);
        EXPECT_EQ(rq.Type, c.type) << c.kind;
        EXPECT_EQ(rq.Text, "IB");
        EXPECT_EQ(rq.Object, "-QUOTES-");
        EXPECT_TRUE(m.m_bPending);
    }
}

TEST(SymLookupRules, RepliesAddUpUntilSearchOrClear)
{
    CSymLookupModel m;
    CSymLookupRqstMsg rq;
    m.StartSearch(rq);
    CSymLookupRplyMsg first, second;
    AddItem(first, "IBM", "Old name");
    AddItem(first, "IBM", "Intl Business");
    AddItem(first, "AAPL", "Fruit Co");
    EXPECT_TRUE(m.ApplyReply(first));
    EXPECT_FALSE(m.m_bPending);
    AddItem(second, "MSFT", "Windows Co");
    EXPECT_FALSE(m.ApplyReply(second)) << "the wait already ended";
    // The first reply holds three items but only two symbols, as the second IBM replaces the first
    // one's name; MSFT makes three rows. IBM comes after AAPL although it was added earlier, so
    // rows within a reply follow the symbol, not arrival.
    ASSERT_EQ(m.Rows().size(), 3u);
    EXPECT_EQ(m.Rows()[1], (std::pair<std::string, std::string>{"IBM", "Intl Business"}));
    EXPECT_EQ(m.Results().size(), 1u) << "the map holds the last reply only";

    m.StartSearch(rq);
    EXPECT_TRUE(m.Rows().empty());
    // True means a wait was ended.
    EXPECT_TRUE(m.Stop());
    EXPECT_FALSE(m.Stop()) << "idle: Stop closes instead";
    m.m_strSearch = "x";
    m.ApplyReply(second); // a late reply still shows
    EXPECT_EQ(m.Rows().size(), 1u);
    // Clear empties the search text as well, while a new search drops just the rows.
    m.Clear();
    EXPECT_TRUE(m.Rows().empty());
    EXPECT_TRUE(m.m_strSearch.empty());
}

TEST(SymLookupRules, DragTextCarriesTheWholeSymbol)
{
    EXPECT_EQ(tvl::dialogs::SymbolDragText("IBM"), "1=IBM~");
    // All 25 letters must come through between "1=" and "~", with no cut to a fixed length.
    EXPECT_EQ(tvl::dialogs::SymbolDragText("ABCDEFGHIJKLMNOPQRSTUVWXY"), "1=ABCDEFGHIJKLMNOPQRSTUVWXY~");
    EXPECT_EQ(tvl::dialogs::SymbolDragText(""), "");
}

} // namespace
