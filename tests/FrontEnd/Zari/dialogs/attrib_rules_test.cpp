// The order attributes rules, the report history, the exit and link-group texts, the keypads and
// the themed buttons, without widgets.
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dialogs/OrderAttribModel.h"
#include "FrontEnd/Zari/dialogs/ReportHistory.h"
#include "FrontEnd/Zari/dialogs/SmallDialogRules.h"
#include "FrontEnd/Zari/dialogs/ThemedButtonRules.h"
#include "utility/convert/CTime.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {
// An order that passes with the peg and trail checks in force: it is pegged, trailing is allowed
// and it has no market price. A case can then spoil one field and know that its failure comes from
// that field.
OrderAttribFields Passing()
{
    OrderAttribFields f;
    f.Destination = "NASDAQ";
    f.DisplayQty = 200;
    f.PegTypeText = "Primary";
    f.TrailAmt = 0.1;
    f.Pegged = true;
    f.TrailingAllowed = true;
    return f;
}
} // namespace

TEST(OrderAttribRules, OkChecksInOrder)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. The trail switch
        // comes as a second argument, since AttribEnabling takes it beside the fields and not from
        // them.
        void (*change)(OrderAttribFields&, bool& trail);
        // The failure expected from CheckAttribs, or nullopt where the order must pass.
        std::optional<AttribCheckFailure> expected;
    } cases[] = {
        {"all good", [](OrderAttribFields&, bool&) {}, std::nullopt},
        {"display 0 is a multiple of 100", [](OrderAttribFields& f, bool&) { f.DisplayQty = 0; }, std::nullopt},
        {"display 150", [](OrderAttribFields& f, bool&) { f.DisplayQty = 150; }, AttribCheckFailure{3512, 1307}},
        {"display 150 to BRUT", [](OrderAttribFields& f, bool&) { f.DisplayQty = 150; f.Destination = "BRUT"; },
         std::nullopt},
        {"display 150 to the exempt text", [](OrderAttribFields& f, bool&) { f.DisplayQty = 150; f.Destination = "TSES"; },
         std::nullopt},
        {"exempt text is case-sensitive", [](OrderAttribFields& f, bool&) { f.DisplayQty = 150; f.Destination = "tses"; },
         AttribCheckFailure{3512, 1307}},
        {"empty peg type", [](OrderAttribFields& f, bool&) { f.PegTypeText.clear(); }, AttribCheckFailure{3684, 1457}},
        {"not pegged: no peg check", [](OrderAttribFields& f, bool&) { f.PegTypeText.clear(); f.Pegged = false; },
         std::nullopt},
        {"negative discretion", [](OrderAttribFields& f, bool&) { f.Discretion = -0.01; }, AttribCheckFailure{3515, 1355}},
        {"market price: no discretion check",
         [](OrderAttribFields& f, bool&) { f.Discretion = -1; f.MarketPrice = true; }, std::nullopt},
        {"negative peg price", [](OrderAttribFields& f, bool&) { f.PegPrice = -1; }, AttribCheckFailure{3516, 1357}},
        {"trail 0 with the stop checked", [](OrderAttribFields& f, bool&) { f.TrailAmt = 0; },
         AttribCheckFailure{3517, 1359}},
        {"trail 0 with the stop unchecked", [](OrderAttribFields& f, bool& trail) { f.TrailAmt = 0; trail = false; },
         std::nullopt},
        {"trail 0 without trailing allowed",
         [](OrderAttribFields& f, bool&) { f.TrailAmt = 0; f.TrailingAllowed = false; }, std::nullopt},
        {"negative trail increment", [](OrderAttribFields& f, bool&) { f.TrailInc = -0.5; },
         AttribCheckFailure{3518, 1360}},
        {"first failure wins", [](OrderAttribFields& f, bool&) { f.DisplayQty = 1; f.Discretion = -1; },
         AttribCheckFailure{3512, 1307}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so a change cannot leak into the next one.
        OrderAttribFields f = Passing();
        bool trail = true;
        c.change(f, trail);
        // The enabling is worked out after the change, because a case may flip a switch such as
        // Pegged, MarketPrice or trail, and that decides whether a bad value counts. An empty peg
        // type fails while Pegged is set and passes once it is cleared.
        const OrderAttribEnabling e = AttribEnabling(f, false, trail, false);
        EXPECT_EQ(CheckAttribs(f, e, "TSES"), c.expected) << c.name;
    }
}

