// The global settings command as a trader meets it: Zari's own start-up against the test server
// program on 127.0.0.1, logged in as the bundled user, the sheet opened from the main window's menu,
// an order-entry default and a global setting changed with the mouse and keys, and OK writing them
// to the settings file and reaching an open Level 2 window; a satellite on the local listener gets
// the station configuration once identified and hears code 82 after every OK; the binomial model
// with a new step count is written and values the options the cache holds again.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/GridPages.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralPg.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Clicks the sheet's tree node of a page ("Order Entry" / "Destinations").
bool ClickNode(CTreePropSheet& sheet, const QStringList& path)
{
    QTreeWidget* tree = sheet.Tree();
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !item; ++i)
        if (tree->topLevelItem(i)->text(0) == path[0])
            item = tree->topLevelItem(i);
    for (int depth = 1; item && depth < path.size(); ++depth) {
        tree->expandItem(item);
        QTreeWidgetItem* child = nullptr;
        for (int i = 0; i < item->childCount() && !child; ++i)
            if (item->child(i)->text(0) == path[depth])
                child = item->child(i);
        item = child;
    }
    if (!item) {
        ADD_FAILURE() << "no tree node " << path.join('/').toStdString();
        return false;
    }
    tree->scrollToItem(item);
    const QRect at = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
    if (tree->currentItem() != item) {
        ADD_FAILURE() << "the click at " << at.x() << "," << at.y() << " (enabled " << sheet.isEnabled() << tree->isEnabled() << ") did not select "
                      << path.join('/').toStdString();
        return false;
    }
    return true;
}

template <class P>
P* ActivePageAs(CTreePropSheet& sheet)
{
    return dynamic_cast<P*>(sheet.GetActivePage());
}

struct SettingsLive : tvltest::LiveZariTest {
    // Clicks the settings command and drives the modal sheet once it is up.
    // `closed` runs as soon as the command returns, before any further event is handled.
    void RunSheet(const std::function<void(COeSettingsSheet&)>& drive, const std::function<void()>& closed = {})
    {
        tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, drive, closed);
    }
};

} // namespace

TEST_F(SettingsLive, SheetFromTheMenuSavesAnOrderDefaultAndAGlobalSettingAndTellsTheWindows)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32797)) << "no enabled Level 2 command in the menus";
    tvl::level2::CLevelTwoFrame* l2 = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<tvl::level2::CLevelTwoFrame*>(f))
            l2 = w;
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open";

    auto* cache = static_cast<CBaseCache*>(global.ClientCache());
    const std::size_t cacheDests = cache ? cache->m_lstPropDests.size() : 0;
    const bool symOnLeft = GetPrivateProfileInt("General", "SymOnLeft", 0, ".\\$TvlLast.ini") != 0;
    bool disabledWhileOpen = false, settingsCallReached = false;
    RunSheet([&](COeSettingsSheet& sheet) {
        disabledWhileOpen = !frame->isEnabled() && !l2->isEnabled();

        // The destinations page lists the cache's destinations, one row each (the "*" row first).
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "Destinations"}));
        auto* dests = ActivePageAs<COesDestPg>(sheet);
        ASSERT_NE(dests, nullptr) << "the destinations page is the order-entry sheet's own";
        EXPECT_EQ(static_cast<std::size_t>(dests->Grid().RowCount()), cacheDests);
        tvltest::SaveScreenshot(&sheet, "settings_live_destinations");

        // An order-entry default, applied to the open windows.
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "General"}));
        auto* oe = ActivePageAs<CGenOesPage>(sheet);
        ASSERT_NE(oe, nullptr);
        auto* open = FindCtrlAs<QLineEdit>(oe, 1243);
        open->setFocus();
        open->selectAll();
        QTest::keyClicks(open, "2500");
        // A station whose server does not keep the stops lists no server stop.
        auto* stop = FindCtrlAs<QComboBox>(oe, 1258);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->findText("S-STP"), -1);
        auto* propagate = FindCtrlAs<QCheckBox>(oe, 1454);
        if (!propagate->isChecked())
            QTest::mouseClick(propagate, Qt::LeftButton, {}, QPoint(8, propagate->height() / 2));
        EXPECT_TRUE(propagate->isChecked());
        tvltest::SaveScreenshot(&sheet, "settings_live_order_entry");

        // A global setting of the General page.
        ASSERT_TRUE(ClickNode(sheet, {"General"}));
        auto* general = ActivePageAs<CGsGeneralPg>(sheet);
        ASSERT_NE(general, nullptr);
        auto* left = FindCtrlAs<QCheckBox>(general, 1061);
        QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(8, left->height() / 2));
        EXPECT_NE(left->isChecked(), symOnLeft);
        tvltest::SaveScreenshot(&sheet, "settings_live_general");

        // The window's tick has drawn everything it had; only the settings call marks it again.
        EXPECT_TRUE(PumpLive([&] { return !l2->BookChanged(); }, 3000));
        answers.Queue(IDYES); // apply the changed defaults to the open windows
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    }, [&] { settingsCallReached = l2->BookChanged(); });
    EXPECT_TRUE(disabledWhileOpen) << "the other windows stayed enabled while the sheet ran";
    EXPECT_TRUE(frame->isEnabled());

    // On disk.
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToOpen", 0, ".\\$TvlLast.ini"), 2500);
    EXPECT_EQ(GetPrivateProfileInt("General", "SymOnLeft", -1, ".\\$TvlLast.ini"), symOnLeft ? 0 : 1);
    const std::string last = dir.read("$TvlLast.ini");
    EXPECT_NE(last.find("QtyToOpen=2500"), std::string::npos);
    // The propagation question was asked, and the open Level 2 window had its settings call.
    ASSERT_GE(answers.Count(), 1u);
    EXPECT_TRUE(settingsCallReached) << "the open window was not told that the settings changed";
    tvltest::SaveScreenshot(l2, "settings_live_level2_after_ok");
}

