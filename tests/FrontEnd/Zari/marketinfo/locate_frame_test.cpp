// The locate monitor and its offer dialog over a fake program: a batch cancel that re-finds each
// locate when its turn comes 40 ms later (a row removed meanwhile is not sent for), and the offer
// dialog: one a locate, a later notice updating it, accept and Escape carrying the offered
// quantity, a reject notice and the title-bar close sending nothing.
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateOfferDlg.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateShell.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/ui/MessageBox.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace tvl::marketinfo;

// Drives the real CLocateFrame and CLocateOfferDlg against LocFakeShell, which answers their
// questions from fixed values and a map of records. Cancels and order replies end up in LocFakeLog
// instead of going to a broker. Each dialog owns its shell and may be destroyed with its answer,
// so the log lives outside the shells, which hold it by reference; it must outlive them all.
struct LocFakeLog {
    std::vector<int> cancels;
    std::vector<std::pair<int, int>> replies; // reason, qty
};

// The monitor and the dialogs see the program only through this interface. Records are handed out
// by address; the map keeps those addresses steady until an entry is erased.
struct LocFakeShell final : ILocateShell {
    explicit LocFakeShell(LocFakeLog& log) : Log(log) {}
    LocFakeLog& Log;
    // Holds the settings file named by SettingsFile, so a run neither reads nor changes a real
    // one; the directory goes with the shell.
    QTemporaryDir dir;
    std::map<int, LocateRecord> records;

    void Register(CBaseFrame&, bool) override {}
    bool OrdersLoaded() const override { return true; }
    std::vector<std::pair<std::string, const LocateRecord*>> Records() const override
    {
        std::vector<std::pair<std::string, const LocateRecord*>> out;
        for (const auto& [id, r] : records)
            out.emplace_back(r.Acct, &r);
        return out;
    }
    // The opaque item is cast unchecked, so whoever sends an update must pass a LocateRecord or
    // null.
    const LocateRecord* RecordOf(void* item) const override { return static_cast<const LocateRecord*>(item); }
    // CASH is the one account with a name; any other gets the empty string, the answer for an
    // unknown account.
    std::string AccountName(const std::string& acct) const override { return acct == "CASH" ? acct : ""; }
    bool AccountLocates(const std::string& acct) const override { return acct == "CASH"; }
    std::vector<std::string> LocateAccounts() const override { return {"CASH"}; }
    std::vector<std::string> Destinations() const override { return {"LOC"}; }
    bool Connected() const override { return true; }
    bool ManagerMode() const override { return true; }
    bool MaySendMaintenance() const override { return true; }
    int QtyIncrement() const override { return 100; }
    std::string TraderId() const override { return "T1"; }
    void SendOrder(COrderMsg& m) override
    {
        // Logs 40 for an accept and 41 for a decline. Any other order is logged as 0, so an
        // unexpected send still shows in the count of replies.
        Log.replies.emplace_back(m.IsReason(MsgReasons::LocateAccept) ? 40 : m.IsReason(MsgReasons::LocateDecline) ? 41 : 0, m.Qty);
    }
    bool SendCancel(CBaseFrame&, int id) override
    {
        // Reports success but leaves the record as it is, so a row goes away only when a test
        // sends the removal itself.
        Log.cancels.push_back(id);
        return true;
    }
    std::string StatusText(const LocateRecord&) const override { return "Open"; }
    std::uint32_t StatusColour(const LocateRecord&) const override { return 0xFFFFFF; }
    std::string TimeText(const std::string& t) const override { return t; }
    std::string DateText(const std::string& t) const override { return t; }
    std::string FormatPrice(double p) const override { return std::to_string(p); }
    std::string FormatQty(long long q) const override { return std::to_string(q); }
    void OpenOrderHistory(int) override {}
    void NotifyLinkGroup(CBaseFrame&) override {}
    int RunModal(QDialog& d) override { return d.exec(); }
    const CHotKeyTable* HotKeys() const override { return nullptr; }
    void RunGlobalHotkeyAction(CBaseFrame&, const CHotKeyRow&) override {}
    std::string SettingsFile() const override { return dir.filePath("w.ini").toStdString(); }
    // False means no saved font, so the windows keep their default.
    bool ReadFont(const std::string&, const char*, tvl::settings::LogFont&) const override { return false; }
    void WriteFont(const std::string&, const char*, const tvl::settings::LogFont&) override {}
    void MainCommand(unsigned) override {}
};

