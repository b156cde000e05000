// A swipe order as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1, a limit order sent to "SWIPE" with a swipe list of the book's makers; its slices reach
// the server at the book's prices and the finished swipe's report shows over the main window.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/LevelTwoInfo.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/MsgTags.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

// Runs a look before every event the application delivers while it lives: with a look after each
// pump too, every state between two events is seen, even when one pump carries a whole swipe (the
// book's arrival, the slice, its fill and the book dropped at the end).
class EachEvent : public QObject {
public:
    explicit EachEvent(std::function<void()> look) : look_(std::move(look)) { qApp->installEventFilter(this); }
    ~EachEvent() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        look_();
        return false;
    }

private:
    std::function<void()> look_;
};

// The server's equity makers as the workstation names their books (NSDQ's shows as ATTN, EDGX's
// as ISLD), each a destination of the list under that name.
constexpr const char* kMakers = "ATTN,ARCA,BATS,ISLD,NYSE,GSCO,MSCO,CSFB,UBSS,JPMS";

struct SwipeLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        dir.write("$TvlGlobal.ini", std::string("[OES-SwipeLists]\nSW=") + kMakers + "\n");
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
        const auto* def = CGlobalSettings::FindSetting("OES-Misc", "SwipeBox");
        ASSERT_NE(def, nullptr);
        WritePrivateProfileString("OES-Misc", "SwipeBox", "1", tvl::settings::FileName(def->file));
    }

    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    static std::string Field(const std::string& frame, MsgTags tag)
    {
        const std::string key = "~" + std::to_string(static_cast<int>(tag)) + "=";
        const std::size_t at = frame.find(key);
        if (at == std::string::npos)
            return {};
        const std::size_t from = at + key.size();
        return frame.substr(from, frame.find('~', from) - from);
    }

    // A buy limit to "SWIPE" on the list, its limit an offset from the ask (negative: none).
    std::string SendSwipe(const std::string& sym, int qty, double offset)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "DEMO-MARGIN";
        o.Sym = sym;
        o.Instrument = 'E';
        o.Side = 'B';
        o.Qty = qty;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = offset;
        o.Tif = 'D';
        o.Dest = "SWIPE";
        o.ExecBroker = "SW";
        return global.SendOrder(o, frame, nullptr, 0);
    }

    // The open report popup that carries the swipe's line, or null.
    static QWidget* SwipeReport(const std::string& sym)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<tvl::dialogs::CExeReportDlg*>(w);
            if (dlg == nullptr || !dlg->isVisible())
                continue;
            for (QLabel* l : dlg->findChildren<QLabel*>())
                if (l->text().toStdString().find(sym) != std::string::npos)
                    return dlg;
        }
        return nullptr;
    }

    // The text of the open report popup that carries the swipe's line; empty while there is none.
    static std::string SwipeReportText(const std::string& sym)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<tvl::dialogs::CExeReportDlg*>(w);
            if (dlg == nullptr || !dlg->isVisible())
                continue;
            std::string text;
            for (QLabel* l : dlg->findChildren<QLabel*>())
                text += l->text().toStdString() + "\n";
            if (text.find(sym) != std::string::npos)
                return text;
        }
        return {};
    }

    // What the cache holds for the swipe, for a failure's message.
    std::string State(const std::string& sym)
    {
        CBaseCache* c = global.ClientCache();
        std::string out = "swipes " + std::to_string(c->m_mapSwipeOrders.size());
        out += c->m_mapQuotes.Contains(sym) ? " quote" : " no quote";
        int n = 0;
        for (const auto& [key, q] : c->m_mapQuotes)
            if (n++ < 8)
                out += " [" + key + "]";
        if (CLevelTwoInfo* book = c->FindBook(sym)) {
            out += " book asks " + std::to_string(book->Asks().size()) + " sources";
            for (const auto& [name, v] : book->Sources)
                out += " " + name;
        } else {
            out += " no book";
        }
        for (const auto& [key, sw] : c->m_mapSwipeOrders) {
            out += " set";
            for (const auto& [name, v] : sw->BookSet)
                out += " " + name;
            out += sw->Waiting ? " waiting" : " idle";
        }
        return out;
    }

    // The book's asks of the symbol in the cache's record, in 1/10000.
    std::set<long> AskPrices(const std::string& sym)
    {
        std::set<long> out;
        if (CLevelTwoInfo* book = global.ClientCache()->FindBook(sym))
            for (CLevelTwoItem* e : book->Asks())
                out.insert(e->Price);
        return out;
    }
};

} // namespace

