// The algo window's quote row and order-line keys as a trader meets them: Zari's own start-up
// against the test server program on 127.0.0.1, the strip's icon and tick-band columns shown, a
// price alert's icon clicked open, Enter on the send button sending once, and the symbol dragged
// out of its field onto a Level 1 window.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvltest::PumpLive;

// These tests share the running program: they open the window through its menu and count orders in
// its client cache. needsCache is set in the constructor because googletest runs that before
// SetUp.
struct AlgoRowLive : tvltest::LiveZariTest {
    AlgoRowLive() { needsCache = true; }

    // The window may appear some time after the command, so the wait itself fills w. The result is
    // null when the command fails or the wait runs out, and callers must check it before use.
    CAlgoFrame* OpenAlgoWindow()
    {
        if (!tvltest::ClickMenuCommand(frame, 33109))
            return nullptr;
        CAlgoFrame* w = nullptr;
        PumpLive([&] { return (w = tvltest::OpenFrameOf<CAlgoFrame>(global)) != nullptr; });
        return w;
    }

    // Only items with a RecordId above 0 count, and empty entries are skipped. The result is 0
    // without a cache, so callers compare it with an earlier count instead of relying on the
    // number alone.
    int AlgoOrders(const std::string& sym, const std::string& dest)
    {
        int n = 0;
        if (CBaseCache* cache = global.ClientCache())
            for (const auto& [key, item] : cache->m_mapOrdersE)
                if (item && item->Sym == sym && item->Dest == dest && item->RecordId > 0)
                    ++n;
        return n;
    }
};

// Chooses an entry as a user would, emitting activated by hand because Qt does not do so for
// setCurrentIndex. The ASSERT leaves only this helper, so after a missing entry the calling test
// is marked failed but runs on.
void PickInRowLive(QComboBox* box, const char* text)
{
    box->setFocus();
    const int at = box->findText(text);
    ASSERT_GE(at, 0) << text;
    box->setCurrentIndex(at);
    emit box->activated(at);
}

} // namespace

TEST_F(AlgoRowLive, TheStripsTickBandsFollowTheQuoteAndAPriceAlertsIconOpensTheAlerts)
{
    // The trader's earlier window showed the icon and both tick-band columns.
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("AlgoOE-0", "WindowPosSaved", "1", file.c_str());
    WritePrivateProfileString("AlgoOE-0", "WindowPos", "40 40 860 260", file.c_str());
    // The widths stand in column order and 0 hides a column. Counting from 0, the icons (12) get
    // 60 and the tick bands (14 and 15) get 120 each.
    WritePrivateProfileString("AlgoOE-0", "ColWidths",
                              "60,80,0,80,80,0,0,0,0,0,0,0,60,0,120,120,0,0,0,0,0,0,0,0,0,0", file.c_str());
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    // The quote can be there before it has prices, so the wait also asks for a bid above 0.
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    CAlgoQuoteBar* bar = w->QuoteBar();
    ASSERT_FALSE(bar->List()->isColumnHidden(15)) << "the saved widths did not show the tick bands";
    // A colour of 0 is an empty box. Which side ticks first depends on the feed, so a colour in
    // any of the ten boxes of the last, bid or ask band will do.
    auto anyBox = [&] {
        for (int i = 0; i < 10; ++i)
            if (bar->BoxColour(14, 0, i) || bar->BoxColour(15, 0, i) || bar->BoxColour(15, 1, i))
                return true;
        return false;
    };
    EXPECT_TRUE(PumpLive(anyBox, 20000)) << "the quote ticked but no tick band filled";

    CAlert mine;
    mine.Symbol = "MSFT";
    // The alert goes out to all frames through the program's frame list, so the window has to pick
    // out its own symbol.
    global.Frames().BroadcastPriceAlert(&mine, "");
    // The icon does not have to be there when the broadcast returns, hence the wait.
    ASSERT_TRUE(PumpLive([&] {
        for (const AlgoIcon& i : bar->Icons())
            if (i.Kind == AlgoIconKind::Alert)
                return true;
        return false;
    }, 3000)) << "the price alert shows no icon";
    w->raise();
    tvltest::SaveScreenshot(w, "algo_row_bands_alert_live");
    // The alert's place: second behind a news icon, else first.
    const bool news = !bar->Icons().empty() && bar->Icons().front().Kind == AlgoIconKind::News;
    QTableWidget* list = bar->List();
    // The cell's position is asked for only now, after the wait, and is in viewport coordinates
    // like the click below.
    const QRect cell = list->visualItemRect(list->item(0, 12));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + (news ? kAlgoIconPitch : 0) + 4, cell.center().y()));
    EXPECT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CAlertsFrame>(global) != nullptr; }, 5000))
        << "the alert icon opened no alerts window";
    // Opening the alerts also has to clear the mark, or the icon would go on announcing an alert
    // already looked at.
    for (const AlgoIcon& i : bar->Icons())
        EXPECT_NE(i.Kind, AlgoIconKind::Alert) << "the clicked alert icon stayed";
}

