// The mini order entry worked with the mouse and the keys as a trader does, from Zari's own start-up
// against the test server program on 127.0.0.1: a click focuses the field it hits, Tab walks the
// form's order, a side that names no side is refused before anything reaches the server, and the
// destination's minimum quantity reaches its orders as the mini window's own rule gives it.
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/ResText.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/ConfirmAnswers.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

struct MiniFieldsLive : tvltest::LiveZariTest {
    CMiniOeFrame* mini = nullptr;
    // Every confirmation is read, pictured and answered OK, as the trader answered it.
    tvltest::ConfirmAnswers confirms{"minioe_fields_confirm"};

    void SetUp() override
    {
        // The trader confirms every order, as in the trial.
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "OrderConfirm", "1", ".\\$TvlLast.ini"));
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
        if (HasFatalFailure())
            return;
        mini = tvltest::OpenFromMenu<CMiniOeFrame>(frame, global, 32845);
        ASSERT_NE(mini, nullptr) << "the mini order entry did not open";
        mini->activateWindow();
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
    QLineEdit* Box(int id) const { return FindCtrlAs<QLineEdit>(mini, id); }
    QLineEdit* Focused() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // MSFT typed into the symbol box and loaded with Return; its bid.
    double LoadMsft()
    {
        QLineEdit* symbol = Box(1308);
        QTest::mouseClick(symbol, Qt::LeftButton);
        QTest::keyClicks(symbol, "MSFT");
        QTest::keyClick(symbol, Qt::Key_Return);
        QLabel* bid = mini->View()->QuoteLabel(1024);
        EXPECT_TRUE(PumpLive([&] { return bid->text().toDouble() > 1; })) << "no quote reached the window";
        return bid->text().toDouble();
    }
    std::string Name(QWidget* w) const
    {
        const int id = w ? GetCtrlId(w) : 0;
        return id == 1308 ? "symbol" : id == 1679 ? "side" : id == 1154 ? "quantity" : id == 1610 ? "price"
               : id == 1001 ? "account" : id == 1008 ? "destination" : "id " + std::to_string(id);
    }
};

std::string PriceText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

} // namespace

// Typed over the side box, a quantity leaves the order without a side: Ctrl+Return is refused with
// the side's warning and the focus back on the side, and nothing reaches the server (the order went
// out without tag 58 after a confirmation reading "??? 200 MSFT").
TEST_F(MiniFieldsLive, ASideBoxHoldingNoSideIsRefusedBeforeTheWire)
{
    const double bid = LoadMsft();
    tvltest::TypeInto(Box(1001), "DEMO-MARGIN");
    tvltest::TypeInto(Box(1008), "NYSE");
    // Back in the symbol box, Tab goes on to the side box, and the digits meant for the quantity
    // replace its "B"; the price is typed last.
    QTest::mouseClick(Box(1308), Qt::LeftButton);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), Box(1679)) << "Tab from the symbol went to the " << Name(Focused());
    QTest::keyClicks(Focused(), "200");
    ASSERT_EQ(Box(1679)->text().toStdString(), "200");
    tvltest::TypeInto(Box(1610), PriceText(bid - 0.5).c_str());
    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::keyClick(Focused(), Qt::Key_Return, Qt::ControlModifier);
    QTest::qWait(500);
    EXPECT_EQ(Wire().size(), before) << "sent: " << Wire().back();
    EXPECT_TRUE(confirms.seen.empty()) << "the confirmation offered " << confirms.seen[0].orderLine;
    EXPECT_EQ(answers.LastText(), LoadResString(2888)) << "the box said: " << answers.LastText();
    EXPECT_EQ(Focused(), Box(1679)) << "the focus went to the " << Name(Focused());
    tvltest::SaveScreenshot(mini, "minioe_fields_no_side_refused");

    // The side typed right, the same keys send one order with its side.
    tvltest::TypeInto(Box(1679), "B");
    tvltest::TypeInto(Box(1154), "200");
    QTest::keyClick(Focused(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; })) << "nothing sent; last box: " << answers.LastText();
    const std::string order = Wire().back();
    EXPECT_NE(order.find("~58=B~"), std::string::npos) << order;
    EXPECT_NE(order.find("~60=200~"), std::string::npos) << order;
}

