// The contra file and keys, the two default records, and the maintenance windows' key rules.
#include "FrontEnd/Zari/maintenance/ContraLists.h"
#include "FrontEnd/Zari/maintenance/MaintKeys.h"
#include "platform/core/Profile.h"
#include "platform/core/Utf16.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::maintenance;

// Walks LoadContraList through its sources with one settings file: the contra file split into code
// and name, the same file taken as whole lines, a missing file, and last the list kept in the
// global settings. Each step changes only the keys it needs, so the later steps depend on the
// earlier writes.
TEST(ContraLists, TheFileIsUpperCasedAndSplitBounded) {
    tvltest::TempWorkDir dir;
    const std::string longLine(256, 'x');
    // The whole line has 130 characters and so passes the line limit; only its name, at 128, is
    // one character too long.
    const std::string longName = "c," + std::string(128, 'n');
    // The last literal is split before its "a" because a hex escape takes in every hex digit that
    // follows, so "\xa7a" would be read as one escape.
    const std::string text = "abc, Alpha Broker\r\n\r\n  gs,Goldie\nnocomma\n" + longLine + "\n" + longName +
                             "\nzz,Alpha Broker\nso,Soci\xc3\xa9t\xc3\xa9 \xc3\xa7" "a\n";
    // The file is written as little-endian UTF-16 behind its byte order mark, so the test also
    // covers the conversion to the UTF-8 names expected below.
    const auto file = dir.write("contra.txt", std::string("\xFF\xFE", 2) + tvl::Utf8ToUtf16Le(text));
    const std::string last = (dir.path() / "last.ini").string();
    WritePrivateProfileString("TradeMaint", "LoadContra", "1", last.c_str());
    WritePrivateProfileString("TradeMaint", "ContraFile", file.string().c_str(), last.c_str());
    ContraList two = LoadContraList(last, (dir.path() / "global.ini").string());
    EXPECT_EQ(two.names, (std::vector<std::string>{"ALPHA BROKER", "GOLDIE", "SOCI\xc3\x89T\xc3\x89 \xc3\x87" "A"}))
        << "no comma, a line over 255 and a name over 127 characters are skipped; accented letters are upper-cased";
    // The name appears on the abc line and again on the zz line. It is listed once, at its first
    // place, but its code is the later ZZ.
    EXPECT_EQ(ContraToSend(two, "ALPHA BROKER", "OLD"), "ZZ") << "a later line replaces the code";
    // A text that is not among the names has no code, so the third argument is sent instead.
    EXPECT_EQ(ContraToSend(two, "TYPED", "OLD"), "OLD");

    // With FileOneField the line is not split: the text before the comma stays in the name.
    // ContraToSend then returns the chosen text itself, even one that is not in the list, and not
    // the fallback.
    WritePrivateProfileString("TradeMaint", "FileOneField", "1", last.c_str());
    const ContraList one = LoadContraList(last, "");
    ASSERT_FALSE(one.names.empty());
    EXPECT_EQ(one.names[0], "ABC, ALPHA BROKER");
    EXPECT_EQ(ContraToSend(one, "XYZ CLEARING", "OLD"), "XYZ CLEARING");

    WritePrivateProfileString("TradeMaint", "ContraFile", (dir.path() / "missing.txt").string().c_str(), last.c_str());
    EXPECT_TRUE(LoadContraList(last, "").names.empty()) << "a missing file leaves the list empty";
    // LoadContra "0" switches from the file to the Contra key of the global settings, although
    // ContraFile is still set.
    WritePrivateProfileString("TradeMaint", "LoadContra", "0", last.c_str());
    const std::string global = (dir.path() / "global.ini").string();
    // Blanks around an entry are dropped, and neither the empty piece between two commas nor the
    // one after the last comma becomes an entry.
    WritePrivateProfileString("TradeMaint", "Contra", "C1, C2,,C3,", global.c_str());
    EXPECT_EQ(LoadContraList(last, global).names, (std::vector<std::string>{"C1", "C2", "C3"}));
}

