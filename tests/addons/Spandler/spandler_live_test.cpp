// Spandler from its own start-up against Zari and TvlTestServer started as programs: a first start
// without spandle.ini makes its three objects in Zari, a second start takes the listed and OTC
// destinations from its settings for dropped desk orders, nothing reaches the server, the about box
// and the destination setup are looked at, and Zari's exit ends Spandler.
#include "addons/Spandler/ui/SpandlerStart.h"

#include "addons/shared/ui/frmAbout.h"
#include "addons/shared/ui/frmDest.h"
#include "addons/Spandler/ui/frmEditSlice.h"
#include "addons/Spandler/ui/frmSettings.h"
#include "platform/automation/Names.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/BoxAtZariExit.h"
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

using namespace tvl::spandler;
using tvltest::PumpUntil;

namespace {

// What Zari's bus says of an object path, asked from a connection of the test's own.
QDBusMessage IntrospectInZari(const QString& path) {
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "spandler-live-look");
    QDBusMessage m = QDBusMessage::createMethodCall(tvl::automation::kServiceName, path,
                                                    "org.freedesktop.DBus.Introspectable", "Introspect");
    QDBusPendingCall pending = other.asyncCall(m, 5000);
    PumpUntil([&] { return pending.isFinished(); }, 6000);
    return pending.reply();
}

// A desk order dropped on the entry panel as the desk's drag leaves it.
void DropOnPanel(frmMain& w, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = w.Frame1->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Frame1, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the panel refused the desk's text";
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Frame1, &drop);
}

// Opens a menu of the bar with a click and clicks its item, as a trader would.
void ClickMenu(QMainWindow& w, const QString& top, const QString& item) {
    QMenuBar* bar = w.menuBar();
    QAction* menu = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == top)
            menu = a;
    ASSERT_TRUE(menu && menu->menu()) << top.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    ASSERT_TRUE(PumpUntil([&] { return menu->menu()->isVisible(); }));
    QAction* target = nullptr;
    for (QAction* a : menu->menu()->actions())
        if (a->text() == item)
            target = a;
    ASSERT_NE(target, nullptr) << item.toStdString();
    QTest::mouseClick(menu->menu(), Qt::LeftButton, {}, menu->menu()->actionGeometry(target).center());
}

} // namespace

