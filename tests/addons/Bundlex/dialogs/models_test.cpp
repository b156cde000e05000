// The dialogs' rules over a small basket database: accounts and sequence numbers, the manager's
// lists and deletes, the editors' checks and rows, the general settings, the basket file's export
// and import, and the database test.
#include "addons/Bundlex/dialogs/BasketEditors.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/Bundlex/dialogs/BasketFile.h"
#include "addons/Bundlex/dialogs/BasketManager.h"
#include "addons/Bundlex/dialogs/GeneralSettings.h"
#include "addons/Bundlex/dialogs/ReferenceData.h"
#include "addons/Bundlex/dialogs/Utilities.h"

#include "tests/addons/Bundlex/dialogs/DialogFixture.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace dialogtest;

namespace {

using Models = DialogFixture;

// Reads the file afresh at each call, so a test sees what has reached the disk and not what the
// settings hold in memory.
std::string Ini(const tvltest::TempWorkDir& dir) { return dir.read("basket.ini"); }
// A plain search for part of the text: "SeqNum=12" is also found in "SeqNum=12.5". A test that
// cares where the value ends must include the line end in what it looks for.
bool IniHas(const tvltest::TempWorkDir& dir, const std::string& line) {
    return Ini(dir).find(line) != std::string::npos;
}

} // namespace

TEST_F(Models, AccountSetupListsInOrderAddsUpperCasedAndSavesInOneGo) {
    // The rows go in against the alphabet, so the expected ACC1, ACC2 can only come from sorting.
    // ACC2 carries the default, which shows that the default is not simply the first account.
    Exec("INSERT INTO tblAccount (strAcct, lngDefault) VALUES ('ACC2', 1)");
    Exec("INSERT INTO tblAccount (strAcct, lngDefault) VALUES ('ACC1', 0)");
    AccountSetup setup;
    ASSERT_TRUE(setup.Load(Db(), nullptr));
    EXPECT_EQ(setup.lvAccounts, (std::vector<std::string>{"ACC1", "ACC2"}));
    EXPECT_EQ(setup.defaultText, "ACC2");
    setup.AddAccount("acc3");
    // The apostrophe would end a string literal in SQL pasted together from text, and the trailing
    // blank shows that names are not trimmed. The empty name added next leaves no row: the table
    // ends with four accounts, not five.
    setup.AddAccount("o'brien ");
    setup.AddAccount("");
    EXPECT_EQ(setup.cboDefault.back(), "O'BRIEN ");
    ASSERT_TRUE(setup.Save(Db(), nullptr));
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount ORDER BY strAcct"),
              (std::vector<std::string>{"ACC1", "ACC2", "ACC3", "O'BRIEN "}));
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount WHERE lngDefault = 1"), std::vector<std::string>{"ACC2"});

    // The default deleted from the list, or typed in neither list: no default is stored.
    for (const char* typed : {"ACC2", "NOSUCH"}) {
        AccountSetup again;
        ASSERT_TRUE(again.Load(Db(), nullptr));
        again.DeleteAt(1); // ACC2
        // The text is set after the deletion, so Save has to compare it with the accounts that
        // remain. A default that matches none of them is dropped; no other account takes its
        // place.
        again.defaultText = typed;
        ASSERT_TRUE(again.Save(Db(), nullptr));
        EXPECT_TRUE(Rows("SELECT strAcct FROM tblAccount WHERE lngDefault = 1").empty()) << typed;
    }
}

TEST_F(Models, AccountSaveThatFailsKeepsTheStoredAccounts) {
    Exec("INSERT INTO tblAccount (strAcct, lngDefault) VALUES ('ACC1', 1)");
    AccountSetup setup;
    ASSERT_TRUE(setup.Load(Db(), nullptr));
    // 51 characters is one over the limit of 50 that the message must mention. AddAccount takes
    // the name without complaint; it is Save that refuses it.
    setup.AddAccount(std::string(51, 'A'));
    std::string why;
    EXPECT_FALSE(setup.Save(Db(), &why));
    EXPECT_NE(why.find("50"), std::string::npos) << why;
    // ACC1 must survive: a Save that removed the old rows and then failed on the new one without
    // undoing the removal would leave the table empty.
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount"), std::vector<std::string>{"ACC1"});
}

