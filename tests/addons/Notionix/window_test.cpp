// Notionix's window over a scripted workstation seam: the desk's command line, the order it sends
// (side code, limit price, NY and ARCA rules), its fills, the report offered once with a refusal
// shown, the settings dialog's write and reload, and the symbol drag.
#include "addons/Notionix/ui/NotionixStart.h"

#include "addons/Notionix/ui/frmFillDetails.h"
#include "addons/Notionix/ui/frmSettings.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace tvl::notionix;
using tvl::automation::structTVLOrderUpdate;
using tvl::automation::structTVLQuoteSnap;
using tvl::automation::structTVLQuoteUpdate;
using tvl::automation::structTVLTradeUpdate;

namespace {

// One record serves both report calls, kept in the order they were made. trade tells them apart;
// the order call has no price or destination and leaves 0 and an empty text.
struct MaintCall {
    bool trade;
    int recordId;
    QString clOrdId;
    int qty;
    double price;
    QString dest;
};

// Takes the workstation's place for the window: calls are recorded, their results come from the
// fields below, and Snap, Trade and Status emit the events on the test's own thread. The tests
// check the window right after such a call, so its slots must have run by then.
class ScriptedNtxZari : public NtxZari {
public:
    bool CreateEvents(QString*) override { return true; }
    // The reason text is written only on a refusal; the start report is expected to show it.
    bool CreateQuote(QString* why) override {
        if (quoteRefused && why)
            *why = QStringLiteral("no quote object");
        return !quoteRefused;
    }
    int put_UseStructs(bool) override { return 0; }
    bool RegisterQuote(const QString& s, const QString&) override {
        registered.push_back(s);
        return true;
    }
    // The order is recorded before anything else, so a refused or unanswered one is in orders too.
    // The reason is set on each call, and submitResult is read last, after the hook has run.
    int SubmitOrder(const LimitOrder& o, QString* id, QString* why) override {
        if (why)
            *why = QString::fromStdString(submitWhy);
        orders.push_back(o);
        if (whileSubmitting)  // the bus call waits with the events running, so the fill can come first
            whileSubmitting(o);
        if (id)
            *id = QString::fromStdString(o.clOrdId);
        return submitResult;
    }
    // Only the order half of a report can be made to fail; SendTradeMaint returns 0 whatever this
    // one gave. That lets a test see whether the second call still follows a refused first.
    int SendOrderMaint(const QString&, int rid, const QString& id, int qty, QString*) override {
        maint.push_back({false, rid, id, qty, 0, {}});
        return orderMaintResult;
    }
    int SendTradeMaint(const QString&, int rid, const QString& id, int qty, double price, const QString& dest,
                       QString*) override {
        maint.push_back({true, rid, id, qty, price, dest});
        return 0;
    }
    // The close and the volume are fixed by the script: the close is one below the last price, and
    // 2500 is what the quote row shows as 2k.
    void Snap(double bid, double ask, double last) {
        structTVLQuoteSnap q;
        q.fBidPrice = bid;
        q.fAskPrice = ask;
        q.fLastPrice = last;
        q.fClosePrice = last - 1;
        q.nCumVolume = 2500;
        emit OnTVLQuoteSnap(q);
    }
    // Sends the fill under whatever id the test gives, so it can also play another order's fill.
    void Trade(const QString& id, int n, double p) {
        structTVLTradeUpdate t;
        t.bstrClOrderId = id.toStdString();
        t.nQuantity = n;
        t.fExecPrice = p;
        emit OnTVLTradeUpdate(t);
    }
    void Status(const QString& id, int status) {
        structTVLOrderUpdate u;
        u.bstrClOrderId = id.toStdString();
        u.nOrderStatus = status;
        emit OnTVLOrderUpdate(u);
    }

