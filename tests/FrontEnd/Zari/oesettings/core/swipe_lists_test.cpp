// The swipe and multi-destination list dialogs: option keys, brackets, defaults on OK and on
// deleting, the editor's checks and the destinations it offers.
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/SwipeLists.h"
#include "tests/FrontEnd/Zari/oesettings/core/PageTexts.h"

#include <gtest/gtest.h>

namespace {

using OkResult = CSwipeListModel::OkResult;

// Fixture for the list dialogs. Tests fill the working lists, build a list model over them, change
// its rows, often with the result of a destination editor, and call WriteBack to turn the rows
// into map keys again. Swipe lists of both instruments share one map and are told apart by a key
// suffix, while multi lists have a map for each instrument.
class SwipeListsTest : public ::testing::Test {
protected:
    void SetUp() override { oestest::InstallPageTexts(); }
    SwipeWorkingLists lists;
};

TEST_F(SwipeListsTest, OptionListsShareANameUnderTheSuffix)
{
    lists.swipe = {{"FAST", {"ARCA", "NSDQ"}}, {"FAST_^", {"CBOE"}}, {"A_^x_^", {"ISE"}}};
    lists.defSwipe = "FAST";
    CSwipeListModel m(false, lists);
    ASSERT_EQ(m.Rows().size(), 3u);
    // Rows come in name order, so "A" is first although it was stored last.
    EXPECT_EQ(m.Rows()[0].name, "A"); // cut at the first "_^"
    EXPECT_TRUE(m.Rows()[0].option);
    EXPECT_EQ(m.Rows()[1].name, "FAST");
    EXPECT_EQ(m.Rows()[2].name, "FAST");
    // The order of two rows with the same name is not relied on; it is enough that exactly one of
    // them is marked.
    EXPECT_NE(m.Marked(1), m.Marked(2)); // only the equity FAST is the default
    EXPECT_TRUE(m.ListExists("FAST", true));
    // Names are compared with case, so "fast" does not clash with "FAST".
    EXPECT_FALSE(m.ListExists("fast", false));
    // The arguments are adding, multi list, name, option and destinations.
    CSwipeDestModel again(true, false, "FAST", false, {"ARCA"});
    EXPECT_EQ(again.Validate(m).textId, -1); // "List name already exists for that instrument."

    lists.swipe = {{"FAST", {"ARCA"}}};
    CSwipeListModel one(false, lists);
    CSwipeDestModel other(true, false, "FAST", true, {"ISE"});
    EXPECT_FALSE(other.Validate(one)); // the same name for the other instrument
    // The editor changes nothing by itself; its name, instrument and destinations are handed to
    // the list model here.
    one.Add(other.Name(), other.Option(), other.Dests());
    one.WriteBack(lists);
    ASSERT_EQ(lists.swipe.size(), 2u);
    EXPECT_EQ(lists.swipe[1].first, "FAST_^");
}

TEST_F(SwipeListsTest, OneListBecomesTheDefaultAndOkWritesKeys)
{
    lists.defSwipe = "OLD";
    CSwipeListModel m(false, lists);
    m.Add("OPTS", true, {"CBOE", "ISE"});
    // The single row is an option list, so only the option default changes; "OLD" stays the equity
    // default although no row has that name.
    EXPECT_EQ(m.Ok(false, false), OkResult::Closed); // exactly one row: it is the option default
    EXPECT_EQ(m.DefaultName(true), "OPTS");
    EXPECT_EQ(m.DefaultName(false), "OLD");
    m.WriteBack(lists);
    ASSERT_EQ(lists.swipe.size(), 1u);
    EXPECT_EQ(lists.swipe[0].first, "OPTS_^");
    // The default is kept as the plain name, while the map key carries the suffix.
    EXPECT_EQ(lists.defSwipeOpt, "OPTS");
}

TEST_F(SwipeListsTest, DefaultsOnDeleteAndTheQuestions)
{
    lists.swipe = {{"A", {"X"}}, {"B", {"Y"}}, {"C_^", {"Z"}}};
    lists.defSwipe = "A";
    lists.defSwipeOpt = "C";
    CSwipeListModel m(false, lists);
    m.Delete(0); // the default row: the equity default is cleared
    EXPECT_EQ(m.DefaultName(false), "");
    // List B is left for equities without a default, so OK asks. Options raise no question, as C
    // is still their default.
    EXPECT_EQ(m.Ok(false, false), OkResult::AskEquityDefault);
    // The first argument says that the equity question has been answered, which lets the dialog
    // close without a default.
    EXPECT_EQ(m.Ok(true, false), OkResult::Closed);
    m.SetDefault(0, false);
    EXPECT_TRUE(m.Marked(0));
    m.SetDefault(1, false); // an option row cannot become the equity default
    EXPECT_EQ(m.DefaultName(false), "B");

    m.DeleteAll(); // both names stay; no rows asks nothing and empties the map
    EXPECT_EQ(m.DefaultName(true), "C");
    EXPECT_EQ(m.Ok(false, false), OkResult::Closed);
    m.WriteBack(lists);
    EXPECT_TRUE(lists.swipe.empty());
    EXPECT_EQ(lists.defSwipe, "B");
    EXPECT_EQ(lists.defSwipeOpt, "C");
}

TEST_F(SwipeListsTest, MultiListsKeepBracketsInTheMapsNotInTheEditor)
{
    lists.multi = {{"[MULTI]", {"ARCA"}}};
    // The same bracketed name can stand in both maps, so no suffix is needed here.
    lists.optMulti = {{"[MULTI]", {"CBOE"}}};
    CSwipeListModel m(true, lists);
    ASSERT_EQ(m.Rows().size(), 2u);
    // No row of a multi list is marked as a default here.
    EXPECT_FALSE(m.Marked(0));
    CSwipeDestModel edit(false, true, m.Rows()[0].name, false, m.Rows()[0].dests);
    EXPECT_EQ(edit.Name(), "MULTI");
    EXPECT_EQ(edit.Caption(), "Edit Multi List");
    EXPECT_EQ(edit.MessageCaption(), "Add/Edit Multi List");
    EXPECT_TRUE(m.ListExists("MULTI", false));
    // Extra brackets are reduced to one pair, and the returned index is used to find the new row
    // wherever it was placed.
    const int at = m.Add("[[NEW]]", false, {"NSDQ"});
    EXPECT_EQ(m.Rows()[static_cast<std::size_t>(at)].name, "[NEW]");
    m.WriteBack(lists);
    ASSERT_EQ(lists.multi.size(), 2u);
    EXPECT_EQ(lists.multi[1].first, "[NEW]");
    EXPECT_EQ(lists.optMulti[0].first, "[MULTI]");
}

TEST_F(SwipeListsTest, EditorDestinationsAndChecks)
{
    DestRecords dests;
    auto add = [&](const char* name, char instrument, char type) {
        auto d = std::make_unique<CPropDestItemEx>();
        d->Dest = name;
        d->Instrument = instrument;
        d->Type = type;
        dests.push_back(std::move(d));
    };
    add("*", 'E', 0);
    add("ARCA", 'E', 0);
    add("ALGO", 'E', 'A');
    add("ARCA", 'E', 0);
    add("CBOE", 'O', 0);
    // Of the four equity records "*", the one with type 'A' and the second ARCA are left out, so
    // one name remains.
    EXPECT_EQ(CSwipeDestModel::Choices(dests, false), (DestList{"ARCA"}));
    EXPECT_EQ(CSwipeDestModel::Choices(dests, true), (DestList{"CBOE"}));

    CSwipeListModel owner(false, lists);
    CSwipeDestModel m(true, false, "", false, {});
    EXPECT_EQ(m.Caption(), "T4619");
    // Zero means the destination was added. Blanks are trimmed first, so "  " counts as empty and
    // " ARCA " makes the later "ARCA" a duplicate.
    EXPECT_EQ(m.AddDest("  "), 2896);
    EXPECT_EQ(m.AddDest(" ARCA "), 0);
    EXPECT_EQ(m.AddDest("ARCA"), 3571);
    EXPECT_EQ(m.AddDest("NSDQ"), 0);
    m.MoveDest(1, 0);
    EXPECT_EQ(m.Dests(), (DestList{"NSDQ", "ARCA"}));
    // The missing name is reported even though the list has destinations.
    EXPECT_EQ(m.Validate(owner).textId, 4623); // no name
    m.SetName("L");
    // The destinations belong to one instrument, so after this switch the check fails on the empty
    // list, not on the name.
    m.SetOption(true); // another instrument empties the list
    EXPECT_EQ(m.Validate(owner).textId, 4625);
    EXPECT_EQ(m.Validate(owner).focusCtrl, 1270);
    // Empty parts and repeats are dropped, and the first occurrence keeps its place.
    EXPECT_EQ(SplitDests("A,,B,A,"), (DestList{"A", "B"}));
}

} // namespace