TEST(SpandlerLive, StartsAgainstZariTakesDeskOrdersAndEndsWithZari) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};

    // First start: no spandle.ini yet.
    ASSERT_FALSE(QFile::exists("spandle.ini"));
    auto w = StartSpandler();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();

    // Its three objects live in Zari.
    for (const QString& path : {w->Zari().EventsPath(), w->Zari().QuotePath(), w->Zari().OrderMaintPath()}) {
        EXPECT_TRUE(path.startsWith("/org/tarvelle/Zari/TVL")) << path.toStdString();
        EXPECT_EQ(IntrospectInZari(path).type(), QDBusMessage::ReplyMessage) << path.toStdString();
    }
    const std::string ini = live.dir.read("spandle.ini");
    for (const char* line : {"SeqNum=1", "ParentSeqNum=1", "StartTime=8:30:00 AM", "EndTime=3:00:00 PM", "Interval=10"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " not in\n" << ini;
    EXPECT_TRUE(w->lvQuotes->isVisible());
    EXPECT_TRUE(PumpUntil([&] { return w->TimerTicks() > 0; }));
    tvltest::SaveScreenshot(w.get(), "spandler_live_first_start");
    w->close();
    w.reset();

    // The settings hold listed and OTC destinations and a default account; the next start reads them.
    tvl::addons::clsIniFile ini2;
    ini2.Path = SettingsPath();
    ini2.Section = "Defaults";
    for (auto [k, v] : {std::pair{"ListedDest", "NYSE"}, {"OtcDest", "DUNE"}, {"Acct", "DEMO-MARGIN"},
                        {"IgnoreTotalQty", "0"}}) {
        ini2.Key = k;
        ini2.SetValue(v);
    }
    w = StartSpandler();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->cboAcct->currentText(), "DEMO-MARGIN");

    // A desk order of a listed symbol, then one of an OTC symbol, dropped on the panel.
    ASSERT_NO_FATAL_FAILURE(DropOnPanel(*w, "_TVL~SSHRT~IBM~(Bid)~1000~DEMO-MARGIN~12~0~DAY~<Use Global Default>~|"));
    EXPECT_EQ(w->cboSide->currentText(), "SHORT");
    EXPECT_EQ(w->txtSym->text(), "IBM");
    EXPECT_EQ(w->cboDest->currentText(), "NYSE");
    EXPECT_EQ(w->lblTotalQty->text(), "Desk: 1000");
    ASSERT_NO_FATAL_FAILURE(DropOnPanel(*w, "_TVL~BUY~MSFT~MKT~500~DEMO-MARGIN~13~1~DAY~NYSE~|"));
    EXPECT_EQ(w->cboSide->currentText(), "BUY");
    EXPECT_EQ(w->cboDest->currentText(), "DUNE");
    EXPECT_EQ(w->txtInter->text(), "10");
    const int slices = w->txtSlices->text().toInt();
    if (slices >= 1) {
        EXPECT_EQ(w->txtQty->text().toInt(), 500 / slices);
    } else {
        EXPECT_EQ(w->txtQty->text(), "");
        EXPECT_EQ(w->txtTotalQty->text(), "500");
    }
    tvltest::SaveScreenshot(w.get(), "spandler_live_desk_drop");

    // The about box from the Help menu.
    ASSERT_NO_FATAL_FAILURE(ClickMenu(*w, "&Help", "About"));
    ASSERT_TRUE(PumpUntil([&] { return w->about && w->about->isVisible(); }));
    EXPECT_EQ(w->about->windowTitle(), "About Spandler");
    tvltest::SaveScreenshot(w->about, "spandler_live_about");
    QTest::keyClick(w->about, Qt::Key_Escape);
    EXPECT_TRUE(PumpUntil([&] { return !w->about; }));

    // The destination setup over Spandler's own database connection (the first start took Zari's).
    {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(w->Db().ConnectionName())));
        ASSERT_TRUE(q.exec("DELETE FROM tblDest"));
        ASSERT_TRUE(q.exec("INSERT INTO tblDest (strDest, intEnabled) VALUES ('NSDQ', 1), ('ARCA', 0)"));
    }
    tvl::addons::frmDest dest(QString::fromStdString(w->Db().ConnectionName()), w.get());
    dest.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dest));
    EXPECT_EQ(dest.lvDest->count(), 2);
    tvltest::SaveScreenshot(&dest, "spandler_live_destinations");
    dest.close();

    // A dropped desk order sends nothing by itself.
    QTest::qWait(500);
    EXPECT_TRUE(live.ServerOrders().empty()) << live.ServerOrders().front();

    // Zari's exit ends Spandler.
    ASSERT_TRUE(live.StopZari()) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 8000)) << "Spandler outlived Zari";
}

