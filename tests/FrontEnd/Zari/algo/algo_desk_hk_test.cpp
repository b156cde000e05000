// The algo window's desk orders and hotkey buttons without widgets: the dropped desk text, the desk
// bar's list through fills, the preset quantity and destination, the desk checks of a send, and the
// hotkey-button text, layout and route.
#include "FrontEnd/Zari/algo/window/AlgoDeskOrders.h"
#include "FrontEnd/Zari/algo/window/AlgoEntrySteps.h"
#include "FrontEnd/Zari/algo/window/AlgoHkButtons.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A drop text is "_TVL~" followed by nine fields, each closed by '~', and '|' ends a record. Each
// refused string below breaks one of those rules.
TEST(AlgoDeskDrop, ReadsTheNineFieldsOfTheFirstRecordAndRefusesABrokenOne)
{
    // The second record here stops after its symbol, and the drop is still accepted, so nothing
    // behind the first '|' is judged.
    const auto d = ParseAlgoDeskDrop("_TVL~BUY~MSFT~10.25~900~ALICE-1~42~1~DAY~<Use Global Default>~|_TVL~SELL~IBM~");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Symbol, "MSFT");
    EXPECT_EQ(d->Acct, "ALICE-1");
    EXPECT_EQ(d->RecordId, 42);
    const AlgoDeskRecord r = AlgoDeskRecordOf(*d);
    EXPECT_TRUE(r.Flag);
    EXPECT_EQ(r.Tif, "DAY");
    EXPECT_EQ(r.Price, "10.25");
    EXPECT_EQ(r.Dest, kAlgoUseGlobalDefault);

    // The two lengths sit on either side of the limit: 51 characters are taken for the account and
    // 52 refuse the whole drop.
    const std::string field51(51, 'A'), field52(52, 'A');
    EXPECT_TRUE(ParseAlgoDeskDrop("_TVL~BUY~MSFT~10~900~" + field51 + "~42~0~DAY~ITG~"));
    for (const std::string& bad : {"_TVL~BUY~MSFT~10~900~" + field52 + "~42~0~DAY~ITG~",  // longer than a desk field
                                  std::string("_TVL~BUY~MSFT~10~900~A1~x42~0~DAY~ITG~"),  // record id not a number
                                  std::string("_TVL~BUY~MSFT~10~900~A1~42~0~DAY~"),       // eight fields
                                  std::string("_TVL~BUY~MSFT~10~900~A1~42~0~DAY|~ITG~"),  // the record ends early
                                  std::string("_TVL~BUY~~10~900~A1~42~0~DAY~ITG~"),       // an empty field
                                  std::string("BUY~MSFT~10~900~A1~42~0~DAY~ITG~")})
        EXPECT_FALSE(ParseAlgoDeskDrop(bad)) << bad;
}

// The map plays the order cache and the list asks it by record id. The lookup captures this, so a
// DeskBook must not be copied or moved: the copy's list would still read the first book. The map
// is declared before the list and so outlives it.
struct DeskBook {
    std::map<int, AlgoDeskFacts> orders;
    // An id that is not in the map gives nullopt, which Add reports as kMissing.
    CAlgoDeskList list{[this](int id) -> std::optional<AlgoDeskFacts> {
                           const auto it = orders.find(id);
                           return it == orders.end() ? std::nullopt : std::optional(it->second);
                       },
                       [](char side) { return std::string(side == 'B' ? "BUY" : "SELL"); }};
    // Put replaces the stored order without telling the list; a test must still call Add or
    // OnUpdate for the list to react.
    void Put(int id, char side, int qty, int leaves, const char* sym, char instrument = 'E')
    {
        orders[id] = AlgoDeskFacts{id, side, instrument, qty, leaves, sym, "10.00", "DESK", "ALICE-1"};
    }
};