// Starts from default fields with a market price, where discretion, peg and the trail switch are
// all off, then allows trailing and calls again with the three flags reversed.
TEST(OrderAttribRules, EnablingFollowsTheSwitches)
{
    OrderAttribFields f;
    f.MarketPrice = true;
    OrderAttribEnabling e = AttribEnabling(f, false, true, false);
    EXPECT_FALSE(e.Discretion);
    EXPECT_FALSE(e.Peg);
    EXPECT_FALSE(e.Locate);
    EXPECT_FALSE(e.TrailSwitch);
    EXPECT_FALSE(e.TrailFields); // checked, but trailing is not allowed
    f.TrailingAllowed = true;
    e = AttribEnabling(f, true, false, true);
    // Allowing trailing enables the switch itself, but the trail fields also need it checked, and
    // here it is not. Locate and RcvdTime come on with the other two flags.
    EXPECT_TRUE(e.TrailSwitch && !e.TrailFields && e.Locate && e.RcvdTime);
}

TEST(OrderAttribRules, PegOffsetMinQtyAndPlacement)
{
    // With the first argument true and NASDAQ as destination, choosing the market text presets
    // "0.01" and another choice presets "0". Elsewhere the result is nullopt, which is not the
    // same as an offset of "0".
    EXPECT_EQ(PegOffsetForChoice(true, "NASDAQ", "Market", "Market"), "0.01");
    EXPECT_EQ(PegOffsetForChoice(true, "NASDAQ", "Mid Market", "Market"), "0");
    EXPECT_EQ(PegOffsetForChoice(true, "NYSE", "Market", "Market"), std::nullopt);
    EXPECT_EQ(PegOffsetForChoice(false, "NASDAQ", "Market", "Market"), std::nullopt);
    // The all-or-none text becomes -1 and other text is read as a number. The match is
    // case-sensitive, so "aon" is taken for a number and gives 0.
    EXPECT_EQ(MinQtyFromText("AON", "AON"), -1);
    EXPECT_EQ(MinQtyFromText("300", "AON"), 300);
    EXPECT_EQ(MinQtyFromText("aon", "AON"), 0);
    EXPECT_EQ(AttribDialogPlace(-1, -1), std::nullopt);
    // One coordinate of -1 is enough to drop the remembered place, while (0, 0) is a real place
    // and is kept.
    EXPECT_EQ(AttribDialogPlace(10, -1), std::nullopt);
    EXPECT_EQ(AttribDialogPlace(0, 0), std::make_pair(0, 0));
}

