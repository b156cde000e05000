// The main window's tools and the position window's dialogs as a trader meets them: Zari's own
// start-up against the test server program on 127.0.0.1, each dialog opened from the menus with the
// mouse, what it shows checked, and what it sends found in the server's log of received requests.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"
#include "FrontEnd/Zari/dialogs/RegTableDlg.h"
#include "FrontEnd/Zari/dialogs/SymLookupDlg.h"
#include "FrontEnd/Zari/login/EditPasswordDlg.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "utility/enums/MsgTypes.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/WindowMessage.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

int CtrlIdOf(const QWidget* w) { return w ? w->property("ctrlId").toInt() : 0; }

QString AllTexts(const QWidget* root)
{
    QStringList parts;
    for (const QLabel* l : root->findChildren<QLabel*>())
        parts << l->text();
    for (const QListWidget* l : root->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            parts << l->item(i)->text();
    for (const QTreeWidget* t : root->findChildren<QTreeWidget*>())
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            for (int c = 0; c < t->columnCount(); ++c)
                parts << t->topLevelItem(i)->text(c);
    return parts.join('\n');
}

void ClickCtrl(QWidget* dialog, int id)
{
    auto* b = FindCtrlAs<QAbstractButton>(dialog, id);
    ASSERT_NE(b, nullptr) << "no button " << id;
    QTest::mouseClick(b, Qt::LeftButton);
}

struct ToolsLive : tvltest::LiveZariTest {
    ToolsLive()
    {
        needsCache = true;
        extraArgs = {"/Admin"};
        server.requestLog = (dir.path() / "requests.log").string();
    }

    // The lines of the server's request log for one message type.
    std::vector<std::string> Requests(int type) const
    {
        std::vector<std::string> lines;
        std::ifstream in(server.requestLog);
        const std::string head = std::to_string(type) + " ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Starts `open` (a click that runs a modal dialog) and drives the dialog with the id once it is
    // up; a dialog still shown after `drive` is cancelled.
    void RunModal(int dialogId, const std::function<void()>& open, const std::function<void(QDialog&)>& drive)
    {
        bool driven = false;
        std::function<void()> poll = [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A dialog without a resource id is known by its class (id -1: the password change).
            const bool found = dialogId == -1 ? dynamic_cast<CEditPasswordDlg*>(dlg) != nullptr : CtrlIdOf(dlg) == dialogId;
            if (!found) {
                QTimer::singleShot(20, poll);
                return;
            }
            driven = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            EXPECT_FALSE(frame->isEnabled()) << "the main window stays usable under dialog " << dialogId;
            drive(*dlg);
            if (dlg->isVisible())
                dlg->reject();
        };
        QTimer::singleShot(0, poll);
        open();
        ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000))
            << "dialog " << dialogId << " did not open and close";
    }

    void RunFromMenu(unsigned command, int dialogId, const std::function<void(QDialog&)>& drive)
    {
        RunModal(dialogId, [&] { ASSERT_TRUE(ClickMenuCommand(frame, command)); }, drive);
    }

    tvl::positions::CPositionSummaryFrame* OpenPositionsWithIbm(int& ibmRow)
    {
        if (!ClickMenuCommand(frame, 32784))
            return nullptr;
        auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
        if (!ps) {
            ADD_FAILURE() << "the position window did not open";
            return nullptr;
        }
        ps->resize(900, 300);
        QAbstractItemModel* rows = ps->View()->model();
        auto rowOf = [&] {
            for (int r = 0; r < rows->rowCount(); ++r)
                if (rows->data(rows->index(r, 1)).toString() == "IBM")
                    return r;
            return -1;
        };
        if (!PumpLive([&] { return rowOf() >= 0; })) {
            ADD_FAILURE() << "no IBM row in the position window";
            return nullptr;
        }
        ibmRow = rowOf();
        return ps;
    }

    // Right-clicks the row and clicks the command in the menu that pops up.
    void ClickRowCommand(tvl::positions::CPositionSummaryFrame* ps, int row, unsigned command)
    {
        QTableView* view = ps->View();
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
        QMenu* menu = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                             3000))
            << "no menu on the right click";
        QAction* hit = nullptr;
        for (QAction* a : menu->actions())
            if (a->property("command").toUInt() == command)
                hit = a;
        ASSERT_NE(hit, nullptr) << "command " << command << " is not in the row's menu";
        ASSERT_TRUE(hit->isEnabled()) << "command " << command << " is disabled";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(hit).center());
    }
};

