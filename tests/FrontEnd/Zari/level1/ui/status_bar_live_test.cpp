// The Level 1 window's status bar as a trader meets it, from Zari's own start-up against the test
// server program on 127.0.0.1: a marketable buy typed into the form and sent with its button, whose
// fill turns the position from flat to long and whose trade becomes the message, on the screen.
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LevelOneStatusLive : tvltest::LiveZariTest {
    LevelOneStatusLive()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
    }
    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(server.orderLog);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

// What the bar shows of a field on the screen: its ground (a corner pixel) and how many of its
// pixels are of a colour near the text's.
struct ShownField {
    QRgb ground = 0;
    int textPixels = 0;
};
ShownField Shown(CL1StatusBar* bar, int id, QColor text)
{
    const QImage image = bar->grab().toImage();
    const QRect r = bar->FieldRect(id);
    ShownField s;
    s.ground = image.pixel(r.topLeft()) & 0xFFFFFF;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            s.textPixels += std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) +
                                std::abs(c.blue() - text.blue()) < 90;
        }
    return s;
}

} // namespace

TEST_F(LevelOneStatusLive, AFilledBuyTurnsThePositionLongAndItsTradeBecomesTheMessage)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr) << "no Level 1 window from the menu";
    l1->resize(760, l1->height());
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->AskPrice > 0.25; })) << "no quote";
    ASSERT_FALSE(tvltest::FillLevelOneTicket(l1).empty()) << "the form offers no account";
    CL1StatusBar* bar = l1->StatusBarL1();
    ASSERT_NE(bar, nullptr);

    // Flat: the position's text on the bar's own ground.
    const QString flat = QString::fromStdString(L1PositionLook(0).Text);
    ASSERT_TRUE(PumpLive([&] { return bar->Text(1181) == flat; }, 3000)) << bar->Text(1181).toStdString();
    const ShownField before = Shown(bar, 1181, QColor(255, 255, 255));
    EXPECT_EQ(before.ground, 0x2D2D2Du) << "a flat position on the bar's ground";

    // 100 through the ask, sent with the button; the confirmations answered yes.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", l1->Row().Quote->AskPrice + 0.50);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
    answers.Clear();
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the buy did not reach the server; the last box: " << answers.LastText();
    const std::string wire = ServerOrders().front();
    EXPECT_NE(wire.find("MSFT"), std::string::npos) << wire;
    EXPECT_NE(wire.find("~60=100~"), std::string::npos) << wire;

    // The fill: long 100 in white on blue, and the trade on the bar's ground.
    ASSERT_TRUE(PumpLive([&] { return l1->Position() == 100; })) << "the fill did not reach the position";
    const CL1PositionLook longLook = L1PositionLook(100);
    EXPECT_EQ(bar->Text(1181).toStdString(), longLook.Text);
    EXPECT_TRUE(PumpLive([&] { return bar->Text(1264).startsWith("Bought 100 MSFT"); }, 5000))
        << "the message: " << bar->Text(1264).toStdString();
    // The trade's line and the order's own update may come in either order: the message shows the
    // last, in its colour.
    const std::uint32_t fore = bar->Fore(1264); // 0x00RRGGBB
    const QColor messageColour((fore >> 16) & 0xFF, (fore >> 8) & 0xFF, fore & 0xFF);
    const ShownField position = Shown(bar, 1181, QColor(255, 255, 255));
    EXPECT_EQ(position.ground, longLook.Background) << "long shows on its own ground";
    EXPECT_GT(position.textPixels, 20) << "no text drawn in the position";
    const ShownField message = Shown(bar, 1264, messageColour);
    EXPECT_EQ(message.ground, 0x2D2D2Du);
    EXPECT_GT(message.textPixels, 20) << "no trade drawn in the message's colour " << fore;
    tvltest::SaveScreenshot(l1, "level1_status_live");

    // A click on the position puts its size in the quantity.
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "7");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->FieldRect(1181).center());
    EXPECT_EQ(FindCtrlAs<QLineEdit>(l1, 1307)->text(), "100");

    QPointer<CLevelOneFrame> guard(l1);
    l1->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
}
