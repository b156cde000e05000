// The desk stage pane's rules without a window: staged and live cells, edits and their marks, the
// replace and cancel of live orders, re-staged rejects, the stage filter and the column layouts.
#include "FrontEnd/Zari/desk/model/DeskLayout.h"
#include "FrontEnd/Zari/desk/model/DeskStageActions.h"
#include "FrontEnd/Zari/desk/model/DeskStageFilter.h"
#include "FrontEnd/Zari/desk/model/DeskStageSend.h"
#include "FrontEnd/Zari/desk/model/DeskStaging.h"
#include "tests/FrontEnd/Zari/colfilter/FakeFilterOwner.h"

#include <gtest/gtest.h>

#include <map>

using namespace tvl::desk;

namespace {

// Follows pieces of a client order through the stage pane: staging with defaults, showing and
// editing cells, sending, then replacing, cancelling or staging again. Staged and live rows have
// separate cell functions but share the texts and callbacks of the context made here. A staged
// order is prepared in a fixed order, record first, then defaults, then FillDeskFields. Live
// orders point to client order 41 through ParentRecordId and carry kFromStageFlag.
DeskStageContext StageTexts()
{
    DeskStageContext c;
    c.Text = [](unsigned id) {
        static const std::map<unsigned, std::string> t = {
            {3537, "Hidden"}, {4987, "NoFwd"}, {4988, "Fwd"}, {4989, "Staged"}, {2712, "STP LMT"}, {4964, "<Acct>"},
            {4965, "<Tif>"}, {4966, "<Price>"}, {2976, "Buy"}};
        const auto it = t.find(id);
        // An unknown id comes back as its number, so a text missing from the table shows up in a
        // failed comparison and not as a blank.
        return it == t.end() ? std::to_string(id) : it->second;
    };
    c.StatusText = [](const COrderUpdateItem& o) { return o.LvsQty > 0 ? std::string("Open") : std::string("Filled"); };
    c.PriceDescription = [](const COrderUpdateItem& o, std::string& price, double& number, std::string& kind) {
        // The cast drops cents, so 900 shows as "900" but 899.5 would show as "899". The price
        // texts compared here rely on whole prices.
        price = o.PriceType == 1 ? "MKT" : std::to_string(static_cast<int>(o.LmtPrice));
        number = o.PriceType == 8 ? o.LmtPrice : 0;
        kind = o.PriceType == 8 ? "STP LMT" : "";
    };
    return c;
}

COrderUpdateItem ClientOrder()
{
    COrderUpdateItem o;
    o.RecordId = 41;
    o.Sym = "MSFT";
    o.Acct = "ALICE-1";
    o.Side = 'B';
    o.Qty = o.LvsQty = 1000;
    o.LmtPrice = 900;
    o.PriceType = 5;
    o.Tif = 'D';
    o.Dest = "HARBOR";
    return o;
}

// The piece is made without a destination, and the defaults then supply NSDQ and a display of -1,
// which column 18 shows as Hidden. FillDeskFields comes last, after the defaults are in place.
std::unique_ptr<CDeskStageOrder> Staged()
{
    auto s = MakeStagedOrder(ClientOrder(), 334, "B1", "093000", true);
    ApplyStagingDefaults(*s, {}, "NSDQ", -1);
    FillDeskFields(*s, StageTexts());
    return s;
}

// The executed quantity follows from the other two, so the three always agree: 800 with 300 left
// means 500 executed.
COrderUpdateItem LiveOrder(int qty, int lvs, char side = 'B')
{
    COrderUpdateItem o = ClientOrder();
    o.RecordId = 90;
    o.ParentRecordId = 41;
    o.Dest = "NSDQ";
    o.Side = side;
    o.Qty = qty;
    o.LvsQty = lvs;
    o.CumExecQty = qty - lvs;
    o.OrderFlags = kFromStageFlag;
    return o;
}

} // namespace