    std::vector<QString> registered;
    std::vector<LimitOrder> orders;
    std::vector<MaintCall> maint;
    int submitResult = 0;
    std::string submitWhy;
    // Runs inside SubmitOrder, before the window has its result. It stays set for later sends
    // until the test clears it.
    std::function<void(const LimitOrder&)> whileSubmitting;
    int orderMaintResult = 0;
    // Static because StartWith creates the object and runs the whole start before a test can reach
    // it. It outlives the test, so whoever sets it must set it back.
    static inline bool quoteRefused = false;
};

// w owns the window, while zari only looks at the object handed to StartNotionix. Use zari only
// while w is held.
struct Started {
    std::unique_ptr<frmMain> w;
    ScriptedNtxZari* zari;
};

// The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
Started StartWith(const std::vector<std::string>& args) {
    auto z = std::make_unique<ScriptedNtxZari>();
    ScriptedNtxZari* raw = z.get();
    return {StartNotionix(args, std::move(z)), raw};
}

// The day as it stands inside a client order id, between the account and the number.
std::string Today() { return QDate::currentDate().toString("yyyyMMdd").toStdString(); }

} // namespace

// Follows one window through a whole series of sends. The steps build on each other: every click
// takes the next sequence number and the fills add up, so a step put in between changes the
// numbers expected further down.
TEST(NotionixWindow, DeskLineSizesAndSendsAShortSaleAtTheBid) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[ExecAcct]\nDefault=EX1\n[Quantity]\nSellCalcMethod=1\n");
    dir.write("ntx_accounts.txt", "C1,0.02,9\r\n");
    dir.write("ntx_exec_accounts.txt", "EX1\r\n");
    MessageBoxAnswerer answers{IDOK};
    auto [w, zari] = StartWith({"/Side:T", "/Symbol:XYZ", "/Amount:25000.0000", "/Acct:C1", "/RecID:4711",
                                "/CommName:retail", "/Rate:0.005000", "/MinAmt:1.000000"});
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_EQ(w->cboSide->currentText(), "SSHRT");
    EXPECT_EQ(w->txtComm->text(), "0.005");  // the desk's rate over the schedule's
    EXPECT_EQ(w->txtMinComm->text(), "1");
    // A sale is priced at the bid, so the bid also sizes it once a quote comes.
    EXPECT_EQ(w->cboPrice->currentText(), "(Bid)");
    EXPECT_EQ(w->txtCommName->text(), "RETAIL");
    EXPECT_EQ(zari->registered, std::vector<QString>{"XYZ"});

    // Send does nothing before a quantity of at least 1.
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_TRUE(zari->orders.empty());

    // The bid of 12.35 sets the size. The 1.045 in the sum below is the SEC fee on 25000 at 41.80
    // a million, the rate used when the ini names none.
    zari->Snap(12.35, 12.40, 12.38);
    EXPECT_TRUE(w->chkQty->isChecked());
    EXPECT_EQ(w->lvQuotes->topLevelItem(0)->text(9), "2k");
    // (25000 + 1.045) / (12.35 - 0.005) = 2025.2, no more than.
    EXPECT_EQ(w->txtQty->text(), "2025");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(zari->orders.size(), 1u);
    const LimitOrder& o = zari->orders[0];
    EXPECT_EQ(o.side, "T");
    EXPECT_EQ(o.acct, "EX1");
    EXPECT_EQ(o.qty, 2025);
    EXPECT_DOUBLE_EQ(o.lmtPrice, 12.35);
    EXPECT_EQ(o.dest, "CTDL");
    EXPECT_EQ(o.tif, "D");
    // The ini has no sequence yet, so the day starts at 1. The account in the id is the execution
    // account, not the customer's C1.
    EXPECT_EQ(o.clOrdId, "NTX-EX1-" + Today() + "-1");
    // Send stays off while an order is followed, so a second click cannot double it.
    EXPECT_FALSE(w->cmdSend->isEnabled());

    // A fill of another order is not counted; this order's is, and its final status frees Send.
    zari->Trade("OTHER", 100, 12.35);
    EXPECT_EQ(w->Progress().Shares(), 0);
    zari->Trade(w->CurrentClOrdId(), 1000, 12.35);
    EXPECT_EQ(w->lvDetails->topLevelItem(1)->text(3), "1000");
    // Status 2 does not end the order, so Send has to wait for the next one.
    zari->Status(w->CurrentClOrdId(), 2);
    EXPECT_FALSE(w->cmdSend->isEnabled());
    zari->Status(w->CurrentClOrdId(), 5);
    EXPECT_TRUE(w->cmdSend->isEnabled());

    // A refused order leaves Send enabled; the sequence has still moved on.
    zari->submitResult = -1;
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "SubmitOrder Error: -1");
    EXPECT_TRUE(w->cmdSend->isEnabled());
    // The number is taken before the submission and is not given back, so a refused order's id is
    // not used again.
    EXPECT_EQ(zari->orders.back().clOrdId, "NTX-EX1-" + Today() + "-2");
    // A property the workstation did not take is named; nothing was sent.
    zari->submitResult = NtxZari::kCallFailed;
    // The window adds this text under its own first line, so the box names the property that
    // failed.
    zari->submitWhy = "LmtPrice: refused";
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "The order was not sent.\nLmtPrice: refused");
    EXPECT_TRUE(w->cmdSend->isEnabled());
    // An unanswered order may stand: it stays followed, and its final status still frees Send.
    zari->submitResult = NtxZari::kNoReply;
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_NE(answers.LastText().find("did not answer"), std::string::npos) << answers.LastText();
    EXPECT_FALSE(w->cmdSend->isEnabled());
    // With no reply the window must already follow the new id; otherwise the status sent below
    // would be taken for another order's and Send would stay off.
    const QString unanswered = w->CurrentClOrdId();
    EXPECT_EQ(unanswered.toStdString(), zari->orders.back().clOrdId);
    zari->Status(unanswered, 5);
    EXPECT_TRUE(w->cmdSend->isEnabled());

    // An order that fills before its submission call returns still counts its fill and frees Send.
    zari->submitResult = 0;
    zari->whileSubmitting = [&](const LimitOrder& sent) {
        zari->Trade(QString::fromStdString(sent.clOrdId), 25, 12.35);
        zari->Status(QString::fromStdString(sent.clOrdId), 5);
    };
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    // The hook captures locals by reference and would fire again at the next send, so it is
    // removed as soon as the click is done.
    zari->whileSubmitting = nullptr;
    // The window counts shares over all its orders: 1000 from the first and 25 from this one. The
    // refused and the unanswered orders added none.
    EXPECT_EQ(w->Progress().Shares(), 1025);
    EXPECT_TRUE(w->cmdSend->isEnabled());

    // The symbol drag leaves the symbol on the clipboard.
    EXPECT_EQ(w->StartSymbolDrag(false), "XYZ");
    EXPECT_EQ(QApplication::clipboard()->text(), "XYZ");
}

