// baskets.db: the first start in an empty folder, the upgrade chain by version text, steps that
// take whole or not at all, the old files' import, the default account and the basket rewrite.
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/BasketUpgrade.h"
#include "addons/Bundlex/core/BundlexCore.h"
#include "addons/Bundlex/core/IndexMaps.h"
#include "addons/Bundlex/ui/BoxMessages.h"
#include "addons/shared/AddonError.h"
#include "platform/ui/MessageBoxAnswerer.h"

#include "tests/support/TempWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

using namespace tvl::bundlex;

// Each test gets its own fixture and so its own empty folder. The folder is declared first and
// destroyed last, after the database object that has its file open there, and the box answerer
// outlives the messages that raise boxes.
struct BasketDbTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer boxes;
    BoxMessages messages;
    BasketDb db;

    // The same named connection that the database object uses, so the test's SQL sees and changes
    // exactly what that object works on. It is of use only while the database is open.
    QSqlDatabase Conn() { return QSqlDatabase::database(QString::fromStdString(db.ConnectionName())); }
    // One column of a query's rows, nulls as "<null>".
    std::vector<std::string> Rows(const std::string& sql) {
        // Many queries join several columns into one text with ||. In SQL a null operand makes the
        // whole text null, so they wrap columns that may be null in IFNULL.
        QSqlQuery q(Conn());
        EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << sql;
        std::vector<std::string> out;
        while (q.next())
            out.push_back(q.value(0).isNull() ? "<null>" : q.value(0).toString().toStdString());
        return out;
    }
    // A failed ASSERT here leaves only this helper; the test that called it goes on, marked as
    // failed.
    void Exec(const std::string& sql) { ASSERT_TRUE(QSqlQuery(Conn()).exec(QString::fromStdString(sql))) << sql; }
    // Name and type of each column in table order, so a comparison also catches a column that
    // moved or changed its type.
    std::vector<std::string> Columns(const char* table) {
        std::vector<std::string> out;
        for (const ColumnInfo& c : db.TableInfo(table))
            out.push_back(c.name + " " + c.type);
        return out;
    }
    // Caption and text of the boxes in the order they were shown, for comparing a whole run at
    // once.
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (const MessageBoxRequest& r : boxes.Boxes())
            out.push_back(r.caption + ": " + r.text);
        return out;
    }
    // A database as created, at the given version, opened.
    void CreatedAt(const std::string& version) {
        // CreateNewDatabase leaves the tables without their first data, so the version row is
        // added by hand. PrepareDatabase is not used here, because it would bring the database to
        // the current version at once.
        CreateNewDatabase(BasketDb::DefaultPath());
        db.OpenDB(BasketDb::DefaultPath());
        db.InsertVersion(version);
    }
};

namespace {

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

TEST_F(BasketDbTest, FirstStartInAnEmptyFolderBuildsTheCurrentSchema) {
    // With mask 022 a plainly created file would be readable by everyone, so the check below
    // passes only if the program narrows the rights itself. The mask belongs to the whole process
    // and is put back right after the call.
    const mode_t mask = ::umask(022);
    PrepareDatabase(db, messages);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(BasketDb::DefaultPath()).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none)
        << "the database is readable by others";
    // rowid order is the order of insertion, so this checks the order of the eight destinations as
    // well as their enabled flags.
    EXPECT_EQ(Rows("SELECT strDest || ':' || intEnabled FROM tblDest ORDER BY rowid"),
              (std::vector<std::string>{"AMEX:1", "ARCA:1", "INCA:1", "INET:1", "NASDAQ:1", "NYSE:1", "NYSE+:1",
                                        "NY/AM:1"}));
    EXPECT_EQ(db.GetDbVersion(messages), "5010");
    // The REAL quantity and nIndexShares are what the upgrade steps bring to an older file. A new
    // file must end with the same columns.
    EXPECT_EQ(Columns("tblBasketDetails"),
              (std::vector<std::string>{"intRecordNum INTEGER", "intBasketNum INTEGER", "strSym TEXT", "intQty REAL",
                                        "strDest TEXT", "sngPrice REAL", "strPriceType TEXT", "sngPriceDiff REAL",
                                        "sngSO REAL", "sngDE REAL", "sngWeight REAL", "nIndexShares INTEGER"}));
    EXPECT_EQ(Columns("tblOrders").size(), 19u);
    EXPECT_TRUE(db.IsDbVersion4013());
    EXPECT_TRUE(Rows("SELECT strAcct FROM tblAccount").empty());
    EXPECT_TRUE(Rows("SELECT strBasketName FROM tblBaskets").empty());
    // Missing old files are reported one box each, yet the database is still made and stays usable
    // with no accounts and no baskets.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error loading file.: Account file does not exist.",
                                                    "Error loading basket file.: Basket file does not exist."}));
    // Only the AutoNumber columns are keys; no index was made.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"), (std::vector<std::string>{"0"}));

    // The next start finds it and changes nothing.
    db.Close();
    // Cleared so that the count below covers the second start alone. The old files are still
    // missing, so a count of 0 also shows that the import is not tried again.
    boxes.Clear();
    PrepareDatabase(db, messages);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tblDest"), (std::vector<std::string>{"8"}));
    EXPECT_EQ(boxes.Count(), 0u);
}