// A trader types an ASAP market buy of XYZ in three slices and sends it: each slice goes out when
// the server's fill of the one before releases the parent, and the parent ends "Filled".
TEST_F(SpandlerLiveOrders, SendsAnAsapSlicedOrderThroughZari) {
    w->cboSide->lineEdit()->setFocus();
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_B);
    EXPECT_EQ(w->cboSide->currentText(), "BUY");
    QTest::keyClicks(w->txtQty, "100");
    w->txtSym->setFocus();
    QTest::keyClicks(w->txtSym, "xyz"); // the field turns the case round, as with caps lock
    EXPECT_EQ(w->txtSym->text(), "XYZ");
    w->cboPrice->lineEdit()->setFocus(); // leaving the symbol sets up a stock order
    w->cboPrice->lineEdit()->selectAll();
    // Zari takes a market order only for a symbol it has a quote of; the quote registration brings it.
    QTest::keyClick(w->cboPrice->lineEdit(), Qt::Key_M);
    EXPECT_EQ(w->cboPrice->currentText(), "MKT");
    if (w->cboDest->currentText().isEmpty())
        QTest::keyClicks(w->cboDest->lineEdit(), "NYSE");
    TypeAsapSlices("3");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_N);
    EXPECT_EQ(w->cboExpAct->currentText(), "N - Do Nothing");
    EXPECT_EQ(w->txtTotalQty->text(), "300");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvParentOrders->topLevelItemCount(), 1) << answers.LastText();
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 3);
    EXPECT_EQ(w->lvPending->topLevelItem(0)->text(kSendTime), "ASAP");

    auto sliceOrders = [&] {
        std::vector<std::string> ids;
        for (const auto& frame : live.ServerOrders()) {
            const auto at = frame.find("S-DEMO-MARGIN-");
            if (at != std::string::npos)
                ids.push_back(frame.substr(at, frame.find('~', at) - at));
        }
        return ids;
    };
    QTreeWidgetItem* parent = w->lvParentOrders->topLevelItem(0);
    ASSERT_TRUE(PumpUntil([&] { return parent->text(kPStatus) == "Filled"; }, 30000))
        << "parent " << parent->text(kPStatus).toStdString() << ", exec " << parent->text(kPExecQty).toStdString()
        << ", slices on the wire " << sliceOrders().size() << ", last box: " << answers.LastText() << "\nslice 1: "
        << w->lvPending->topLevelItem(0)->text(kStatus).toStdString() << " rec "
        << w->lvPending->topLevelItem(0)->text(kRecId).toStdString() << "\nwire: "
        << (live.ServerOrders().empty() ? std::string() : live.ServerOrders().front());
    const auto ids = sliceOrders();
    ASSERT_EQ(ids.size(), 3u);
    const std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* s = w->lvPending->topLevelItem(i);
        EXPECT_EQ(s->text(kStatus), "Filled");
        EXPECT_EQ(s->text(kExecQty), "100");
        EXPECT_TRUE(distinct.count(s->text(kClOrdId).toStdString())) << s->text(kClOrdId).toStdString();
    }
    EXPECT_EQ(parent->text(kPExecQty), "300");
    EXPECT_EQ(parent->text(kPLvsQty), "0");
    // The order table follows the updates: each slice's order filled, at the order's time of day.
    {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(w->Db().ConnectionName())));
        ASSERT_TRUE(q.exec("SELECT strStatus, dtOrderTime FROM tblOrders"));
        int rows = 0;
        while (q.next()) {
            ++rows;
            EXPECT_EQ(q.value(0).toString(), "Filled");
            EXPECT_TRUE(QTime::fromString(q.value(1).toString(), "hh:mm:ss").isValid())
                << "order time \"" << q.value(1).toString().toStdString() << "\"";
        }
        EXPECT_EQ(rows, 3);
    }
    // The registration made at Send brought the server's snapshot into the quote list's row.
    ASSERT_EQ(w->lvQuotes->topLevelItemCount(), 1);
    QTreeWidgetItem* quote = w->lvQuotes->topLevelItem(0);
    EXPECT_EQ(quote->text(0), "XYZ");
    EXPECT_TRUE(PumpUntil([&] { return quote->text(1).toDouble() > 0 && quote->text(2).toDouble() >= quote->text(1).toDouble()
                                        && quote->text(3).toDouble() > 0; }, 10000))
        << quote->text(1).toStdString() << " " << quote->text(2).toStdString() << " " << quote->text(3).toStdString();
    const std::string ini = live.dir.read("spandle.ini");
    EXPECT_NE(ini.find("SeqNum=4"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ParentSeqNum=2"), std::string::npos) << ini;
    tvltest::SaveScreenshot(w.get(), "spandler_live_sliced_order");

    // Each slice's order object was released after its last call: Zari holds none of them.
    EXPECT_EQ(live.OrderObjectsKept(), 0);

    // A double-click on a slice opens the editor with it; "Cancel Slice" removes even a sent slice
    // and cancels nothing.
    QTreeWidgetItem* second = w->lvPending->topLevelItem(1);
    const QPoint at(20, w->lvPending->visualItemRect(second).center().y());
    QTest::mouseClick(w->lvPending->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lvPending->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpUntil([&] { return w->editSlice && w->editSlice->isVisible(); }))
        << "editor " << bool(w->editSlice) << " current " << bool(w->lvPending->currentItem()) << " at " << at.x()
        << "," << at.y();
    EXPECT_EQ(w->editSlice->windowTitle(), "Edit Slice");
    EXPECT_EQ(w->editSlice->txtQty->text(), "100");
    EXPECT_EQ(w->editSlice->txtSym->text(), "XYZ");
    tvltest::SaveScreenshot(w->editSlice, "spandler_live_edit_slice");
    const std::size_t wired = live.ServerOrders().size();
    QTest::mouseClick(w->editSlice->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return !w->editSlice; }));
    EXPECT_EQ(w->lvPending->topLevelItemCount(), 2);
    QTest::qWait(500);
    EXPECT_EQ(live.ServerOrders().size(), wired) << "a cancel reached the server";

    // "&Settings..." of the View menu: a new account typed as default reaches the entry panel on OK.
    ASSERT_NO_FATAL_FAILURE(ClickMenu(*w, "&View", "&Settings..."));
    ASSERT_TRUE(PumpUntil([&] { return w->settings && w->settings->isVisible(); }));
    frmSettings* dlg = w->settings;
    EXPECT_EQ(dlg->windowTitle(), "General Settings");
    EXPECT_EQ(dlg->cboDefaultAcct->currentText(), "DEMO-MARGIN");
    EXPECT_EQ(dlg->cboListedDest->currentText(), "NYSE");
    // The first start took Zari's destinations; ARCA is not among the test server's.
    const int listed = dlg->lvDest->count();
    EXPECT_GE(listed, 2);
    QTest::mouseClick(dlg->cmdAddDest, Qt::LeftButton);
    QWidget* add = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        add = QApplication::activeWindow();
        return add && add->windowTitle() == "Add Destination";
    }));
    QTest::keyClicks(QApplication::focusWidget(), "arca");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return dlg->lvDest->count() == listed + 1; })) << dlg->lvDest->count();
    EXPECT_FALSE(dlg->lvDest->findItems(QStringLiteral("ARCA"), Qt::MatchExactly).isEmpty());
    // The new destination can be picked in both destination fields at once; their texts stay.
    EXPECT_GE(dlg->cboListedDest->findText("ARCA"), 0);
    EXPECT_GE(dlg->cboOtcDest->findText("ARCA"), 0);
    EXPECT_EQ(dlg->cboListedDest->currentText(), "NYSE");
    dlg->ckIgnoreTotalQty->click();
    tvltest::SaveScreenshot(dlg, "spandler_live_settings");
    QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return !w->settings; }));
    EXPECT_GE(w->cboDest->findText("ARCA"), 0) << "the panel's destinations were read again";
    EXPECT_TRUE(w->Engine().ignoreTotalQty);
    EXPECT_NE(live.dir.read("spandle.ini").find("IgnoreTotalQty=1"), std::string::npos);
    w->close();
}