// Builds a broker notice for one locate. The id ties notices together: two with the same id belong
// to one dialog. Qty is what was asked for and OfferQty what the broker offers.
COrderUpdateMsg LocNotice(int id, MsgReasons reason, int qty, int offer)
{
    COrderUpdateMsg u;
    u.MsgType = 113;
    u.RecordId = id;
    u.Sym = "IBM";
    u.Acct = "CASH";
    u.Qty = qty;
    u.OfferQty = offer;
    u.OfferPrice = 0.05;
    u.AddReason(reason);
    return u;
}

} // namespace

TEST(LocateFrame, ABatchCancelFindsEachLocateAgainWhenItsTurnComes)
{
    LocFakeLog log;
    LocFakeShell shell(log);
    for (int id : {1, 2, 3}) {
        LocateRecord& r = shell.records[id];
        // LvsQty is set along with Qty because a locate with nothing left open is no target for a
        // cancel.
        r.RecordId = id, r.Acct = "CASH", r.Sym = "S" + std::to_string(id), r.Qty = r.LvsQty = 100;
        // The id becomes the last digit of the time, 20260101093001 to 20260101093003, so no two
        // rows tie on time.
        r.OrderTime = "2026010109300" + std::to_string(id);
    }
    CLocateFrame w(shell);
    // The records must be in the shell before this call, which fills the rows from them.
    w.StartUp();
    ASSERT_EQ(w.Rows().List().size(), 3u);
    w.List()->selectAll();
    // Answers the confirmation with Yes, since a real box would wait for a user. The former hook
    // is put back right after the cancel, so later boxes are not answered by this one.
    const MessageBoxHook before = SetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    w.CancelSelected();
    SetMessageBoxHook(before);
    ASSERT_EQ(log.cancels.size(), 1u) << "the first at once";
    // Which row goes first depends on the sort order, so the id is read from the log and the one
    // to remove is picked from the other two.
    const int first = log.cancels.front();
    // Before the next turn the broker removes one of the others.
    const int gone = first == 1 ? 2 : 1;
    COrderUpdateMsg del;
    del.MsgType = 113;
    del.RecordId = gone;
    del.Action = 'D';
    w.OnSubscribedData(&del, &shell.records[gone]);
    // Erased only after the frame has handled the removal, because until then its row still points
    // at this record.
    shell.records.erase(gone);
    EXPECT_EQ(w.Rows().List().size(), 2u);
    // Two turns of 40 ms are left, 80 ms in all, so 150 ms covers both with room to spare.
    QTest::qWait(150);
    // Two and not three: the removed locate's turn passes without a send.
    ASSERT_EQ(log.cancels.size(), 2u);
    EXPECT_NE(log.cancels[1], gone);
    EXPECT_NE(log.cancels[1], first);
    EXPECT_EQ(w.PendingCancels(), 0u);
}

