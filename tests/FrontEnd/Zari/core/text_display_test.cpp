// Codes to display texts and back: window kinds, exchanges, origins, hotkey actions, reject reasons,
// order states, sides, the small code tables and the algorithm parameter values.
#include <gtest/gtest.h>

#include "msg/control/GeneralMsg.h"
#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"

using texttest::TextHost;

// The host answers "#<id>" for a resource, so "#3008" pins the id that was asked for, while texts
// without '#' are fixed in the code and not translated.
TEST(DisplayTexts, WindowOriginAndExchangeNames) {
    TextHost t;
    EXPECT_EQ(t.WindowTypeName(101), "#3008");
    EXPECT_EQ(t.WindowTypeName(150), "#633");
    EXPECT_EQ(t.WindowTypeName(110), "#6535");
    EXPECT_EQ(t.WindowTypeName(164), "Account Values");
    EXPECT_EQ(t.OriginCodeToString(0), "#6535");
    EXPECT_EQ(t.OriginCodeToString('M'), "#6606");
    EXPECT_EQ(t.OriginCodeToString('K'), "Android");
    // An origin without a name comes back as its own letter, not as an empty text.
    EXPECT_EQ(t.OriginCodeToString('Q'), "Q");
    // The instrument is part of the key: 'C' is NSX for equities and CBOE for options. A letter
    // without a name, like 'F' here, is returned unchanged.
    EXPECT_EQ(CGlobalTexts::ExchangeCodeToString('C', 'E'), "NSX");
    EXPECT_EQ(CGlobalTexts::ExchangeCodeToString('C', 'O'), "CBOE");
    EXPECT_EQ(CGlobalTexts::ExchangeCodeToString('u', 'O'), "NASD");
    EXPECT_EQ(CGlobalTexts::ExchangeCodeToString('F', 'E'), "F");
}

TEST(DisplayTexts, HotkeyActionsBothWays) {
    TextHost t;
    const struct { int code; std::string text; } cases[] = {
        {1, "#2709"}, {9, "#6108"}, {12, "#6111"}, {16, "#6112"}, {27, "#6123"}, {30, "#6124"},
        {56, "#6150"}, {58, "#6151"}, {61, "#6154"}, {64, "Close Quarter"}, {66, "Cxl All Selected Syms"}};
    // The way back works only while no two actions share a text. The "#<id>" strings keep the rows
    // apart here, since each has its own id.
    for (const auto& c : cases) {
        EXPECT_EQ(t.HotkeyActionText(c.code), c.text) << c.code;
        EXPECT_EQ(t.HotkeyActionCode(c.text), c.code) << c.text;
    }
    // 28 is a gap inside the range and 67 lies past the last row; both have an empty text. The
    // reverse lookup compares case exactly, so "close quarter" finds nothing.
    EXPECT_EQ(t.HotkeyActionText(28), "");
    EXPECT_EQ(t.HotkeyActionText(67), "");
    EXPECT_EQ(t.HotkeyActionCode("close quarter"), 0);
    EXPECT_EQ(t.HotkeyActionCode(""), 0); // code 28's empty text is no action
}

// The reasons pile up in one message and the table's order picks the text, not the order of
// adding: BuyingPower was added first, yet UnknownPid takes over once it is there. A reason
// without a row reads the same as no reason at all.
TEST(DisplayTexts, RejectReasonTestsInTableOrder) {
    TextHost t;
    CGeneralMsg msg;
    EXPECT_EQ(t.RejectReasonText(msg), "#3144");
    msg.AddRejectReason(MsgRejectReasons::BuyingPower);
    EXPECT_EQ(t.RejectReasonText(msg), "#3163");
    msg.AddRejectReason(MsgRejectReasons::UnknownPid);
    EXPECT_EQ(t.RejectReasonText(msg), "#3145");
    CGeneralMsg other;
    other.AddRejectReason(static_cast<MsgRejectReasons>(25));
    EXPECT_EQ(t.RejectReasonText(other), "#3144");
}