TEST(DeskStageCells, AStagedOrderShowsItsTermsAndTheStagesFixedValues)
{
    const auto s = Staged();
    const DeskStageContext c = StageTexts();
    // Column 6 shows NSDQ from the defaults, not the client order's HARBOR. Columns 14 to 16 are
    // zero because a staged piece has no progress of its own yet.
    const std::map<int, std::string> want = {{1, "BUY"},  {2, "334"},    {3, "MSFT"},  {4, "900"},  {5, "ALICE-1"},
                                             {6, "NSDQ"}, {8, ""},       {11, "Fwd"},  {12, "B1"}, {13, "Staged"},
                                             {14, "0"},   {15, "0"},     {16, "0"},    {18, "Hidden"}, {20, "09:30:00"},
                                             {21, "Equity"}};
    for (const auto& [id, text] : want)
        EXPECT_EQ(StageCellText(*s, id, c), text) << "column " << id;
    // A live order of the stage shows its own progress instead.
    const COrderUpdateItem live = LiveOrder(800, 300);
    EXPECT_EQ(LiveCellText(live, 14, c), "300");
    EXPECT_EQ(LiveCellText(live, 15, c), "500");
    EXPECT_EQ(LiveCellText(live, 13, c), "Open");
    EXPECT_EQ(LiveCellText(live, 20, c), "00:00:00");
}

TEST(DeskStageCells, EditsMarkTheirCellsAndTextsTheRecordCannotKeepAreRefused)
{
    auto s = Staged();
    const DeskStageContext c = StageTexts();
    // Filling the fields must not count as editing, so a fresh record starts with no marks at all.
    for (int id = 1; id < kStageColumns; ++id)
        EXPECT_FALSE(StageCellChanged(*s, id)) << "column " << id;
    EXPECT_TRUE(ApplyStageEdit(*s, 2, "200", c));
    EXPECT_TRUE(ApplyStageEdit(*s, 6, "ARCA", c));
    EXPECT_TRUE(StageCellChanged(*s, 2));
    EXPECT_TRUE(StageCellChanged(*s, 6));
    EXPECT_FALSE(StageCellChanged(*s, 5));
    // Typing the hidden-display text stores -1; "~" and "|" would break the desk file's fields.
    EXPECT_TRUE(ApplyStageEdit(*s, 18, "100", c));
    EXPECT_TRUE(ApplyStageEdit(*s, 18, "Hidden", c));
    EXPECT_EQ(*s->Field(145), "-1");
    // The mark compares with the value the record started from. After 100 and back to Hidden the
    // value is -1 again, so the cell counts as unchanged.
    EXPECT_FALSE(StageCellChanged(*s, 18));
    EXPECT_FALSE(ApplyStageEdit(*s, 10, "GS~X", c));
    EXPECT_FALSE(ApplyStageEdit(*s, 12, "A|B", c));
    EXPECT_FALSE(ApplyStageEdit(*s, 9, "SOMEDAY", c));
    EXPECT_FALSE(ApplyStageEdit(*s, 3, "IBM", c)) << "the symbol is read-only";
    EXPECT_EQ(s->Sym, "MSFT");
    EXPECT_TRUE(ApplyStageEdit(*s, 11, "NoFwd", c));
    EXPECT_TRUE(s->NoForward);
    // The choice is kept twice, in NoForward and in the text of field 323, and an edit has to
    // update both.
    EXPECT_EQ(*s->Field(323), "256");
    // The locate time is kept as six digits whatever the trader typed.
    EXPECT_TRUE(ApplyStageEdit(*s, 20, "10:15:30", c));
    EXPECT_EQ(*s->Field(568), "101530");
    // Digits alone are not enough: an hour of 25 is refused.
    EXPECT_FALSE(ApplyStageEdit(*s, 20, "25:00:00", c));
}

TEST(DeskStageCells, PriceTypeAndSecondPriceCellsOpenOnlyForTheirPrices)
{
    const DeskStageContext c = StageTexts();
    EXPECT_FALSE(PriceTypeCellOpen("MKT"));
    EXPECT_TRUE(PriceTypeCellOpen("(Bid)"));
    EXPECT_TRUE(PriceTypeCellOpen("10.5"));
    // The decimal sign is a parameter, so a price typed with a comma counts as a price when the
    // comma is passed in.
    EXPECT_TRUE(PriceTypeCellOpen("10,5", ','));
    EXPECT_TRUE(SecondPriceCellOpen("STP LMT", c));
    EXPECT_FALSE(SecondPriceCellOpen("STP", c));
    EXPECT_FALSE(SecondPriceCellOpen("", c));
}

