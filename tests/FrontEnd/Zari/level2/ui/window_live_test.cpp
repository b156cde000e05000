// The Level 2 window's settings and hotkeys as a trader meets them: Zari's own start-up against the
// test server program on 127.0.0.1, the window opened from the menu, a changed bar kept through
// save-as-default and through a saved and reloaded layout, and hotkeys whose orders and cancels
// reach the server's order log.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::Side;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// F3 buys 100 at the bid less 0.25 at once (route 1); F9 is the cancel action (9), which takes one
// open order of the window's symbol after the cache's question (none asked: CxlConfirm is off).
constexpr const char* kHotKeys =
    "* test hotkeys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=-0.2500~22=1~6=Current~7=(Bid)~11=NYSE~12=Default~10=DEMO-MARGIN~"
    "21=Buy 100 under~\n"
    "24=1~25=0~1=11002~2=120~3=0~4=9~5=0~13=3~14=0~9=0~21=Cancel one~\n";

struct LevelTwoWindowLive : tvltest::LiveZariTest {
    LevelTwoWindowLive()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
    }
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        tvltest::LiveZariTest::SetUp();
    }

    // Level 2 from the menu with the symbol's book filled.
    CLevelTwoFrame* OpenLevelTwo(const char* symbol)
    {
        if (!ClickMenuCommand(frame, 32797))
            return nullptr;
        auto* l2 = OpenFrameOf<CLevelTwoFrame>(global);
        if (l2 == nullptr)
            return nullptr;
        tvltest::TypeSymbol(l2->LevelOneBar()->SymbolBox(), symbol);
        auto& book = l2->View()->Book();
        if (!PumpLive([&] { return !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty(); }))
            return nullptr;
        return l2;
    }

    bool CloseAndWait(CLevelTwoFrame* l2)
    {
        QPointer<CLevelTwoFrame> guard(l2);
        l2->close();
        return PumpLive([&] { return guard.isNull(); }, 3000);
    }

    // Right-clicks the book and clicks the context menu's command.
    bool ClickContextCommand(CLevelTwoFrame* l2, int command)
    {
        QWidget* port = l2->View();
        const QPoint at(port->width() / 2, port->height() - 4);
        QTest::mousePress(port, Qt::RightButton, {}, at);
        QTest::mouseRelease(port, Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        PumpLive([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "L2ContextMenu" && w->isVisible())
                    menu = qobject_cast<QMenu*>(w);
            return menu != nullptr;
        }, 3000);
        if (menu == nullptr)
            return false;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == command && a->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return true;
            }
        menu->close();
        return false;
    }

    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }

    std::vector<const COrderUpdateItem*> OpenBuys(const std::string& sym)
    {
        std::vector<const COrderUpdateItem*> out;
        if (CBaseCache* cache = global.ClientCache())
            if (auto* open = cache->GetOpenOrderMap('E'))
                for (const auto& [key, item] : *open)
                    if (item && item->Sym == sym && item->Side == 'B' && item->RecordId > 0)
                        out.push_back(item);
        return out;
    }
};

} // namespace

// A new window opens from "LevelTwo-0" of ".\$TvlDef.ini": the bars a trader hid and showed, saved
// as default from the book's menu, come back in the next window from the menu.
TEST_F(LevelTwoWindowLive, BarsSavedAsDefaultComeBackInTheNextWindow)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    EXPECT_EQ(l2->m_strSection, "LevelTwo-0");
    EXPECT_TRUE(PumpLive([&] { return l2->windowTitle().contains("[MSFT]"); }, 3000))
        << "the caption: " << l2->windowTitle().toStdString();
    ASSERT_FALSE(l2->BboBar()->isHidden());
    ASSERT_TRUE(l2->OpenOrders()->isHidden());
    l2->OnCommand(33148);  // the best-bid-offer bar off
    l2->OnCommand(33161);  // the open-orders bar on
    l2->OnCommand(33162);  // the entry bar's third row on
    ASSERT_TRUE(l2->BboBar()->isHidden());
    ASSERT_TRUE(ClickContextCommand(l2, 32862)) << "no save-as-default command in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return answers.LastText() == LoadResString(2678); }, 3000))
        << "no saved-as-default message; the last box: " << answers.LastText();
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DialogBars", "", ".\\$TvlDef.ini"), "1,1,0,1,0,0,0,0,0");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "ThirdRow", "", ".\\$TvlDef.ini"), "1");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DialogBars", "", ".\\$TvlLast.ini"), "")
        << "the defaults live in their own file only";
    ASSERT_TRUE(CloseAndWait(l2)) << "the closed window was not deleted";

    l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open again";
    EXPECT_TRUE(l2->BboBar()->isHidden());
    EXPECT_FALSE(l2->OpenOrders()->isHidden());
    EXPECT_TRUE(l2->EntryBar()->ExtendedRow());
    EXPECT_FALSE(l2->LevelOneBar()->isHidden());
    tvltest::SaveScreenshot(l2, "level2_default_reopened_live");
}

