// The interest-rate editor of the settings sheet's Quotes page as a trader meets it in Zari's own
// session against the test server program on 127.0.0.1: Reload refills the list from the rates
// the server sent at login.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/InterestRateDlgs.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using tvltest::PumpLive;

struct RatesLive : tvltest::LiveZariTest {
    RatesLive() { needsCache = true; }
};

} // namespace

TEST_F(RatesLive, ReloadShowsTheServersRates)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapServerIntRates.size() >= 3; }, 8000))
        << "the server's rates did not reach the cache";
    int rowsAfterReload = -1;
    std::vector<std::string> rates;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        auto* quotes = tvltest::ShowSheetPage<CGsQuotesPg>(sheet);
        ASSERT_NE(quotes, nullptr) << "no Quotes page";
        bool seen = false;
        QTimer poll;
        poll.setInterval(30);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<tvl::dialogs::CInterestRateDlg*>(QApplication::activeModalWidget());
            if (!dlg || seen)
                return;
            seen = true;
            auto* list = FindCtrlAs<QTreeWidget>(dlg, 1807);
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1268), Qt::LeftButton);
            rowsAfterReload = list->topLevelItemCount();
            for (int r = 0; r < list->topLevelItemCount(); ++r)
                rates.push_back(list->topLevelItem(r)->text(1).toStdString());
            tvltest::SaveScreenshot(dlg, "settings_rates_reload_live");
            dlg->reject();
        });
        poll.start();
        // The editor is for the trader's own table: the server's rates are switched off first.
        auto* serverRates = FindCtrlAs<QCheckBox>(quotes, 1948);
        ASSERT_NE(serverRates, nullptr);
        if (serverRates->isChecked())
            QTest::mouseClick(serverRates, Qt::LeftButton, {}, QPoint(6, serverRates->height() / 2));
        ASSERT_TRUE(FindCtrl(quotes, 1268)->isEnabled());
        QTest::mouseClick(FindCtrlAs<QPushButton>(quotes, 1268), Qt::LeftButton);
        PumpLive([&] { return seen && qobject_cast<COeSettingsSheet*>(QApplication::activeModalWidget()) != nullptr; }, 5000);
        EXPECT_TRUE(seen) << "the rates button opened no editor";
    });
    EXPECT_EQ(rowsAfterReload, static_cast<int>(cache->m_mapServerIntRates.size()));
    // Each of the server's rates, in percent with two decimals as the list shows its table.
    std::vector<std::string> server;
    for (const auto& [date, rate] : cache->m_mapServerIntRates)
        server.push_back(QString::number(rate * 100, 'f', 2).toStdString());
    EXPECT_EQ(rates, server);
}