TEST_F(ToolsLive, AdminMenuShowsTheServersTheConnectionsAndThePorts)
{
    const std::string cs = "127.0.0.1:" + std::to_string(server.Cs());
    const std::string qcs = "127.0.0.1:" + std::to_string(server.Qcs()[0]);
    RunFromMenu(32809, 150, [&](QDialog& dlg) {
        const QString shown = AllTexts(&dlg);
        EXPECT_TRUE(shown.contains(QString::fromStdString(cs))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromStdString(global.m_strTraderId))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromStdString(qcs))) << shown.toStdString();
        tvltest::SaveScreenshot(&dlg, "tools_server_info");
        ClickCtrl(&dlg, IDOK);
    });

    // The connection list names every open window by its kind, in a row of its own that says the
    // window is open, under the headings of the kind and the state.
    int ibm = -1;
    ASSERT_NE(OpenPositionsWithIbm(ibm), nullptr);
    RunFromMenu(32814, 157, [&](QDialog& dlg) {
        auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1029);
        ASSERT_NE(list, nullptr);
        const QTreeWidgetItem* head = list->headerItem();
        EXPECT_EQ(head->text(0), "#");
        EXPECT_EQ(head->text(1).toStdString(), LoadResString(3589));
        EXPECT_EQ(head->text(2).toStdString(), LoadResString(3590));
        const QTreeWidgetItem* positions = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1).toStdString() == global.WindowTypeName(106))
                positions = list->topLevelItem(i);
        ASSERT_NE(positions, nullptr) << AllTexts(&dlg).toStdString();
        EXPECT_EQ(positions->text(1), "Position Summary");
        EXPECT_EQ(positions->text(2).toStdString(), LoadResString(3591));
        EXPECT_NE(positions->text(2), "Subscribers");
        // The columns share the list's width in eighths: 1, 5 and 2.
        EXPECT_GT(list->columnWidth(1), 2 * list->columnWidth(2));
        tvltest::SaveScreenshot(&dlg, "tools_connections");
        ClickCtrl(&dlg, IDOK);
    });

    answers.Clear();
    ASSERT_TRUE(ClickMenuCommand(frame, 32813));
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 3000)) << "no ports box";
    EXPECT_NE(answers.LastText().find("Listen port:\t"), std::string::npos) << answers.LastText();
    EXPECT_NE(answers.LastText().find("Sungard port:\t"), std::string::npos) << answers.LastText();
}

// Every node text of the tree's branch, depth first.
QStringList BranchTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0) << BranchTexts(item->child(i));
    return texts;
}

// The diagnostic report from the Admin menu: the trader is told the file's full name, which holds it.
TEST_F(ToolsLive, TheDiagnosticReportSaysWhereItWasWritten)
{
    answers.Clear();
    ASSERT_TRUE(ClickMenuCommand(frame, 33313));
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "the report was written without a word";
    const std::string text = answers.LastText();
    std::filesystem::path report;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find("_report_") != std::string::npos)
            report = e.path();
    ASSERT_FALSE(report.empty()) << "no report file in the working folder";
    // The sentence names the file by its full path, up to the full stop.
    const std::size_t from = text.find('/'), to = text.rfind('.');
    ASSERT_TRUE(from != std::string::npos && to > from) << text;
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::equivalent(text.substr(from, to - from), report, ec)) << text;
}

// Programs, Chart Program where the chart program is not installed: the trader is told so.
TEST_F(ToolsLive, TheChartProgramNotInstalledIsSaidSo)
{
    answers.Clear();
    ASSERT_TRUE(ClickMenuCommand(frame, 32817));
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "the command did nothing and said nothing";
    EXPECT_NE(answers.LastText().find("chart program is not installed"), std::string::npos) << answers.LastText();
}