TEST(NotionixWindow, NyAndArcaRules) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[Order]\nNOW=1\nConvNyOdd=1\n");
    dir.write("ntx_accounts.txt", "");
    dir.write("ntx_exec_accounts.txt", "");
    MessageBoxAnswerer answers{IDOK};
    auto [w, zari] = StartWith({"/Side:B", "/Symbol:XYZ", "/Amount:1000", "/Acct:C1"});
    // No quote comes in this test, so the quantity is typed by hand to get past the minimum of 1.
    w->txtQty->setText("10");
    w->cboPrice->setCurrentText("2O");  // a letter O typed for a zero sends nothing
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_TRUE(zari->orders.empty());
    EXPECT_EQ(answers.LastText(), "The price is not a number.");
    w->cboPrice->setCurrentText("20");
    w->cboDest->setCurrentText("NYSE");
    w->cboTif->setCurrentText("IOC");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(zari->orders.size(), 1u);
    EXPECT_EQ(zari->orders[0].tif, "D");
    // The window shows the changed time in force too, so the trader sees what was really sent.
    EXPECT_EQ(w->cboTif->currentText(), "DAY");
    EXPECT_EQ(zari->orders[0].execInst, "");
    // The first order has to end before Send works again; without this the second click would send
    // nothing.
    zari->Status(w->CurrentClOrdId(), 8);
    w->cboDest->setCurrentText("ARCA");
    // The NYSE rule left the box on DAY, so IOC has to be chosen again for the ARCA order.
    w->cboTif->setCurrentText("IOC");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(zari->orders.size(), 2u);
    // NOW=1 was set for the NYSE order as well, but its instruction stayed empty: the setting acts
    // on ARCA orders.
    EXPECT_EQ(zari->orders[1].execInst, "1");
    EXPECT_EQ(zari->orders[1].tif, "I");
}

