// The line dialogs' rules: modifier steps, "Edit Stock" on a working list and a stored basket,
// "Add Stock" with its quantity box, "Save As" with names in use and the total quantities.
#include "addons/Bundlex/core/BasketUpgrade.h"
#include "addons/Bundlex/core/LineEdits.h"

#include "tests/support/TempWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {

// Keeps the symbols in the order they were registered, repeats included, so a test can read the
// latest one or see that two lines of one symbol register twice. Deregistering does nothing here,
// so the record only grows.
struct LineQuotes : QuoteRegistry {
    std::vector<std::string> registered;
    void RegisterQuote(const std::string& s) override { registered.push_back(s); }
    void DeregisterAllQuotes() override {}
};
struct QuietMessages : BasketMessages {
    void Show(const std::string&, const std::string&) override {}
};

// Members are built in declaration order and destroyed in reverse, so dir exists before db and
// outlives it. Keep dir first when adding members.
struct LineEditsTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    QuietMessages quiet;
    BasketDb db;
    StockList list;
    LineQuotes quotes;
    void SetUp() override { PrepareDatabase(db, quiet); }
    // Runs a query on the same named connection that db uses and returns the first column of each
    // row as text. NULL comes back as "<null>", which keeps it apart from an empty string. A
    // failing statement marks the test failed but still returns, with an empty vector, so a second
    // mismatch may follow from the first.
    std::vector<std::string> Column(const std::string& sql) {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(db.ConnectionName())));
        EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
        std::vector<std::string> out;
        while (q.next())
            out.push_back(q.value(0).isNull() ? "<null>" : q.value(0).toString().toStdString());
        return out;
    }
    // A working list of the given symbols, each with a quote line filled in.
    void WorkingList(std::initializer_list<const char*> syms) {
        for (const char* s : syms) {
            list.AddLine(s, "100", "arca", quotes);
            StockRow& r = list.rows.back();
            // Every column from Bid to Price gets "5" except the two quantities and the
            // destination, which belong to AddLine. The value is unlike "0" on purpose: an edit
            // that clears a quote cell can then be told from one that left it alone.
            for (int c = kColBid; c <= kColPrice; ++c)
                if (c != kColBsktQty && c != kColTotQty && c != kColDest)
                    r.cells[c] = "5";
            r.cells[kColMod] = "0";
            r.cells[kColTif] = "DAY";
        }
    }
};

} // namespace

TEST(DialogModStepTest, StepsOfOneCentWithSmallResultsZero) {
    // Worked through: 0.005 - 0.01 is -0.005 and -0.015 + 0.01 is also -0.005, and both become
    // "0", while 0.02 - 0.01 stays "0.01". Text that is no number gives "0", not one step away
    // from it.
    const struct {
        const char* from;
        int dir;
        const char* to;
    } cases[] = {{"0.005", 1, "0.015"}, {"0.005", -1, "0"}, {"0.02", -1, "0.01"},
                 {"-0.015", 1, "0"},    {"abc", 1, "0"},    {"0.1", 1, "0.11"}};
    for (const auto& c : cases)
        EXPECT_EQ(DialogModStep(c.from, c.dir), c.to) << c.from << " " << c.dir;

    // Five steps up must read exactly "0.05", which also shows that a new box starts from zero.
    // Typing then replaces the value that the next step counts from: 0.01 down one step is "0",
    // and one more is "-0.01".
    ModifierBox box;
    for (int i = 0; i < 5; ++i)
        box.Step(1);
    EXPECT_EQ(box.text, "0.05");
    box.Typed("0.01");
    box.Step(-1);
    EXPECT_EQ(box.text, "0");
    box.Step(-1);
    EXPECT_EQ(box.text, "-0.01");
    box.Typed("-");
    EXPECT_DOUBLE_EQ(box.modifier, -0.01) << "a text that is no number keeps the modifier";
    // Whether the box is enabled depends on the chosen type and not on its text: the same "-"
    // stands in it when "Ask" switches it on.
    EXPECT_FALSE(box.Enabled());
    box.type = "Ask";
    EXPECT_TRUE(box.Enabled());
}