TEST_F(ToolsLive, SubscriptionTablesShowWhoWatchesWhatAndCloseWithEscape)
{
    int ibm = -1;
    ASSERT_NE(OpenPositionsWithIbm(ibm), nullptr);
    // Let a few seconds of quotes through, so the counters have something to show.
    PumpLive([] { return false; }, 5500);
    ASSERT_TRUE(ClickMenuCommand(frame, 32810));
    ASSERT_TRUE(PumpLive([&] { return frame->RegistrationTable() && frame->RegistrationTable()->isVisible(); }, 3000))
        << "the subscription tables did not open";
    QPointer<QDialog> first = frame->RegistrationTable();
    EXPECT_TRUE(frame->isEnabled()) << "the window is modeless";
    auto* tree = FindCtrlAs<QTreeWidget>(first, 1000);
    ASSERT_NE(tree, nullptr);
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{"Sockets", "Frames", "Spreads", "ActiveX", "QCS"}));
    // The position window watches its accounts' positions and its symbols' quotes, each key with
    // the message type and the window's kind under it.
    const QStringList frames = BranchTexts(tree->topLevelItem(1));
    const std::string shown = frames.join(", ").toStdString();
    EXPECT_TRUE(frames.contains("Position Summary")) << shown;
    EXPECT_TRUE(frames.contains(QString::fromLatin1(ToString(MsgTypes::PositionMsg)))) << shown;
    EXPECT_TRUE(frames.contains("DEMO-MARGIN")) << shown;
    EXPECT_FALSE(frames.filter(QRegularExpression("^IBM")).isEmpty()) << shown;
    // The quote servers by the objects they registered, each with its address.
    const QStringList servers = BranchTexts(tree->topLevelItem(4));
    EXPECT_FALSE(servers.filter(QRegularExpression("^127\\.0\\.0\\.1:\\d+$")).isEmpty())
        << servers.join(", ").toStdString();
    const QString rate = FindCtrlAs<QLabel>(first, 2319)->text();
    EXPECT_TRUE(QRegularExpression("^\\d+ quotes/s$").match(rate).hasMatch()) << rate.toStdString();
    const QString symbols = FindCtrlAs<QLabel>(first, 2321)->text();
    EXPECT_TRUE(QRegularExpression("^[1-9]\\d* symbols$").match(symbols).hasMatch()) << symbols.toStdString();
    tvltest::SaveScreenshot(first, "tools_subscription_tables");

    // A second use opens another window and remembers that one; Escape destroys each.
    ASSERT_TRUE(ClickMenuCommand(frame, 32810));
    ASSERT_TRUE(PumpLive([&] { return frame->RegistrationTable() && frame->RegistrationTable() != first; }, 3000));
    QPointer<QDialog> second = frame->RegistrationTable();
    EXPECT_TRUE(first);
    QTest::keyClick(second, Qt::Key_Escape);
    ASSERT_TRUE(PumpLive([&] { return second.isNull(); }, 3000)) << "Escape did not close the window";
    EXPECT_EQ(frame->RegistrationTable(), nullptr);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(first && first->isVisible()) << "Enter closed the window";
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(first, 1014), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return first.isNull(); }, 3000)) << "its close button did not close it";
}

TEST_F(ToolsLive, QuoteLinksLostAloneComeBackWhileTheOrderSessionStays)
{
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(session->AllQuoteServersConnected());
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->QuotePaneState(), 1) << "the Q pane is not green with every quote server up";

    // The network drops the quote links only: the Q pane leaves green, the trader stays logged in.
    server.DropQuoteConnections();
    ASSERT_TRUE(PumpLive([&] { return !session->AllQuoteServersConnected(); })) << "the lost quote links went unnoticed";
    frame->UpdateStatusPanes();
    EXPECT_NE(frame->QuotePaneState(), 1);
    EXPECT_TRUE(global.IsLoggedIn()) << "the order session went with the quote links";
    tvltest::SaveScreenshot(frame, "quote_links_lost");

    // The quote timer (every 10 s) connects them again; no new login is needed.
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); })) << "the quote links did not come back";
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->QuotePaneState(), 1);
    EXPECT_TRUE(global.IsLoggedIn());
    tvltest::SaveScreenshot(frame, "quote_links_back");
}

