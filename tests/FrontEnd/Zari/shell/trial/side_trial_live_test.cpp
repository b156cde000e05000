// A new trader's first moves in the side windows, from Zari's own start-up against the test server
// program on 127.0.0.1: alerts, news, mail, chart, order history, trade summary and market windows.
#include "FrontEnd/Zari/alerts/model/AlertForm.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsSettingsDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/bob/BobFrame.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFrame.h"
#include "FrontEnd/Zari/news/feeds/ui/RssFeedFrame.h"
#include "FrontEnd/Zari/news/feeds/ui/ServiceFrame.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/EditCombos.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTableWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The window's own menu command of this id (in any of its menus), or null.
QAction* SideMenuAction(QMainWindow* w, unsigned id)
{
    QAction* found = nullptr;
    std::function<void(QMenu*)> look = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                look(a->menu());
            else if (!found && a->data().toUInt() == id)
                found = a;
        }
    };
    for (QAction* top : w->menuBar()->actions())
        if (top->menu())
            look(top->menu());
    return found;
}

// The width a combo box leaves for its text, inside its frame and beside its arrow, less the few
// pixels the label is drawn inside that field.
int SideComboTextWidth(QComboBox* box)
{
    constexpr int kLabelInset = 6;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() -
           kLabelInset;
}

// The shown top-level window of the class whose title is `title`, or null.
QWidget* ShownTopLevel(const char* className, const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className) && w->windowTitle() == title)
            return w;
    return nullptr;
}

// The texts of the list's column that are wider than the column (less the cell's margins), joined.
std::string CutCellsOf(const QTableView* list, int column)
{
    std::string cut;
    const QFontMetrics metrics(list->font());
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QString text = list->model()->index(r, column).data().toString();
        if (metrics.horizontalAdvance(text) > list->columnWidth(column) - 8)
            cut += (cut.empty() ? "'" : ", '") + text.toStdString() + "'";
    }
    return cut;
}

struct SideTrialLive : tvltest::LiveZariTest {
    SideTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenSide(unsigned command)
    {
        return tvltest::OpenFromMenu<Frame>(frame, global, command);
    }

    // A resting order's line in the activity log, double-clicked: its order history.
    tvl::orderhistory::COrderHistoryFrame* OpenHistoryOfARestingOrder(tvl::orderhistory::CActLogFrame*& log)
    {
        CLevelOneFrame* l1 = nullptr;
        EXPECT_GT(tvltest::SendRestingLevelOneBuy(frame, global, answers, l1, 100), 0) << answers.LastText();
        log = OpenSide<tvl::orderhistory::CActLogFrame>(32786);
        EXPECT_NE(log, nullptr) << "command 32786 opened no activity log";
        if (log == nullptr || !PumpLive([&] { return log->Lines().Count() > 0; })) {
            ADD_FAILURE() << "the order's line did not come";
            return nullptr;
        }
        QTableView* view = log->View();
        const QPoint line(view->columnViewportPosition(1) + 20, view->rowViewportPosition(0) + 5);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line);
        tvl::orderhistory::COrderHistoryFrame* history = nullptr;
        if (!PumpLive([&] {
                return (history = OpenFrameOf<tvl::orderhistory::COrderHistoryFrame>(global)) != nullptr &&
                       history->Lines().Count() > 0;
            }))
            ADD_FAILURE() << "the double click opened no order history with the order's lines";
        return history;
    }

    template <class Frame>
    void CloseSide()
    {
        while (auto* w = OpenFrameOf<Frame>(global)) {
            w->close();
            PumpLive([&] { return OpenFrameOf<Frame>(global) != w; }, 3000);
        }
    }
};

} // namespace


