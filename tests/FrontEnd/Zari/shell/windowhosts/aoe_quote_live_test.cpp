// The quote of a symbol the trader stages with the create dialog, in Zari against the test server
// program: the row's symbol has a quote record soon after, so its market order passes the gate's
// price check and reaches the wire.
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace tvl::aoe;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct AoeQuoteLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
        // New rows go to a strategy destination at the market.
        const std::string file = global.Windows().Layouts().m_strSettingsFile;
        for (const auto& [key, value] : {std::pair{"DefDest", "KESTREL"}, {"DefStrategy", "VWAP"},
                                         {"DefAcct", "DEMO-CASH"}})
            WritePrivateProfileString(kAoeSection, key, value, file.c_str());
    }
};

} // namespace

TEST_F(AoeQuoteLive, ASymbolStagedWithTheCreateDialogGetsItsQuoteAndGoesAtTheMarket)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    CAoeFrame* aoe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1000, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->m_mapQuotes.Find("ORCL"), nullptr) << "another window watches the symbol already";

    bool created = false;
    std::function<void()> fill = [&] {
        auto* dlg = qobject_cast<CAoeCreateOrderDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, fill);
            return;
        }
        dlg->SideList()->setCurrentText(QString::fromStdString(::LoadResString(2709)));
        QTest::keyClicks(dlg->Field(1154), "200");
        dlg->accept();
        QTest::keyClicks(dlg->Field(1308), "orcl");
        dlg->Field(1170)->setFocus();
        QTest::keyClick(dlg->Field(1170), Qt::Key_Up);
        dlg->accept();
        created = !dlg->isVisible();
    };
    QTimer::singleShot(0, fill);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CREATE);
    ASSERT_TRUE(PumpLive([&] { return created; }, 10000));
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 2);
    EXPECT_EQ(staged->item(1, aoe->StagedView()->GridColumnOf(ColSym))->text(), "ORCL");
    const int price = aoe->StagedView()->GridColumnOf(ColPrice);
    ASSERT_GE(price, 0);
    EXPECT_EQ(staged->item(0, price)->text().toStdString(), ::LoadResString(2879)) << "the row is not at the market";

    ASSERT_TRUE(PumpLive([&] {
        const auto* q = cache->m_mapQuotes.Find("ORCL");
        return q != nullptr && *q && (*q)->LastPrice > 0;
    }, 10000)) << "the staged symbol has no quote record";
    tvltest::SaveScreenshot(aoe, "aoe_market_row_quoted");

    answers.SetDefault(IDYES);
    answers.Clear();
    const std::size_t before = tvltest::LoggedOrders(server.orderLog).size();
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CHECK_ALL);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() > before; }, 10000))
        << "refused: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() >= before + 2; }, 10000))
        << "refused: " << answers.LastText();
    for (std::size_t i = before; i < before + 2; ++i) {
        const std::string sent = tvltest::LoggedOrders(server.orderLog)[i];
        EXPECT_NE(sent.find("=ORCL~"), std::string::npos) << sent;
    }
    EXPECT_EQ(staged->rowCount(), 0);
}