// A resting limit slice is cancelled from the slice list's pop-up menu: the cancel reaches the
// server through Zari's order maintenance, and the slice and its parent end "Canceled".
TEST_F(SpandlerLiveOrders, CancelsARestingSliceFromTheSliceMenu) {
    ASSERT_FALSE(w->Zari().OrderMaintPath().isEmpty());

    TypeXyzBuy("100", "1.01"); // far below any ask: it rests
    TypeAsapSlices("1");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_N);
    ASSERT_EQ(w->txtTotalQty->text(), "100");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 1) << answers.LastText();
    QTreeWidgetItem* slice = w->lvPending->topLevelItem(0);
    ASSERT_TRUE(PumpUntil([&] { return slice->text(kRecId) != "0" && slice->text(kStatus) == "New"; }, 15000))
        << slice->text(kStatus).toStdString() << " " << answers.LastText();
    EXPECT_EQ(slice->text(kOrdPrice), "1.01");

    // A right click on the list, then the menu's command, as a trader would.
    w->lvPending->customContextMenuRequested(QPoint(20, 5));
    ASSERT_TRUE(PumpUntil([&] { return w->mnuPending->isVisible(); }));
    QTest::mouseClick(w->mnuPending, Qt::LeftButton, {}, w->mnuPending->actionGeometry(w->mnuCxlAllOpenOrders).center());
    ASSERT_TRUE(PumpUntil([&] { return slice->text(kStatus) == "Canceled"; }, 15000))
        << slice->text(kStatus).toStdString() << " " << answers.LastText();
    EXPECT_EQ(slice->text(kLvsQty), "0");
    EXPECT_EQ(w->lvParentOrders->topLevelItem(0)->text(kPStatus), "Canceled");
    // The server got the new order (kind 3) and then the cancel (kind 4) of its record id.
    const auto frames = live.ServerOrders();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NE(frames[0].find("~27=3~"), std::string::npos) << frames[0];
    EXPECT_NE(frames[1].find("~27=4~"), std::string::npos) << frames[1];
    EXPECT_NE(frames[1].find("~70=" + slice->text(kRecId).toStdString() + "~"), std::string::npos) << frames[1];
    tvltest::SaveScreenshot(w.get(), "spandler_live_cancelled_slice");
    w->close();
}