TEST_F(LineEditsTest, EditOnAWorkingListMovesTheLinesQuoteToItsNewSymbol) {
    WorkingList({"MSFT", "GE"});
    // The first field is the basket number, -1 for a working list that is not stored. The rest are
    // the line's values as the dialog opened: symbol, quantity, destination, modifier and TIF, the
    // same order in which the typed values follow.
    EditStockInput in{-1, "MSFT", 100, "ARCA", 0, "DAY"};
    // Only the TIF: nothing else moves.
    auto out = ApplyEditStock(in, {"MSFT", "100", "ARCA", "0", "GTC"}, 0, list, db, quotes);
    EXPECT_FALSE(out.refused || out.recalc || out.reloadStored);
    EXPECT_EQ(list.rows[0].cells[kColTif], "GTC");
    EXPECT_EQ(list.rows[0].cells[kColBid], "5");

    // The input still holds the values from before the first edit, so here the symbol and the
    // modifier differ from it. The changed symbol is what makes the old quote cells worthless.
    out = ApplyEditStock(in, {"IBM", "100", "ARCA", "0.02", "DAY"}, 0, list, db, quotes);
    EXPECT_TRUE(out.recalc);
    const StockRow& r = list.rows[0];
    EXPECT_EQ(r.cells[kColSymbol], "IBM");
    EXPECT_EQ(r.cells[kColBid], "0");
    EXPECT_EQ(r.cells[kColClose], "0");
    EXPECT_EQ(r.cells[kColVwap], "5") << "VWAP and Price stay";
    EXPECT_EQ(r.cells[kColPrice], "5");
    EXPECT_EQ(r.cells[kColMod], "0.02");
    // The old symbol's entry must go altogether, not stay behind empty. Otherwise a later MSFT
    // quote could still be written into a line that now shows IBM.
    EXPECT_EQ(list.g_cQuoteRows.count("MSFT"), 0u);
    ASSERT_EQ(list.g_cQuoteRows.at("IBM").size(), 1u);
    // Quote rows count from 1 while list.rows counts from 0, so the first line is row 1 here.
    EXPECT_EQ(list.g_cQuoteRows.at("IBM")[0].m_nRow, 1);
    EXPECT_EQ(quotes.registered.back(), "IBM");
}

TEST_F(LineEditsTest, EditRefusesWhatCannotBeKept) {
    WorkingList({"MSFT"});
    EditStockInput in{-1, "MSFT", 100, "ARCA", 0, "DAY"};
    // Each case spoils exactly one field of an otherwise acceptable line, so the text returned
    // must belong to that field. The two length cases use a symbol of 11 characters and a
    // destination of 16.
    const struct {
        EditStockTyped typed;
        const char* text;
    } cases[] = {{{"", "100", "ARCA", "0", "DAY"}, kTextEnterSymbol},
                 {{"MSFT", "1x", "ARCA", "0", "DAY"}, kTextQtyNotNumber},
                 {{"MSFT", "100", "ARCA", "up", "DAY"}, kTextModNotNumber},
                 {{"ABCDEFGHIJK", "100", "ARCA", "0", "DAY"}, kTextSymbolTooLong},
                 {{"MSFT", "100", "ABCDEFGHIJKLMNOP", "0", "DAY"}, kTextDestTooLong}};
    for (const auto& c : cases) {
        const auto out = ApplyEditStock(in, c.typed, 0, list, db, quotes);
        // Must stop the test here, because the next line reads through the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(out.refused.has_value()) << c.text;
        EXPECT_EQ(out.refused->text, c.text);
    }
    EXPECT_EQ(list.rows[0].cells[kColSymbol], "MSFT");
    EXPECT_EQ(list.rows[0].cells[kColMod], "0") << "nothing changed by a refusal";
}

TEST_F(LineEditsTest, EditOfAStoredLineWritesItsRowAndZeroesSharesOnANewSymbol) {
    db.InsertBasket("Tech", "T", 0);
    const std::int32_t num = *db.BasketNumOf("Tech");
    // The final 40 is the index share count. It must survive a change of quantity and fall to 0
    // when the symbol changes, since it was worked out for IBM.
    db.InsertDetail(num, "IBM", 100, "NYSE", 40);
    list.Load(db.BasketLines(num), nullptr, quotes);
    EditStockInput in{num, "IBM", 100, "NYSE", 0, "DAY"};
    auto out = ApplyEditStock(in, {"IBM", "150", "NYSE", "0", "DAY"}, 0, list, db, quotes);
    EXPECT_TRUE(out.reloadStored);
    // The quantity is held as a real number, so joining it to text gives "150.0" rather than
    // "150".
    EXPECT_EQ(Column("SELECT intQty || ' ' || nIndexShares FROM tblBasketDetails"), (std::vector<std::string>{"150.0 40"}));

    // Brings the input in line with the row just written. The last edit below shows the other
    // case: its input still names IBM after the row has become GE, and nothing is written.
    in.m_nOrigQty = 150;
    out = ApplyEditStock(in, {"GE", "150", "NYSE", "0", "DAY"}, 0, list, db, quotes);
    EXPECT_EQ(Column("SELECT strSym || ' ' || nIndexShares FROM tblBasketDetails"), (std::vector<std::string>{"GE 0"}));

    // A line the database no longer holds as shown changes no row.
    out = ApplyEditStock(in, {"AA", "150", "NYSE", "0", "DAY"}, 0, list, db, quotes);
    // A reload is asked for even though no row changed, so the caller's list returns to what the
    // database holds.
    EXPECT_TRUE(out.reloadStored);
    EXPECT_EQ(Column("SELECT strSym FROM tblBasketDetails"), (std::vector<std::string>{"GE"}));
}

