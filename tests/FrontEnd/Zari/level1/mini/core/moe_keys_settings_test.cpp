// The mini order entry's key table, its "MiniOe-%d" section with the template rule, and the
// checks of its order settings dialog.
#include "FrontEnd/Zari/level1/mini/core/MoeKeyActions.h"
#include "FrontEnd/Zari/level1/mini/core/MoeKeys.h"
#include "FrontEnd/Zari/level1/mini/core/MoeOeSettingsModel.h"
#include "FrontEnd/Zari/level1/mini/core/MoeWindowSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

// Builds a key press from its kind, the focused field and an optional character. Modifiers, Digit
// and the repeat flags stay at their defaults, so a test sets only what makes its key special.
CMoeKeyInput Key(CMoeKeyInput::Kind kind, MoeFocus focus, char ch = 0)
{
    CMoeKeyInput k;
    k.Type = kind;
    k.Focus = focus;
    k.Ch = ch;
    return k;
}

// MoeDecideKey gets nothing but the key and the settings, so every row is a complete example.
// Neighbouring rows mostly differ in one switch or in the focused field, which shows what decides
// the outcome.
TEST(MoeKeys, Table)
{
    using K = CMoeKeyInput;
    CMoeKeySettings plain;
    CMoeKeySettings alpha;
    alpha.AlphaSym = true;
    CMoeKeySettings xmit;
    xmit.EnterXmit = true;
    xmit.EnterXmitSymbol = true;
    CMoeKeySettings pad;
    pad.NumPadQty = true;
    // Copied after NumPadQty was set, so these settings have the pad switch on as well; moving the
    // copy above that line would lose it.
    CMoeKeySettings quickPad = pad;
    quickPad.QuickOeQty = true;
    quickPad.ShiftThousands = true;
    CMoeKeySettings quick;
    quick.QuickOeMode = true;

    K ctrlEnter = Key(K::Enter, MoeFocus::Price);
    ctrlEnter.Ctrl = true;
    K padEnter = Key(K::Enter, MoeFocus::Price);
    padEnter.KeypadEnter = true;
    K repeat = Key(K::Enter, MoeFocus::Price);
    repeat.AutoRepeat = true;
    K pad5 = Key(K::NumPad, MoeFocus::Price);
    pad5.Digit = 5;
    // Digit is not set here: pad 0 relies on the field's default, and the table expects preset 10
    // from it.
    K pad0Shift = Key(K::NumPad, MoeFocus::Price);
    pad0Shift.Shift = true;
    // The kind alone says that Shift was held. The Shift flag stays unset, yet the result must
    // still report Shifted, as checked after the table.
    K shiftedHome = Key(K::ShiftPad, MoeFocus::Price); // Shift with pad 7
    shiftedHome.Digit = 7;
    // Differs from quickPad in one switch, so the two Shift+pad 7 rows show the effect of
    // ShiftThousands alone.
    CMoeKeySettings quickPadNoThousands = quickPad;
    quickPadNoThousands.ShiftThousands = false;

    // The meaning of value follows the act: 1 or -1 is the direction for QtyStep, and pad keys
    // give their digit or preset number. The act and consumed are separate checks because
    // Backspace in the symbol field has an act and is still passed on to the field.
    struct Case {
        const char* name;
        K key;
        CMoeKeySettings s;
        MoeKeyAct act;
        bool consumed;
        int value;
    } cases[] = {
        {"Up in quantity", Key(K::Up, MoeFocus::Qty), plain, MoeKeyAct::QtyStep, true, 1},
        {"Down in quantity", Key(K::Down, MoeFocus::Qty), plain, MoeKeyAct::QtyStep, true, -1},
        {"Up in price", Key(K::Up, MoeFocus::Price), plain, MoeKeyAct::None, false, 0},
        {"M in price", Key(K::Char, MoeFocus::Price, 'm'), plain, MoeKeyAct::PriceWord, true, 2879},
        {"C in price", Key(K::Char, MoeFocus::Price, 'C'), plain, MoeKeyAct::PriceWord, true, 3063},
        {"M in price, AlphaSym", Key(K::Char, MoeFocus::Price, 'm'), alpha, MoeKeyAct::StartSymbol, true, 0},
        {"letter in symbol, AlphaSym", Key(K::Char, MoeFocus::Symbol, 'm'), alpha, MoeKeyAct::None, false, 0},
        {"Enter in symbol", Key(K::Enter, MoeFocus::Symbol), plain, MoeKeyAct::SymbolEntry, true, 0},
        {"Enter in price", Key(K::Enter, MoeFocus::Price), plain, MoeKeyAct::None, false, 0},
        {"Enter in price, EnterXmit", Key(K::Enter, MoeFocus::Price), xmit, MoeKeyAct::Transmit, true, 0},
        {"Enter in symbol, EnterXmitSymbol", Key(K::Enter, MoeFocus::Symbol), xmit, MoeKeyAct::SymbolEntry, true, 0},
        {"Ctrl+Enter", ctrlEnter, plain, MoeKeyAct::Transmit, true, 0},
        {"pad Enter without TransmitKey", padEnter, plain, MoeKeyAct::None, false, 0},
        {"auto-repeated Enter", repeat, xmit, MoeKeyAct::None, false, 0},
        {"Backspace in symbol", Key(K::Backspace, MoeFocus::Symbol), plain, MoeKeyAct::EmptySymbol, false, 0},
        {"pad 5 outside quantity", pad5, pad, MoeKeyAct::QtyDigitFocus, true, 5},
        {"pad 5 in quantity", [&] { K k = pad5; k.Focus = MoeFocus::Qty; return k; }(), pad, MoeKeyAct::None, false, 0},
        {"pad 5 with QuickOeQty", pad5, quickPad, MoeKeyAct::PresetQty, true, 5},
        {"pad 0 is ten", pad0Shift, quickPad, MoeKeyAct::PresetQty, true, 10},
        {"pad 5 without NumPadQty", pad5, plain, MoeKeyAct::None, false, 0},
        {"Shift+pad 7 with ShiftThousands", shiftedHome, quickPad, MoeKeyAct::PresetQty, true, 7},
        {"Shift+pad 7 without ShiftThousands", shiftedHome, quickPadNoThousands, MoeKeyAct::None, false, 0},
        {"quick mode B", Key(K::Char, MoeFocus::Price, 'b'), quick, MoeKeyAct::QuickSide, true, 3752},
        {"quick mode T", Key(K::Char, MoeFocus::Price, 'T'), quick, MoeKeyAct::QuickSide, true, 3779},
        {"quick mode Up", Key(K::Up, MoeFocus::Qty), quick, MoeKeyAct::QuickEntry, true, 0},
    };
    for (const Case& c : cases) {
        const CMoeKeyResult r = MoeDecideKey(c.key, c.s);
        EXPECT_EQ(r.Act, c.act) << c.name;
        EXPECT_EQ(r.Consumed, c.consumed) << c.name;
        EXPECT_EQ(r.Value, c.value) << c.name;
    }
    // Text is not a table column, so it is checked here: the typed 'i' must come back in upper
    // case to start the symbol.
    EXPECT_EQ(MoeDecideKey(Key(K::Char, MoeFocus::Qty, 'i'), alpha).Text, "I");
    // Shifted must be set for both ways a shifted pad key arrives: a NumPad key with the Shift
    // flag, and a ShiftPad key without it.
    EXPECT_TRUE(MoeDecideKey(pad0Shift, quickPad).Shifted);
    EXPECT_TRUE(MoeDecideKey(shiftedHome, quickPad).Shifted);
}