TEST(DeskStageCells, SortsNumbersAsNumbersAndTextsByCharacterCode)
{
    EXPECT_LT(CompareStageCells(2, "9", "10"), 0);
    EXPECT_GT(CompareStageCells(8, "10.5", "9.75"), 0);
    EXPECT_LT(CompareStageCells(3, "IBM", "ibm"), 0);
    // The symbol column compares characters, so "9" comes after "10", the opposite of the quantity
    // column above.
    EXPECT_GT(CompareStageCells(3, "9", "10"), 0);
    // Column 0 never orders anything: different texts still compare as equal.
    EXPECT_EQ(CompareStageCells(0, "a", "b"), 0);
}

TEST(DeskStageActions, AReplaceKeepsTheExecutedPartAndIsRefusedBelowIt)
{
    const DeskStageContext c = StageTexts();
    const COrderUpdateItem live = LiveOrder(1000, 600);   // 400 executed
    {
        COrderMsg r;
        // The edits are given as column id and typed text; columns without an edit keep the live
        // order's values. The new leaves are the new quantity less what was executed: 800 - 400 =
        // 400.
        ASSERT_EQ(BuildReplace(live, {{2, "800"}}, true, false, c, r), ReplaceError::None);
        EXPECT_EQ(r.Qty, 800);
        EXPECT_EQ(r.LvsQty, 400);
        EXPECT_EQ(r.OldQty, 1000);
        EXPECT_EQ(r.RecordId, 90);
        EXPECT_TRUE(r.IsReason(MsgReasons::Replace));
        EXPECT_TRUE(r.ClOrdId.empty());
    }
    struct Case {
        std::string qty;
        bool may;
        int lvs;
        ReplaceError want;
    };
    // With 400 executed, a new quantity of 400 leaves 0 and 300 leaves -100, both refused. In the
    // last case all 1000 are executed, so 800 would also be too low; the result Done shows that
    // this test is made first.
    const Case cases[] = {{"400", true, 600, ReplaceError::BelowFilled},   // nothing would be left to work
                          {"300", true, 600, ReplaceError::BelowFilled},   // negative leaves
                          {"800", false, 600, ReplaceError::NotPermitted},
                          {"800", true, 0, ReplaceError::Done}};
    for (const Case& k : cases) {
        COrderUpdateItem o = LiveOrder(1000, k.lvs);
        COrderMsg r;
        EXPECT_EQ(BuildReplace(o, {{2, k.qty}}, k.may, false, c, r), k.want) << k.qty;
    }
    // The display cell's hidden text shows the whole new quantity.
    COrderMsg r;
    BuildReplace(live, {{2, "900"}, {18, "Hidden"}}, true, false, c, r);
    // Hidden is not passed on as -1 here; the display becomes 900, the full quantity and not the
    // 500 left after the executed part.
    EXPECT_EQ(r.Display, 900);
}

TEST(DeskStageActions, CancelClassesGoBySideCodeAndBatch)
{
    struct Case {
        unsigned command;
        char side;
        bool in;
    };
    // The classes are not simple opposites: T is outside the sells but inside the sells and shorts
    // together, while C and M count as buys beside B.
    const Case cases[] = {{kCancelAll, 'S', true},        {kCancelBuys, 'B', true},   {kCancelBuys, 'C', true},
                          {kCancelBuys, 'M', true},       {kCancelBuys, 'S', false},  {kCancelSells, 'P', true},
                          {kCancelSells, 'T', false},     {kCancelShorts, 'E', true}, {kCancelShorts, 'S', false},
                          {kCancelSellsShorts, 'T', true}, {kCancelSellsShorts, 'S', true},
                          {kCancelSellsShorts, 'B', false}};
    for (const Case& k : cases)
        EXPECT_EQ(InCancelClass(k.command, LiveOrder(100, 100, k.side), ""), k.in) << k.command << " " << k.side;
    COrderUpdateItem o = LiveOrder(100, 100);
    o.BatchId = "AB";
    EXPECT_TRUE(InCancelClass(kCancelBatch, o, "AB"));
    // The batch id has to match as a whole; a common beginning is not enough.
    EXPECT_FALSE(InCancelClass(kCancelBatch, o, "A"));
    EXPECT_EQ(CancelClassLabel(kCancelBatch, "AB", StageTexts()), " AB ");
    COrderMsg cancel;
    EXPECT_FALSE(BuildCancel(LiveOrder(100, 0), cancel)) << "a done order has nothing to cancel";
}