TEST_F(Models, SequenceNumbersAreWrittenAsTypedOnlyWithinTheCoresRange) {
    struct Case {
        const char* typed;
        bool basket;
        bool ok;
        int used;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The ranges differ, as
    // 40000 is accepted for the basket number and refused for the trade number. Text with a number
    // in front, such as "12abc", is refused as a whole.
    const Case cases[] = {{"12", true, true, 12},      {"12.5", false, true, 12}, {"13.5", true, true, 14},
                          {"40000", true, true, 40000}, {"40000", false, false, 0}, {"abc", true, false, 0},
                          {"12abc", false, false, 0},  {"0", true, false, 0},     {"100000", true, false, 0},
                          {"", false, false, 0}};
    for (const Case& c : cases) {
        BasketSettings& s = host.settings.Settings;
        // Both numbers start at 7 in each round, so a refused entry that still changed one of them
        // would show, and no case depends on the one before it.
        s.g_nBasketSeq = 7;
        s.g_nTradeSeq = 7;
        SequenceReset reset;
        const std::string before = Ini(dir);
        const SeqResult r = c.basket ? reset.SetBasketNo(c.typed, s) : reset.SetTradeNo(c.typed, s);
        EXPECT_EQ(r.ok, c.ok) << c.typed;
        EXPECT_EQ(r.title, "Sequence Reset");
        if (!c.ok) {
            // The whole file is compared, so a refusal may not touch any other key either.
            EXPECT_EQ(Ini(dir), before) << c.typed;
            EXPECT_EQ(c.basket ? s.g_nBasketSeq : s.g_nTradeSeq, 7) << c.typed;
            continue;
        }
        EXPECT_EQ(r.text, std::string(c.basket ? "Next Basket Squence Number will be: " : "Next Trade Squence Number will be: ") +
                              std::to_string(c.used));
        EXPECT_EQ(c.basket ? s.g_nBasketSeq : s.g_nTradeSeq, c.used);
        // The file keeps the text as typed while memory holds the rounded number: after "13.5" the
        // file says BasketNum=13.5 and g_nBasketSeq is 14.
        EXPECT_TRUE(IniHas(dir, std::string(c.basket ? "BasketNum=" : "SeqNum=") + c.typed)) << Ini(dir);
        // A new SequenceReset shows the basket number read back as typed. After a trade number was
        // set, it must show the same basket number as the object that set it, so the two do not
        // mix.
        EXPECT_EQ(SequenceReset().txtNextBasketNo, c.basket ? c.typed : reset.txtNextBasketNo);
    }
}

TEST_F(Models, ManagerOnAnEmptyDatabaseSelectsNothingAndDeletesNothing) {
    BasketManager m(host.core, host.messages);
    m.LoadBasketList();
    EXPECT_TRUE(m.baskets.empty());
    // 0 stands for no basket selected. Both deletes must accept that state quietly, without a
    // message box.
    EXPECT_EQ(m.selectedBasketNum, 0);
    m.DeleteBasket();
    m.DeleteStock();
    EXPECT_EQ(answers.Count(), 0u);
}

TEST_F(Models, ManagerShowsTheLowestBasketAndDeletesWithReselection) {
    const auto tech = Basket("Tech", "TECH", 1, {{"IBM", 100, "nyse"}, {"MSFT", 250.5, "Arca"}, {"GE", 10, "NYSE"}});
    // The fixture's Basket helper takes no index shares, so they are set here for GE alone; the
    // other lines have none stored and are shown as 0.
    Exec("UPDATE tblBasketDetails SET nIndexShares = 40 WHERE strSym = 'GE'");
    const auto banks = Basket("My Basket 1", "BANK", 0, {{"JPM", 5, "NYSE"}});
    const auto oil = Basket("Oil", "OIL", 0);
    // Only Oil gets entries in the two tables. Tech has none and so shows the defaults, divisor 1
    // and "Price Weighted".
    host.core.Maps.DivisorTable["Oil"] = 2.5;
    host.core.Maps.IndexTypeTable["Oil"] = "Mkt Cap Weighted";
    BasketManager m(host.core, host.messages);
    m.LoadBasketList();
    ASSERT_EQ(m.baskets.size(), 3u);
    EXPECT_EQ(m.selectedBasketNum, tech);
    EXPECT_EQ(m.heading, "Tech");
    EXPECT_TRUE(m.baskets[0].ticked);
    EXPECT_EQ(m.baskets[0].divisor + " " + m.baskets[0].index, "1 Price Weighted");
    EXPECT_EQ(m.baskets[2].divisor + " " + m.baskets[2].index, "2.5 Mkt Cap Weighted");
    ASSERT_EQ(m.stocks.size(), 3u);
    // The destination stored as "Arca" is shown in upper case, and the quantity keeps its
    // fraction.
    EXPECT_EQ(m.stocks[1].qty + " " + m.stocks[1].dest + " " + m.stocks[1].shares, "250.5 ARCA 0");
    EXPECT_EQ(m.stocks[2].shares, "40");

    // Two Delete Stock: exactly the two rows the lines showed, the line at the place then selected.
    m.stockLine = 0;
    m.DeleteStock();
    EXPECT_EQ(m.stockLine, 0);
    EXPECT_EQ(m.stocks[0].sym, "MSFT");
    m.stockLine = 1;
    m.DeleteStock();
    EXPECT_EQ(m.stockLine, 0) << "the last line removed: the new last";
    // The query covers all baskets on purpose: JPM belongs to another basket and must still be
    // there.
    EXPECT_EQ(Rows("SELECT strSym FROM tblBasketDetails ORDER BY intRecordNum"),
              (std::vector<std::string>{"MSFT", "JPM"}));

    m.SelectBasket(1);
    // The blanks in "My Basket 1" are left out of the file name.
    EXPECT_EQ(m.ExportFileName(), "MyBasket1.txt");
    // The last line deleted selects the line before it; the lines go with their basket.
    m.SelectBasket(2);
    m.DeleteBasket();
    EXPECT_EQ(m.selectedBasketNum, banks);
    EXPECT_EQ(m.stocks.size(), 1u);
    // Tech is first in the list, so after its deletion the basket that moves up to place 0 is
    // selected. Deleting that last basket as well brings the number back to 0 and empties the
    // heading.
    m.SelectBasket(0);
    m.DeleteBasket();
    EXPECT_EQ(m.selectedBasketNum, banks);
    EXPECT_TRUE(Rows("SELECT strSym FROM tblBasketDetails WHERE intBasketNum = " + std::to_string(tech)).empty());
    m.DeleteBasket();
    EXPECT_EQ(m.selectedBasketNum, 0);
    EXPECT_TRUE(m.heading.empty());
    EXPECT_TRUE(Rows("SELECT intBasketNum FROM tblBaskets").empty());
    EXPECT_EQ(host.core.Maps.DivisorTable.count("Oil"), 1u) << "the core's tables keep a deleted basket's entry";
    (void)oil;
}

TEST_F(Models, ManagerTicksReachTheDatabaseWhenWritten) {
    Basket("A", "A", 0);
    Basket("B", "B", 1);
    BasketManager m(host.core, host.messages);
    m.LoadBasketList();
    m.baskets[0].ticked = true;
    m.baskets[1].ticked = false;
    // The ticks have changed only in the manager's list so far; the database keeps 0 and 1 until
    // WriteTicks. One tick is set and the other cleared, so a write that handled just one
    // direction would fail below.
    EXPECT_EQ(Rows("SELECT intOnButton FROM tblBaskets ORDER BY intBasketNum"), (std::vector<std::string>{"0", "1"}));
    ASSERT_TRUE(m.WriteTicks());
    EXPECT_EQ(Rows("SELECT intOnButton FROM tblBaskets ORDER BY intBasketNum"), (std::vector<std::string>{"1", "0"}));
}

TEST_F(Models, NewBasketLinesNeedANumberAndADestination) {
    AddBasketModel m;
    struct Case {
        const char* qty;
        const char* dest;
        const char* refusal;
    };
    const Case cases[] = {{"abc", "NYSE", "Please enter a valid quantity."},
                          {"", "NYSE", "Please enter a valid quantity."},
                          {"1.5", "", "Destination cannot be blank. Please enter a destination."},
                          {"1.5", "arca", ""}};
    for (const Case& c : cases) {
        // The symbol is empty in all four cases and the last one is still accepted: a new basket's
        // line may lack a symbol, whereas AddStockRow refuses that.
        const EditorStop s = m.AddLine("", c.qty, c.dest);
        EXPECT_EQ(s.text, c.refusal) << c.qty;
        if (s.text == "Please enter a valid quantity.") {
            // The mask leaves only the bits that choose the buttons, so the icon does not matter.
            // This refusal must offer Cancel besides OK.
            EXPECT_EQ(s.style & MB_TYPEMASK, MB_OKCANCEL);
        }
    }
    ASSERT_EQ(m.lines.size(), 1u);
    // The quantity stays the text that was typed, while the destination is turned to upper case.
    EXPECT_EQ(m.lines[0].sym + "|" + m.lines[0].qty + "|" + m.lines[0].dest, "|1.5|ARCA");
}

TEST_F(Models, NewBasketIsRefusedByNameOnlyAndStoredWholeOrNotAtAll) {
    Basket("Tech", "TECH", 1);
    // An entry under the name of a basket that does not exist yet. It shows below whether a
    // refused save has already changed the tables in memory.
    host.core.Maps.DivisorTable["Growth"] = 9;
    AddBasketModel m;
    EXPECT_EQ(m.Save(host.core, "", "B", "1", kIndexTypes[0]).title, "Missing Basket Name");
    EXPECT_EQ(m.Save(host.core, "N", "", "1", kIndexTypes[0]).title, "Missing Button Name");
    // "tech" clashes with the stored "Tech", so names are compared without regard to case.
    EXPECT_EQ(m.Save(host.core, "tech", "OTHER", "1", kIndexTypes[0]).title, "Error loading basket.");
    EXPECT_EQ(m.Save(host.core, "Growth", "TECH", "x", kIndexTypes[0]).text, kTextBadDivisor);

    // A line the database refuses (a symbol over 10 characters) stores nothing.
    m.lines = {{"IBM", "100", "NYSE"}, {"ABCDEFGHIJK", "5", "NYSE"}};
    // IBM alone would be stored, but the second symbol has 11 characters. The basket row and the
    // IBM line must both be undone, and the divisor must still be 9, not the 2 passed in.
    EXPECT_TRUE(m.Save(host.core, "Growth", "TECH", "2", kIndexTypes[1]).refused());
    EXPECT_FALSE(Db().BasketNumOf("Growth").has_value());
    EXPECT_EQ(host.core.Maps.DivisorTable["Growth"], 9);

    // The model keeps its lines after a refusal, so dropping the bad one is enough to save again.
    m.lines.pop_back();
    EXPECT_FALSE(m.Save(host.core, "Growth", "TECH", "2", kIndexTypes[1]).refused()) << "a button name in use is fine";
    const auto num = Db().BasketNumOf("Growth");
    ASSERT_TRUE(num.has_value());
    // SQLite writes a floating-point value with its fraction when it is joined to text, hence
    // "100.0" for the typed 100.
    EXPECT_EQ(Rows("SELECT strSym || ' ' || intQty || ' ' || strDest FROM tblBasketDetails WHERE intBasketNum = " +
                   std::to_string(*num)),
              std::vector<std::string>{"IBM 100.0 NYSE"});
    EXPECT_EQ(Rows("SELECT chType FROM tblBaskets WHERE strBasketName = 'Growth'"), std::vector<std::string>{"B"});
    // Asked for as "growth" although saved as "Growth": the lookup ignores case.
    EXPECT_EQ(GetDivisor(host.core.Maps, "growth"), 2);
    EXPECT_EQ(GetIndexType(host.core.Maps, "Growth"), "Mkt Cap Weighted");

    AddBasketModel empty;
    // A basket without any lines is valid and gets its row in tblBaskets.
    EXPECT_FALSE(empty.Save(host.core, "Empty", "E", "1", kIndexTypes[0]).refused());
    EXPECT_TRUE(Rows("SELECT strSym FROM tblBasketDetails WHERE intBasketNum = " +
                     std::to_string(*Db().BasketNumOf("Empty")))
                    .empty());
}

TEST_F(Models, AddStockRoundsHalfToEvenAndRefusesWhatIsNoNumber) {
    const auto n = Basket("Tech", "TECH", 0);
    struct Case {
        const char* qty;
        const char* shares;
        const char* stored; // "" when refused
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, and 3.5 shares become 4. An
    // empty field counts as 0, but text is refused in either field; the last case has a good
    // quantity and fails on the shares alone.
    const Case cases[] = {{"1.5", "", "2.0 0"}, {"2.5", "3.5", "2.0 4"}, {"", "", "0.0 0"},
                          {"abc", "0", ""},     {"10", "x", ""}};
    for (const Case& c : cases) {
        // Empties the table in each round, so the rows read afterwards come from this case only.
        Exec("DELETE FROM tblBasketDetails");
        ManagerStock shown;
        const EditorStop s = AddStockRow(Db(), n, "IBM", c.qty, "nyse", c.shares, &shown);
        const auto rows = Rows("SELECT intQty || ' ' || nIndexShares FROM tblBasketDetails");
        if (!*c.stored) {
            EXPECT_TRUE(s.refused()) << c.qty;
            EXPECT_TRUE(rows.empty()) << c.qty;
            continue;
        }
        EXPECT_FALSE(s.refused()) << s.text;
        EXPECT_EQ(rows, std::vector<std::string>{c.stored}) << c.qty;
        EXPECT_EQ(shown.dest, "NYSE");
    }
    EXPECT_EQ(AddStockRow(Db(), n, "", "1", "NYSE", "0", nullptr).text, "Please enter symbol.");
    EXPECT_EQ(AddStockRow(Db(), n, "IBM", "1", "", "0", nullptr).text, "Please enter destination.");
}

TEST_F(Models, EditStockChangesTheRowOfItsRecordNumberOnly) {
    // Two lines alike in symbol, quantity and destination: only the record number tells them
    // apart, so an update that matched on the contents would change both.
    const auto n = Basket("Tech", "TECH", 0, {{"IBM", 100, "NYSE"}, {"IBM", 100, "NYSE"}});
    const auto records = Rows("SELECT intRecordNum FROM tblBasketDetails ORDER BY intRecordNum");
    const std::int32_t first = std::stoi(records[0]);
    ManagerStock shown;
    // An empty destination is accepted when editing, though not when adding. The quantity 2.5 is
    // stored as 2, while the line handed back for display keeps the typed 2.5.
    ASSERT_FALSE(EditStockRow(Db(), n, first, "MSFT", "2.5", "", "7", &shown).refused());
    // The untouched line has no index shares stored, and in SQL joining text with a null gives
    // null. Its symbol is therefore read by the next query.
    EXPECT_EQ(Rows("SELECT strSym || ' ' || intQty || ' [' || strDest || '] ' || nIndexShares FROM tblBasketDetails "
                   "ORDER BY intRecordNum"),
              (std::vector<std::string>{"MSFT 2.0 [] 7", "<null>"}));
    EXPECT_EQ(Rows("SELECT strSym FROM tblBasketDetails ORDER BY intRecordNum"), (std::vector<std::string>{"MSFT", "IBM"}));
    EXPECT_EQ(shown.sym + "|" + shown.qty + "|" + shown.dest, "MSFT|2.5|");

    // The row gone meanwhile: told, and nothing shown as if saved.
    Exec("DELETE FROM tblBasketDetails WHERE intRecordNum = " + records[1]);
    ManagerStock untouched;
    // No row has this record number any more. The editor must report that instead of taking an
    // update of no rows for a success, and must leave the line to show unfilled.
    const EditorStop gone = EditStockRow(Db(), n, std::stoi(records[1]), "AAPL", "1", "NYSE", "0", &untouched);
    EXPECT_EQ(gone.text, kTextStockChanged);
    EXPECT_TRUE(untouched.sym.empty());
    EXPECT_EQ(EditStockRow(Db(), n, first, "MSFT", "1", "NYSE", "lots", nullptr).text, "Changes could not be saved.");
    EXPECT_EQ(EditStockRow(Db(), n, first, "", "1", "NYSE", "0", nullptr).text, "Please enter symbol.");
}

TEST_F(Models, DivisorEditorStoresOneForEmptyOrZeroAndRefusesText) {
    struct Case {
        const char* typed;
        const char* shown; // "" when refused
    };
    // "0.00" becomes 1 just like "0", so zero is recognised by its value and not by its spelling.
    const Case cases[] = {{"", "1"}, {"0", "1"}, {"0.00", "1"}, {"2.5", "2.5"}, {"abc", ""}};
    for (const Case& c : cases) {
        IndexMaps maps;
        // Stored as "Tech" but saved as "tech". The size of 1 checked below proves that the
        // existing entry is replaced and no second one is added in another spelling.
        maps.DivisorTable["Tech"] = 4;
        std::string shown;
        const EditorStop s = SaveDivisor(maps, "tech", c.typed, "Mkt Cap Weighted", &shown);
        if (!*c.shown) {
            EXPECT_TRUE(s.refused());
            // A refused text leaves the earlier divisor of 4 in place.
            EXPECT_EQ(GetDivisor(maps, "Tech"), 4);
            continue;
        }
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(PlainNumber(GetDivisor(maps, "Tech")), c.shown);
        EXPECT_EQ(maps.DivisorTable.size(), 1u);
        EXPECT_EQ(GetIndexType(maps, "TECH"), "Mkt Cap Weighted");
    }
}

TEST_F(Models, GeneralSettingsWithoutKeysShowTheDefaultsAndOkWritesThemInOrder) {
    GeneralSettingsModel m(host.settings.Settings);
    m.Load(host.parts);
    EXPECT_EQ(m.display, 1);
    EXPECT_EQ(m.basketButtons, 1);
    // The sum checks five switches at once: with all of them off it is 0.
    EXPECT_EQ(m.showAll + m.reserve + m.confirm[0] + m.confirm[1] + m.confirm[2], 0);
    // This is a place in the list of choices, not the rounding itself: place 0 is written as
    // ShareRounding=1, and in the same way place 0 of the decimals is written as NumDecimals=2.
    EXPECT_EQ(m.round, 0);
    EXPECT_EQ(m.reserveText, "1000");
    EXPECT_EQ(m.colours, (std::array<std::int32_t, 3>{kButtonFace, kButtonFace, kButtonFace}));
    EXPECT_EQ(m.decimals, 0);
    ASSERT_EQ(m.Ok(), "");
    const std::string ini = Ini(dir);
    for (const char* line : {"ColorOrderButtons=1", "Quantity=1000", "ShareRounding=1", "NumDecimals=2",
                             "BuyButtonColor=-2147483633", "BasketButtons=1", "Display=1"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    // Compares positions in the text, so the [ColumnDisplay] section has to come before
    // [Decimals].
    EXPECT_LT(ini.find("[ColumnDisplay]"), ini.find("[Decimals]"));
    // Reads the file just written, so the 1000 has made the whole way through Ok, the disk and
    // back into the settings.
    host.settings.LoadSettingsFromIni();
    EXPECT_EQ(host.settings.Settings.ReserveQuantity, 1000) << "the main window used 100 while the key was missing";
}

TEST_F(Models, GeneralSettingsKeepAnOddRoundingAndRefuseAReserveThatIsNoWholeNumber) {
    dir.write("basket.ini", "[Rounding]\r\nShareRounding=5\r\n[Color]\r\nSellButtonColor=255\r\n");
    // Brings the rewritten file into the settings; the model reads those and would otherwise still
    // see the values from SetUp.
    host.settings.LoadSettingsFromIni();
    GeneralSettingsModel m(host.settings.Settings);
    m.Load(host.parts);
    // A rounding of 5 matches none of the choices, so none is marked. Ok must then write the 5
    // back unchanged rather than replace it with a choice.
    EXPECT_EQ(m.round, -1);
    EXPECT_EQ(m.colours[1], 255);
    // The chooser's 0 (black, or cancelled) puts back the stored colour.
    m.ChooseColour(1, 0x00FF00);
    m.ChooseColour(1, 0);
    EXPECT_EQ(m.colours[1], 255);
    m.ChooseColour(0, 0);
    EXPECT_EQ(m.colours[0], kButtonFace);
    // Empty, text, a fraction, a negative number and one too large for 32 bits. The search for
    // "Quantity=" after each proves that the check comes before the file is written.
    for (const char* bad : {"", "abc", "1.5", "-5", "99999999999"}) {
        m.reserveText = bad;
        EXPECT_EQ(m.Ok(), kTextBadReserve) << bad;
        EXPECT_EQ(Ini(dir).find("Quantity="), std::string::npos) << "written although refused: " << bad;
    }
    m.reserveText = "500";
    host.settings.Settings.NumDecimals = 7;
    m.Load(host.parts);
    EXPECT_EQ(m.decimals, -1);
    // Load fills the reserve text anew, so the value set before it has to be entered again.
    m.reserveText = "500";
    ASSERT_EQ(m.Ok(), "");
    EXPECT_TRUE(IniHas(dir, "ShareRounding=5"));
    // With no choice marked, NumDecimals is written empty, unlike the rounding, which keeps its
    // odd value. The line end is part of the search because "NumDecimals=" alone would also match
    // a line with a number.
    EXPECT_TRUE(IniHas(dir, "NumDecimals=\r\n") || IniHas(dir, "NumDecimals=\n")) << Ini(dir);
}

TEST_F(Models, GeneralSettingsListsMirrorTheFlagTexts) {
    BasketSettings& s = host.settings.Settings;
    // Flags number 2 and 3, counted from 0, are cleared, so the text starts "11001" before Load.
    s.BasketItemsCols = std::string(20, '1');
    s.BasketItemsCols[2] = '0';
    s.BasketItemsCols[3] = '0';
    host.parts.stock[4] = 0; // "Last" hidden, "Ask" shown although its flag says 0
    GeneralSettingsModel m(s);
    m.Load(host.parts);
    EXPECT_TRUE(m.itemTicks[2]);
    EXPECT_FALSE(m.itemTicks[3]);
    // Load has corrected the text to the real column widths: the third column is visible, so its
    // flag turns to 1, while the fourth has width 0 and keeps its 0.
    EXPECT_EQ(s.BasketItemsCols.substr(0, 5), "11101");
    // Toggle counts from 1 although the text is indexed from 0: 4 turns "11101" into "11111", and
    // 1 then gives "01111".
    m.Toggle(FlagList::Items, 4);
    m.Toggle(FlagList::Items, 1);
    EXPECT_EQ(s.BasketItemsCols.substr(0, 5), "01111");
    m.ClearAll(FlagList::Buttons);
    for (int n = 19; n <= 21; ++n)
        m.Toggle(FlagList::Buttons, n);
    // Places 19 to 21 are the last three of the 21 flags.
    EXPECT_EQ(s.Buttons, std::string(18, '0') + "111");

    // With the basket information off, its two buttons change nothing.
    const std::string info = s.BasketInfoCols;
    m.display = 0;
    m.SelectAll(FlagList::Info);
    m.ClearAll(FlagList::Info);
    // SelectAll alone might hide behind the ClearAll that follows, but comparing with the text
    // from before shows that neither one left a change.
    EXPECT_EQ(s.BasketInfoCols, info);
    m.display = 1;
    m.ClearAll(FlagList::Info);
    EXPECT_EQ(s.BasketInfoCols, std::string(13, '0'));
    m.SetRound(2);
    // Place 2 of the choices means rounding to 100, and it reaches the settings without Ok being
    // called.
    EXPECT_EQ(s.g_nRound, 100) << "the rounding changes at once";
}

TEST_F(Models, ExportWritesEveryLineWithCrLfAndRefusesACommaInAField) {
    std::string refused;
    // An empty list and a refusal both return an empty text, so a caller can tell them apart only
    // by the refused line.
    EXPECT_EQ(ExportText({}, &refused), "");
    const std::string path = BasketsFolderPath("Empty.txt");
    // Puts a file into Baskets so that the folder exists; the write into the folder "none" further
    // down shows that a missing one makes WriteBasketFile fail.
    dir.write("Baskets/.keep", "");
    // With this mask a file created in the usual way would be readable by group and others. The
    // check below thus proves that WriteBasketFile narrows the rights itself, whatever mask the
    // test was started with.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteBasketFile(path, "", nullptr));
    ::umask(mask);
    EXPECT_EQ((std::filesystem::status(path).permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)), std::filesystem::perms::none) << "the basket file is readable by others";
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    const std::vector<ManagerStock> stocks = {{1, "IBM", "100", "NYSE", "0"}, {2, " AB", "250.5", "", "5"}};
    // The blank before AB is kept, and an empty destination still leaves its comma, so a line has
    // three fields in any case. The index shares are not exported.
    EXPECT_EQ(ExportText(stocks, &refused), "IBM,100,NYSE\r\n AB,250.5,\r\n");
    EXPECT_TRUE(refused.empty());
    // Written as it stands, "A,B" would be read back as two fields and shift the quantity and the
    // destination. The whole export is refused, and the offending line is handed back for the
    // message.
    EXPECT_EQ(ExportText({{1, "A,B", "1", "NYSE", "0"}}, &refused), "");
    EXPECT_EQ(refused, "A,B,1,NYSE");
    ExportText({{1, "IBM", "1", "NY,SE", "0"}}, &refused);
    EXPECT_EQ(refused, "IBM,1,NY,SE");
    std::string why;
    EXPECT_FALSE(WriteBasketFile(BasketsFolderPath("none/x.txt"), "x", &why));
    EXPECT_NE(why.find("none/x.txt"), std::string::npos) << why;
}

TEST_F(Models, ImportLineSplitsIntoFourFieldsAsTheyStand) {
    struct Case {
        const char* line;
        const char* fields;
    };
    // Blanks and case stay as they are, missing fields come back empty, and whatever follows the
    // fourth field is dropped.
    const Case cases[] = {{"IBM,100", "IBM|100||"}, {" ibm ,1, nyse,2.5,extra,more", " ibm |1| nyse|2.5"},
                          {"", "|||"},             {"IBM", "IBM|||"}};
    for (const Case& c : cases) {
        const ImportFields f = SplitImportLine(c.line);
        EXPECT_EQ(f.sym + "|" + f.qty + "|" + f.dest + "|" + f.price, c.fields) << c.line;
    }
}

TEST_F(Models, ImportFillsDefaultsListsUnknownDestinationsAndKeepsTheLastPrice) {
    dir.write("b.txt", "IBM,100\r\nMSFT,200\r\n,5\r\nAA,1,XYZ\r\nBB,2,XYZ,10\r\nBB,3,NYSE,11,ignored\r\nCC,4,XYZ\r\n"
                       "GE,7,nyse\r\n");
    // The last two values are the default destinations. IBM and the line without a symbol take the
    // first, NYSE, and MSFT with its four letters takes the second, ARCA.
    const ImportOutcome out = ImportBasket(host.core, {"Imported", "IMP", (dir.path() / "b.txt").string(), "NYSE", "ARCA"});
    ASSERT_TRUE(out.ok()) << out.text;
    // One entry for each line concerned, repeats included and in the order of the file. "nyse"
    // counts as unknown because case matters here. The lines are stored all the same, with the
    // destination as written.
    EXPECT_EQ(out.invalidDests, (std::vector<std::string>{"XYZ", "XYZ", "XYZ", "nyse"}));
    EXPECT_EQ(Rows("SELECT strSym || '|' || strDest FROM tblBasketDetails ORDER BY intRecordNum"),
              (std::vector<std::string>{"IBM|NYSE", "MSFT|ARCA", "|NYSE", "AA|XYZ", "BB|XYZ", "BB|NYSE", "CC|XYZ",
                                        "GE|nyse"}));
    EXPECT_EQ(Rows("SELECT intOnButton || chType FROM tblBaskets"), std::vector<std::string>{"0B"});
    // The prices are kept under the basket's number as text, then by symbol. BB appears with 10
    // and later with 11, and the later one stays; lines without a price add no entry.
    const auto& prices = host.core.Maps.g_cImportPrices.at(std::to_string(out.basketNum));
    EXPECT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices.at("BB"), 11);

    // "<none>" as the listed default is stored as it stands; a basket without prices has no table.
    dir.write("c.txt", "T,1\r\n");
    const ImportOutcome none = ImportBasket(host.core, {"Second", "S", (dir.path() / "c.txt").string(), "<none>", ""});
    ASSERT_TRUE(none.ok()) << none.text;
    EXPECT_EQ(Rows("SELECT strDest FROM tblBasketDetails WHERE strSym = 'T'"), std::vector<std::string>{"<none>"});
    EXPECT_FALSE(SubCollectionExistsImport(host.core.Maps, std::to_string(none.basketNum)));
}

TEST_F(Models, ImportRefusesBeforeStoringAnything) {
    Basket("Tech", "TECH", 0);
    dir.write("bad.txt", "IBM,100\r\nMSFT,lots\r\n");
    dir.write("long.txt", "IBM,100\r\nABCDEFGHIJKL,1\r\n");
    struct Case {
        ImportRequest r;
        const char* title;
        const char* starts;
    };
    const std::string bad = (dir.path() / "bad.txt").string(), missing = (dir.path() / "missing.txt").string();
    // The first two cases and the one with the name in use also carry the bad file, yet they are
    // told about the name: those checks come before the file's contents. "TECH" clashes with the
    // stored "Tech" despite the case.
    const Case cases[] = {
        {{"", "B", bad, "NYSE", "ARCA"}, "Basket Import Error", "Please enter a name for this basket."},
        {{"N", "", bad, "NYSE", "ARCA"}, "Basket Import Error", "Please enter a button name for this basket."},
        {{"N", "B", "", "NYSE", "ARCA"}, "Basket Import Error", "Please select a file to import from."},
        {{"TECH", "B", bad, "NYSE", "ARCA"}, "Error loading basket.", "There is an existing basket with this name."},
        {{"N", "B", missing, "NYSE", "ARCA"}, "Basket Import Error", kTextImportUnreadable},
        {{"N", "B", bad, "NYSE", "ARCA"}, "Basket Import Error", "The basket was not imported; nothing was stored. Line 2"},
        {{"N", "B", (dir.path() / "long.txt").string(), "NYSE", "ARCA"}, "Basket Import Error",
         "The basket was not imported; nothing was stored. Line 2"},
    };
    for (const Case& c : cases) {
        const ImportOutcome out = ImportBasket(host.core, c.r);
        EXPECT_EQ(out.title, c.title) << c.starts;
        // rfind with position 0 tests only whether the text starts this way, so the details that
        // follow may vary.
        EXPECT_EQ(out.text.rfind(c.starts, 0), 0u) << out.text;
    }
    EXPECT_EQ(Rows("SELECT strBasketName FROM tblBaskets"), std::vector<std::string>{"Tech"});
    EXPECT_TRUE(Rows("SELECT strSym FROM tblBasketDetails").empty());
}

TEST_F(Models, ImportChoicesStartWithNoneOnlyWhenDestinationsAreEnabled) {
    const auto choices = ImportDestChoices(Db());
    ASSERT_EQ(choices.size(), 9u);
    EXPECT_EQ(choices[0], "<none>");
    EXPECT_EQ(choices[1], "AMEX");
    Exec("UPDATE tblDest SET intEnabled = 0");
    EXPECT_TRUE(ImportDestChoices(Db()).empty());
}

TEST_F(Models, DatabaseTestReadsTheVersionOnTheOpenConnection) {
    const DbTestResult ok = TestDbConnection(Db());
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.text, "Successfully connected to database.\nDatabase version 5010");
    EXPECT_EQ(ok.title, "Database Test Successful!");
    // The connection stays open, but without the row that holds the version the test must report
    // failure.
    Exec("DELETE FROM tblConfig");
    const DbTestResult empty = TestDbConnection(Db());
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.text.rfind("Could not connect to the database.\n", 0), 0u);
    EXPECT_EQ(empty.title, "Database Error.");
    // Without a version the line keeps its label and nothing follows it.
    EXPECT_EQ(DatabaseVersionLine(Db(), host.messages), "Database Version ");
    EXPECT_EQ(SoftwareVersionLine(), "Software Version 5.1.0");
}