// Takes a buy from its size to the end of its report: the fill uses up the amount, the window
// opens the fill dialog by itself, and the trader corrects the dialog and reports it.
TEST(NotionixWindow, ReportOfferedOnceWithTheCorrectedFillAndRefusalShown) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[Quantity]\nCalcMethod=1\n[ExecAcct]\nDefault=EX1\n");
    dir.write("ntx_accounts.txt", "C1,0.01,5\r\n");
    dir.write("ntx_exec_accounts.txt", "EX1\r\n");
    MessageBoxAnswerer answers{IDOK};
    auto [w, zari] = StartWith({"/Side:B", "/Symbol:XYZ", "/Amount:10000", "/Acct:C1", "/RecID:4711"});
    // A buy is sized at the ask. 199 shares at 0.01 cost 1.99, under the minimum of 5, so the
    // minimum counts: (10000 - 5) / 50 = 199.9, cut to 199.
    zari->Snap(49.9, 50, 49.95);
    ASSERT_EQ(w->txtQty->text(), "199");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(zari->orders.size(), 1u);
    zari->Trade(w->CurrentClOrdId(), 199, 50.0);  // 45 left: below one share
    ASSERT_FALSE(w->fillDetails.isNull());
    EXPECT_EQ(w->txtQty->text(), "0");
    // The dialog opens filled in with the shares done and their price.
    EXPECT_EQ(w->fillDetails->txtQty->text(), "199");
    EXPECT_EQ(w->fillDetails->txtPrice->text(), "50");
    // A later zero does not offer it again.
    QPointer<frmFillDetails> first = w->fillDetails;
    // This quote makes the window work out its quantity again, and it is 0 once more. The same
    // dialog must still be there, with no second one in its place.
    zari->Snap(49.9, 50, 49.95);
    EXPECT_EQ(w->fillDetails, first);

    // A price that is not a number is said so and nothing is reported.
    w->fillDetails->txtPrice->setText("abc");
    QTest::mouseClick(w->fillDetails->cmdReport, Qt::LeftButton);
    EXPECT_TRUE(zari->maint.empty());
    // The dialog stays open so that the price can be corrected.
    EXPECT_FALSE(first.isNull());

    // The order call is refused here, yet two calls are expected: the trade report still follows
    // it.
    zari->orderMaintResult = -98;
    w->fillDetails->txtPrice->setText("23.4567891");
    w->fillDetails->cboFillDest->setCurrentText("NYSE");
    QTest::mouseClick(w->fillDetails->cmdReport, Qt::LeftButton);
    ASSERT_EQ(zari->maint.size(), 2u);
    EXPECT_FALSE(zari->maint[0].trade);
    EXPECT_EQ(zari->maint[0].recordId, 4711);
    EXPECT_EQ(zari->maint[0].qty, 199);
    EXPECT_TRUE(zari->maint[1].trade);
    // The typed price is rounded to five decimals: 23.4567891 goes out as 23.45679.
    EXPECT_NEAR(zari->maint[1].price, 23.45679, 1e-9);
    EXPECT_EQ(zari->maint[1].dest, "NYSE");
    // The order had number 1, the report 2 and 3: the next order takes 4.
    EXPECT_EQ(zari->maint[0].clOrdId.toStdString(), "NTX-C1-" + Today() + "-2");
    // Report ids carry the customer account C1, where order ids carry the execution account, but
    // both draw from the same sequence.
    EXPECT_EQ(zari->maint[1].clOrdId.toStdString(), "NTX-C1-" + Today() + "-3");
    EXPECT_NE(answers.LastText().find("no permission"), std::string::npos) << answers.LastText();
    // The dialog is gone only after the event loop has run, so the test pumps until the QPointer
    // turns null.
    EXPECT_TRUE(tvltest::PumpUntil([&] { return first.isNull(); }));
    EXPECT_NE(dir.read("ntx.ini").find("SeqNum=4"), std::string::npos);
}