// A saved layout writes the window's own numbered section; loading it closes the window and opens
// it again from that section with the symbol and the bars it had.
TEST_F(LevelTwoWindowLive, SavedLayoutReopensTheWindowWithItsSettings)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->OnCommand(33104);  // the status bar off
    l2->OnCommand(33161);  // the open-orders bar on
    std::filesystem::create_directories(dir.path() / "Layouts");
    const std::string layout = ".\\Layouts\\depth.lyt";
    auto& layouts = global.Windows().Layouts();
    layouts.BeginLayoutChange(layout);
    ASSERT_TRUE(PumpLive([&] { return !layouts.IsChanging(); }, 5000)) << "the layout was not saved";
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-1", "Symbol", "", ".\\$TvlLast.ini"), "MSFT");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-1", "DialogBars", "", ".\\$TvlLast.ini"), "1,1,1,1,0,0,0,0,0");

    QPointer<CLevelTwoFrame> old(l2);
    layouts.LoadLayout(layout);
    ASSERT_TRUE(PumpLive([&] { return old.isNull(); }, 5000)) << "loading the layout left the old window";
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelTwoFrame>(global) != nullptr; }, 5000))
        << "the layout did not reopen the Level 2 window";
    l2 = OpenFrameOf<CLevelTwoFrame>(global);
    EXPECT_EQ(l2->m_strSection, "LevelTwo-1");
    EXPECT_TRUE(l2->StatusBar()->isHidden());
    EXPECT_FALSE(l2->OpenOrders()->isHidden());
    EXPECT_EQ(l2->View()->Symbol(), "MSFT");
    auto& book = l2->View()->Book();
    EXPECT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty(); })) << "the reopened window has no book";
    tvltest::SaveScreenshot(l2, "level2_layout_reopened_live");
}

// F3 in the quantity field sends the hotkey's buy; F9, the cancel action, cancels it: both reach the
// server, and the order shows in the open-orders bar until it is cancelled.
TEST_F(LevelTwoWindowLive, SendHotkeyBuysAndTheCancelActionCancelsOnTheWire)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->OnCommand(33161);
    QWidget* qty = FindCtrl(l2->EntryBar(), 1307);
    ASSERT_NE(qty, nullptr);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F3);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the hotkey's order did not reach the server; the last box: " << answers.LastText();
    const std::string sent = ServerOrders().front();
    EXPECT_NE(sent.find("MSFT"), std::string::npos) << sent;
    ASSERT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; })) << "no acknowledged buy in the cache";
    const int id = OpenBuys("MSFT").front()->RecordId;
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }))
        << "the open-orders bar does not show the order";
    tvltest::SaveScreenshot(l2, "level2_hotkey_sent_live");

    // Away to another symbol and back (Backspace empties the box first): the window reads the open
    // order back from the cache into its open-orders bar.
    QComboBox* box = l2->LevelOneBar()->SymbolBox();
    auto retype = [&](const char* symbol) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_TRUE(box->currentText().isEmpty()) << "Backspace left " << box->currentText().toStdString();
        tvltest::TypeSymbol(box, symbol);
    };
    retype("IBM");
    ASSERT_TRUE(PumpLive([&] { return l2->View()->Symbol() == "IBM"; }, 3000));
    EXPECT_EQ(l2->OpenOrders()->Model().Find(id), nullptr);
    retype("MSFT");
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }, 3000))
        << "the open order did not come back with the symbol";

    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; }))
        << "the cancel action sent nothing; the last box: " << answers.LastText();
    EXPECT_NE(ServerOrders().back().find(std::to_string(id)), std::string::npos)
        << "the cancel names another order: " << ServerOrders().back();
    EXPECT_TRUE(PumpLive([&] { return OpenBuys("MSFT").empty(); })) << "the cancelled order stayed open";
}