TEST_F(Models, ARefusedDeleteIsToldAndKeepsTheBasketWithItsLines) {
    Basket("Tech", "TECH", 0, {{"IBM", 100, "NYSE"}, {"GE", 5, "NYSE"}});
    // The database refuses to delete the basket row after the lines went: all of it stays.
    Exec("CREATE TRIGGER keep_baskets BEFORE DELETE ON tblBaskets BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // Blocks updates of the basket rows, which is what WriteTicks needs further down.
    Exec("CREATE TRIGGER keep_marks BEFORE UPDATE ON tblBaskets BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // Only GE is locked, so IBM shows whether a delete that was refused part of the way puts back
    // the lines it had already removed.
    Exec("CREATE TRIGGER keep_lines BEFORE DELETE ON tblBasketDetails WHEN OLD.strSym = 'GE' "
         "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    BasketManager m(host.core, host.messages);
    m.LoadBasketList();
    m.DeleteBasket();
    ASSERT_EQ(answers.Count(), 1u);
    // Compares the start only; the text may go on after the fixed sentence.
    EXPECT_EQ(answers.LastText().rfind(kTextBasketNotDeleted, 0), 0u) << answers.LastText();
    EXPECT_EQ(m.baskets.size(), 1u);
    EXPECT_EQ(Rows("SELECT strSym FROM tblBasketDetails ORDER BY intRecordNum"), (std::vector<std::string>{"IBM", "GE"}));
    // Selects GE, the locked line. The list must still show both lines afterwards, in step with
    // the database.
    m.stockLine = 1;
    m.DeleteStock();
    EXPECT_EQ(answers.LastText().rfind(kTextStockNotDeleted, 0), 0u) << answers.LastText();
    EXPECT_EQ(m.stocks.size(), 2u);
    m.baskets[0].ticked = true;
    EXPECT_FALSE(m.WriteTicks());
    EXPECT_EQ(answers.LastText().rfind(kTextTicksNotSaved, 0), 0u) << answers.LastText();
}