// A report the workstation left unanswered is not told as refused: the box says it went unanswered
// and may have been taken, naming no caller key; a failed call is said to have failed.
TEST(NotionixWindow, AnUnansweredReportIsToldApartFromARefusedOne) {
    // head is how the box must begin and said is a phrase found further on. The last two cases
    // share a head, so only the phrase tells a failed call from a refusal.
    const struct {
        int result;
        const char* head;
        const char* said;
    } cases[] = {
        {NtxZari::kNoReply, "The fill report was not answered.", "did not answer in time"},
        {NtxZari::kCallFailed, "The fill report was not accepted.", "could not be made"},
        {-1, "The fill report was not accepted.", "caller key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Each case starts in a new directory, so neither files nor sequence numbers carry over.
        // The directory is declared before the window and so outlives it.
        tvltest::TempWorkDir dir;
        dir.write("ntx.ini", "[Quantity]\nCalcMethod=1\n[ExecAcct]\nDefault=EX1\n");
        dir.write("ntx_accounts.txt", "C1,0.01,5\r\n");
        dir.write("ntx_exec_accounts.txt", "EX1\r\n");
        MessageBoxAnswerer answers{IDOK};
        auto [w, zari] = StartWith({"/Side:B", "/Symbol:XYZ", "/Amount:10000", "/Acct:C1", "/RecID:4711"});
        zari->Snap(49.9, 50, 49.95);
        QTest::mouseClick(w->cmdSend, Qt::LeftButton);
        zari->Trade(w->CurrentClOrdId(), 199, 50.0);
        ASSERT_FALSE(w->fillDetails.isNull());
        // Set only after the fill, just before the report is clicked; the order itself was
        // accepted with 0.
        zari->orderMaintResult = c.result;
        QTest::mouseClick(w->fillDetails->cmdReport, Qt::LeftButton);
        ASSERT_EQ(zari->maint.size(), 2u);
        // rfind from position 0 matches only at the start of the text, so the head must come
        // first.
        EXPECT_EQ(answers.LastText().rfind(c.head, 0), 0u) << answers.LastText();
        EXPECT_NE(answers.LastText().find(c.said), std::string::npos) << answers.LastText();
        if (c.result == NtxZari::kNoReply)
            EXPECT_EQ(answers.LastText().find("caller key"), std::string::npos) << answers.LastText();
    }
}

// The quote row is part of the window's run: without the quote object the start is reported and
// no symbol is registered.
TEST(NotionixWindow, AStartWithoutTheQuoteObjectIsReported) {
    tvltest::TempWorkDir dir;
    dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");
    dir.write("ntx_exec_accounts.txt", "EX1\r\n");
    MessageBoxAnswerer answers{IDOK};
    // The flag must be up before StartWith, because the quote object is asked for during the
    // start. It goes down again before the first assertion, which could leave the test early.
    ScriptedNtxZari::quoteRefused = true;
    auto s = StartWith({"/Side:B", "/Symbol:XYZ", "/Amount:1000", "/Acct:C1"});
    ScriptedNtxZari::quoteRefused = false;
    ASSERT_EQ(answers.Count(), 1u) << answers.LastText();
    EXPECT_EQ(answers.Boxes()[0].caption, "Error loading Notionix window.");
    // The box gives the error number first and then the reason written by CreateQuote.
    EXPECT_EQ(answers.LastText(), "429 no quote object");
    EXPECT_TRUE(s.zari->registered.empty());
}

TEST(NotionixWindow, NoRecordIdNeverOffersTheReport) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[Quantity]\nCalcMethod=1\n");
    dir.write("ntx_accounts.txt", "");  // no schedule and no default: no commission, still sized
    dir.write("ntx_exec_accounts.txt", "");
    MessageBoxAnswerer answers{IDOK};
    // There is no RecID, and 30 does not buy one share at 50, so the quantity is 0 from the first
    // quote on.
    auto [w, zari] = StartWith({"/Side:B", "/Symbol:XYZ", "/Amount:30", "/Acct:C1"});
    zari->Snap(49.9, 50, 49.95);
    EXPECT_EQ(w->txtQty->text(), "0");
    EXPECT_TRUE(w->fillDetails.isNull());
}