TEST_F(ToolsLive, ListsFromTheSettingsMenuOpenOverTheCache)
{
    // Tick sizes, spreads and broker codes: each a modal list over what the cache holds.
    const struct {
        unsigned command;
        int dialog;
        int list;
        bool filled; // the cache holds rows for it after login
        const char* shot;
    } lists[] = {{33473, 697, 2305, true, "tools_tick_sizes"}, {32922, 285, 1094, false, "tools_spreads"},
                 {33361, 757, 2305, false, "tools_broker_codes"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.command);
        RunFromMenu(l.command, l.dialog, [&](QDialog& dlg) {
            QWidget* list = FindCtrl(&dlg, l.list);
            ASSERT_NE(list, nullptr) << "no list " << l.list;
            if (auto* tree = qobject_cast<QTreeWidget*>(list); tree && l.filled)
                EXPECT_GT(tree->topLevelItemCount(), 0) << "the cache's table is not shown";
            // The broker codes' market, code and name columns share the list's width in eighths.
            if (auto* tree = qobject_cast<QTreeWidget*>(list); tree && l.command == 33361) {
                const int usable = tree->viewport()->width() -
                                   tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
                const std::array<int, 3> eighths = tvl::dialogs::BrokerCodeColumnWidths(usable);
                EXPECT_GT(eighths[0], 0);
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(tree->columnWidth(c), eighths[static_cast<std::size_t>(c)]) << "column " << c;
            }
            // The spreads' name takes a quarter of the width and the formula the rest.
            if (auto* tree = qobject_cast<QTreeWidget*>(list); tree && l.command == 32922) {
                const int usable = tree->viewport()->width() -
                                   tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
                EXPECT_EQ(tree->columnWidth(0), usable / 4);
                EXPECT_EQ(tree->columnWidth(1), usable - usable / 4);
            }
            tvltest::SaveScreenshot(&dlg, l.shot);
            ClickCtrl(&dlg, IDCANCEL);
        });
        EXPECT_TRUE(frame->isEnabled());
    }
}

// A new spread's numbers as the editor shows them: the same shortest form as its formula ("1",
// "0", "2.5"), not six decimals of zeros.
TEST_F(ToolsLive, TheSpreadEditorShowsItsNumbersAsItsFormulaWritesThem)
{
    RunFromMenu(32922, 285, [&](QDialog& list) {
        // The editor runs its own loop over the list's: it is driven once it is up, and the Add
        // click returns when it has closed.
        bool driven = false;
        std::function<void()> poll = [&] {
            auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (CtrlIdOf(up) != 286) {
                QTimer::singleShot(20, poll);
                return;
            }
            driven = true;
            QDialog& dlg = *up;
            auto text = [&](int id) {
                auto* box = FindCtrlAs<QAbstractSpinBox>(&dlg, id);
                return box ? box->text().toStdString() : std::string("(no box)");
            };
            EXPECT_EQ(text(1077), "0");
            EXPECT_EQ(text(1078), "1");
            EXPECT_EQ(text(1082), "1");
            auto* factor = FindCtrlAs<QAbstractSpinBox>(&dlg, 1078);
            ASSERT_NE(factor, nullptr);
            TypeInto(FindCtrl(&dlg, 1080), "MSFT");
            TypeInto(FindCtrl(&dlg, 1084), "IBM");
            factor->setFocus();
            factor->selectAll();
            QTest::keyClicks(factor, "2.5");
            QTest::keyClick(factor, Qt::Key_Tab);
            EXPECT_EQ(text(1078), "2.5");
            auto* formula = FindCtrlAs<QLabel>(&dlg, 1086);
            ASSERT_NE(formula, nullptr);
            EXPECT_TRUE(PumpLive([&] { return formula->text().contains("x 2.5)"); }, 3000))
                << formula->text().toStdString();
            tvltest::SaveScreenshot(&dlg, "tools_spread_numbers");
            ClickCtrl(&dlg, IDCANCEL);
        };
        QTimer::singleShot(0, poll);
        ClickCtrl(&list, 1090);
        EXPECT_TRUE(driven) << "Add did not open the spread editor";
        ClickCtrl(&list, IDCANCEL);
    });
}