TEST(DeskStageActions, ARejectedNewOrderIsStagedAgainWithItsDestinationUnlessADesk)
{
    COrderMsg r;
    r.SetRequestKind(MsgReasons::Create);
    // Both the Create kind and a reject reason are needed. The two messages at the end each lack
    // one of them and give null.
    r.AddRejectReason(MsgRejectReasons::TenSecRule);
    r.Sym = "MSFT";
    r.Qty = 333;
    r.Side = 'B';
    r.Acct = "BOSS-1";
    r.Dest = "NSDQ";
    r.BatchId = "B1";
    r.ParentRecordId = 41;
    r.OrderFlags = kFromStageFlag | kNoForwardFlag;
    auto s = RestageRejected(r, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Qty, 333);
    EXPECT_EQ(*s->Field(68), "NSDQ");
    EXPECT_EQ(*s->Field(377), "B1");
    EXPECT_EQ(s->Reference, "41");
    EXPECT_TRUE(s->NoForward);
    EXPECT_EQ(*s->Field(323), "256") << "the stage's own mark is set again when it is sent";
    // With true the destination counts as a desk, so field 68 stays empty and the trader has to
    // choose again.
    EXPECT_EQ(RestageRejected(r, true)->Field(68), nullptr);
    COrderMsg replaced;
    replaced.SetRequestKind(MsgReasons::Replace);
    replaced.AddRejectReason(MsgRejectReasons::TenSecRule);
    EXPECT_FALSE(RestageRejected(replaced, false));
    COrderMsg accepted;
    accepted.SetRequestKind(MsgReasons::Create);
    EXPECT_FALSE(RestageRejected(accepted, false));
}

TEST(DeskStageActions, StagingDefaultsNeverKeepTheClientOrdersDestination)
{
    const DeskStageContext c = StageTexts();
    // The last argument false puts HARBOR, the client order's destination, into field 68, so the
    // defaults below have something to replace.
    auto s = MakeStagedOrder(ClientOrder(), 100, "", "093000", false);
    // The texts in angle brackets stand for no choice. The account therefore stays the order's
    // own, and the destination falls back on the one passed in.
    ApplyStagingDefaults(*s, StagingDefaultsFrom("<Acct>", "<Use Global Default>", "<Tif>", "<Price>", false, c), "NSDQ", -1);
    EXPECT_EQ(*s->Field(68), "NSDQ");
    EXPECT_EQ(*s->Field(54), "ALICE-1");
    auto t = MakeStagedOrder(ClientOrder(), 100, "", "093000", false);
    // Real choices win over the fallback: ARCA is kept although NSDQ is passed in, and IOC is
    // stored by its code I.
    ApplyStagingDefaults(*t, StagingDefaultsFrom("BOSS-1", "ARCA", "IOC", "(Bid)", true, c), "NSDQ", 200);
    FillDeskFields(*t, c);
    EXPECT_EQ(*t->Field(68), "ARCA");
    EXPECT_EQ(*t->Field(54), "BOSS-1");
    EXPECT_EQ(*t->Field(66), "I");
    EXPECT_EQ(*t->Field(145), "200");
    EXPECT_EQ(t->PriceText, "(Bid)") << "a default price replaces the order's description";
    EXPECT_TRUE(t->NoForward);
}

TEST(DeskStageActions, AStagedOrderIsSentAtItsShownPriceWithTheStagesMark)
{
    auto s = Staged();
    // Changed after FillDeskFields, as an edit would do. The price callback must receive this
    // text, and the price it sets, 899.5, replaces the client order's 900.
    s->PriceText = "(Bid)";
    std::string applied;
    COrderMsg o;
    ASSERT_TRUE(BuildStagedOrder(*s, o, [&](COrderMsg& m, const std::string& price, const std::string&, double) {
        applied = price;
        m.PriceType = 5;
        m.LmtPrice = 899.5;
    }));
    EXPECT_EQ(applied, "(Bid)");
    EXPECT_EQ(o.LmtPrice, 899.5);
    EXPECT_EQ(o.OrderFlags & kFromStageFlag, kFromStageFlag);
    EXPECT_EQ(o.ParentRecordId, 41);
    EXPECT_EQ(o.Dest, "NSDQ");
    // A limit the price rules left without a price is not complete: it stays staged.
    COrderMsg none;
    // The order is otherwise complete, so the refusal comes from the zero price and the check has
    // to run after the callback.
    EXPECT_FALSE(BuildStagedOrder(*s, none, [](COrderMsg& m, const std::string&, const std::string&, double) {
        m.PriceType = 5;
        m.LmtPrice = 0;
    }));
}