TEST(ContraLists, UsedTextsMoveToTopAndTheListsStayBounded) {
    std::vector<std::string> list = {"A", "B", "C"};
    // An entry already in the list is moved and not added twice: A, B, C becomes C, A, B. The
    // empty text that follows changes nothing.
    MoveToTop(list, "C");
    MoveToTop(list, "");
    EXPECT_EQ(list, (std::vector<std::string>{"C", "A", "B"}));
    // The joined text ends in a comma, which the loader accepts, as the Contra key above shows.
    EXPECT_EQ(JoinContraList({"C1"}), "C1,");
    EXPECT_EQ(JoinContraList({}), "");
    // Filled with E0 to E499, the list is exactly at its limit, so adding NEW at the front has to
    // push E499 off the end.
    std::vector<std::string> full;
    for (int i = 0; i < 500; ++i)
        full.push_back("E" + std::to_string(i));
    MoveToTop(full, "NEW");
    EXPECT_EQ(full.size(), 500u);
    EXPECT_EQ(full.front(), "NEW");
    EXPECT_EQ(full.back(), "E498") << "the oldest entry is dropped";
}

TEST(ContraLists, DefaultRecordsRoundTrip) {
    // An empty part is written as a single blank so that its place between the commas stays
    // visible; reading strips the blank again.
    const ContraParts carded{"C1", "F1", "", "A1"};
    EXPECT_EQ(WriteContraParts(carded), "C1,F1, ,A1");
    EXPECT_EQ(ReadContraParts("C1,F1, ,A1"), carded) << "a saved blank comes back empty";
    // Parts missing from a short record are read as empty.
    EXPECT_EQ(ReadContraParts("C1").firm, "");
    // Reading cuts an overlong part: of 60 characters 51 remain.
    EXPECT_EQ(ReadContraParts(std::string(60, 'q')).contra.size(), 51u);
    // The result counts parts from 1, so a comma in the second part gives 2.
    EXPECT_EQ(ContraPartWithComma({"C1", "F,1", "", ""}), 2);

    // A comma separates the record's fields, so none may stand inside a value. The price is the
    // exception because its comma is turned into a point first: "10,5" is stored as 10.5.
    OtherDefaults d;
    d.action = 0, d.acct = "ACC1", d.seqNo = 7, d.side = 2, d.qty = 300, d.sym = "MSFT", d.price = "10,5";
    d.dest = "NSDQ", d.assetClass = "Equity", d.orderDate = "20260105";
    std::string record;
    int bad = -1;
    ASSERT_TRUE(WriteOtherDefaults(d, record, bad));
    // The 37 characters cover the first thirteen fields, with empty texts written as single
    // blanks. Some of the later fields are checked through the read-back below.
    EXPECT_EQ(record.substr(0, 37), "0,ACC1, ,7,2,300,MSFT,10.5,NSDQ,0, , ") << "a typed decimal comma is written as a point";
    const OtherDefaults back = ReadOtherDefaults(record);
    EXPECT_EQ(back.acct, "ACC1");
    EXPECT_EQ(back.station, "") << "an empty station comes back empty";
    EXPECT_EQ(back.side, 2);
    EXPECT_EQ(back.qty, 300);
    EXPECT_EQ(back.price, "10.5");
    EXPECT_EQ(back.dest, "NSDQ");
    EXPECT_EQ(back.assetClass, "Equity");
    EXPECT_EQ(back.settCurrency, "");
    d.acronym = "A,B";
    // Writing fails as a whole when a text field holds a comma, and bad receives the place of that
    // field.
    EXPECT_FALSE(WriteOtherDefaults(d, record, bad));
    EXPECT_EQ(bad, 17) << "the acronym's place is named";
}