// A spread defined in the session: the "-" chosen between IBM and MSFT is the subtraction the
// file stores (operator 0), and once the list is confirmed the cache quotes the new name as a
// spread; deleting it again ends that without a restart.
TEST_F(ToolsLive, ASpreadDefinedHereSubtractsAndIsASpreadAtOnce)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_FALSE(cache->IsSpread("IBM:MSFT"));
    RunFromMenu(32922, 285, [&](QDialog& list) {
        bool driven = false;
        std::function<void()> poll = [&] {
            auto* up = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (CtrlIdOf(up) != 286) {
                QTimer::singleShot(20, poll);
                return;
            }
            driven = true;
            QDialog& dlg = *up;
            TypeInto(FindCtrl(&dlg, 1080), "IBM");
            TypeInto(FindCtrl(&dlg, 1084), "MSFT");
            // The trader picks the minus sign from the box between the legs, with the keys.
            auto* op = FindCtrlAs<QComboBox>(&dlg, 1081);
            ASSERT_NE(op, nullptr);
            const int minus = op->findText("-");
            ASSERT_GE(minus, 0) << "no \"-\" between the legs";
            op->setFocus();
            while (op->currentIndex() != minus) {
                const int before = op->currentIndex();
                QTest::keyClick(op, minus > before ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_NE(op->currentIndex(), before);
            }
            auto* formula = FindCtrlAs<QLabel>(&dlg, 1086);
            ASSERT_NE(formula, nullptr);
            EXPECT_TRUE(formula->text().contains(">) - (<MSFT")) << formula->text().toStdString();
            tvltest::SaveScreenshot(&dlg, "tools_spread_minus");
            ClickCtrl(&dlg, IDOK);
        };
        QTimer::singleShot(0, poll);
        ClickCtrl(&list, 1090);
        EXPECT_TRUE(driven) << "Add did not open the spread editor";
        ClickCtrl(&list, IDOK);
    });
    std::string bytes;
    ASSERT_EQ(tvl::ReadWholeFile(tvl::MapPath(".\\$TvlSpreads.dat"), bytes, nullptr), tvl::ReadResult::Ok);
    const std::string text = hk::DecodeHotKeyText(bytes);
    EXPECT_EQ(text.substr(0, text.find('\r')), "IBM:MSFT,IBM,MSFT,2,2,0,0,0,2,0.000000,1.000000,1.000000");
    EXPECT_TRUE(cache->IsSpread("IBM:MSFT")) << "the new spread is quoted as a plain symbol";

    RunFromMenu(32922, 285, [&](QDialog& list) {
        auto* view = FindCtrlAs<QTreeWidget>(&list, 1094);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->topLevelItemCount(), 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
        QTest::keyClick(view, Qt::Key_Delete);
        EXPECT_EQ(view->topLevelItemCount(), 0);
        ClickCtrl(&list, IDOK);
    });
    EXPECT_FALSE(cache->IsSpread("IBM:MSFT")) << "the deleted spread is still taken for one";
}

TEST_F(ToolsLive, ProfileFromTheSettingsMenuReachesTheServer)
{
    RunFromMenu(33443, 684, [&](QDialog& dlg) {
        TypeInto(FindCtrl(&dlg, 1670), "Dana Trader");
        TypeInto(FindCtrl(&dlg, 1004), "dana@example.com");
        TypeInto(FindCtrl(&dlg, 1005), "Springfield");
        auto* country = FindCtrlAs<QComboBox>(&dlg, 1007);
        ASSERT_NE(country, nullptr);
        country->setFocus();
        country->setCurrentIndex(country->findText("United States"));
        country->activated(country->currentIndex());
        auto* state = FindCtrlAs<QComboBox>(&dlg, 1008);
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(state->isVisibleTo(&dlg)) << "the United States pick their state from the codes";
        state->setCurrentIndex(state->findText("IL"));
        tvltest::SaveScreenshot(&dlg, "tools_profile");
        ClickCtrl(&dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible()) << "a complete profile closes the form";
    });
    ASSERT_TRUE(PumpLive([&] { return !Requests(40).empty(); }, 5000)) << "no station maintenance reached the server";
    const std::string rq = Requests(40).back();
    for (const char* field : {"668=Dana Trader~", "669=dana@example.com~", "670=Springfield~", "671=IL~",
                              "672=United States~", "492=556~", "146=C~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    EXPECT_NE(rq.find("34=" + global.m_strTraderId + "~"), std::string::npos) << rq;
}

// A station whose stored profile lacks its city (the server's user file leaves it empty): once the
// start-up after the login is done, the required profile form comes up by itself.
struct IncompleteProfileLive : ToolsLive {
    IncompleteProfileLive()
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nCity=\n").string()};
    }
    void SetUp() override
    {
        poll = [this] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (CtrlIdOf(dlg) != 684) {
                QTimer::singleShot(20, poll);
                return;
            }
            ++shown;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            auto* cancel = FindCtrlAs<QAbstractButton>(dlg, IDCANCEL);
            ASSERT_NE(cancel, nullptr);
            EXPECT_FALSE(cancel->isEnabled()) << "the required form offers a cancel";
            dlg->reject();
            QTest::keyClick(dlg, Qt::Key_Escape);
            EXPECT_TRUE(dlg->isVisible()) << "the required form was dismissed without a profile";
            auto* name = FindCtrlAs<QLineEdit>(dlg, 1670);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), "demo") << "the stored name is not shown";
            TypeInto(FindCtrl(dlg, 1005), "Springfield");
            tvltest::SaveScreenshot(dlg, "tools_profile_required");
            ClickCtrl(dlg, IDOK);
            EXPECT_FALSE(dlg->isVisible()) << "a complete profile does not close the form";
        };
        QTimer::singleShot(0, poll);
        ToolsLive::SetUp();
    }
    std::function<void()> poll;
    int shown = 0;
};