TEST(DeskStageFilter, StagedAndLiveRowsOfferTheirOwnValues)
{
    tvltest::FakeFilterOwner owner{std::vector<std::string>(22, "Heading")};
    const DeskStageContext c = StageTexts();
    const auto staged = Staged();
    const COrderUpdateItem live = LiveOrder(800, 300);
    auto passes = [&](int id, const CFilterItem& cond, bool liveRow) {
        // Every case gets a new filter holding just its own condition. The flag then picks the
        // matching function, since staged and live rows take their values from different records.
        CDeskStageFilter f(owner);
        owner.clickItem = id;
        owner.dialog = [&cond](CFilterItem& item) {
            item = cond;
            return true;
        };
        f.EditColumn();
        return liveRow ? f.MatchesOrderRow(live, c) : f.MatchesRow(*staged, c);
    };
    auto cond = [](int kind, int op, double number) {
        CFilterItem i;
        i.m_nKind = kind;
        i.m_nOperator = op;
        i.m_dNumber = number;
        return i;
    };
    CFilterItem status;
    status.m_nKind = 3;
    status.AddValue("Staged");
    CFilterItem locate;
    locate.m_nKind = 5;
    locate.m_nOperator = 1;
    locate.m_strTime = "093000";
    CFilterItem lowerSym;
    lowerSym.m_nKind = 3;
    lowerSym.AddValue("msft");
    struct Case {
        int id;
        CFilterItem cond;
        bool live, passes;
    };
    // The same condition can give opposite answers for the two kinds of row: a status of Staged
    // fails for the live order, which shows Open, and the locate time 093000 is found in the
    // staged one only.
    const Case cases[] = {
        {14, cond(1, 1, 0), false, true},   {14, cond(1, 1, 300), true, true},   // leaves: 0 staged, the order's live
        {13, status, false, true},          {13, status, true, false},
        {20, locate, false, true},          {20, locate, true, false},           // live rows offer "000000"
        {3, lowerSym, false, false},        {2, cond(1, 3, 300), false, true},
        {11, cond(6, 1, 0), false, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(passes(k.id, k.cond, k.live), k.passes) << "column " << k.id << (k.live ? " live" : " staged");
}

TEST(DeskLayouts, SettingsTextsMovesAndTheDisplayDialogsTicks)
{
    const DeskLayout def = DefaultStageLayout();
    ASSERT_EQ(def.size(), 22u);
    // An id twice or out of range is skipped; a missing one follows with its default width.
    const DeskLayout l = ReadLayout("3 1 3 99 2", "50 40 10 10 30", def);
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[0], (DeskColumn{3, 50}));
    EXPECT_EQ(l[1], (DeskColumn{1, 40}));
    EXPECT_EQ(l[2], (DeskColumn{2, 30}));
    EXPECT_EQ(l[3], (DeskColumn{0, 0}));
    EXPECT_EQ(ReadLayout("", "", def), def);
    // Writing a layout out as its two texts and reading it back must give the same layout, or
    // columns would drift with each save.
    EXPECT_EQ(ReadLayout(LayoutIds(l), LayoutWidths(l), def), l);

    DeskLayout m = DefaultOrderLayout();
    // The target counts as a place before the column is taken out. Moving right from 2 to 5
    // therefore lands at index 4, while moving left from 5 to 2 lands at 2.
    MoveColumn(m, 2, 5);
    EXPECT_EQ(m[4].Id, 2);
    m = DefaultOrderLayout();
    MoveColumn(m, 5, 2);
    EXPECT_EQ(m[2].Id, 5);

    // A ticked column keeps its present width and gets 60 if that was 0; an unticked one gets 0.
    // Column 0 is not among the entries and is added at the end from the last argument.
    const DeskLayout ticked = LayoutFromEntries({{1, true}, {2, true}, {3, false}}, [](int id) { return id == 1 ? 40 : 0; }, {0});
    EXPECT_EQ(ticked, (DeskLayout{{1, 40}, {2, 60}, {3, 0}, {0, 0}}));
    EXPECT_EQ(FormatQty(1234567), "1,234,567");
    EXPECT_EQ(FormatQty(999), "999");
}