// A click on the quantity box puts the cursor there, so the digits typed become the quantity and
// the price stays as typed; Tab then walks the form's order, quantity, price, account, destination,
// and the order goes out with the quantity typed.
TEST_F(MiniFieldsLive, AClickFocusesTheBoxItHitsAndTabFollowsTheForm)
{
    const double bid = LoadMsft();
    tvltest::TypeInto(Box(1001), "DEMO-MARGIN");
    tvltest::TypeInto(Box(1008), "NYSE");
    const std::string price = PriceText(bid - 0.5);
    tvltest::TypeInto(Box(1610), price.c_str());
    QTest::mouseClick(Box(1308), Qt::LeftButton);
    ASSERT_EQ(Focused(), Box(1308));

    QTest::mouseClick(Box(1154), Qt::LeftButton);
    EXPECT_EQ(Focused(), Box(1154)) << "the click on the quantity put the cursor in the " << Name(Focused());
    QTest::keyClick(Box(1154), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(), "100");
    EXPECT_EQ(Box(1154)->text().toStdString(), "100");
    EXPECT_EQ(Box(1610)->text().toStdString(), price) << "the digits went into the price";
    tvltest::SaveScreenshot(mini, "minioe_fields_click_quantity");

    const int order[] = {1154, 1610, 1001, 1008};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), Box(order[i + 1])) << "Tab from the " << Name(Box(order[i])) << " went to the "
                                                << Name(Focused());
    }

    const std::size_t before = Wire().size();
    answers.Clear();
    answers.SetDefault(IDYES);
    QTest::keyClick(Focused(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; })) << "nothing sent; last box: " << answers.LastText();
    const std::string sent = Wire().back();
    EXPECT_NE(sent.find("~60=100~"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~29=MSFT~"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~54=DEMO-MARGIN~"), std::string::npos) << sent;
}

// Every box carries its name right above it, inside the window, and no box covers another: the
// trader can tell the quantity from the price before typing (the form had six bare boxes).
TEST_F(MiniFieldsLive, EveryBoxIsNamedAboveIt)
{
    LoadMsft();
    const std::pair<int, int> named[] = {{1308, 2619}, {1679, 2620}, {1154, 5073},
                                         {1610, 2624}, {1001, 2729}, {1008, 2728}};
    const QList<QLabel*> labels = mini->View()->findChildren<QLabel*>();
    const QRect form = mini->View()->rect();
    for (const auto& [id, textId] : named) {
        QLineEdit* box = Box(id);
        ASSERT_NE(box, nullptr);
        const QRect at(box->mapTo(mini->View(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(form.contains(at)) << "the " << Name(box) << " box lies outside the form";
        QLabel* name = nullptr;
        for (QLabel* l : labels)
            if (l->buddy() == box)
                name = l;
        ASSERT_NE(name, nullptr) << "the " << Name(box) << " box has no name";
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->text().toStdString(), GuiResText(textId, "")) << Name(box);
        const QRect nameAt(name->mapTo(mini->View(), QPoint(0, 0)), name->size());
        EXPECT_LE(nameAt.bottom(), at.top()) << "the name of the " << Name(box) << " is not above it";
        EXPECT_LE(at.top() - nameAt.bottom(), 4) << "the name of the " << Name(box) << " stands off it";
        EXPECT_EQ(nameAt.left(), at.left()) << Name(box);
        EXPECT_GE(nameAt.height(), name->fontMetrics().height()) << "the name of the " << Name(box) << " is cut";
        for (const auto& [other, unused] : named)
            if (other != id) {
                QLineEdit* o = Box(other);
                EXPECT_FALSE(QRect(o->mapTo(mini->View(), QPoint(0, 0)), o->size()).intersects(at))
                    << "the " << Name(box) << " box and the " << Name(o) << " box overlap";
            }
    }
    tvltest::SaveScreenshot(mini, "minioe_fields_named");
}

namespace {

// MSFT's quotes come from a feed (entitlement 40) that the demo station's data agreement leaves
// out (word 2 without bit 8); IBM's carry the entitlement every station holds.
struct MiniPermissionLive : MiniFieldsLive {
    void SetUp() override
    {
        server.extraArgs = {"--quote-entitlements", "MSFT=40",
                            "--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Entitlement2=0xFFFFFEFF\n").string()};
        MiniFieldsLive::SetUp();
    }
    void Load(const char* symbol)
    {
        QLineEdit* box = Box(1308);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, symbol);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(PumpLive([&] { return mini->Model().Quote != nullptr && mini->Symbol() == symbol; }))
            << "no quote reply for " << symbol;
        QTest::qWait(600); // pushes of the symbol arrive in the meantime
    }
};

} // namespace