TEST_F(LineEditsTest, AddStockAppendsToAWorkingListOrInsertsIntoTheStoredBasket) {
    auto out = ApplyAddStock("IBM", "100", 100, "arca", -1, list, db, quotes);
    ASSERT_TRUE(out.recalc);
    ASSERT_EQ(list.rows.size(), 1u);
    // Read r only before the next add: a growing list may move its rows and leave this reference
    // dangling.
    const StockRow& r = list.rows[0];
    EXPECT_EQ(r.cells[kColSymbol], "IBM");
    EXPECT_EQ(r.cells[kColBsktQty], "100");
    EXPECT_EQ(r.cells[kColDest], "ARCA");
    EXPECT_EQ(r.cells[kColMod], "0");
    EXPECT_EQ(r.cells[kColTif], "DAY");
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(list.g_cQuoteRows.at("IBM")[0].m_nRow, 1);
    // The empty quantity text gives "0" although the number passed beside it is 100, so the cell
    // follows the text. A repeated symbol is not merged: it gets its own line, its own quote row
    // and its own registration.
    ApplyAddStock("IBM", "", 100, "ARCA", -1, list, db, quotes);
    EXPECT_EQ(list.rows[1].cells[kColBsktQty], "0");
    EXPECT_EQ(list.g_cQuoteRows.at("IBM").size(), 2u);
    EXPECT_EQ(quotes.registered, (std::vector<std::string>{"IBM", "IBM"}));

    db.InsertBasket("Tech", "T", 0);
    out = ApplyAddStock("msft", "25", 25, "NYSE", *db.BasketNumOf("Tech"), list, db, quotes);
    EXPECT_TRUE(out.reloadStored);
    // The symbol reaches the table as typed, in lower case.
    EXPECT_EQ(Column("SELECT strSym || ' ' || intQty FROM tblBasketDetails"), (std::vector<std::string>{"msft 25.0"}));
    EXPECT_TRUE(ApplyAddStock("TOOLONGSYMBOL", "1", 1, "NYSE", -1, list, db, quotes).refused.has_value());

    // The quantity box: 12, then 12x puts 12 back.
    auto box = AddStockQuantity("12", 0);
    EXPECT_EQ(box.lastValid, 12);
    // The function keeps nothing between calls. The caller has to hand back the last valid number,
    // 12 here, for "12x" to be undone.
    box = AddStockQuantity("12x", box.lastValid);
    EXPECT_TRUE(box.putBack);
    EXPECT_EQ(box.text, "12");
}

TEST_F(LineEditsTest, SaveAsStoresTheTotalQuantitiesUnderFreeNames) {
    db.InsertBasket("Tech", "TECH", 1);
    StockRows rows(2);
    rows[0].cells[kColSymbol] = "IBM", rows[0].cells[kColTotQty] = "200", rows[0].cells[kColDest] = "NYSE";
    rows[1].cells[kColSymbol] = "GE", rows[1].cells[kColTotQty] = "1,000", rows[1].cells[kColDest] = "ARCA";
    // The two names are checked separately: here the basket name is free and the button name is
    // taken, and in the next call it is the other way round.
    EXPECT_EQ(ApplySaveAs("New", "TECH", rows, db).refused->text, kTextNameInUse);
    EXPECT_EQ(ApplySaveAs("tech", "X", rows, db).refused->text, kTextNameInUse) << "names compare without case";
    EXPECT_EQ(ApplySaveAs("", "X", rows, db).refused->text, kTextNeedBothNames);
    const auto saved = ApplySaveAs("Doubled", "DBL", rows, db);
    // The streamed text reads through refused, which is fine because it is evaluated only when the
    // assertion fails, and then refused is set.
    ASSERT_FALSE(saved.refused) << saved.refused->text;
    EXPECT_EQ(saved.basketNum, *db.BasketNumOf("Doubled"));
    // ifnull is needed because joining NULL to text makes the whole result NULL, and Column would
    // then return just "<null>". Saved lines carry no index shares, and "1,000" is stored as 1000
    // with its grouping comma dropped.
    EXPECT_EQ(Column("SELECT strSym || ' ' || intQty || ' ' || strDest || ' ' || ifnull(nIndexShares, 'null') "
                     "FROM tblBasketDetails ORDER BY intRecordNum"),
              (std::vector<std::string>{"IBM 200.0 NYSE null", "GE 1000.0 ARCA null"}));
    EXPECT_EQ(Column("SELECT intOnButton || chType FROM tblBaskets WHERE strBasketName = 'Doubled'"),
              (std::vector<std::string>{"0B"}));

    // A list without lines is no error: the basket is created and gets a real number.
    const auto empty = ApplySaveAs("Empty", "E", {}, db);
    EXPECT_FALSE(empty.refused);
    EXPECT_GT(empty.basketNum, 0);

    // An empty total is refused here, unlike the empty quantity in "Add Stock", which becomes 0.
    // The bad line is the second one, so the check below also shows that the good first line did
    // not leave a half-saved basket behind.
    rows[1].cells[kColTotQty] = "";
    EXPECT_EQ(ApplySaveAs("Broken", "B", rows, db).refused->text, std::string(kTextTotQtyNotNumber) + "GE");
    EXPECT_FALSE(db.BasketNumOf("Broken").has_value()) << "nothing stored";
}