// What a start killed while making its database left (by this program or an earlier one): tables
// without their first data, or a file with no table at all. The next start makes it again, whole.
TEST_F(BasketDbTest, ADatabaseWhoseMakingNeverEndedIsMadeAgain) {
    // The import is part of the making, so ACC1 in the table shows that the making ran to its end
    // and not just that the tables exist.
    dir.write("account.txt", "ACC1\r\n");
    dir.write("Baskets/basket.txt", "");
    const std::string path = BasketDb::DefaultPath();
    // Round 0 leaves tables without data, round 1 a file with bytes in it but no table.
    for (int left = 0; left < 2; ++left) {
        std::filesystem::remove(path);
        if (left == 0) {
            CreateNewDatabase(path);
        } else {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(QString::fromStdString(path));
            ASSERT_TRUE(raw.open());
            // Opening alone writes nothing to the file. Setting user_version makes SQLite write
            // its header, which gives a file that is not empty and still has no table.
            ASSERT_TRUE(QSqlQuery(raw).exec(QStringLiteral("PRAGMA user_version = 7")));
            raw.close();
            // The handle must let go of the connection before removeDatabase, or Qt warns that the
            // connection is still in use.
            raw = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        }
        // Makes sure that the leftover has bytes. An empty file is a different case, with its own
        // test below.
        ASSERT_GT(std::filesystem::file_size(path), 0u) << left;
        PrepareDatabase(db, messages);
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM tblDest"), (std::vector<std::string>{"8"})) << left;
        EXPECT_EQ(db.GetDbVersion(messages), "5010") << left;
        EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount"), (std::vector<std::string>{"ACC1"})) << left;
        db.Close();
    }
    // A made database with its trader's data is never made again.
    PrepareDatabase(db, messages);
    // ACC2 is not in account.txt, so a database made again would hold ACC1 alone.
    Exec("INSERT INTO tblAccount (strAcct) VALUES ('ACC2')");
    db.Close();
    PrepareDatabase(db, messages);
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount ORDER BY strAcct"), (std::vector<std::string>{"ACC1", "ACC2"}));
}

// A file of no bytes counts as no database and is made anew. The old Windows file beside it keeps
// its bytes, and one box says that it was not read.
TEST_F(BasketDbTest, AnEmptyFileIsReplacedAndAnOldWindowsFileIsLeftAlone) {
    dir.write("baskets.db", "");
    dir.write("baskets.mdb", "Standard Jet DB bytes");
    PrepareDatabase(db, messages);
    EXPECT_EQ(db.GetDbVersion(messages), "5010");
    EXPECT_EQ(dir.read("baskets.mdb"), "Standard Jet DB bytes");
    // Looked for among the boxes instead of comparing them all, since the missing account and
    // basket files raise their own.
    EXPECT_TRUE(Has(BoxTexts(), std::string("Database Error.: ") + kTextOldDatabaseNotRead));
    db.Close();
    boxes.Clear();
    PrepareDatabase(db, messages);
    EXPECT_EQ(boxes.Count(), 0u) << "the old format is mentioned once, when the new file is made";
}