TEST(MoeKeyActions, CancelTableAndDestinationCycle)
{
    // The code looked up and the Code in the result are different numbers: 26 gives Code 63, while
    // looking up 63 gives LeastAggressive with Code 0. Codes 22 and 66 share one result, and a
    // code outside the table, such as 17, gives None with zeros.
    struct Case {
        int code;
        CMoeCancelAction::Kind kind;
        int value, text, caption;
    } cases[] = {
        {22, CMoeCancelAction::Orders, 59, 2863, 2865}, {66, CMoeCancelAction::Orders, 59, 2863, 2865},
        {26, CMoeCancelAction::Orders, 63, 2871, 2872}, {55, CMoeCancelAction::MostAggressive, 55, 2875, 2876},
        {63, CMoeCancelAction::LeastAggressive, 0, 7451, 7452}, {17, CMoeCancelAction::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CMoeCancelAction a = MoeCancelActionOf(c.code);
        EXPECT_EQ(a.Type, c.kind) << c.code;
        EXPECT_EQ(a.Code, c.value) << c.code;
        EXPECT_EQ(a.TextId, c.text) << c.code;
        EXPECT_EQ(a.CaptionId, c.caption) << c.code;
    }
    // The cycle wraps at both ends. A destination that is not in the list starts at the first
    // entry going forward and at the last going back, and an empty list gives an empty name.
    const std::vector<std::string> cycle{"A", "B", "C"};
    EXPECT_EQ(MoeCycleDest(cycle, "C", true), "A");
    EXPECT_EQ(MoeCycleDest(cycle, "A", false), "C");
    EXPECT_EQ(MoeCycleDest(cycle, "X", true), "A");
    EXPECT_EQ(MoeCycleDest(cycle, "X", false), "C");
    EXPECT_EQ(MoeCycleDest({}, "A", true), "");
    EXPECT_EQ(MoeFormatQuestion("Cancel %s orders?", "IBM"), "Cancel IBM orders?");
}

TEST(MoeSettings, ValuesParseAsStoredAndPartly)
{
    const CMoeColours c = ParseMoeColours("10,20,30,200,210,220");
    // The first three numbers are the window colour, packed with the first in the highest byte:
    // 10, 20, 30 are 0A, 14, 1E in hex. The last three make the text colour in the same way.
    EXPECT_EQ(c.Window, 0x0A141Eu);
    EXPECT_EQ(c.Text, 0xC8D2DCu);
    EXPECT_EQ(FormatMoeColours(c), "10,20,30,200,210,220");
    EXPECT_EQ(ParseMoeColours("").Window, 0u);

    CL1OrderOptions o;
    // Each field starts with a value that the text below does not contain, so a field left alone
    // can be told from one that was parsed or reset.
    o.QtyToOpen = 1, o.QtyToClose = 2, o.QtyToInc = 3, o.QtyIsClose = true;
    ParseMoeDefQuantities("400,-50", o);
    EXPECT_EQ(o.QtyToOpen, 400);
    EXPECT_EQ(o.QtyToClose, -50);
    EXPECT_EQ(o.QtyToInc, 3) << "missing values stay";
    EXPECT_FALSE(o.QtyIsClose) << "without its fourth value QtyIsClose is off";

    o.FlatPrice = "Flat", o.BuyPrice = "(Ask)", o.SellPrice = "(Bid)", o.BuyInc = 0.01, o.SellInc = -0.02;
    const std::string text = FormatMoeDefPrices(o);
    // Each price word is written after a space and the increments with six decimals. The parser
    // has to drop that space again, or "(Ask)" would come back as " (Ask)".
    EXPECT_EQ(text, " Flat, (Ask), (Bid),0.010000,-0.020000");
    CL1OrderOptions back;
    ParseMoeDefPrices(text, back);
    EXPECT_EQ(back.BuyPrice, "(Ask)");
    EXPECT_EQ(back.SellPrice, "(Bid)");
    EXPECT_DOUBLE_EQ(back.SellInc, -0.02);
    // A price word is cut to 15 characters. This text ends after its second value, so BuyInc keeps
    // the 0.01 of the parse before.
    ParseMoeDefPrices(" AVeryLongKeywordIndeed, (Ask)", back);
    EXPECT_EQ(back.FlatPrice, "AVeryLongKeywor");
    EXPECT_DOUBLE_EQ(back.BuyInc, 0.01) << "values not reached stay";
}

TEST(MoeSettings, TemplateOnlyFromMiniOe1AndClosingKeepsOrderKeysOut)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "win.ini").string();
    CMoeWindowSettings s;
    CMoeOptions o;
    s.Section = "MiniOe-2";
    s.Symbol = "IBM";
    // With its first flag on, the write is meant for the template. Section MiniOe-2 is turned
    // away: the call returns false and creates no section at all.
    EXPECT_FALSE(WriteMoeSettings(s, o, file.c_str(), true, false, true, true, false));
    EXPECT_TRUE(GetPrivateProfileSectionNames(file.c_str()).empty());

    s.Section = "MiniOe-1";
    s.Commas = true;
    s.WindowPos[2] = 300;
    // The same kind of write from MiniOe-1 is accepted, but it lands in MiniOe-0 and not in the
    // window's own section.
    EXPECT_TRUE(WriteMoeSettings(s, o, file.c_str(), true, false, false, true, false));
    EXPECT_EQ(GetPrivateProfileString("MiniOe-0", "ControlBars", "", file.c_str()), "0,1,0,0");
    EXPECT_EQ(GetPrivateProfileInt("MiniOe-0", "Commas", 0, file.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileString("MiniOe-0", "WindowPos", "", file.c_str()), "0 0 300 0");
    // The default "-" tells a missing key from one stored empty. Symbol holds "IBM" at this point,
    // so its absence shows that it was held back.
    for (const char* key : {"Symbol", "DefQuantities", "DefPrices", "PriceDef", "LinkGroup"})
        EXPECT_EQ(GetPrivateProfileString("MiniOe-0", key, "-", file.c_str()), "-") << key;

    // A numbered window reads back what it wrote.
    WritePrivateProfileString("MiniOe-1", "InitValues", "1", file.c_str());
    o.Order.QtyToOpen = 700;
    o.Order.QtyToClose = -300;
    s.LinkGroup = 3;
    // With the first flag off the write goes to the window's own section. It also removes the
    // InitValues key planted above.
    EXPECT_TRUE(WriteMoeSettings(s, o, file.c_str(), false, false, true, true, false));
    EXPECT_EQ(GetPrivateProfileString("MiniOe-1", "InitValues", "-", file.c_str()), "-");
    CMoeWindowSettings r;
    r.Section = "MiniOe-1";
    CMoeOptions ro;
    // Only Section is filled in beforehand and the defaults passed are plain ones, so the values
    // checked below must come from the file. Commas was written from the window settings and is
    // read back into the options.
    LoadMoeSettings(r, ro, file.c_str(), true, 0, CL1OrderOptions{});
    EXPECT_EQ(r.Symbol, "IBM");
    EXPECT_EQ(r.LinkGroup, 3);
    EXPECT_EQ(ro.Order.QtyToOpen, 700);
    EXPECT_EQ(ro.Order.QtyToClose, -300);
    EXPECT_TRUE(ro.Commas);
    EXPECT_EQ(r.WindowPosCount, 4);
}