// The status alone does not settle the text. Status 1 changes with the last argument, and status
// 13 is split up by the bits of the middle one.
TEST(DisplayTexts, OrderStatusUsesFlagWords) {
    TextHost t;
    EXPECT_EQ(t.OrderStatusText(1, 0, 1), "#6584");
    EXPECT_EQ(t.OrderStatusText(1, 0, 0), "#6585");
    EXPECT_EQ(t.OrderStatusText(13, 0x4, 0), "#6580");
    EXPECT_EQ(t.OrderStatusText(13, 0x200, 0), "#6581");
    // 0x208 is 0x200 with 0x8 added and has a text of its own, so the pair must be recognised
    // before 0x200 alone is accepted.
    EXPECT_EQ(t.OrderStatusText(13, 0x208, 0), "#6583");
    EXPECT_EQ(t.OrderStatusText(13, 0x20000, 0), "#6582");
    EXPECT_EQ(t.OrderStatusText(17, 0, 0), "#3138");
    EXPECT_EQ(t.OrderStatusText(0, 0, 0), "#6535");
}

TEST(DisplayTexts, SidesBlocksSettlementsAndClasses) {
    TextHost t;
    EXPECT_EQ(t.SideCharToText('E'), "#3800");
    EXPECT_EQ(t.SideCharToText('Z'), "#3535");
    // The way back matches the loaded resource texts, so the English word "Buy" is unknown to this
    // host and gives 0.
    EXPECT_EQ(t.SideTextToChar("#3779"), 'T');
    EXPECT_EQ(t.SideTextToChar("#3782"), 'C');
    EXPECT_EQ(t.SideTextToChar("Buy"), 0);
    EXPECT_EQ(CGlobalTexts::SideCodeToChar(57), 'C');
    EXPECT_EQ(CGlobalTexts::SideCodeToChar(7), 0);
    EXPECT_EQ(CGlobalTexts::BlockCodeToString('T'), "Targeted");
    EXPECT_EQ(CGlobalTexts::BlockCodeToString('Q'), "Q");
    EXPECT_EQ(CGlobalTexts::BlockStringToCode("Block"), 'B');
    // An unknown text falls back to its first character, which mirrors an unknown code being shown
    // as its letter: 'Q' becomes "Q" and would return as 'Q'. An empty text has no first character
    // and gives 0.
    EXPECT_EQ(CGlobalTexts::BlockStringToCode("Xyz"), 'X');
    EXPECT_EQ(CGlobalTexts::BlockStringToCode(""), 0);
    // The settlement code is a key and not a number of days: '9' stands for T+5.
    EXPECT_EQ(CGlobalTexts::SettlementCodeToText('9'), "T+5");
    EXPECT_EQ(CGlobalTexts::SettlementTextToCode("T+5"), '9');
    EXPECT_EQ(CGlobalTexts::SettlementTextToCode("Next"), 'N');
    EXPECT_EQ(CGlobalTexts::AlgoStyleText('R'), "Reversion");
    EXPECT_EQ(t.AssetClassTextToChar("#6091"), 'B');
    EXPECT_EQ(t.UrgencyTextToLevel("#3051"), 10);
    EXPECT_EQ(t.OpenCloseText('C'), "#6543");
    // Unknown codes are not treated alike: open/close and the cross limit price give an empty
    // text, instrument and futures month the text of resource 2886.
    EXPECT_EQ(t.OpenCloseText('X'), "");
    EXPECT_EQ(t.InstrumentCodeToString('S'), "#3719");
    EXPECT_EQ(t.InstrumentCodeToString('Q'), "#2886");
    // The month letter is accepted in lower case; 'A' is no futures month letter.
    EXPECT_EQ(t.FuturesMonthText('z'), "#3079");
    EXPECT_EQ(t.FuturesMonthText('A'), "#2886");
    EXPECT_EQ(t.CrossLimitPriceText('O'), "OFFER");
    EXPECT_EQ(t.CrossLimitPriceText('X'), "");
}