TEST(AlgoDeskList, ListsEachDeskOrderOnceAndRefusesUnknownAndOptionOrders)
{
    DeskBook b;
    b.Put(7, 'B', 1000, 1000, "MSFT");
    b.Put(8, 'S', 500, 200, "IBM");
    b.Put(9, 'B', 10, 10, "IBM 250C", 'O');
    EXPECT_EQ(b.list.Add(7), CAlgoDeskList::kChosen);
    EXPECT_EQ(b.list.Add(8), CAlgoDeskList::kChosen);
    EXPECT_EQ(b.list.Add(7), CAlgoDeskList::kChosen) << "a second drop selects the first entry";
    ASSERT_EQ(b.list.Entries().size(), 2u);
    EXPECT_EQ(b.list.Selection(), 0);
    // The entry text is side name, quantity, leaves in brackets, symbol, price, the "DESK" and
    // account texts of the facts, and last the record id.
    EXPECT_EQ(b.list.Entries()[1].Text, "SELL 500 (200) IBM 10.00 DESK ALICE-1 - 8");
    EXPECT_EQ(b.list.Add(99), CAlgoDeskList::kMissing);
    EXPECT_EQ(b.list.Add(9), CAlgoDeskList::kNotEquity);
    EXPECT_EQ(b.list.Entries().size(), 2u);
    EXPECT_EQ(b.list.ChosenRecordId(), 7) << "a refused drop leaves the chosen order";
}

TEST(AlgoDeskList, FillsRewriteInPlaceKeepTheSelectionOnItsOrderAndAFinishedChosenOrderUnlinks)
{
    DeskBook b;
    b.Put(7, 'B', 1000, 1000, "MSFT");
    b.Put(8, 'S', 500, 500, "IBM");
    b.Put(9, 'B', 300, 300, "AAPL");
    b.list.Add(7);
    b.list.Add(8);
    b.list.Add(9);
    b.list.Select(2);
    // The book is changed before OnUpdate, so the looked-up order and the leaves passed in the
    // call agree on 400.
    b.orders[7].Leaves = 400;
    EXPECT_EQ(b.list.OnUpdate(7, 400), CAlgoDeskList::kNothing);
    EXPECT_EQ(b.list.Entries()[0].Text, "BUY 1000 (400) MSFT 10.00 DESK ALICE-1 - 7");
    EXPECT_EQ(b.list.Selection(), 2);
    // An unselected order done: it goes and the selection still names AAPL.
    EXPECT_EQ(b.list.OnUpdate(8, 0), CAlgoDeskList::kNothing);
    // Taking out the middle entry moves AAPL from index 2 to 1, so the selected index has to drop
    // by one to stay on record 9.
    ASSERT_EQ(b.list.Entries().size(), 2u);
    EXPECT_EQ(b.list.Entries()[static_cast<std::size_t>(b.list.Selection())].RecordId, 9);
    EXPECT_EQ(b.list.ChosenRecordId(), 9);
    // The chosen order done: unlinked.
    EXPECT_EQ(b.list.OnUpdate(9, 0), CAlgoDeskList::kLostSelected);
    // No neighbour is chosen in place of the finished order: the index becomes -1 and the chosen
    // id 0, although order 7 is still listed.
    EXPECT_EQ(b.list.Selection(), -1);
    EXPECT_EQ(b.list.ChosenRecordId(), 0);
    EXPECT_EQ(b.list.OnUpdate(55, 0), CAlgoDeskList::kNothing) << "an order not listed";
}

TEST(AlgoDeskPreset, QuantityAndDestinationOfASelectedDeskOrder)
{
    AlgoDeskFacts o;
    o.Qty = 1000;
    o.Leaves = 300;
    // The first argument picks the rule. Rule 1 takes the leaves, 300, and not the full 1000.
    EXPECT_EQ(AlgoDeskQuantity(1, o, 0, 100), 300);
    o.Leaves = 1000;
    // Rule 2 takes off what children already hold: 1000 - 800 = 200. When that comes to 0 the
    // leaves are used instead.
    EXPECT_EQ(AlgoDeskQuantity(2, o, 800, 100), 200);
    EXPECT_EQ(AlgoDeskQuantity(2, o, 1000, 100), 1000) << "nothing left to children: the leaves";
    EXPECT_EQ(AlgoDeskQuantity(0, o, 0, 100), 100);
    // Rule 0 offers the window's own default quantity but caps it at the leaves, so 5000 becomes
    // 1000.
    EXPECT_EQ(AlgoDeskQuantity(0, o, 0, 5000), 1000) << "above the leaves";

    AlgoDeskRecord r;
    r.Dest = "ITG";
    EXPECT_EQ(AlgoDeskDestination(r, "LIME", "NSDQ"), "ITG");
    r.Dest = kAlgoUseGlobalDefault;
    EXPECT_EQ(AlgoDeskDestination(r, "LIME", "NSDQ"), "LIME");
    // The desk record's destination wins, then the second argument, and "*" there falls through to
    // the third.
    EXPECT_EQ(AlgoDeskDestination(r, "*", "NSDQ"), "NSDQ");
}