TEST(OrderAttribRules, PresetsFromTheDestinationRecord)
{
    // Supplies the texts by id, so the expected words do not depend on the resources. An id that
    // is not listed gives "?", which would stand out in a result.
    const TextFn text = [](unsigned id) -> std::string {
        switch (id) {
        case kIdsMarketWord: return "MKT";
        case kIdsPegWord: return "PEG";
        case kIdsAllOrNone: return "AON";
        case kIdsStopTypeNone: return "T-STP";
        default: return "?";
        }
    };
    CPropDestItemEx rec;
    // The two -1 defaults mean different things: the minimum quantity becomes the all-or-none text
    // "AON", and the display quantity becomes the order's whole quantity, 700.
    rec.DefMinQty = -1;
    rec.DefDisplay = -1;
    rec.DefDiscretion = 0.05;
    rec.DefPegDiff = 0.02;
    rec.PegType = 'P';
    rec.PegPriceText = "Bid";
    AttribPresetInput in;
    in.Destination = "NASDAQ";
    in.PriceText = "PEG";
    in.QtyText = "700";
    in.TrailingFeature = true;
    in.AutoTstp = true;
    in.TrailAmt = 0.25;
    OrderAttribFields f;
    // The price function knows "Bid" alone, so a peg price of 12.5 proves that the record's
    // PegPriceText was handed to it.
    PresetAttribs(f, in, &rec, text, [](const std::string& base, double) { return base == "Bid" ? 12.5 : 0; });
    EXPECT_TRUE(f.Pegged);
    EXPECT_FALSE(f.MarketPrice);
    EXPECT_EQ(f.MinQtyText, "AON");
    EXPECT_EQ(f.DisplayQty, 700);
    // A form that groups its quantity's thousands presets the whole quantity.
    in.QtyText = "1,500";
    OrderAttribFields grouped;
    // The price function is empty here although the record names a peg price text, so
    // PresetAttribs has to cope with having none to call.
    PresetAttribs(grouped, in, &rec, text, {});
    EXPECT_EQ(grouped.DisplayQty, 1500);
    // The same input is used again below. With a plain quantity restored, the display quantity of
    // 0 expected there comes from the absent record and not from the text.
    in.QtyText = "700";
    EXPECT_DOUBLE_EQ(f.PegOffset, 0.02);
    EXPECT_FALSE(f.PegTypeText.empty());
    EXPECT_DOUBLE_EQ(f.PegPrice, 12.5);
    EXPECT_TRUE(f.AutoTrailingStop);
    EXPECT_DOUBLE_EQ(f.TrailAmt, 0.25);

    // The Level 1 window's stop type 2714 forbids trailing; no record leaves the quantity presets.
    in.PriceText = "MKT";
    in.CheckStopType = true;
    // This equals the kIdsStopTypeNone text, and with CheckStopType set it overrules the trailing
    // feature, the automatic stop and the 0.25 amount, which are all still set in the input.
    in.StopTypeText = "T-STP";
    OrderAttribFields g;
    PresetAttribs(g, in, nullptr, text, {});
    EXPECT_TRUE(g.MarketPrice);
    EXPECT_FALSE(g.TrailingAllowed);
    EXPECT_FALSE(g.AutoTrailingStop);
    EXPECT_DOUBLE_EQ(g.TrailAmt, 0);
    EXPECT_EQ(g.DisplayQty, 0);
    EXPECT_EQ(g.MinQtyText, "");
}

TEST(ReportHistory, EachMessageKeepsItsOwnCaptionNewestFirst)
{
    CReportHistory h;
    // Built from local time, so that the caption's "09:30:02" holds in whatever time zone the test
    // runs. The time counts seconds: t0 + 2 is two seconds past 9:30.
    const std::int64_t t0 = FromLocalFields(2026, 12, 27, 9, 30, 0);
    h.Add("first", "Reject", t0);
    h.Add("second", "Rule", t0 + 1);
    h.Add("third", "Fill", t0 + 2);
    EXPECT_EQ(h.Message(), "third");
    EXPECT_EQ(h.Caption(), ReportCaption("Fill", t0 + 2));
    // The line above compares ReportCaption with itself, so a literal time is looked for as well.
    EXPECT_NE(h.Caption().find("09:30:02"), std::string::npos);
    ASSERT_TRUE(h.Pop());
    EXPECT_EQ(h.Message(), "second");
    EXPECT_EQ(h.Caption(), ReportCaption("Rule", t0 + 1));
    ASSERT_TRUE(h.Pop());
    EXPECT_EQ(h.Caption(), ReportCaption("Reject", t0));
    // This Pop does remove the last message. False means that nothing is left to show, not that
    // nothing was taken away.
    EXPECT_FALSE(h.Pop());
    EXPECT_TRUE(h.Empty());
}

TEST(ReportHistory, KeepsTheNewestUpToItsCap)
{
    CReportHistory h;
    const std::int64_t t0 = FromLocalFields(2026, 12, 27, 9, 30, 0);
    // Adds 50 more than the cap, numbered from 0 to kMaxMessages + 49, so "notice 0" to "notice
    // 49" have to go.
    for (std::size_t i = 0; i < CReportHistory::kMaxMessages + 50; ++i)
        h.Add("notice " + std::to_string(i), "Zari", t0);
    EXPECT_EQ(h.Size(), CReportHistory::kMaxMessages);
    EXPECT_EQ(h.Message(), "notice " + std::to_string(CReportHistory::kMaxMessages + 49));
    // Dismissing walks back to the oldest kept, not the first ever sent.
    while (h.Size() > 1)
        h.Pop();
    // Popping stops at one message because the history would otherwise be empty and have no text
    // to compare. The one left is the first that was not pushed out.
    EXPECT_EQ(h.Message(), "notice 50");
}