TEST_F(BasketDbTest, TheChainRunsFromTheStoredVersionOnly) {
    struct Case {
        const char* stored;
        const char* after;
        bool upgraded;
    };
    // The chain compares the stored text exactly. 1.2.0 to 4013 each enter at their own step and
    // end at 5010, while the padded 5010, 4.0.10 and the empty text match no step and stay as they
    // are.
    for (const Case& c : {Case{"1.2.0", "5010", true}, Case{"1.2.1", "5010", true}, Case{"4010", "5010", true},
                          Case{"4013", "5010", true}, Case{"5010", "5010", false}, Case{" 5010 ", " 5010 ", false},
                          Case{"4.0.10", "4.0.10", false}, Case{"", "", false}}) {
        SCOPED_TRACE(c.stored);
        CreatedAt(c.stored);
        RunUpgradeChain(db, messages);
        EXPECT_EQ(Rows("SELECT strDbVersion FROM tblConfig"), (std::vector<std::string>{c.after}));
        const auto cols = Columns("tblBasketDetails");
        // "4010" and later take the REAL quantity only from the step to "4010", which they skip.
        const bool realQty = c.upgraded && (std::string(c.stored) == "1.2.0" || std::string(c.stored) == "1.2.1");
        // Tests both ways: the column must be REAL after the step to 4010 and must not be REAL
        // where that step was skipped.
        EXPECT_EQ(Has(cols, "intQty REAL"), realQty);
        EXPECT_EQ(Has(cols, "nIndexShares INTEGER"), c.upgraded);
        db.Close();
        // The next case creates its database at the same path, so the file must be gone by then.
        std::filesystem::remove(BasketDb::DefaultPath());
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(BasketDbTest, TheQuantityStepKeepsRowsAndNeverReusesALineNumber) {
    CreatedAt("1.2.1");
    db.InsertBasket("Tech", "TECH", 1);
    for (const char* sym : {"IBM", "MSFT", "ORCL"})
        db.InsertDetail(1, sym, 100, "NYSE");
    Exec("DELETE FROM tblBasketDetails WHERE strSym = 'ORCL'");
    RunUpgradeChain(db, messages);
    EXPECT_EQ(Rows("SELECT strDbVersion FROM tblConfig"), (std::vector<std::string>{"5010"}));
    // 12.5 needs the REAL quantity that the step brings.
    db.InsertDetail(1, "ibm2", 12.5, "ARCA");
    EXPECT_EQ(Rows("SELECT intRecordNum || ' ' || strSym || ' ' || intQty FROM tblBasketDetails ORDER BY 1"),
              (std::vector<std::string>{"1 IBM 100.0", "2 MSFT 100.0", "4 ibm2 12.5"}));
    // Ibm must find the stored IBM, so the column has to keep its caseless comparison through the
    // step; ibm2 is another symbol and does not count.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tblBasketDetails WHERE strSym = 'Ibm'"), (std::vector<std::string>{"1"}))
        << "symbols still compare without case";
}

TEST_F(BasketDbTest, AStepEitherTakesWholeOrLeavesTheVersion) {
    // The column is there already: the step's change is not needed and the version advances.
    CreatedAt("4013");
    // Stands for a file whose column is there while its version still says 4013. Adding the column
    // a second time would be an SQL error, so the step has to look first.
    Exec("ALTER TABLE tblBasketDetails ADD COLUMN nIndexShares INTEGER");
    RunUpgradeChain(db, messages);
    EXPECT_EQ(Rows("SELECT strDbVersion FROM tblConfig"), (std::vector<std::string>{"5010"}));
    EXPECT_EQ(boxes.Count(), 0u);
    db.Close();
    std::filesystem::remove(BasketDb::DefaultPath());

    // The table cannot be changed: the version stays where it was, and the trader is told.
    CreatedAt("1.2.1");
    // Without this table the step to 4010 cannot be done. The chain must stop there: the version
    // stays 1.2.1, and the single box shows that no later step was tried and reported.
    Exec("DROP TABLE tblBasketDetails");
    RunUpgradeChain(db, messages);
    EXPECT_EQ(Rows("SELECT strDbVersion FROM tblConfig"), (std::vector<std::string>{"1.2.1"}));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Database Error.");
    // rfind with position 0 looks only at the start, so this is a test of how the text begins.
    // What follows the step's number is left open.
    EXPECT_EQ(boxes.LastText().rfind(std::string(kTextSchemaStepFailed) + "4010.", 0), 0u) << boxes.LastText();
}

// Reading trims the version, whereas the upgrade chain above compares it untrimmed. A null version
// reads as empty without a box; a missing table reads as empty too, but with one.
TEST_F(BasketDbTest, TheVersionIsReadTrimmedAndAMissingTableIsReported) {
    CreatedAt(" 5010 ");
    EXPECT_EQ(db.GetDbVersion(messages), "5010");
    Exec("UPDATE tblConfig SET strDbVersion = NULL");
    EXPECT_EQ(db.GetDbVersion(messages), "");
    Exec("DROP TABLE tblConfig");
    EXPECT_EQ(db.GetDbVersion(messages), "");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Database Error.: Could not get database version."}));
    // A table with a similar name must not pass for tblOrders, so the answer has to be false once
    // the real one is gone.
    Exec("CREATE TABLE tblOrders2 (x)");
    Exec("DROP TABLE tblOrders");
    EXPECT_FALSE(db.IsDbVersion4013());
}

TEST_F(BasketDbTest, ImportsTheOldFilesLineByLine) {
    // The mix is deliberate: both kinds of line end, an apostrophe that would break unquoted SQL,
    // the same name as a single Windows byte and as UTF-8, then a name of 51 characters. LATER
    // comes after that one and must not be stored.
    dir.write("account.txt", "DEMO1\r\nO'Brien\nJos\xe9\nJos\xc3\xa9\n" + std::string(51, 'A') + "\nLATER\n");
    // A line has four fields: name, button, file and the flag for being on a button. The lines
    // with three and five fields are passed over without a word, ../x is refused because it leaves
    // the Baskets folder, and the flag yes is reported as skipped. The second tech differs from
    // the first only by case.
    dir.write("Baskets/basket.txt", "Tech,TECH,tech.txt,1\r\n"
                                    "Three,fields,x\n"
                                    "Five,a,b.txt,1,extra\n"
                                    "Escape,E,../x,1\n"
                                    "Flag,F,tech.txt,yes\n"
                                    "tech,TECH2,tech2.txt,0\n");
    // Lines with two or four fields are dropped silently. The line whose quantity is ten has the
    // right number of fields and is reported.
    dir.write("Baskets/tech.txt", "IBM,100,NYSE\nMSFT,50\nA,1,B,C\nXYZ,ten,ARCA\nO'K,1.5,INET\n");
    dir.write("Baskets/tech2.txt", "AAPL,10,NASDAQ\n");
    // This is where ../x leads from the Baskets folder. Its symbol must not turn up among the
    // imported lines.
    dir.write("x", "SECRET,1,NYSE\n");
    PrepareDatabase(db, messages);

    // The accounts before the one too long for its column stay; the import ends there.
    EXPECT_EQ(Rows("SELECT strAcct || '/' || IFNULL(lngDefault, 'null') FROM tblAccount ORDER BY rowid"),
              (std::vector<std::string>{"DEMO1/null", "O'Brien/null", "Jos\xc3\xa9/null", "Jos\xc3\xa9/null"}))
        << "a Windows file's letters and a UTF-8 file's read alike";
    // Only the two good lines became baskets, and both are stored although their names differ by
    // case alone.
    EXPECT_EQ(Rows("SELECT strBasketName || '/' || strButtonName || '/' || intOnButton || '/' || chType "
                   "FROM tblBaskets ORDER BY intBasketNum"),
              (std::vector<std::string>{"Tech/TECH/1/B", "tech/TECH2/0/B"}));
    // Both files' lines go to the first basket of the name (names compare without case).
    EXPECT_EQ(Rows("SELECT intBasketNum || ' ' || strSym || ' ' || intQty || ' ' || strDest FROM tblBasketDetails "
                   "ORDER BY intRecordNum"),
              (std::vector<std::string>{"1 IBM 100.0 NYSE", "1 O'K 1.5 INET", "1 AAPL 10.0 NASDAQ"}));
    const auto texts = BoxTexts();
    // One box for the account that was too long, one for the refused path, and a single one that
    // gathers all skipped lines instead of a box for each.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("longer than the 50 characters that strAcct"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].rfind("Error loading file.: ", 0), 0u);
    EXPECT_EQ(texts[1], std::string("Error loading basket file.: ") + kTextBasketFileRefused + "../x");
    EXPECT_EQ(texts[2], std::string("Error loading basket file.: ") + kTextImportLineSkipped +
                            "\ntech.txt: XYZ,ten,ARCA\nFlag,F,tech.txt,yes");
}

TEST_F(BasketDbTest, AMissingBasketFileEndsTheImport) {
    // An empty account file is enough to avoid the box about a missing one, so only the basket
    // import's box is left to compare.
    dir.write("account.txt", "");
    // One is stored before its file is looked for, so it stays without lines. The import stops at
    // the missing file, so Two is not reached although two.txt is there.
    dir.write("Baskets/basket.txt", "One,1,gone.txt,0\nTwo,2,two.txt,0\n");
    dir.write("Baskets/two.txt", "IBM,1,NYSE\n");
    PrepareDatabase(db, messages);
    EXPECT_EQ(Rows("SELECT strBasketName FROM tblBaskets"), (std::vector<std::string>{"One"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error loading basket file.: Basket file does not exist."}));
}

TEST_F(BasketDbTest, TheDefaultAccountIsTheExactText) {
    PrepareDatabase(db, messages);
    db.InsertAccount("abc");
    // ABC does not match the stored abc, so it is added as a new account and becomes the default,
    // while the others are set to 0. Setting abc afterwards finds its exact row and adds none.
    db.SetDefaultAccount("ABC");
    const char* sql = "SELECT strAcct || '=' || lngDefault FROM tblAccount ORDER BY rowid";
    EXPECT_EQ(Rows(sql), (std::vector<std::string>{"abc=0", "ABC=1"}));
    db.SetDefaultAccount("abc");
    EXPECT_EQ(Rows(sql), (std::vector<std::string>{"abc=1", "ABC=0"}));
    // 51 characters are one more than the column takes. The call throws, and the default set
    // before must still stand.
    EXPECT_THROW(db.SetDefaultAccount(std::string(51, 'x')), tvl::addons::AddonError);
    EXPECT_EQ(Rows(sql), (std::vector<std::string>{"abc=1", "ABC=0"}));
}

TEST_F(BasketDbTest, SavingABasketRewritesItsLinesWhole) {
    PrepareDatabase(db, messages);
    db.InsertBasket("Tech", "T", 0);
    db.InsertBasket("Other", "O", 0);
    // The index shares differ from line to line, and KEEP of basket 2 lies between the lines of
    // basket 1. This shows which values each line keeps and that the other basket is not touched.
    db.InsertDetail(1, "IBM", 100, "NYSE", 10);
    db.InsertDetail(1, "MSFT", 200, "INET", 20);
    db.InsertDetail(2, "KEEP", 1, "ARCA", 99);
    db.InsertDetail(1, "ORCL", 300, "ARCA", 30);
    const char* sql = "SELECT intBasketNum || ' ' || strSym || ' ' || intQty || ' ' || strDest || ' ' || "
                      "IFNULL(nIndexShares, 'null') FROM tblBasketDetails ORDER BY intRecordNum";
    const std::vector<std::string> before = Rows(sql);

    std::vector<StockLine> lines = {{"IBM", "100", "NYSE", 1}, {"MSFT", "250", "INET", 2}, {"ORCL", "300", "ARCA", 0}};
    std::string error;
    ASSERT_TRUE(db.SaveBasketDetails(1, lines, 1, "MSFT.O", &error)) << error;
    EXPECT_EQ(Rows(sql), (std::vector<std::string>{"2 KEEP 1.0 ARCA 99", "1 IBM 100.0 NYSE 10",
                                                   "1 MSFT.O 250.0 INET 20", "1 ORCL 300.0 ARCA 30"}));

    // No stored basket loaded: nothing happens.
    const std::vector<std::string> saved = Rows(sql);
    // A basket number of -1 means that no stored basket is loaded. This counts as success here,
    // while the core's own SaveBasketDetails returns false in that case.
    EXPECT_TRUE(db.SaveBasketDetails(-1, {}, -1, ""));
    EXPECT_EQ(Rows(sql), saved);
    // A line that cannot be stored leaves every stored line as it was and says why.
    lines[2].BsktQty = "lots";
    EXPECT_FALSE(db.SaveBasketDetails(1, lines, 0, "IBM", &error));
    EXPECT_NE(error.find("lots"), std::string::npos) << error;
    // Made readable again, so that the symbol of 13 characters is the only reason left for the
    // next failure.
    lines[2].BsktQty = "1";
    EXPECT_FALSE(db.SaveBasketDetails(1, lines, 0, "TOOLONGSYMBOL", &error));
    EXPECT_EQ(Rows(sql), saved);
    (void)before;
}

TEST_F(BasketDbTest, AnOrderRowCarriesItsQuantityAsOrderedAndOpen) {
    PrepareDatabase(db, messages);
    std::tm now{};
    // tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. The single
    // digits in the time check that the stored text is padded to 09:05:07.
    now.tm_year = 126;
    now.tm_mon = 11;
    now.tm_mday = 29;
    now.tm_hour = 9;
    now.tm_min = 5;
    now.tm_sec = 7;
    // The apostrophes in the account and in the basket name must reach the table unchanged. A new
    // order starts with 0 executed and its whole quantity open, 300 of 300, and with no average
    // price yet.
    db.AddOrderToDb("O'B-20261229-3-1", 3, "O'B", "IBM", "B", "NYSE", 101.25f, 300, "Tech's", "D", now);
    EXPECT_EQ(Rows("SELECT dtDate || ' ' || dtTime || ' ' || strClOrdId || ' ' || intBasketSeq || ' ' || "
                   "lngOrdQty || ' ' || lngExecQty || ' ' || lngLvsQty || ' ' || strStatus || ' ' || sngOrdPrice || "
                   "' ' || strBasketName || ' ' || chTif || ' ' || IFNULL(sngAvgExecPrice, 'null') FROM tblOrders"),
              (std::vector<std::string>{
                  "2026-12-29 09:05:07 O'B-20261229-3-1 3 300 0 300 Sending-N 101.25 Tech's D null"}));
    // The TIF column takes the one-letter code, so the text DAY is refused with an exception.
    EXPECT_THROW(db.AddOrderToDb("id", 1, "A", "IBM", "B", "NYSE", 0, 1, "B", "DAY", now), tvl::addons::AddonError);
}

TEST_F(BasketDbTest, IndexSharesComeFromTheStoredLinesOfLiveBaskets) {
    PrepareDatabase(db, messages);
    db.InsertBasket("Tech", "T", 0);
    db.InsertBasket("Fin", "F", 0);
    db.InsertDetail(1, "IBM", 1, "NYSE", 100);
    db.InsertDetail(2, "JPM", 1, "NYSE", 300);
    db.InsertDetail(99, "GONE", 1, "NYSE", 5); // a line of a basket deleted before
    db.InsertDetail(1, "MSFT", 1, "INET");      // no index shares
    db.InsertDetail(1, "ibm", 1, "NYSE", 999);  // the same symbol again: the first wins
    db.InsertDetail(2, "BAC", 1, "NYSE");
    // Puts a fraction into the INTEGER column, which SQLite keeps as 2.5. Reading it has to round,
    // and half-even gives 2, not 3.
    Exec("UPDATE tblBasketDetails SET nIndexShares = 2.5 WHERE strSym = 'BAC'");
    IndexMaps maps;
    // An entry from an earlier fill. The fill must empty the map first, or baskets that no longer
    // exist would stay in it.
    maps.g_cIndexShares["Stale"]["X"] = 1;
    FillIndexSharesMap(maps, db);
    EXPECT_FALSE(LookupIndexSharesSub(maps, "Stale"));
    // The basket is found whatever its case, and the 100 shows that the later ibm line with 999
    // did not replace the first.
    EXPECT_EQ(GetIndexShares(maps, "tech", "IBM"), 100);
    // A line without index shares gives 0 but still has its entry, as the next check shows. The
    // number alone therefore does not tell a listed symbol from an unlisted one.
    EXPECT_EQ(GetIndexShares(maps, "Tech", "MSFT"), 0);
    EXPECT_TRUE(LookupIndexSharesQty(maps.g_cIndexShares.at("Tech"), "msft"));
    EXPECT_EQ(GetIndexShares(maps, "Fin", "JPM"), 300);
    EXPECT_EQ(GetIndexShares(maps, "Fin", "BAC"), 2) << "rounded half-even";
    EXPECT_EQ(GetIndexShares(maps, "Fin", "GONE"), 0);
    // Tech and Fin only: the line of the missing basket 99 makes no entry of its own.
    EXPECT_EQ(maps.g_cIndexShares.size(), 2u);
    EXPECT_EQ(GetIndexShares(maps, "Nobody", "IBM"), 0);

    maps.g_cImportPrices["7"]["IBM"] = 101.5;
    EXPECT_TRUE(SubCollectionExistsImport(maps, "7"));
    EXPECT_FALSE(SubCollectionExistsImport(maps, "8"));
    EXPECT_TRUE(LookupImport(maps.g_cImportPrices.at("7"), "ibm"));
}

TEST_F(BasketDbTest, TheCoreTellsWhatItCouldNotOpenOrSave) {
    // A folder in the database's place cannot be opened as a file, and the folder inside it keeps
    // a plain remove from clearing it away. The start therefore has to fail and say so in one box.
    std::filesystem::create_directories(dir.path() / "baskets.db" / "inside");
    BundlexCore blocked;
    EXPECT_FALSE(blocked.OpenAtStart(messages));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Database Error.");
    std::filesystem::remove_all(dir.path() / "baskets.db");

    boxes.Clear();
    BundlexCore core;
    dir.write("account.txt", "DEMO1\n");
    dir.write("Baskets/basket.txt", "Tech,T,t.txt,1\n");
    dir.write("Baskets/t.txt", "IBM,100,NYSE\n");
    ASSERT_TRUE(core.OpenAtStart(messages));
    // All the old files are there this time, so nothing is reported.
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(core.SaveBasketDetails({{"IBM", "1", "NYSE", 1}}, 0, "IBM", messages)) << "no stored basket loaded";
    // The import gave its only basket the number 1. Setting it here stands for the trader having
    // loaded that basket.
    core.g_nBasketNum = 1;
    EXPECT_FALSE(core.SaveBasketDetails({{"IBM", "1", "NYSE", 1}}, 0, "WAYTOOLONGSYM", messages));
    EXPECT_EQ(boxes.LastText().rfind(kTextBasketNotSaved, 0), 0u) << boxes.LastText();
    ASSERT_TRUE(core.SaveBasketDetails({{"IBM", "1", "NYSE", 1}, {"MSFT", "2", "INET", 0}}, 1, "MSFT", messages));
    // MSFT was not in the imported file, so it can be in the map only if a successful save also
    // brings the index maps up to date.
    EXPECT_TRUE(LookupIndexSharesQty(core.Maps.g_cIndexShares.at("Tech"), "MSFT"));
}

TEST_F(BasketDbTest, TheMainWindowsReads) {
    PrepareDatabase(db, messages);
    // The spaces are trimmed on reading, but the order follows the stored text, where a blank
    // sorts before letters. That is why zed comes before abc.
    db.InsertAccount(" zed ");
    db.InsertAccount("abc");
    db.SetDefaultAccount("abc");
    Exec("UPDATE tblDest SET intEnabled = 0 WHERE strDest IN ('INCA', 'NYSE+')");
    db.InsertBasket("tech", "T", 1);
    db.InsertBasket("Alpha", "A", 0);
    db.InsertBasket("Beta ", "B ", 1);
    db.InsertDetail(1, "IBM", 1.5, "NYSE", 7);
    db.InsertDetail(1, "MSFT", 2, "INET");
    std::vector<std::string> accounts;
    for (const auto& a : db.Accounts())
        accounts.push_back(a.acct + (a.isDefault ? "*" : ""));
    EXPECT_EQ(accounts, (std::vector<std::string>{"zed", "abc*"})) << "strAcct order keeps the blank first";
    EXPECT_EQ(db.BasketNamesInOrder(), (std::vector<std::string>{"Alpha", "Beta", "tech"}));
    // Only baskets flagged for a button are listed, so Alpha is left out. They come in the order
    // of their numbers: tech is 1 and Beta is 3.
    const auto buttons = db.ButtonBaskets();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].name + "/" + buttons[1].button + "/" + std::to_string(buttons[1].basketNum), "Beta/B/3");
    const auto lines = db.BasketLines(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].qty, 1.5);
    EXPECT_EQ(lines[0].indexShares, 7);
    // No value at all, not 0: a line without index shares stays apart from one that has 0.
    EXPECT_FALSE(lines[1].indexShares);
    // The two switched off are missing and the rest are sorted by name; NY/AM comes before NYSE
    // because the slash sorts before letters.
    EXPECT_EQ(db.EnabledDestinations(), (std::vector<std::string>{"AMEX", "ARCA", "INET", "NASDAQ", "NY/AM", "NYSE"}));
}