// An alert set from the alerts window's own menu fires on the next quote with its popup, and is
// still listed when the window opens again; the window is captioned by the trader like the other
// windows (it read "Alerts", the same on every station), its title bar naming its kind after that.
TEST_F(SideTrialLive, AnAlertFiresOnAQuoteInAWindowCaptionedByTheTrader)
{
    auto* alerts = OpenSide<CAlertsFrame>(32842);
    ASSERT_NE(alerts, nullptr) << "command 32842 opened no alerts window";
    const std::string trader = global.m_strTraderId;
    ASSERT_FALSE(trader.empty());
    const std::string caption = trader + " - " + global.WindowTypeName(alerts->GetWindowKind());
    EXPECT_EQ(alerts->windowTitle().toStdString(), caption);
    QAction* add = SideMenuAction(alerts, CAlertsFrame::ID_ADD);
    ASSERT_NE(add, nullptr) << "no Add command in the alerts window's menus";
    std::string preview;
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlSymbol), "IBM");
        FindCtrlAs<QComboBox>(dlg, tvl::alerts::kCtlOp1)->setCurrentIndex(0);
        tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlValue1), "1");
        tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlMessage), "IBM up");
        QTest::mouseClick(FindCtrlAs<QCheckBox>(dlg, tvl::alerts::kCtlPopup), Qt::LeftButton);
        PumpLive([] { return false; }, 100);
        preview = FindCtrlAs<QLabel>(dlg, tvl::alerts::kCtlPreview)->text().toStdString();
        tvltest::SaveScreenshot(dlg, "side_alert_added");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
        dlg->reject();
    });
    add->trigger();
    EXPECT_NE(preview.find("IBM"), std::string::npos) << preview;
    ASSERT_EQ(alerts->List()->Alerts().size(), 1u) << "the Add dialog filed no alert; last box: " << answers.LastText();
    QWidget* popup = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (popup = ShownTopLevel("CAlertTriggeredDlg", "IBM - IBM up")) != nullptr; }))
        << "the alert did not fire on IBM's quote";
    tvltest::SaveScreenshot(popup, "side_alert_fired");
    tvltest::SaveScreenshot(alerts, "side_alerts_fired");
    EXPECT_FALSE(alerts->List()->Alerts().front()->Active) << "an alert that fires once is switched off";

    alerts->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAlertsFrame>(global) == nullptr; }, 3000));
    alerts = OpenSide<CAlertsFrame>(32842);
    ASSERT_NE(alerts, nullptr);
    tvltest::SaveScreenshot(alerts, "side_alerts_again");
    ASSERT_EQ(alerts->List()->Alerts().size(), 1u);
    EXPECT_EQ(alerts->List()->Alerts().front()->Symbol, "IBM");
    EXPECT_EQ(alerts->windowTitle().toStdString(), caption);
}

// The messenger's recipient kind reads whole ("Trader" lost its last letter under the skin's
// arrow); a mail sent to the trader's own station comes back to the inbox, and is there again,
// from the server's history, when the window opens again.
TEST_F(SideTrialLive, TheMailKindReadsWholeAndASentMailIsReadBack)
{
    auto* mail = OpenSide<tvl::mail::CMailMsgFrame>(32782);
    ASSERT_NE(mail, nullptr) << "command 32782 opened no messenger";
    QComboBox* kind = mail->KindBox();
    ASSERT_GT(kind->count(), 0);
    EXPECT_LE(QFontMetrics(kind->font()).horizontalAdvance(kind->currentText()), SideComboTextWidth(kind))
        << "\"" << kind->currentText().toStdString() << "\" is cut";

    tvltest::TypeInto(mail->RecipientBox(), global.m_strTraderId.c_str());
    QTest::keyClick(mail->RecipientBox(), Qt::Key_Tab);
    ASSERT_TRUE(mail->Outbox()->hasFocus()) << "Tab did not move to the text";
    QTest::keyClicks(mail->Outbox(), "Lunch at noon?");
    QTest::mouseClick(FindCtrlAs<QPushButton>(mail, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return mail->Inbox()->toPlainText().contains("Lunch at noon?"); }))
        << "the mail did not come back; last box: " << answers.LastText();
    EXPECT_TRUE(mail->Outbox()->toPlainText().isEmpty());
    tvltest::SaveScreenshot(mail, "side_mail_sent");

    mail->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<tvl::mail::CMailMsgFrame>(global) == nullptr; }, 3000));
    mail = OpenSide<tvl::mail::CMailMsgFrame>(32782);
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(PumpLive([&] { return mail->Inbox()->toPlainText().contains("Lunch at noon?"); }))
        << "the history did not bring the mail back";
    tvltest::SaveScreenshot(mail, "side_mail_again");
    EXPECT_EQ(mail->Inbox()->toPlainText().count("Lunch at noon?"), 1);
}

// The add dialog reads an alert without any notification back as a whole sentence: it ended in
// ", by." with nothing after it.
TEST_F(SideTrialLive, AnAlertWithoutNotificationReadsBackWhole)
{
    auto* alerts = OpenSide<CAlertsFrame>(32842);
    ASSERT_NE(alerts, nullptr) << "command 32842 opened no alerts window";
    QAction* add = SideMenuAction(alerts, CAlertsFrame::ID_ADD);
    ASSERT_NE(add, nullptr);
    std::string silent, beeping;
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlSymbol), "IBM");
        FindCtrlAs<QComboBox>(dlg, tvl::alerts::kCtlOp1)->setCurrentIndex(0);
        tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlValue1), "200");
        auto* preview = FindCtrlAs<QLabel>(dlg, tvl::alerts::kCtlPreview);
        silent = preview->text().toStdString();
        tvltest::SaveScreenshot(dlg, "side_alert_silent");
        FindCtrlAs<QCheckBox>(dlg, tvl::alerts::kCtlBeep)->click();
        beeping = preview->text().toStdString();
        dlg->reject();
    });
    add->trigger();
    EXPECT_EQ(silent, "IBM:  Alert me when Last >= 200.");
    EXPECT_EQ(beeping, "IBM:  Alert me when Last >= 200, by beeping.");
}