// The stock watch template asks for frames (Hilite 1) around the last, bid and ask by their ticks:
// the feed's ticks frame those cells in green or red.
TEST_F(AlgoRowLive, TheStripFramesTheTickedCellsAsTheStockWatchTemplateAsks)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    // The first pair spells out its type and the others take theirs from it; a list of bare braces
    // would have no type for the loop to use.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"HiliteType", "3"}, {"Hilite", "1"},
                                     {"HiliteLast", "1"}, {"HiliteBidAsk", "1"}})
        WritePrivateProfileString("StockWatch-0", key, value, file.c_str());
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    CAlgoQuoteBar* bar = w->QuoteBar();
    // Frames appear only when a tick arrives, so this waits up to 20 seconds for the first one.
    ASSERT_TRUE(PumpLive([&] { return !bar->Frames().empty(); }, 20000)) << "the feed ticked but no cell was framed";
    // No events are pumped after the wait, so these are the frames it found. Which cells ticked is
    // up to the feed, so the loop checks only that each frame sits on an allowed column and is
    // pure green or pure red.
    for (const CL1CellFrame& f : bar->Frames()) {
        EXPECT_TRUE(f.Column == 1 || f.Column == 3 || f.Column == 4 || f.Column == 17 || f.Column == 18) << f.Column;
        EXPECT_TRUE(f.Colour == (L1Rgb{0, 255, 0}) || f.Colour == (L1Rgb{255, 0, 0})) << "column " << f.Column;
    }
    w->raise();
    tvltest::SaveScreenshot(w, "algo_strip_frames_live");
}

// The order is built field by field through the window's controls, and the quote has to be there
// first because its bid becomes the limit. The drag at the end uses the symbol still standing in
// the field after the order went out.
TEST_F(AlgoRowLive, EnterOnTheSendButtonSendsOnceTheSentPriceStaysAndTheSymbolDragsOntoLevelOne)
{
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    w->resize(900, 330);
    CAlgoView* view = w->View();
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    // The accounts come from the running session. Without one the first entry could not be chosen
    // and no order could be sent.
    ASSERT_GT(acct->count(), 0);
    acct->setCurrentIndex(0);
    emit acct->activated(0);
    PickInRowLive(FindCtrlAs<QComboBox>(w, 1162), "LIME");
    PickInRowLive(FindCtrlAs<QComboBox>(w, 1163), "VWAP");
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    PickInRowLive(FindCtrlAs<QComboBox>(w, 1306), "BUY");
    tvltest::TypeInto(view->QtyEdit(), "200");
    PickInRowLive(FindCtrlAs<QComboBox>(w, 1217), "DAY");
    char limit[32];
    // The limit is the bid as text with two decimals, 120.5 becoming "120.50". The same text is
    // looked for in the price box after sending.
    std::snprintf(limit, sizeof limit, "%.2f", w->Quote()->BidPrice);
    // The field is emptied first so that the typed limit does not mix with a price already
    // standing there.
    view->PriceBox()->lineEdit()->clear();
    tvltest::TypeInto(view->PriceBox(), limit);

    std::vector<std::string> boxes;
    // The hook answers each box with OK, so no dialog stops the test, and keeps the texts for the
    // failure message. It refers to the local vector, so the old hook has to be put back before
    // the test returns. Up to that point the checks are EXPECTs, because a failing ASSERT would
    // return with this hook still in place.
    const MessageBoxHook before = SetMessageBoxHook([&boxes](const MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return IDOK;
    });
    // The session may already hold MSFT orders, so the result is measured against this count.
    const int already = AlgoOrders("MSFT", "LIME");
    QPushButton* send = view->SendButton();
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Return);
    // The key held down repeats: nothing more goes out.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks an auto-repeat, which keyClick does not produce.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
        QApplication::sendEvent(send, &held);
    }
    EXPECT_TRUE(PumpLive([&] { return AlgoOrders("MSFT", "LIME") > already; }, 8000))
        << "Enter on the send button sent nothing; boxes: " << (boxes.empty() ? "" : boxes.back());
    // The condition is never true, so this pumps events for the full 1.5 seconds. A second order
    // gets that time to reach the cache before the exact count is taken.
    PumpLive([] { return false; }, 1500);
    SetMessageBoxHook(before);
    EXPECT_EQ(AlgoOrders("MSFT", "LIME"), already + 1) << "a held Enter sent more than one order";
    EXPECT_GE(view->PriceBox()->findText(limit), 0) << "the sent price is not offered in the price box";

    // The symbol dragged out of its field past the drag distance; dropped on a Level 1 window, it
    // becomes that window's symbol.
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);
    QLineEdit* edit = view->SymbolBox()->lineEdit();
    // Six pixels past Qt's drag distance make the move count as a drag and not as a click.
    const QPoint at(6, edit->height() / 2), away = at + QPoint(QApplication::startDragDistance() + 6, 1);
    QTest::mousePress(edit, Qt::LeftButton, {}, at);
    QTest::mouseMove(edit, away);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, away);
    ASSERT_FALSE(view->LastDragText().empty()) << "no drag out of the symbol field";
    EXPECT_EQ(edit->text().toStdString(), "MSFT") << "the drag changed the field";
    // The offscreen window system drops nothing itself: the drop is handed to the Level 1 window.
    QMimeData mime;
    // The payload travels as plain text, the same string the symbol field put into its drag.
    mime.setText(QString::fromStdString(view->LastDragText()));
    CLevelOneView* target = l1->View();
    const QPointF over(target->width() / 2.0, target->height() / 2.0);
    // The enter event comes before the drop, as in a real drag. Both are sent synchronously, so
    // the mime data on the stack outlives their handling.
    QDragEnterEvent enter(over.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(over, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    // The drop only starts the change of symbol; the row shows MSFT once its quote is there, so
    // the test waits for that.
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->Sym == "MSFT"; }, 5000))
        << "the Level 1 window did not take the dragged symbol";
    w->raise();
    tvltest::SaveScreenshot(w, "algo_enter_sent_live");
    tvltest::SaveScreenshot(l1, "algo_symbol_dropped_on_level1_live");
}