TEST(AlgoDeskLink, ASendMustMatchTheChosenDeskOrderAndThenGoesAsItsChild)
{
    AlgoDeskFacts o;
    o.RecordId = 42;
    o.Symbol = "MSFT";
    o.Side = 'B';
    AlgoDeskRecord r;
    // The check for a chosen order comes before the comparisons, so null pointers are a valid
    // input here.
    EXPECT_EQ(CheckAlgoDeskLink(nullptr, nullptr, "MSFT", 'B').Message, "No desk order is currently selected.");
    EXPECT_EQ(CheckAlgoDeskLink(&o, &r, "IBM", 'B').Message, "Symbol does not match currently selected desk order.");
    EXPECT_EQ(CheckAlgoDeskLink(&o, &r, "MSFT", 'S').Message, "Side does not match currently selected desk order.");
    AlgoDeskLink ok = CheckAlgoDeskLink(&o, &r, "MSFT", 'B');
    EXPECT_TRUE(ok.Message.empty());
    EXPECT_EQ(ok.ParentRecordId, 42);
    EXPECT_EQ(ok.FlagBits, 0x1000000u);
    r.Flag = true;
    // The record's flag adds 0x100 to the bit that marks a desk child: 0x1000000 | 0x100 =
    // 0x1000100.
    EXPECT_EQ(CheckAlgoDeskLink(&o, &r, "MSFT", 'B').FlagBits, 0x1000100u);
}

// Fills the named slots with command id 11000 + slot and leaves the others zero, so a test can
// tell from the id which slot a button came from. Slots run from 0 to 23.
AlgoHkSlots AlgoSlotsUsed(std::initializer_list<int> used)
{
    AlgoHkSlots s{};
    for (int k : used)
        s[static_cast<std::size_t>(k)] = {static_cast<std::uint16_t>(11000 + k), 0xFF, 0xFFFFFF};
    return s;
}

TEST(AlgoHkButtons, TheTextHoldsAll24SlotsAndReadsBack)
{
    AlgoHkSlots s = AlgoSlotsUsed({0, 5});
    const std::string text = FormatAlgoHkButtons(s);
    EXPECT_EQ(text.substr(0, 37), "~11000,255,16777215,~0,0,0,~0,0,0,~0,");
    // Empty slots are written as well, because the text carries no slot numbers: a group's place
    // is its slot.
    EXPECT_EQ(std::count(text.begin(), text.end(), '~'), 24);
    AlgoHkSlots back{};
    // A leftover in slot 3 shows that parsing clears slots that the text gives as empty.
    back[3].nCmdId = 9;
    ParseAlgoHkButtons(text, back);
    EXPECT_EQ(back, s);
    ParseAlgoHkButtons("", back);
    EXPECT_EQ(back, AlgoHkSlots{});
    // Groups fill slots by position and not by id, so 11002 lands in slot 0; the missing third
    // number of the second group reads as 0.
    ParseAlgoHkButtons("~11002,1,2,~11003,3", back);  // a group cut short keeps what it read
    EXPECT_EQ(back[0], (tvl::dialogs::HkButtonDef{11002, 1, 2}));
    EXPECT_EQ(back[1], (tvl::dialogs::HkButtonDef{11003, 3, 0}));
    EXPECT_EQ(AlgoHkSlotOf(1868), 0);
    EXPECT_EQ(AlgoHkSlotOf(1891), 23);
    EXPECT_EQ(AlgoHkSlotOf(1892), -1);
}