// The quote reply shows bid, ask and sizes only where the station may display the symbol's data.
TEST_F(MiniPermissionLive, TheQuoteOfAFeedTheStationLacksIsNotShown)
{
    Load("IBM");
    EXPECT_GT(mini->View()->QuoteLabel(1024)->text().toDouble(), 1) << "IBM's quote is shown";
    Load("MSFT");
    for (int id : {1024, 1025, 1028, 1029})
        EXPECT_EQ(mini->View()->QuoteLabel(id)->text().toStdString(), "0") << "field " << id;
    tvltest::SaveScreenshot(mini, "minioe_quote_not_permitted");
}

// The mini window's order takes its destination's minimum quantity when it is a number of shares,
// but a destination's all-or-none preset (-1) is not forced on it (it went out all-or-none, with
// the minimum of the whole order, as the other windows' orders do).
TEST_F(MiniFieldsLive, TheDestinationsMinimumButNotItsAllOrNone)
{
    const double bid = LoadMsft();
    CPropDestItemEx* nyse = global.FindDestination("NYSE", 'E');
    ASSERT_NE(nyse, nullptr) << "the server listed no NYSE";
    answers.SetDefault(IDYES);
    const struct {
        int destMin;
        bool minimumSent;
    } cases[] = {{-1, false}, {100, true}};
    for (const auto& c : cases) {
        nyse->DefMinQty = c.destMin;
        tvltest::TypeInto(Box(1001), "DEMO-MARGIN");
        tvltest::TypeInto(Box(1008), "NYSE");
        tvltest::TypeInto(Box(1679), "B");
        tvltest::TypeInto(Box(1154), "200");
        tvltest::TypeInto(Box(1610), PriceText(bid - 0.5).c_str());
        const std::size_t before = Wire().size();
        QTest::keyClick(Box(1610), Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(PumpLive([&] { return Wire().size() > before; })) << "nothing sent; last box: " << answers.LastText();
        const std::string order = Wire().back();
        EXPECT_EQ(order.find("~120=G"), std::string::npos) << c.destMin << ": " << order;
        EXPECT_EQ(order.find("~118=100~") != std::string::npos, c.minimumSent) << c.destMin << ": " << order;
        EXPECT_EQ(order.find("~118=200~"), std::string::npos) << c.destMin << ": " << order;
    }
}

// A default quantity changed in the settings and passed on to the open windows reaches the open
// mini window: the broadcast's mask names the quantity to open, and the window takes the store's
// new value for its flat symbol.
TEST_F(MiniFieldsLive, AChangedDefaultQuantityReachesTheOpenWindow)
{
    LoadMsft();
    QLineEdit* qty = Box(1154);
    ASSERT_NE(qty, nullptr);
    const int before = global.GlobalSettings()->QtyToOpen;
    EXPECT_EQ(qty->text().toStdString(), std::to_string(before));
    global.GlobalSettings()->QtyToOpen = before + 600;
    // As the settings sheet's OK passes on the changed defaults: the mask of the quantity to open.
    global.Frames().BroadcastSettingsChanged(0x1, 0);
    EXPECT_TRUE(PumpLive([&] { return qty->text().toStdString() == std::to_string(before + 600); }))
        << "the quantity field shows " << qty->text().toStdString();
}
