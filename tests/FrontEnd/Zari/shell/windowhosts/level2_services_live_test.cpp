// The Level 2 window's entry bar over the shell's services, as a trader meets it in Zari's own
// session against the test server program on 127.0.0.1: the trader box lists the stations of the
// account from the server, a multi-destination list sends one order per destination, and the
// open-orders bar opens the order's history by a double click and by its frame command; the
// hotkey-button editor runs modally over every window.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvl::level2::L2Ctl;

struct LevelTwoServicesLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // Two traders share the margin account; a destination list of two books; the entry bar's
        // second row and the open-orders bar shown.
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\nbob=bob-pw\n[User.demo]\nAccounts=DEMO-MARGIN:M\n"
                                                  "[User.bob]\nAccounts=DEMO-MARGIN:M\n");
        server.extraArgs = {"--users", users.string()};
        server.orderLog = (dir.path() / "orders.log").string();
        ASSERT_TRUE(WritePrivateProfileString("OES-MultiLists", "PAIR", "BLUE,CEDAR", ".\\$TvlGlobal.ini"));
        WritePrivateProfileString("LevelTwo-0", "DialogBars", "1,1,1,1,0,0,0,0", tvl::level2::kDefaultsIni);
        WritePrivateProfileString("LevelTwo-0", "ThirdRow", "1", tvl::level2::kDefaultsIni);
        // The station's hotkeys are on (the hotkey-button editor offers them).
        UseStationHotKeys(hk::EncodeHotKeyText("* keys\n24=1~25=0~1=11003~2=118~3=0~4=18~5=0~13=3~14=0~9=0~21=Attributes~\n"));
        needsCache = true;
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
};

QStringList Items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

TEST_F(LevelTwoServicesLive, TraderBoxDestinationListAndOrderHistoryFromTheShell)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    auto& book = l2->View()->Book();

    auto* acct = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Acct));
    tvltest::TypeInto(acct, "DEMO-MARGIN");
    // The trader box: opening it asks the server for the account's stations.
    auto* trader = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Trader));
    ASSERT_NE(trader, nullptr);
    ASSERT_TRUE(trader->isVisible()) << "the entry bar's second row is hidden";
    QTest::mouseClick(trader, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Items(trader).contains("bob"); }, 5000))
        << "the trader box lists: " << Items(trader).join(",").toStdString();
    EXPECT_TRUE(Items(trader).contains("demo"));
    trader->hidePopup();

    // The destination box offers the list; a buy to it sends one order per destination.
    auto* dest = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Dest));
    ASSERT_TRUE(Items(dest).contains("[PAIR]")) << Items(dest).join(",").toStdString();
    dest->setFocus();
    while (dest->currentText() != "[PAIR]")
        QTest::keyClick(dest, dest->currentIndex() < dest->findText("[PAIR]") ? Qt::Key_Down : Qt::Key_Up);
    auto* tif = FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Tif));
    tif->setFocus();
    for (int i = 0; i < tif->count() && tif->currentText().isEmpty(); ++i)
        QTest::keyClick(tif, Qt::Key_Down);
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", book.Rows(tvl::level2::Side::Bid).front()->PriceValue() - 0.20);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l2, static_cast<int>(L2Ctl::Qty)), "100");
    tvltest::TypeInto(FindCtrlAs<QComboBox>(l2, static_cast<int>(L2Ctl::Price)), price);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l2, 1219), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() == 2; }, 8000))
        << Wire().size() << " orders on the wire; last box: " << answers.LastText();
    const std::vector<std::string> wire = Wire();
    auto sentTo = [&](const std::string& d) {
        return std::any_of(wire.begin(), wire.end(), [&](const std::string& w) { return w.find("=" + d + "~") != std::string::npos; });
    };
    EXPECT_TRUE(sentTo("BLUE") && sentTo("CEDAR")) << wire[0] << "\n" << wire[1];

    // The acknowledged orders reach the open-orders bar; a double click opens the history.
    QTableWidget* list = l2->OpenOrders()->List();
    ASSERT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Rows().size() == 2 && list->rowCount() > 0; }))
        << "the open-orders bar does not list the two orders";
    tvltest::SaveScreenshot(l2, "level2_services_live");
    const QRect cell = list->visualItemRect(list->item(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    tvl::orderhistory::COrderHistoryFrame* history = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (history = OpenFrameOf<tvl::orderhistory::COrderHistoryFrame>(global)) != nullptr; }, 5000))
        << "no order history window opened";
    QPointer<tvl::orderhistory::COrderHistoryFrame> first(history);
    history->close();
    ASSERT_TRUE(PumpLive([&] { return first.isNull(); }, 3000));

    // The hotkey-button editor runs modally over every window: the main window waits while it is up.
    {
        bool seen = false, mainDisabled = false;
        QTimer poll;
        poll.setInterval(30);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<tvl::dialogs::CHkButtonBarDlg*>(QApplication::activeModalWidget());
            if (!d || seen)
                return;
            seen = true;
            mainDisabled = !frame->isEnabled();
            d->reject();
        });
        poll.start();
        l2->OnCommand(33218);
        EXPECT_TRUE(seen) << "no hotkey-button editor";
        EXPECT_TRUE(mainDisabled) << "the editor left the other windows usable";
    }

    // The frame's history command opens it for the order at the top of the list.
    EXPECT_TRUE(l2->OnCommand(33166));
    EXPECT_TRUE(PumpLive([&] { return OpenFrameOf<tvl::orderhistory::COrderHistoryFrame>(global) != nullptr; }, 5000))
        << "command 33166 opened no history window";
}
