// The shared moves of the session tests: typing an order into Level 1, reading the server's order log.
#include "tests/session/SessionSteps.h"

#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace tvltest {

// Drives the Level 1 window through its own widgets and reads back logged order frames. A test
// first opens a quoting window here, then passes it to SendFromLevelOne, whose callers derive
// prices from the quote awaited here. LoggedOrders then yields frames that OrderTag can take
// apart.
CLevelOneFrame* OpenLevelOneQuoting(CMainFrame* frame, CGlobal& global, const char* symbol)
{
    if (!ClickMenuCommand(frame, 32775)) {
        ADD_FAILURE() << "no Level 1 menu command";
        return nullptr;
    }
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    if (l1 == nullptr) {
        ADD_FAILURE() << "no Level 1 window opened";
        return nullptr;
    }
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
    if (!PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; })) {
        ADD_FAILURE() << "no quote of " << symbol << " in the Level 1 window";
        return nullptr;
    }
    return l1;
}

void SendFromLevelOne(CLevelOneFrame* l1, int sideIndex, const char* qty, double price, const std::string& account)
{
    FillLevelOneTicket(l1, {.side = sideIndex, .account = account});
    auto* qtyBox = FindCtrlAs<QLineEdit>(l1, 1307);
    auto* priceBox = FindCtrlAs<QLineEdit>(l1->View(), 1310);
    // A failed ASSERT returns from this function only; the caller runs on with nothing sent.
    ASSERT_TRUE(qtyBox && priceBox);
    // keyClicks types into whatever the box already holds, so the old text must go first.
    qtyBox->clear();
    QTest::keyClicks(qtyBox, qty);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    priceBox->clear();
    QTest::keyClicks(priceBox, text);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
}

// The leading '~' in the key stops tag 54 from matching inside 154. In "~35=D~54=1", tag 35 gives
// "D".
std::string OrderTag(const std::string& frame, int tag)
{
    const std::string key = "~" + std::to_string(tag) + "=";
    const auto at = frame.find(key);
    if (at == std::string::npos)
        return {};
    const auto from = at + key.size();
    // For the last tag no '~' follows: find returns npos, the count stays huge and substr stops at
    // the end of the frame.
    return frame.substr(from, frame.find('~', from) - from);
}

// A log that cannot be opened gives an empty list, the same as one without orders.
std::vector<std::string> LoggedOrders(const std::string& orderLog)
{
    std::vector<std::string> lines;
    std::ifstream in(orderLog);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

} // namespace tvltest