TEST_F(SettingsLive, TheHotkeyEditorOffersWhatTheStationsFeaturesAllow)
{
    global.m_StationCfg.Features[0] |= 0x20000u | 0x2000000u; // swipe orders, repeated hotkey orders
    bool looked = false;
    RunSheet([&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "Hotkeys"}));
        auto* page = ActivePageAs<CHotkeysPage>(sheet);
        ASSERT_NE(page, nullptr);
        auto* enable = FindCtrlAs<QCheckBox>(page, 1303);
        ASSERT_NE(enable, nullptr);
        if (!enable->isChecked())
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(8, enable->height() / 2));
        page->RunDialog = [&](QDialog& d) {
            looked = true;
            auto* dest = FindCtrlAs<QComboBox>(&d, 1162);
            auto* count = FindCtrlAs<QLineEdit>(&d, 2164);
            EXPECT_TRUE(dest && dest->findText("SWIPE") >= 0) << "no swipe destination";
            EXPECT_TRUE(count && count->isEnabled()) << "the repeat count stays off";
            return static_cast<int>(QDialog::Rejected);
        };
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1090), Qt::LeftButton);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_TRUE(looked) << "the add command opened no editor";
}

TEST_F(SettingsLive, CancelLeavesTheSettingsFileAlone)
{
    const std::string before = dir.read("$TvlLast.ini");
    RunSheet([&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "General"}));
        auto* page = ActivePageAs<CGenOesPage>(sheet);
        ASSERT_NE(page, nullptr);
        auto* open = FindCtrlAs<QLineEdit>(page, 1243);
        open->selectAll();
        QTest::keyClicks(open, "777");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_EQ(dir.read("$TvlLast.ini"), before);
    EXPECT_NE(GetPrivateProfileInt("OES-General", "QtyToOpen", 0, ".\\$TvlLast.ini"), 777);
}