// The trader's depth request goes out as the extended book ("@r"), the swipe list's books under
// their own objects: the books fill the cache and the slices follow them.
TEST_F(SwipeLive, SlicesGoOutAtTheBooksPricesAndTheReportShows)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->IsKnownAccount("DEMO-MARGIN") != nullptr; }));
    ASSERT_NE(global.m_StationCfg.Features[0] & 0x20000u, 0u) << "the trader may not swipe";
    ASSERT_NE(global.GlobalSettings(), nullptr);
    ASSERT_TRUE(global.GlobalSettings()->m_mapSwipeLists.Contains("SW")) << "the swipe list was not loaded";

    std::set<long> seenAsks;
    const auto lookAtAsks = [&] {
        for (long p : AskPrices("MSFT"))
            seenAsks.insert(p);
    };
    {
        EachEvent sample(lookAtAsks);
        SendSwipe("MSFT", 300, 0.05);
        ASSERT_TRUE(PumpLive([&] {
            lookAtAsks();
            return !Wire().empty();
        }, 15000)) << "no slice reached the server; " << State("MSFT");
    }
    const std::string first = Wire().front();
    EXPECT_EQ(Field(first, MsgTags::Tif), "I") << first;
    EXPECT_NE(std::string(kMakers).find(Field(first, MsgTags::Dest)), std::string::npos) << first;
    EXPECT_NE(Field(first, MsgTags::Dest), "SWIPE") << first;
    const long price = std::lround(std::stod(Field(first, MsgTags::LmtPrice)) * 10000);
    EXPECT_TRUE(seenAsks.count(price)) << "the slice's price " << price << " is not one of the book's asks";

    std::string report;
    ASSERT_TRUE(PumpLive([&] { return !(report = SwipeReportText("MSFT")).empty(); }, 20000))
        << "the finished swipe's report did not show";
    const std::string filled = LoadResString(2930);
    EXPECT_NE(report.find(filled.substr(0, filled.find('%'))), std::string::npos) << report;
    EXPECT_TRUE(cache->m_mapSwipeOrders.empty());
    QWidget* popup = SwipeReport("MSFT");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(tvltest::SaveScreenshot(popup, "swipe_live_report").empty());
}

// Every slice comes back refused by the venue: after ten tries without a fill the swipe stops and
// its report says so. The trader has the symbol's quote up first: a swipe without a limit carries
// no price, and the gate takes no order without a price or a quote.
TEST_F(SwipeLive, TenTriesWithoutAFillEndTheSwipe)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->IsKnownAccount("DEMO-MARGIN") != nullptr; }));
    global.RequestQuoteForSymbol("VREJ");
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapQuotes.Contains("VREJ"); })) << "no quote for the symbol";
    SendSwipe("VREJ", 200, -1.0);
    std::string report;
    ASSERT_TRUE(PumpLive([&] { return !(report = SwipeReportText("VREJ")).empty(); }, 30000))
        << "the swipe never finished; slices sent: " << Wire().size() << "; " << State("VREJ");
    EXPECT_EQ(Wire().size(), 10u);
    for (const std::string& line : Wire())
        EXPECT_EQ(Field(line, MsgTags::Tif), "I") << line;
    EXPECT_NE(report.find(LoadResString(2931).substr(0, 12)), std::string::npos) << report;
    EXPECT_TRUE(cache->m_mapSwipeOrders.empty());
    if (QWidget* popup = SwipeReport("VREJ"))
        EXPECT_FALSE(tvltest::SaveScreenshot(popup, "swipe_live_ten_tries").empty());
}
