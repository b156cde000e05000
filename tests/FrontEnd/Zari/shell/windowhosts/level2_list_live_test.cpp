// The Level 2 window's participant list as it comes from the quote server, in Zari's own session
// against the test server program on 127.0.0.1: [OES-LevelTwo] PrefillOnList prefills the entry
// bar when the list arrives (a quantity the trader typed gives way), and without it the bar keeps it.
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvl::level2::Side;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LevelTwoListLive : tvltest::LiveZariTest, ::testing::WithParamInterface<bool> {
    void SetUp() override
    {
        server.requestLog = (dir.path() / "requests.log").string();
        ASSERT_TRUE(WritePrivateProfileString("OES-LevelTwo", "PrefillOnList", GetParam() ? "1" : "0",
                                              ".\\$TvlLast.ini"));
        // Flat: the window opens 300 shares.
        WritePrivateProfileString("LevelTwo-0", "DefQuantities", "300,100,100,0", tvl::level2::kDefaultsIni);
        needsCache = true;
        LiveZariTest::SetUp();
    }

    // The level-2 subscriptions of a symbol the server was asked for ("29=MSFT@r" with tag 19 set).
    int ListRequests(const std::string& symbol) const
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("14 ", 0) == 0 && line.find("~29=" + symbol + "@r~") != std::string::npos &&
                line.find("~19=1~") != std::string::npos)
                ++n;
        return n;
    }

    // Right-clicks the book and clicks the enabled command of the context menu's pop-ups.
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
            if (QMenu* sub = a->menu())
                for (QAction* b : sub->actions())
                    if (b->data().toInt() == command && b->isEnabled()) {
                        menu->close();
                        b->trigger();
                        return true;
                    }
        menu->close();
        return false;
    }
};

} // namespace

// The window asks for the book again (its book mode chosen from its menu): the server's list of
// participants comes back to the window, and with the key the entry bar is prefilled again.
TEST_P(LevelTwoListLive, TheServersListPrefillsTheEntryBarByTheStoreKey)
{
    const bool prefill = GetParam();
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    auto& book = l2->View()->Book();
    // The dealers come with the participants' list only (the exchange books name no dealer).
    auto makers = [&] {
        int n = 0;
        for (const auto* row : book.Rows(Side::Bid))
            for (const char* dealer : {"GSCO", "MSCO", "CSFB", "UBSS", "JPMS"})
                n += row->m_strMaker == dealer;
        return n;
    };
    ASSERT_TRUE(PumpLive([&] { return makers() > 0; })) << "no participant reached the book";
    EXPECT_EQ(ListRequests("MSFT"), 1);
    auto* qty = FindCtrlAs<QLineEdit>(l2, static_cast<int>(L2Ctl::Qty));
    ASSERT_NE(qty, nullptr);
    ASSERT_TRUE(PumpLive([&] { return qty->text() == "300"; }, 5000)) << "qty " << qty->text().toStdString();

    tvltest::TypeInto(qty, "7");
    ASSERT_TRUE(ClickContextCommand(l2, 33158)) << "no enabled 33158 in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return ListRequests("MSFT") == 2; }, 5000)) << "the list was not asked again";
    if (prefill)
        EXPECT_TRUE(PumpLive([&] { return qty->text() == "300"; }, 5000)) << "qty " << qty->text().toStdString();
    else
        PumpLive([] { return false; }, 1500);
    EXPECT_EQ(qty->text().toStdString(), prefill ? "300" : "7");
    EXPECT_GT(makers(), 0);
    tvltest::SaveScreenshot(l2, prefill ? "level2_list_prefill_on_live" : "level2_list_prefill_off_live");
}

INSTANTIATE_TEST_SUITE_P(PrefillOnList, LevelTwoListLive, ::testing::Bool());