TEST_F(SettingsLive, EveryOkTellsTheSatellitesAndTheQuotesPageWritesTheOptionModel)
{
    // A satellite program on the local listener, let in by its one-time token.
    QObject owner;
    CDataSocket satellite(&owner);
    std::vector<int> codes;
    bool stationConfig = false;
    satellite.OnMsgCallback = [&codes, &stationConfig](CDataSocket*, CBaseMsg* m) {
        stationConfig = stationConfig || m->MsgType == static_cast<int>(MsgTypes::StationConfigMsg);
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                codes.push_back(g.Action);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT82", 82));
    auto count82 = [&] { return std::count(codes.begin(), codes.end(), 82); };
    // Identified, it is told the station it works for.
    EXPECT_TRUE(PumpLive([&] { return stationConfig; }, 5000)) << "no station configuration after the identify";

    // OK with nothing changed: the satellite is told all the same.
    RunSheet([&](COeSettingsSheet& sheet) { QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton); });
    EXPECT_TRUE(PumpLive([&] { return count82() == 1; }, 5000)) << "no code 82 after an unchanged OK";

    // The satellite asks for IBM's options: the cache keeps a record of each and values it with
    // the model in use (Black-Scholes).
    auto* cache = static_cast<CBaseCache*>(global.ClientCache());
    ASSERT_NE(cache, nullptr);
    CQuoteRqstMsg options;
    options.Object = "-MDQUOTES-";
    options.SnapQuote = true;
    options.SpecialInst = 2; // the option list of the underlying
    options.SymList.push_back("IBM@*");
    ASSERT_TRUE(satellite.Send(options, false));
    CQuoteInfo* call = nullptr;
    auto valuedCall = [&] {
        call = nullptr;
        for (auto& [key, q] : cache->m_mapQuotes)
            if (q && q->Instrument == 'O' && q->PutCall == 'C' && q->Underlying() == "IBM" && q->UnderlyingPrice > 0 &&
                q->Delta > 0 && q->Delta < 1 && (call == nullptr || std::abs(q->StrikePrice - q->UnderlyingPrice) <
                                                                     std::abs(call->StrikePrice - call->UnderlyingPrice)))
                call = q.get();
        return call != nullptr;
    };
    ASSERT_TRUE(PumpLive(valuedCall, 8000)) << "no valued IBM call in the cache";

    // The binomial model with a new step count on the Quotes page: written, and told again.
    const int steps = GetPrivateProfileInt("General", "BinomSteps", 30, ".\\$TvlLast.ini");
    const std::string typed = std::to_string(steps == 30 ? 55 : 30);
    double before = 0.0, after = 0.0;
    RunSheet([&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(ClickNode(sheet, {"Quotes"}));
        auto* quotes = ActivePageAs<CGsQuotesPg>(sheet);
        ASSERT_NE(quotes, nullptr);
        auto* model = FindCtrlAs<QComboBox>(quotes, 2108);
        ASSERT_NE(model, nullptr);
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down); // Black-Scholes to binomial: the step count opens
        ASSERT_EQ(model->currentIndex(), 1);
        auto* edit = FindCtrlAs<QLineEdit>(quotes, 2109);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isEnabled());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(typed));
        tvltest::SaveScreenshot(&sheet, "settings_live_quotes_steps");
        valuedCall();
        before = call != nullptr ? call->Delta : 0.0;
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    }, [&] { after = call != nullptr ? call->Delta : 0.0; });
    // No quote was handled between the click and the sheet's end: the OK itself valued the option
    // again, with the binomial tree.
    EXPECT_GT(before, 0.0);
    EXPECT_GT(after, 0.0);
    EXPECT_NE(after, before) << "the option was not valued again after OK";
    EXPECT_EQ(GetPrivateProfileInt("General", "GreekModel", 0, ".\\$TvlLast.ini"), 1);
    EXPECT_EQ(GetPrivateProfileInt("General", "BinomSteps", 0, ".\\$TvlLast.ini"), std::stoi(typed));
    EXPECT_TRUE(PumpLive([&] { return count82() == 2; }, 5000)) << "no code 82 after the second OK";
}

namespace {

// The bundled user, whose server keeps the stops: its accepted login says so.
struct ServerStopLive : SettingsLive {
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nServerStop=1\n").string()};
        SettingsLive::SetUp();
    }
};

} // namespace

TEST_F(ServerStopLive, TheLoginsServerStopPutsTheServerStopInTheStopLists)
{
    EXPECT_EQ(GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini"), 1);
    RunSheet([&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "General"}));
        auto* oe = ActivePageAs<CGenOesPage>(sheet);
        ASSERT_NE(oe, nullptr);
        for (int id : {1258, 1259, 1268, 1271}) {
            auto* stop = FindCtrlAs<QComboBox>(oe, id);
            ASSERT_NE(stop, nullptr) << id;
            EXPECT_EQ(stop->count(), 3) << id;
            EXPECT_EQ(stop->findText("STP"), 1) << id;
            EXPECT_EQ(stop->findText("S-STP"), 2) << id;
        }
        // The trader picks it with the keys for the first stop list, and OK keeps it.
        auto* first = FindCtrlAs<QComboBox>(oe, 1258);
        first->setFocus();
        first->setCurrentIndex(1);
        QTest::keyClick(first, Qt::Key_Down);
        ASSERT_EQ(first->currentText(), QString("S-STP"));
        tvltest::SaveScreenshot(&sheet, "settings_live_server_stop");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    RunSheet([&](COeSettingsSheet& sheet) {
        ASSERT_TRUE(ClickNode(sheet, {"Order Entry", "General"}));
        auto* oe = ActivePageAs<CGenOesPage>(sheet);
        ASSERT_NE(oe, nullptr);
        EXPECT_EQ(FindCtrlAs<QComboBox>(oe, 1258)->currentText(), QString("S-STP"));
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDCANCEL), Qt::LeftButton);
    });
}