TEST(NotionixWindow, SettingsWriteTheFilesAndTheWindowReadsThemAgain) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[ExecAcct]\nDefault=EX1\n[Fees]\nSEC=30\n");
    dir.write("ntx_accounts.txt", "C1,0.01,5\r\nX\r\n");
    dir.write("ntx_exec_accounts.txt", "EX1\r\n");
    MessageBoxAnswerer answers{IDOK};
    auto [w, zari] = StartWith({"/Side:S", "/Symbol:XYZ", "/Amount:1000", "/Acct:C1"});
    // The SEC fee on the amount: 1000 at 30 a million is 0.03, shown with four decimals and no
    // zero before the point.
    EXPECT_EQ(w->lvDetails->topLevelItem(0)->text(6), ".0300");
    // An account that is not in the list, so the check after OK can tell whether the window really
    // read its settings again.
    w->cboAcct->setCurrentText("TYPED");
    w->ShowSettings();
    ASSERT_FALSE(w->settings.isNull());
    frmSettings& s = *w->settings;
    EXPECT_EQ(s.lvComm->topLevelItemCount(), 1);  // the one-field line is skipped
    // The ini has no CalcMethod, so neither choice is marked until the trader makes one.
    EXPECT_FALSE(s.optNoMore->isChecked() || s.optAtLeast->isChecked());
    s.ShowAddCustomer();
    auto* add = qobject_cast<frmCommAcct*>(s.commAcct.data());
    ASSERT_NE(add, nullptr);
    // Typed in lower case and with no minimum: the file gets ABC1 in upper case and an empty last
    // field.
    add->txtAccount->setText("abc1");
    add->txtComm->setText("0.004");
    QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
    s.optNoMore->setChecked(true);
    s.txtComm->setText("0.03");
    QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    // OK writes the file from the list shown, so the skipped line X is gone from it.
    EXPECT_EQ(dir.read("ntx_accounts.txt"), "C1,0.01,5\r\nABC1,0.004,\r\n");
    const std::string ini = dir.read("ntx.ini");
    // Only the first and third of these were set in the dialog; choices left untouched are written
    // as 0.
    for (const char* line : {"CalcMethod=1", "SellCalcMethod=0", "DefaultComm=0.03", "NOW=0", "Side=0"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " not in\n" << ini;
    EXPECT_EQ(w->cboAcct->currentText(), "EX1");
    EXPECT_EQ(w->txtComm->text(), "0.03");  // the numeric default over the schedule's
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
}