TEST(LocateOfferDlg, OneDialogALocateAndItsAnswers)
{
    LocFakeLog log;
    auto* pending = CLocateOfferDlg::Show(LocNotice(7, MsgReasons::LocatePending, 400, 0), nullptr,
                                          std::make_unique<LocFakeShell>(log));
    EXPECT_FALSE(pending->CancelButton()->isVisible()) << "a pending notice only informs";
    auto* offer = CLocateOfferDlg::Show(LocNotice(7, MsgReasons::LocateOffer, 400, 300), nullptr,
                                        std::make_unique<LocFakeShell>(log));
    EXPECT_EQ(offer, pending) << "the offer updates the locate's open dialog";
    // The field shows the offered 300, not the 400 asked for, and the replies carry this figure.
    EXPECT_EQ(offer->Edit(1010)->text(), "300");
    EXPECT_TRUE(offer->CancelButton()->isVisible());
    // The guard turns null when the dialog is destroyed; the raw pointers offer and pending must
    // not be used after that.
    QPointer<CLocateOfferDlg> guard(offer);
    QTest::keyClick(offer, Qt::Key_Escape);
    ASSERT_EQ(log.replies.size(), 1u);
    EXPECT_EQ(log.replies[0], std::make_pair(41, 300)) << "Escape declines the offered quantity";
    // Gives the event loop a turn, so that a deletion put off until then can take place.
    QTest::qWait(10);
    EXPECT_TRUE(guard.isNull()) << "the dialog goes with its answer";

    auto* accept = CLocateOfferDlg::Show(LocNotice(8, MsgReasons::LocateOffer, 1000, 700), nullptr,
                                         std::make_unique<LocFakeShell>(log));
    QTest::mouseClick(accept->OkButton(), Qt::LeftButton);
    ASSERT_EQ(log.replies.size(), 2u);
    // Accepting sends the offered 700, not the requested 1000.
    EXPECT_EQ(log.replies[1], std::make_pair(40, 700));

    // A reject notice's OK and Escape send nothing; an offer closed by its title bar stays unanswered.
    auto* reject = CLocateOfferDlg::Show(LocNotice(9, MsgReasons::LocateReject, 100, 0), nullptr,
                                         std::make_unique<LocFakeShell>(log));
    QTest::keyClick(reject, Qt::Key_Escape);
    auto* closed = CLocateOfferDlg::Show(LocNotice(10, MsgReasons::LocateOffer, 100, 100), nullptr,
                                         std::make_unique<LocFakeShell>(log));
    // Stands for the title-bar close, which must not count as the decline that Escape sends.
    closed->close();
    QTest::qWait(10);
    EXPECT_EQ(log.replies.size(), 2u);
    // Dialogs are found by record id as text, and a closed one must be gone from that lookup, or a
    // later notice for the locate would reach a dead window.
    EXPECT_EQ(CLocateOfferDlg::Find("10"), nullptr);
}

TEST(LocateFrame, TenRowsAtFourLinesAPagePrintOnThreePages)
{
    LocFakeLog log;
    LocFakeShell shell(log);
    for (int id = 1; id <= 10; ++id) {
        LocateRecord& r = shell.records[id];
        r.RecordId = id, r.Acct = "CASH", r.Sym = "S" + std::to_string(id), r.Qty = r.LvsQty = 100;
    }
    CLocateFrame w(shell);
    w.StartUp();
    ASSERT_EQ(w.Rows().List().size(), 10u);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Measuring opens a painter on the printer and so may write a file; it gets a name of its own.
    printer.setOutputFileName(dir.filePath("probe.pdf"));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The height is kept outside the block because the painter must have ended before the page
    // size is changed: a QPrinter does not take a new one while it is printing.
    int h = 0;
    {
        // The line height the printout takes, measured as it measures it.
        QPainter p(&printer);
        QFont font("Sans Serif");
        font.setPointSize(8);
        p.setFont(font);
        h = p.fontMetrics().height();
    }
    ASSERT_GT(h, 0);
    // A page of 15.5 lines: 4 lines of rows once the 11 of the headings are taken.
    const double points = (15.5 * h) * 72.0 / printer.resolution();
    // With a line height of 15 pixels at 96 dpi the page is 232.5 pixels, or 174.375 points.
    // ExactMatch keeps Qt from swapping in a near standard size, and the half line absorbs
    // rounding.
    printer.setPageSize(QPageSize(QSizeF(400, points), QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setOutputFileName(dir.filePath("locates.pdf"));
    // Ten rows at four a page fill pages of 4, 4 and 2.
    EXPECT_EQ(w.PrintTo(printer, false), 3);
    w.List()->selectRow(0);
    EXPECT_EQ(w.PrintTo(printer, true), 1) << "the selection alone";
}

TEST(LocateOfferDlg, AnOfferOutlivesTheMonitorItWasCentredOn)
{
    LocFakeLog log;
    LocFakeShell shell(log);
    // Made with new because the test deletes it while the offer is still open.
    auto* monitor = new CLocateFrame(shell);
    // The monitor is passed for placing only. Were the dialog its child, Qt would delete it with
    // the monitor and the QPointer would turn null.
    QPointer<CLocateOfferDlg> offer =
        CLocateOfferDlg::Show(LocNotice(21, MsgReasons::LocateOffer, 200, 200), monitor, std::make_unique<LocFakeShell>(log));
    delete monitor;
    ASSERT_FALSE(offer.isNull()) << "closing the monitor took the unanswered offer with it";
    // The answer still goes out because the dialog has its own shell and needs nothing from the
    // deleted monitor.
    QTest::mouseClick(offer->OkButton(), Qt::LeftButton);
    ASSERT_EQ(log.replies.size(), 1u);
    EXPECT_EQ(log.replies[0], std::make_pair(40, 200));
}