// A timed slice that rests past its expiry is replaced ("U"): the server sees the cancel and a new
// order for the leaves with the day's client id, and the slice follows the replacement.
TEST_F(SpandlerLiveOrders, ReplacesAnExpiredRestingSlice) {
    TypeXyzBuy("100", "1.01");
    // Slices of a quarter minute, starting two seconds from now.
    const QDateTime start = QDateTime::currentDateTime().addSecs(2);
    w->dtTime->setDateTime(QDateTime(start.date(), QTime(start.time().hour(), start.time().minute(), start.time().second())));
    w->txtInter->setFocus();
    w->txtInter->selectAll();
    QTest::keyClicks(w->txtInter, "0.25");
    w->txtSlices->setFocus();
    w->txtSlices->selectAll();
    QTest::keyClicks(w->txtSlices, "1");
    w->cboExpAct->lineEdit()->setFocus();
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_U);
    ASSERT_EQ(w->cboExpAct->currentText(), "U - Update to Current Price");
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 1) << answers.LastText();
    QTreeWidgetItem* slice = w->lvPending->topLevelItem(0);
    EXPECT_NE(slice->text(kExpTime), "N/A");

    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= 3; }, 30000))
        << live.ServerOrders().size() << " frames; slice " << slice->text(kStatus).toStdString() << "; "
        << answers.LastText();
    const auto frames = live.ServerOrders();
    EXPECT_NE(frames[1].find("~27=4~"), std::string::npos) << frames[1];
    const std::string day = QDate::currentDate().toString("yyyyMMdd").toStdString();
    EXPECT_NE(frames[2].find("~56=S-DEMO-MARGIN-" + day + "-2~"), std::string::npos) << frames[2];
    EXPECT_NE(frames[2].find("~60=100~"), std::string::npos) << frames[2];
    // The first order's cancel does not end the slice: it follows the replacement, which rests.
    EXPECT_TRUE(PumpUntil([&] { return slice->text(kStatus) == "New" && slice->text(kRecId) == "2"; }, 10000))
        << slice->text(kStatus).toStdString() << " rec " << slice->text(kRecId).toStdString();
    QTest::qWait(1500);
    EXPECT_EQ(live.ServerOrders().size(), 3u) << "a second replacement went out";
    EXPECT_EQ(w->lvParentOrders->topLevelItem(0)->text(kPStatus), "New");
    w->close();
}

// Zari's exit ends Spandler also while a question of its menus waits for the trader: the box closes
// with the window and answers nothing.
TEST(SpandlerLive, ZarisExitClosesABoxLeftOpen) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    auto w = StartSpandler();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    tvltest::BoxAtZariExit box;
    box.Arm(live);
    w->mnuMarkAllClosed->trigger(); // "Do you want to mark all orders closed?" waits here
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, "Order Maint.");
    ASSERT_TRUE(box.zariStopped) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(box.closedByAddon) << "the question stayed open after Zari ended";
    EXPECT_FALSE(w->isVisible());
}