TEST(ReportHistory, SideColours)
{
    const std::uint32_t text = 0x123456;
    // Red is in the low byte, green is shifted by 8 and blue by 16, so the buy colour is red 88,
    // green 184, blue 254.
    const std::uint32_t buy = 88 | (184 << 8) | (254u << 16), shortSale = 255 | (80 << 8) | (255u << 16),
                        sell = 255 | (72 << 8) | (72u << 16);
    // Sides share three colours: B and M, E and T, P and S. Other sides, here C and a zero char,
    // fall back to the text colour passed in.
    const std::pair<char, std::uint32_t> cases[] = {{'B', buy}, {'M', buy}, {'E', shortSale}, {'T', shortSale},
                                                    {'P', sell}, {'S', sell}, {'C', text}, {0, text}};
    for (auto [side, colour] : cases)
        EXPECT_EQ(ReportSideColour(side, text), colour) << side;
}

// The patterns come in as arguments, with %s for the program's name and %d for a count. A count of
// zero gives an empty string instead of "0 open orders", and the two calls try that for each count
// in turn.
TEST(SmallDialogs, ExitTextsShowOnlyNonZeroCounts)
{
    ExitTexts t = BuildExitTexts("Zari", 3, 0, "Exit %s?", "%d open orders", "%d open positions");
    EXPECT_EQ(t.Question, "Exit Zari?");
    EXPECT_EQ(t.Orders, "3 open orders");
    EXPECT_EQ(t.Positions, "");
    t = BuildExitTexts("Zari", 0, 2, "Exit %s?", "%d open orders", "%d open positions");
    EXPECT_EQ(t.Orders, "");
    EXPECT_EQ(t.Positions, "2 open positions");
}

TEST(SmallDialogs, LinkGroupEntriesListEachGroupOnce)
{
    EXPECT_EQ(LinkGroupEntries("", "Default"), std::vector<std::string>{"Default"});
    // Zero and negative numbers are not groups. Dropping them leaves nothing, so the default entry
    // is returned as it is for an empty list.
    EXPECT_EQ(LinkGroupEntries("0 -3 ", "Default"), std::vector<std::string>{"Default"});
    // Repeats are dropped but the order of first appearance stays: 3 1 3 7 1 gives 3, 1, 7,
    // unsorted.
    EXPECT_EQ(LinkGroupEntries("3 1 3 7 1 ", "Default"), (std::vector<std::string>{"3", "1", "7"}));
    // The number is read from the leading digits, so "5x" is group 5. Text without any gives 0,
    // which the list above does not count as a group.
    EXPECT_EQ(LinkGroupOf("12"), 12);
    EXPECT_EQ(LinkGroupOf("abc"), 0);
    EXPECT_EQ(LinkGroupOf("5x"), 5);
}