// Unit 0 multiplies the digit by 100, unit 1 by 1000 and unit 2 by 10000, and digit 0 counts as
// ten, so 0 gives 1000. With the shift option on, Shift swaps the first two units: 7 becomes 7000
// and 3 becomes 300. A unit outside the range gives "0". Without lots the bare digit goes to the
// quantity field.
TEST(MaintKeys, KeypadDigitsFillTheQuantity) {
    struct Case {
        int unit;
        bool shiftOption, shift, lot, append, ctrl;
        int digit;
        MaintKeyAction::Kind what;
        const char* text;
    };
    const Case cases[] = {
        {0, true, false, true, false, false, 7, MaintKeyAction::SetQty, "700"},
        {0, true, true, true, false, false, 7, MaintKeyAction::SetQty, "7000"},
        {0, false, true, true, false, false, 7, MaintKeyAction::SetQty, "700"},
        {0, true, false, true, false, false, 0, MaintKeyAction::SetQty, "1000"},
        {1, true, false, true, false, false, 3, MaintKeyAction::SetQty, "3000"},
        {1, true, true, true, false, false, 3, MaintKeyAction::SetQty, "300"},
        {2, false, false, true, false, false, 2, MaintKeyAction::SetQty, "20000"},
        {5, false, false, true, false, false, 2, MaintKeyAction::SetQty, "0"},
        {0, false, false, true, true, true, 4, MaintKeyAction::AppendQty, "4"},
        {0, false, false, true, true, false, 4, MaintKeyAction::SetQty, "400"},
        {0, false, false, false, false, false, 5, MaintKeyAction::FocusQty, "5"},
    };
    for (const Case& c : cases) {
        MaintKeyOptions o;
        o.keypadQty = true, o.keypadUnit = c.unit, o.keypadShift = c.shiftOption, o.keypadLot = c.lot;
        // Append works only while Ctrl is held: Ctrl with 4 adds "4" to the quantity, whereas 4
        // alone still sets 400.
        o.keypadAppend = c.append;
        MaintKey k;
        k.kind = MaintKey::KeypadDigit, k.digit = c.digit, k.shift = c.shift, k.ctrl = c.ctrl;
        const MaintKeyAction a = MaintKeyFor(k, o, true);
        EXPECT_EQ(a.what, c.what) << c.unit << " " << c.digit;
        EXPECT_EQ(a.text, c.text) << c.unit << " " << c.digit;
    }
    MaintKeyOptions o;
    o.keypadQty = true;
    MaintKey k;
    k.kind = MaintKey::KeypadDigit, k.digit = 5, k.inQuantity = true;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::Default) << "in the field the digit is typed";
    k.inQuantity = false, k.keypadBlocked = true;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::Default) << "display and leaves take typed digits";
    o.keypadLot = o.keypadAppend = true;
    // The key is reset so that inQuantity and keypadBlocked from the cases above cannot affect
    // this one. With lots and append both on, pressing Ctrl itself clears the quantity, so the
    // digits typed while it is held start a new number.
    k = {};
    k.kind = MaintKey::CtrlKey;
    EXPECT_EQ(MaintKeyFor(k, o, true).what, MaintKeyAction::ClearQty);
}

// Ctrl+Enter and Enter on the send button need no option, keypad Enter needs keypadEnter, and
// plain Enter needs enter. symbolEnter takes the symbol field out of that: there Enter requests a
// quote, or does nothing special in an order window. Auto-repeat never sends in these cases, even
// with Ctrl or the options set, so a key held down cannot send again.
TEST(MaintKeys, EnterSendsByTheOptions) {
    struct Case {
        bool orderWindow, keypadEnter, enter, symbolEnter;
        bool keypad, ctrl, repeat, inSymbol, onSend;
        MaintKeyAction::Kind what;
    };
    using A = MaintKeyAction;
    const Case cases[] = {
        {true, true, false, false, true, false, false, false, false, A::Send},
        {true, false, false, false, true, false, false, false, false, A::Default},
        {true, false, false, false, false, true, false, false, false, A::Send},
        {true, false, false, false, false, false, false, false, false, A::Default},
        {true, false, false, false, false, false, false, false, true, A::Send},
        {true, false, true, false, false, false, false, true, false, A::Send},
        {true, false, true, true, false, false, false, true, false, A::Default},
        {true, false, true, true, false, false, false, false, false, A::Send},
        {true, true, true, false, true, true, true, false, false, A::Default},
        {false, false, true, true, false, false, false, true, false, A::RequestQuote},
        {false, false, false, false, false, false, false, false, false, A::Default},
        {false, false, true, false, false, false, false, false, false, A::Send},
        {false, false, false, false, false, true, true, false, false, A::Default},
    };
    for (const Case& c : cases) {
        MaintKeyOptions o;
        o.keypadEnter = c.keypadEnter, o.enter = c.enter, o.symbolEnter = c.symbolEnter;
        MaintKey k;
        k.kind = MaintKey::Enter, k.keypad = c.keypad, k.ctrl = c.ctrl, k.autoRepeat = c.repeat;
        k.inSymbol = c.inSymbol, k.onSendButton = c.onSend;
        EXPECT_EQ(MaintKeyFor(k, o, c.orderWindow).what, c.what)
            << "order " << c.orderWindow << " keypad " << c.keypad << " ctrl " << c.ctrl << " repeat " << c.repeat;
    }
    MaintKey k;
    k.kind = MaintKey::Right, k.ctrl = true;
    EXPECT_EQ(MaintKeyFor(k, {}, true).what, A::NextWindow);
    // ctrl is still set from the case above, so this is Ctrl+Shift+Tab. Both moves work with
    // default options, one checked in an order window and one in another window.
    k.kind = MaintKey::Tab, k.shift = true;
    EXPECT_EQ(MaintKeyFor(k, {}, false).what, A::PrevWindow);
}