// The values that fired an alert read whole in the alert's log window and in the window's log
// pane: "L 183.3400, C 0.0000" came out as "L 183.3400, C 0..." and "L 193.8500, ...".
TEST_F(SideTrialLive, TheValuesThatFiredAnAlertReadWhole)
{
    auto* alerts = OpenSide<CAlertsFrame>(32842);
    ASSERT_NE(alerts, nullptr) << "command 32842 opened no alerts window";
    QAction* add = SideMenuAction(alerts, CAlertsFrame::ID_ADD);
    ASSERT_NE(add, nullptr);
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        // IBM's firing goes to its own log window; MSFT, without one, to the pane.
        for (const char* symbol : {"IBM", "MSFT"}) {
            tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlSymbol), symbol);
            FindCtrlAs<QComboBox>(dlg, tvl::alerts::kCtlOp1)->setCurrentIndex(0);
            tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlValue1), "1");
            tvltest::TypeInto(FindCtrl(dlg, tvl::alerts::kCtlMessage), "up");
            if (std::string(symbol) == "MSFT")
                QTest::mouseClick(FindCtrlAs<QCheckBox>(dlg, tvl::alerts::kCtlOpenLog), Qt::LeftButton);
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1), Qt::LeftButton);
        }
        dlg->reject();
    });
    add->trigger();
    ASSERT_EQ(alerts->List()->Alerts().size(), 2u) << "last box: " << answers.LastText();
    ASSERT_EQ(alerts->LogDialogs().size(), 1u);
    CAlertLogDlg* log = alerts->LogDialogs().front();
    ASSERT_TRUE(PumpLive([&] { return log->List()->model()->rowCount() > 0 && alerts->Log()->model()->rowCount() > 0; }))
        << "the alerts did not fire";
    tvltest::SaveScreenshot(log, "side_alert_log_window");
    tvltest::SaveScreenshot(alerts, "side_alert_log_pane");
    EXPECT_EQ(CutCellsOf(log->List(), 2), "") << "cut in the log window";
    EXPECT_EQ(CutCellsOf(alerts->Log(), 3), "") << "cut in the pane";
}

// The messenger's options come up under a title, as every other dialog does: the box had none.
TEST_F(SideTrialLive, TheMailOptionsAreTitled)
{
    auto* mail = OpenSide<tvl::mail::CMailMsgFrame>(32782);
    ASSERT_NE(mail, nullptr) << "command 32782 opened no messenger";
    QAction* options = SideMenuAction(mail, tvl::mail::CMailMsgFrame::ID_SETTINGS);
    ASSERT_NE(options, nullptr) << "no options command in the messenger's menus";
    options->trigger();
    tvl::mail::CMailSettingsDlg* dlg = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (dlg = mail->ShownSettings()) != nullptr && dlg->isVisible(); }, 3000));
    tvltest::SaveScreenshot(dlg, "side_mail_options");
    EXPECT_FALSE(dlg->windowTitle().trimmed().isEmpty());
    dlg->reject();
}

// The alerts window's settings name every column a trader can hide: the list's first column,
// the switch that turns an alert on and off, was an entry without a name.
TEST_F(SideTrialLive, TheAlertsSettingsNameEveryColumn)
{
    auto* alerts = OpenSide<CAlertsFrame>(32842);
    ASSERT_NE(alerts, nullptr) << "command 32842 opened no alerts window";
    QAction* settings = SideMenuAction(alerts, CAlertsFrame::ID_SETTINGS);
    ASSERT_NE(settings, nullptr) << "no settings command in the alerts window's menus";
    std::vector<std::string> names;
    tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dlg = qobject_cast<CAlertsSettingsDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        tvltest::SaveScreenshot(dlg, "side_alerts_settings");
        for (int id : {int(CAlertsSettingsDlg::kCtlListColumns), int(CAlertsSettingsDlg::kCtlLogColumns)}) {
            auto* list = FindCtrlAs<QListWidget>(dlg, id);
            ASSERT_NE(list, nullptr) << id;
            for (int i = 0; i < list->count(); ++i)
                names.push_back(list->item(i)->text().trimmed().toStdString());
        }
        dlg->reject();
    });
    settings->trigger();
    ASSERT_EQ(names.size(), 9u);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_FALSE(names[i].empty()) << "column entry " << i << " has no name";
    EXPECT_EQ(names[0], "Active");
}