// One id can mean different things by keypad: 1178 adds two zeros to a quantity, does nothing in a
// price and types Q in the alpha pad. Zeros are ignored on an empty quantity, so none can lead it.
// Key 1180 adds a decimal point to a price that has none yet, 1022 removes the last character and
// 1127 clears the text.
TEST(SmallDialogs, KeypadKeyTable)
{
    struct Case {
        KeypadKind kind;
        const char* before;
        int id;
        const char* after;
    } cases[] = {
        {KeypadKind::Quantity, "", 1177, ""},     {KeypadKind::Quantity, "", 1178, ""},
        {KeypadKind::Quantity, "", 1179, ""},     {KeypadKind::Quantity, "5", 1178, "500"},
        {KeypadKind::Quantity, "5", 1179, "5000"}, {KeypadKind::Quantity, "1", 1177, "10"},
        {KeypadKind::Quantity, "1", 1180, "1"},   {KeypadKind::Price, "", 1180, "."},
        {KeypadKind::Price, ".", 1174, ".1"},     {KeypadKind::Price, "1.5", 1180, "1.5"},
        {KeypadKind::Price, "1", 1178, "1"},      {KeypadKind::Price, "", 1022, ""},
        {KeypadKind::Price, "12", 1022, "1"},     {KeypadKind::Price, "12", 1127, ""},
        {KeypadKind::Alpha, "", 1178, "Q"},       {KeypadKind::Alpha, "Q", 1197, "QZ"},
        {KeypadKind::Alpha, "BRK", 1204, "BRK/"}, {KeypadKind::Alpha, "A", 1168, "A7"},
        {KeypadKind::Alpha, "", 1177, ""},        {KeypadKind::Alpha, "A", 1203, "AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressKeypadKey(c.kind, c.id, c.before), c.after) << c.before << " + " << c.id;
}

TEST(SmallDialogs, KeypadStaysOnTheVirtualScreenAtEveryEdge)
{
    // Two monitors side by side, the left one at negative coordinates.
    const Rect screen{-1920, 0, 1920, 1080};
    // Rectangles are left, top, right, bottom, and the keypad is 300 by 200. It goes under the
    // anchor unless that passes the bottom: 1020 + 200 is over 1080, so it moves to 1000 - 200 =
    // 800. For the tall anchor even that fails, as 50 - 200 = -150, and the top edge 0 wins.
    struct Case {
        const char* name;
        Rect anchor;
        std::pair<int, int> expected;
    } cases[] = {
        {"below the anchor", {100, 100, 200, 120}, {100, 120}},
        {"pulled left at the right edge", {1850, 100, 1910, 120}, {1920 - 300, 120}},
        {"above the anchor near the bottom", {100, 1000, 200, 1020}, {100, 1000 - 200}},
        {"kept right of the left edge", {-2000, 100, -1900, 120}, {-1920, 120}},
        {"kept below the top edge", {100, 50, 200, 1000}, {100, 0}},
        {"left monitor keeps negative x", {-1000, 100, -900, 120}, {-1000, 120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceKeypad(c.anchor, 300, 200, screen), c.expected) << c.name;
}

TEST(ThemedButtons, FaceTableAndImagePlace)
{
    // The flags are given by position and those left out keep their defaults. The first one
    // overrides the rest. In the fifth and sixth rows the image button changes its face while the
    // combo button stays Normal.
    struct Case {
        ButtonFlags f;
        ButtonFace image, combo;
    } cases[] = {
        {{}, ButtonFace::Normal, ButtonFace::Normal},
        {{true, true, true, true, true, true}, ButtonFace::Disabled, ButtonFace::Disabled},
        {{false, true, true}, ButtonFace::Pressed, ButtonFace::Pressed},
        {{false, false, true, true, true}, ButtonFace::Hot, ButtonFace::Hot},
        {{false, false, false, true, true, true}, ButtonFace::Pressed, ButtonFace::Normal},
        {{false, false, false, true, false, true}, ButtonFace::Defaulted, ButtonFace::Normal},
        {{false, false, false, false, true, false}, ButtonFace::Normal, ButtonFace::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageButtonFace(c.f), c.image);
        EXPECT_EQ(ComboButtonFace(c.f), c.combo);
    }
    // The spare room is halved and rounded down: (21 - 16) / 2 = 2.
    EXPECT_EQ(PlaceButtonImage(0, 0, 21, 21, 16, 16, HAlign::Center, VAlign::Center, false), (ImagePlace{2, 2}));
    // With the last argument true, the image moves one pixel right and down.
    EXPECT_EQ(PlaceButtonImage(0, 0, 21, 21, 16, 16, HAlign::Center, VAlign::Center, true), (ImagePlace{3, 3}));
    EXPECT_EQ(PlaceButtonImage(4, 4, 40, 30, 16, 16, HAlign::Left, VAlign::Top, false), (ImagePlace{4, 4}));
    // The third and fourth arguments are edges, not sizes: 40 - 16 = 24 and 30 - 16 = 14.
    EXPECT_EQ(PlaceButtonImage(4, 4, 40, 30, 16, 16, HAlign::Right, VAlign::Bottom, false), (ImagePlace{24, 14}));
}