TEST(DisplayTexts, InterestRateTypesIgnoreCaseOnTheWayBack) {
    TextHost t;
    // Real words are needed here, because the "#<id>" texts have no letters on which ignoring case
    // could show.
    t.strings[6575] = "Mar";
    t.strings[5726] = "Apr";
    EXPECT_EQ(t.InterestRateTypeText(3), "Mar");
    EXPECT_EQ(t.InterestRateTypeText(12), "#5734");
    EXPECT_EQ(t.InterestRateTypeText(13), "#2886");
    EXPECT_EQ(t.InterestRateTypeCode("APR"), 4);
    EXPECT_EQ(t.InterestRateTypeCode("Sept"), 0);
    // The month digits 03 go through the same month texts, the year keeps its last two digits and
    // the day is dropped.
    EXPECT_EQ(t.FormatExpiryText("20260315"), "Mar-26");
    EXPECT_EQ(t.FormatExpiryText(""), "");
}

TEST(DisplayTexts, ExecInstLettersAndPegs) {
    TextHost t;
    // The -1 values show that all three flags are written, also the one whose letter is missing: f
    // must end as 0.
    int g = -1, f = -1, e = -1;
    CGlobalTexts::ExecInstLetterFlags("E G", g, f, e);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(e, 1);
    // The flags are passed as g, f, e, but the letters come out in alphabetical order, so (0, 1,
    // 1) reads "E F".
    EXPECT_EQ(CGlobalTexts::ExecInstFromFlags(1, 1, 1), "E F G");
    EXPECT_EQ(CGlobalTexts::ExecInstFromFlags(0, 1, 1), "E F");
    EXPECT_EQ(CGlobalTexts::ExecInstFromFlags(1, 1, 0), "F G");
    EXPECT_EQ(CGlobalTexts::ExecInstFromFlags(0, 0, 0), "");
    EXPECT_EQ(t.ExecInstPegText("PR"), "#6538");
    EXPECT_EQ(t.ExecInstPegText("T"), "#6541");
    EXPECT_EQ(t.ExecInstPegText("G"), "");
}

TEST(DisplayTexts, AlgoParamValuesAndTheirInverse) {
    // A code has a meaning only together with strategy and destination. At X, "H" is "Start Later"
    // for QMOC but "High" for VWAP, and "High" for GETDONE is "G" at X and "8" at ITG. Each row
    // must hold in both directions.
    const struct {
        std::string code, strategy, dest, text;
    } both[] = {
        {"L", "QMOC", "ITG", "Start Earlier"}, {"H", "QMOC", "X", "Start Later"},
        {"0", "VWAP", "ITG", "Zero"},          {"15", "VWAP", "ITG", "Extreme"}, {"8", "GETDONE", "ITG", "High"},
        {"2", "VWAP", "X", "Passive"},         {"5", "VWAP", "X", "Super Aggressive"},
        {"H", "VWAP", "X", "High"},            {"G", "GETDONE", "X", "High"},    {"I", "VWAP", "X", "Extreme"}};
    for (const auto& c : both) {
        EXPECT_EQ(CGlobalTexts::AlgoParamValueText(c.code, c.strategy, c.dest), c.text) << c.code;
        EXPECT_EQ(CGlobalTexts::AlgoParamValueCode(c.text, c.strategy, c.dest), c.code) << c.text;
    }
    // Texts no rule knows, and the destinations that keep their values, pass unchanged.
    EXPECT_EQ(CGlobalTexts::AlgoParamValueText("2", "VWAP", "LIME"), "2");
    // "S" and "M" share the text "Medium" and the way back picks "M", so "S" can't survive a round
    // trip and has no row in the table above.
    EXPECT_EQ(CGlobalTexts::AlgoParamValueText("S", "VWAP", "X"), "Medium");
    EXPECT_EQ(CGlobalTexts::AlgoParamValueCode("Medium", "VWAP", "X"), "M");
    EXPECT_EQ(CGlobalTexts::AlgoParamValueCode("Medium", "QMOC", "X"), "Medium");
    // The destination is what stops the conversion: the same text and strategy give "H" at X.
    EXPECT_EQ(CGlobalTexts::AlgoParamValueCode("High", "VWAP", "CLEARPOOL"), "High");
    EXPECT_EQ(CGlobalTexts::AlgoParamValueCode("Odd", "VWAP", "X"), "Odd");
}