TEST_F(IncompleteProfileLive, AMissingProfileIsAskedForOnceAfterTheLoginAndReachesTheServer)
{
    ASSERT_TRUE(PumpLive([&] { return shown == 1 && !QApplication::activeModalWidget(); }, 20000))
        << "the profile form did not come up by itself";
    ASSERT_TRUE(PumpLive([&] { return !Requests(40).empty(); }, 5000)) << "no station maintenance reached the server";
    const std::string rq = Requests(40).back();
    for (const char* field : {"668=demo~", "669=demo@example.com~", "670=Springfield~", "671=IL~",
                              "672=United States~", "146=C~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
    // Asked once: a layout replay does not bring it back although the stored profile is unchanged.
    global.Windows().Opener().m_bWindowsRestored = false;
    global.Windows().Opener().RestoreOpenWindows();
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ToolsLive, SymbolLookupFillsFromTheServersAnswer)
{
    // The main view's lookup command, as its key or hotkey posts it.
    PostMessage(frame, WM_COMMAND, 32858, 0);
    ASSERT_TRUE(PumpLive([&] { return frame->SymbolLookup() && frame->SymbolLookup()->isVisible(); }, 3000))
        << "the lookup did not open";
    tvl::dialogs::CSymLookupDlg* dlg = frame->SymbolLookup();
    TypeInto(FindCtrl(dlg, 1132), "I");
    ClickCtrl(dlg, 1133);
    ASSERT_TRUE(PumpLive([&] { return !Requests(128).empty(); }, 5000)) << "no lookup reached the quote server";
    EXPECT_NE(Requests(128).back().find("94=I~"), std::string::npos) << Requests(128).back();
    auto* list = FindCtrlAs<QTreeWidget>(dlg, 1126);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpLive([&] { return list->topLevelItemCount() >= 2; }, 5000)) << "no answer filled the list";
    QStringList syms;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        syms << list->topLevelItem(i)->text(0);
    EXPECT_EQ(syms.count("IBM"), 1) << syms.join(',').toStdString();
    EXPECT_TRUE(syms.contains("INTC")) << syms.join(',').toStdString();
    EXPECT_FALSE(syms.contains("MSFT"));
    tvltest::SaveScreenshot(dlg, "tools_lookup");

    // A second command only brings the open lookup forward; its next search starts a fresh list.
    PostMessage(frame, WM_COMMAND, 32858, 0);
    PumpLive([] { return false; }, 200);
    EXPECT_EQ(frame->SymbolLookup(), dlg);
    TypeInto(FindCtrl(dlg, 1132), "MSF");
    ClickCtrl(dlg, 1133);
    ASSERT_TRUE(PumpLive([&] { return list->topLevelItemCount() == 1 && list->topLevelItem(0)->text(0) == "MSFT"; }, 5000))
        << "the second search did not replace the rows";
}

TEST_F(ToolsLive, PositionWindowsLocateReachesTheServer)
{
    int ibm = -1;
    auto* ps = OpenPositionsWithIbm(ibm);
    ASSERT_NE(ps, nullptr);
    RunModal(258, [&] { ClickRowCommand(ps, ibm, 33333); }, [&](QDialog& dlg) {
        auto* acct = FindCtrlAs<QComboBox>(&dlg, 1160);
        ASSERT_NE(acct, nullptr);
        ASSERT_GT(acct->count(), 0) << "no accounts to choose";
        if (acct->currentIndex() < 0)
            acct->setCurrentIndex(0);
        TypeInto(FindCtrl(&dlg, 1308), "MSFT");
        TypeInto(FindCtrl(&dlg, 1756), "300");
        TypeInto(FindCtrl(&dlg, 1757), "LOCB");
        tvltest::SaveScreenshot(&dlg, "positions_locate");
        ClickCtrl(&dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_TRUE(PumpLive([&] { return !Requests(115).empty(); }, 5000)) << "no locate reached the server";
    const std::string rq = Requests(115).back();
    for (const char* field : {"=MSFT~", "=300~", "=LOCB~"})
        EXPECT_NE(rq.find(field), std::string::npos) << field << " not in " << rq;
}

TEST_F(ToolsLive, PositionWindowsCommissionRatesAreSavedAndApplied)
{
    int ibm = -1;
    auto* ps = OpenPositionsWithIbm(ibm);
    ASSERT_NE(ps, nullptr);
    RunModal(212, [&] { ClickRowCommand(ps, ibm, 33173); }, [&](QDialog& dlg) {
        TypeInto(FindCtrl(&dlg, 1794), "0.015");
        tvltest::SaveScreenshot(&dlg, "positions_commission_rates");
        ClickCtrl(&dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_NE(global.GlobalSettings(), nullptr);
    EXPECT_DOUBLE_EQ(global.GlobalSettings()->EquityComm, 0.015);
    // The fee file is UTF-16: its ASCII content without the high bytes.
    std::ifstream fees(tvl::MapPath(tvl::settings::kFeesFile), std::ios::binary);
    std::string text;
    for (char ch; fees.get(ch);)
        if (ch != '\0')
            text += ch;
    EXPECT_NE(text.find("EquityComm~2=0.015"), std::string::npos) << "the fee file holds " << text;
}

TEST_F(ToolsLive, PasswordChangeFromTheFileMenuIsTakenByTheServer)
{
    answers.Clear();
    RunFromMenu(33393, -1, [&](QDialog& dlg) {
        TypeInto(FindCtrl(&dlg, 2316), "demo");
        TypeInto(FindCtrl(&dlg, 1001), "Newer7pass");
        TypeInto(FindCtrl(&dlg, 1002), "Newer7pass");
        tvltest::SaveScreenshot(&dlg, "tools_password");
        ClickCtrl(&dlg, IDOK);
        EXPECT_FALSE(dlg.isVisible()) << "the new password was refused in the dialog";
    });
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "the server did not answer the change";
    EXPECT_EQ(answers.LastText(), "Password changed successfully.");
    EXPECT_EQ(frame->m_strPassword, "Newer7pass");
}

// F6 and F8 of the station's hotkeys are bound to the global actions "windows menu" (39) and
// "second toolbar" (38); pressed in the main window they reach it as a trader's keys do.
struct MainHotkeysLive : ToolsLive {
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText("* main window hotkeys\n"
                                               "24=1~25=0~1=11010~2=117~3=0~4=39~5=0~13=3~14=0~9=0~21=Windows~\n"
                                               "24=1~25=0~1=11011~2=119~3=0~4=38~5=0~13=3~14=0~9=0~21=Toolbar~\n"));
        ToolsLive::SetUp();
    }
};

TEST_F(MainHotkeysLive, GlobalActionKeysInTheMainWindowShowTheWindowsMenuAndTheSecondToolbar)
{
    frame->activateWindow();
    QWidget* view = frame->centralWidget();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F6);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no windows menu on the hotkey";
    bool levelOne = false;
    for (QAction* a : menu->actions())
        levelOne = levelOne || a->property("ctrlId").toUInt() == 32775;
    EXPECT_TRUE(levelOne) << "the menu that came up is not the windows menu";
    tvltest::SaveScreenshot(menu, "main_hotkey_windows_menu");
    // It is shown without a loop of its own: the program goes on while it is up, and it goes away
    // by itself once closed.
    QPointer<QMenu> shown = menu;
    menu->close();
    ASSERT_TRUE(PumpLive([&] { return shown.isNull(); }, 3000)) << "the closed menu stays behind";

    EXPECT_FALSE(frame->SecondToolBar()->isVisible());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F8);
    ASSERT_TRUE(PumpLive([&] { return frame->SecondToolBar()->isVisible(); }, 3000)) << "the second toolbar did not come up";
    tvltest::SaveScreenshot(frame->SecondToolBar(), "main_hotkey_second_toolbar");
}

} // namespace