// The activity log's and the order history's time heading shows the order of the lines: newest
// first, the arrow points down, and up once a click puts the oldest first. It pointed up over the
// newest line, the wrong way round, and moved to any other heading clicked.
TEST_F(SideTrialLive, TheLogsSortArrowPointsTheWayTheLinesRun)
{
    tvl::orderhistory::CActLogFrame* log = nullptr;
    tvl::orderhistory::COrderHistoryFrame* history = OpenHistoryOfARestingOrder(log);
    ASSERT_NE(history, nullptr);
    for (tvl::orderhistory::CLogListFrame* w : {static_cast<tvl::orderhistory::CLogListFrame*>(log),
                                                static_cast<tvl::orderhistory::CLogListFrame*>(history)}) {
        const std::string name = w == log ? "activity_log" : "order_history";
        (void)QTest::qWaitForWindowExposed(w);
        QHeaderView* header = w->View()->horizontalHeader();
        ASSERT_FALSE(w->Lines().Ascending) << name << " starts newest first";
        tvltest::SaveScreenshot(w, "side_sort_" + name);
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), -1) << name << ": newest first, the arrow points down";
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
        ASSERT_TRUE(w->Lines().Ascending) << name << ": the click did not put the oldest first";
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), 1) << name << ": oldest first, the arrow points up";
        // The other headings do not sort, and the arrow stays over the time.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        EXPECT_TRUE(w->Lines().Ascending) << name;
        EXPECT_EQ(header->sortIndicatorSection(), 0) << name << ": the arrow moved to a heading that does not sort";
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), 1) << name;
    }
}

// The order history opens 560 pixels wide, and its default columns (the time, the message and the
// empty last column over the rest) fit that width: no horizontal scroll bar at its opening.
TEST_F(SideTrialLive, TheOrderHistorysDefaultColumnsFitItsOpeningWidth)
{
    tvl::orderhistory::CActLogFrame* log = nullptr;
    tvl::orderhistory::COrderHistoryFrame* history = OpenHistoryOfARestingOrder(log);
    ASSERT_NE(history, nullptr);
    (void)QTest::qWaitForWindowExposed(history);
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(history, "side_order_history_opening_width");
    QTableView* view = history->View();
    QHeaderView* header = view->horizontalHeader();
    ASSERT_EQ(history->width(), 560);
    std::string widths;
    for (int c = 0; c < header->count(); ++c)
        widths += std::to_string(header->sectionSize(c)) + " ";
    EXPECT_EQ(header->sectionSize(0), 120);
    EXPECT_EQ(header->sectionSize(1), 400);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible())
        << "columns " << widths << "in a viewport " << view->viewport()->width() << " wide";
}

// The news, feed and market windows a trader closes come back from the menu as he left them: the
// feed windows always came back at their first size, and the others as they were closed the first
// time, whatever was changed since.
TEST_F(SideTrialLive, NewsAndMarketWindowsReopenAsLastClosed)
{
    const struct {
        unsigned command;
        const char* name;
    } kWindows[] = {
        {32836, "news"}, {33369, "rss_feed"}, {33395, "analysis"},
        {32839, "market_data"}, {33471, "imbalance"}, {33475, "scanner"},
    };
    for (const auto& w : kWindows) {
        QSize left;
        for (int round = 0; round < 3; ++round) {
            const auto before = global.m_FrameList.size();
            ASSERT_TRUE(tvltest::ClickMenuCommand(frame, w.command)) << w.name;
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() > before; }, 5000)) << w.name << " did not open";
            CBaseFrame* shown = global.m_FrameList.back();
            (void)QTest::qWaitForWindowExposed(shown);
            if (round > 0) {
                EXPECT_EQ(shown->size(), left) << w.name << " reopened at " << shown->width() << "x" << shown->height()
                                               << " after round " << round;
                if (round == 2)
                    tvltest::SaveScreenshot(shown, std::string("side_reopened_") + w.name);
            }
            left = QSize(700 + 40 * round, 420 + 30 * round);
            shown->resize(left);
            PumpLive([] { return false; }, 100);
            shown->close();
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() == before; }, 3000)) << w.name << " did not close";
        }
    }
}