TEST(MoeOeSettings, OpeningAndChecks)
{
    CL1OrderOptions w;
    w.QtyToOpen = 500;
    w.QtyToClose = -500;
    w.QtyToInc = -1;
    w.FlatPrice = "Flat";
    w.BuyPrice = "(Ask)";
    w.SellPrice = "(Bid)";
    // Open splits the signed QtyToClose into an amount and a mode: -500 shows as 500 in mode 1, a
    // number of shares. A QtyToInc of -1 shows as the word Unlimited. Accept must turn both back
    // into the stored form.
    CMoeOeSettingsValues v = CMoeOeSettingsModel::Open(w);
    EXPECT_EQ(v.CloseQty, 500);
    EXPECT_EQ(v.CloseMode, 1);
    EXPECT_EQ(v.QtyToIncText, "Unlimited");
    CL1OrderOptions out;
    ASSERT_EQ(CMoeOeSettingsModel::Accept(v, out).MessageId, 0);
    EXPECT_EQ(out.QtyToClose, -500);
    EXPECT_EQ(out.QtyToInc, -1);

    // Each row spoils a valid set of values in one respect and names the message and the control
    // that gets the focus. A close quantity of 0 gives 2828 in mode 1 but 2827 in mode 0, the
    // percentage, where 101 is refused as well.
    struct Case {
        void (*change)(CMoeOeSettingsValues&);
        int message, focus;
    } cases[] = {
        {[](CMoeOeSettingsValues& x) { x.QtyToOpen = 0; }, 2825, 1243},
        {[](CMoeOeSettingsValues& x) { x.CloseQty = 0; }, 2828, 1246},
        {[](CMoeOeSettingsValues& x) { x.CloseMode = 0, x.CloseQty = 101; }, 2827, 1246},
        {[](CMoeOeSettingsValues& x) { x.CloseMode = 0, x.CloseQty = 0; }, 2827, 1246},
        {[](CMoeOeSettingsValues& x) { x.QtyToIncText = "0"; }, 2829, 1245},
        {[](CMoeOeSettingsValues& x) { x.QtyToIncText = "12x"; }, 2829, 1245},
        {[](CMoeOeSettingsValues& x) { x.FlatPrice.clear(); }, 2831, 1244},
        {[](CMoeOeSettingsValues& x) { x.BuyText = "  "; }, 2832, 501},
        {[](CMoeOeSettingsValues& x) { x.SellText.clear(); }, 2833, 502},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one row's bad value from reaching the next.
        CMoeOeSettingsValues x = v;
        c.change(x);
        const CMoeOeSettingsCheck r = CMoeOeSettingsModel::Accept(x, out);
        EXPECT_EQ(r.MessageId, c.message);
        EXPECT_EQ(r.FocusId, c.focus);
    }
    // 100 is the highest percentage accepted. It is stored as a positive number, which is how it
    // differs from a share amount.
    CMoeOeSettingsValues pct = v;
    pct.CloseMode = 0, pct.CloseQty = 100, pct.QtyToIncText = "250";
    ASSERT_EQ(CMoeOeSettingsModel::Accept(pct, out).MessageId, 0);
    EXPECT_EQ(out.QtyToClose, 100);
    EXPECT_EQ(out.QtyToInc, 250);

    // A stored 0 opens in mode 1, as message 2828 shows, and is refused when accepted unchanged.
    w.QtyToClose = 0;
    EXPECT_EQ(CMoeOeSettingsModel::Accept(CMoeOeSettingsModel::Open(w), out).MessageId, 2828);
}

} // namespace