TEST(AlgoHkButtons, RowsShareTheButtonsAndEachRowItsWidth)
{
    // Seven buttons on two rows split into 4 and 3. Three buttons on five rows sit 2 and 1, yet
    // the bar keeps the height of all five rows: 5 * 20 + 1 = 101.
    struct Case {
        std::initializer_list<int> used;
        int rows;
        std::vector<int> perRow;
        int height;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6}, 2, {4, 3}, 2 * 20 + 1},
        {{1, 4, 9}, 5, {2, 1}, 5 * 20 + 1},
        {{2, 3}, 0, {2}, 21},  // no rows stored: one
        {{}, 1, {}, 21},
    };
    for (const Case& c : cases) {
        const AlgoHkLayout l = LayoutAlgoHkButtons(AlgoSlotsUsed(c.used), c.rows, 301, 18);
        EXPECT_EQ(l.Height, c.height);
        std::vector<int> perRow;
        int right = 0;
        for (std::size_t i = 0; i < l.Buttons.size(); ++i) {
            const AlgoHkPlace& p = l.Buttons[i];
            // Rows are 20 apart and start at 1, so a Top of 1 gives row 0 and a Top of 21 gives
            // row 1.
            const std::size_t row = static_cast<std::size_t>((p.Top - 1) / 20);
            perRow.resize(std::max(perRow.size(), row + 1));
            ++perRow[row];
            EXPECT_EQ(p.Slot, *(c.used.begin() + i)) << "slot order";
            // A button is the last of its row when no button follows or when the next one has
            // another Top.
            if (i + 1 == l.Buttons.size() || l.Buttons[i + 1].Top != p.Top) {
                right = p.Left + p.Width;
                EXPECT_EQ(right, 301) << "a row ends at the bar's edge";
            }
        }
        EXPECT_EQ(perRow, c.perRow);
    }
}

TEST(AlgoHkButtons, APressTakesTheHotkeysPathAndALostHotkeyNone)
{
    // Each row gets its own function key, counted from 0x70 (F1) for id 11000.
    auto row = [](int id, int route) {
        CHotKeyRow r;
        r.Kind = hk::kKindOrder;
        r.CommandId = static_cast<std::uint16_t>(id);
        r.Route = route;
        r.VirtualKey = static_cast<std::uint16_t>(0x70 + id - 11000);
        return r.Format();
    };
    CHotKeyTable table;
    table.LoadLines({row(11000, 0), row(11001, 1), row(11002, 2)});
    table.BuildFromRows();
    EXPECT_EQ(RouteAlgoHkButton(11000, table), (AlgoHkRun{AlgoHkRun::kStage, 11000}));
    EXPECT_EQ(RouteAlgoHkButton(11001, table), (AlgoHkRun{AlgoHkRun::kSend, 11001}));
    // The table is built again after the mode change. Mode 1 turns route 0 from staging into
    // sending, while route 2 still stages.
    table.SetMode(1);
    table.BuildFromRows();
    EXPECT_EQ(RouteAlgoHkButton(11000, table), (AlgoHkRun{AlgoHkRun::kSend, 11000})) << "mode 1 sends unset kinds";
    EXPECT_EQ(RouteAlgoHkButton(11002, table), (AlgoHkRun{AlgoHkRun::kStage, 11002}));
    EXPECT_EQ(RouteAlgoHkButton(0, table).Path, AlgoHkRun::kNone);
}

TEST(AlgoEntrySteps, ArrowsStepTheQuantityAndThePriceByTheEntryOptions)
{
    EXPECT_EQ(AlgoStepQty("300", 1, 100), "400");
    EXPECT_EQ(AlgoStepQty("50", -1, 100), "0") << "never below 0";
    EXPECT_EQ(AlgoStepQty("", 1, 0), "100") << "no step stored: 100";
    AlgoEntrySteps s;
    s.PriceInc = 0.05;
    s.PriceIncShift = 0.5;
    s.PriceIncLR = 0.001;
    // The flags choose the step: true is Up/Down, and the second flag is Shift. 10.00 + 0.05 gives
    // 10.05, and Shift with Down gives 10.00 - 0.5 = 9.50.
    EXPECT_EQ(AlgoStepPrice("10.00", true, 1, false, s), "10.05");
    EXPECT_EQ(AlgoStepPrice("10.00", true, -1, true, s), "9.50");
    EXPECT_EQ(AlgoStepPrice("10.00", false, 1, false, s), "10.001") << "the step's own decimals";
    EXPECT_EQ(AlgoStepPrice("10.00", false, 1, true, s), std::nullopt) << "no Shift+Left/Right step: the cursor moves";
    EXPECT_EQ(AlgoStepPrice("MKT", true, 1, false, s), std::nullopt);
    // 0.02 - 0.05 would be negative, so the price stops at 0.00.
    EXPECT_EQ(AlgoStepPrice("0.02", true, -1, false, s), "0.00");
}

} // namespace
