// The stage's send when the desk goes while the gate's box is up: the piece the gate sent leaves
// the stage at once, and the pieces the ended send did not reach stay staged.
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskServices.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A complete limit order of the stage: buy 100 at 10 on an account, to a destination, for the day.
std::unique_ptr<CDeskStageOrder> Piece(int id, const std::string& sym)
{
    auto o = std::make_unique<CDeskStageOrder>();
    o->StageId = id;
    o->Sym = sym;
    o->Qty = 100;
    for (const auto& [tag, value] : {std::pair{54, "ACC1"}, {58, "B"}, {62, "10"}, {64, "5"}, {66, "D"}, {68, "NYSE"}})
        o->SetField(tag, value);
    return o;
}

} // namespace

// The gate's question here has no owner: the desk is closed under it (a window's deletion waits
// for the loops running under it, so the desk goes once the send has ended), and the piece sent
// still leaves the stage.
TEST(DeskStageSend, APieceSentWhileTheDeskWentUnderTheGatesBoxLeavesTheStage)
{
    tvltest::TempWorkDir dir;
    std::vector<std::unique_ptr<CDeskStageOrder>> staged;
    staged.push_back(Piece(1, "IBM"));
    staged.push_back(Piece(2, "MSFT"));
    std::vector<std::string> sent;
    auto s = std::make_shared<CDeskServices>();
    s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
    s->Text = [](unsigned id) { return "#" + std::to_string(id); };
    s->StagedOrders = [&] {
        std::vector<CDeskStageOrder*> out;
        for (const auto& o : staged)
            out.push_back(o.get());
        return out;
    };
    s->RemoveStaged = [&](int id) {
        staged.erase(std::remove_if(staged.begin(), staged.end(), [id](const auto& o) { return o->StageId == id; }),
                     staged.end());
    };
    // The gate asks before it sends, as its price checks do.
    s->SendOrder = [&](COrderMsg& o, CBaseFrame*) {
        if (XMessageBox(nullptr, "Send " + o.Sym + "?", "Gate", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        sent.push_back(o.Sym);
        return true;
    };
    s->SettingsFile = (dir.path() / "settings.ini").string();

    QPointer<CDeskFrame> desk = new CDeskFrame(s, 1);
    desk->setAttribute(Qt::WA_DeleteOnClose);
    desk->show();
    desk->StageView()->Reload();
    QTableWidget* grid = desk->StageView()->Grid();
    ASSERT_EQ(grid->rowCount(), 2);
    grid->selectAll();

    // The real box, answered Yes by a timer once the desk has been closed and has gone under it.
    MessageBoxHook kept = SetMessageBoxHook({});
    bool closedUnderTheBox = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (desk && !closedUnderTheBox) {
            desk->close();
            closedUnderTheBox = true;
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    });
    answerer.start(30);
    desk->StageView()->SendSelected();
    answerer.stop();
    SetMessageBoxHook(std::move(kept));

    EXPECT_TRUE(closedUnderTheBox) << "the desk was not closed while the box was up";
    // The desk lived on under the box, so its send went on (asking again for the next piece), and
    // every piece sent has left the stage.
    EXPECT_EQ(sent, (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_TRUE(staged.empty()) << "a sent piece is still staged";
    for (int i = 0; i < 100 && desk; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(desk.isNull()) << "the desk closed under the box was not deleted after the send";
}

// A desk brought back from the saved window list takes its link group, stacking, tab stop and snap
// keys from its section; a new desk does not; both write them back as the frame holds them.
TEST(DeskFrameKeys, ARestoredDeskTakesItsWindowKeysAndEveryDeskWritesThem)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "settings.ini").string();
    for (const auto& [key, value] : {std::pair{"LinkGroup", "2"}, {"Topmost", "1"}, {"Tabstop", "1"}, {"SnapGroup", "4"}})
        WritePrivateProfileString("Desk-1", key, value, file.c_str());
    auto services = [&](bool restore) {
        auto s = std::make_shared<CDeskServices>();
        s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
        s->Text = [](unsigned id) { return "#" + std::to_string(id); };
        s->SettingsFile = file;
        s->Restore = restore;
        return s;
    };
    CDeskFrame fresh(services(false), 1);
    EXPECT_EQ(fresh.GetLinkGroup(), 0);
    EXPECT_FALSE(fresh.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    CDeskFrame restored(services(true), 1);
    EXPECT_EQ(restored.GetLinkGroup(), 2);
    EXPECT_TRUE(restored.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(restored.OnFrameCommand(CBaseFrame::ID_TOPMOST));
    restored.SaveSettings(3);
    EXPECT_EQ(GetPrivateProfileString("Desk-3", "LinkGroup", "", file.c_str()), "2");
    EXPECT_EQ(GetPrivateProfileString("Desk-3", "Topmost", "", file.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString("Desk-3", "Tabstop", "", file.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("Desk-3", "SnapGroup", "", file.c_str()), "4");
}

// A class cancel with the cancel confirmation on asks under a title that names the class, and only
// the working live orders of that class are cancelled.
TEST(DeskStageCancel, TheClassCancelsQuestionNamesTheClassInItsTitle)
{
    tvltest::TempWorkDir dir;
    std::vector<std::unique_ptr<COrderUpdateItem>> orders;
    for (const auto& [rid, side] : {std::pair{11, 'B'}, {12, 'S'}}) {
        auto o = std::make_unique<COrderUpdateItem>();
        o->RecordId = rid;
        o->Instrument = 'E';
        o->Sym = "IBM";
        o->Side = side;
        o->Qty = o->LvsQty = 100;
        o->Acct = "ACC1";
        o->Dest = "NYSE";
        o->OrderFlags = 0x1000000;
        orders.push_back(std::move(o));
    }
    auto s = std::make_shared<CDeskServices>();
    s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
    s->Text = [](unsigned id) {
        switch (id) {
        case 2937: return std::string("Cancel%sorders");
        case 4992: return std::string("Cancel all%sorders?");
        case 2976: return std::string(" buy ");
        default: return "#" + std::to_string(id);
        }
    };
    s->SettingsFile = (dir.path() / "settings.ini").string();
    s->Orders = [&] {
        std::vector<const COrderUpdateItem*> out;
        for (const auto& o : orders)
            out.push_back(o.get());
        return out;
    };
    s->FindOrder = [&](int rid, char) -> const COrderUpdateItem* {
        for (const auto& o : orders)
            if (o->RecordId == rid)
                return o.get();
        return nullptr;
    };
    s->CancelConfirm = [] { return true; };
    std::vector<std::string> captions;
    s->Ask = [&](const std::string&, unsigned caption, bool) {
        captions.push_back(caption ? s->Text(caption) : std::string("<app title>"));
        return true;
    };
    s->AskTitled = [&](const std::string&, const std::string& caption, bool defaultNo) {
        EXPECT_TRUE(defaultNo);
        captions.push_back(caption);
        return true;
    };
    std::vector<int> cancelled;
    s->SendOrder = [&](COrderMsg& o, CBaseFrame*) {
        cancelled.push_back(o.RecordId);
        return true;
    };

    CDeskFrame desk(s, 1);
    desk.StageView()->Reload();
    ASSERT_EQ(desk.StageView()->Grid()->rowCount(), 2);
    desk.StageView()->CancelByClass(33097);
    EXPECT_EQ(captions, (std::vector<std::string>{"Cancel buy orders"}));
    EXPECT_EQ(cancelled, (std::vector<int>{11}));
}

// Only the rows the stage's own checks refuse are reported as not sent: a staged piece or a live
// replace handed to the gate and refused there is the gate's to report, and the piece stays staged.
TEST(DeskStageSend, RowsTheGateRefusesAreNotReportedAgainAsNotSent)
{
    tvltest::TempWorkDir dir;
    std::vector<std::unique_ptr<CDeskStageOrder>> staged;
    staged.push_back(Piece(1, "IBM"));
    staged.push_back(Piece(2, "MSFT"));
    staged.back()->SetField(54, "");   // no account: refused before the gate
    COrderUpdateItem live;
    live.RecordId = 11;
    live.Instrument = 'E';
    live.Sym = "CSCO";
    live.Side = 'B';
    live.Qty = live.LvsQty = 100;
    live.Acct = "ACC1";
    live.Dest = "NYSE";
    live.Tif = '0';
    live.PriceType = 5;
    live.LmtPrice = 10;
    live.OrderFlags = 0x1000000;
    auto s = std::make_shared<CDeskServices>();
    s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
    s->Text = [](unsigned id) { return id == 4985 ? std::string("%d not sent") : "#" + std::to_string(id); };
    s->SettingsFile = (dir.path() / "settings.ini").string();
    s->StagedOrders = [&] {
        std::vector<CDeskStageOrder*> out;
        for (const auto& o : staged)
            out.push_back(o.get());
        return out;
    };
    s->RemoveStaged = [&](int id) {
        staged.erase(std::remove_if(staged.begin(), staged.end(), [id](const auto& o) { return o->StageId == id; }),
                     staged.end());
    };
    s->Orders = [&] { return std::vector<const COrderUpdateItem*>{&live}; };
    s->FindOrder = [&](int rid, char) { return rid == live.RecordId ? &live : nullptr; };
    s->MayChangeOrders = [] { return true; };
    s->Ask = [](const std::string&, unsigned, bool) { return true; };
    std::vector<std::string> warned;
    s->Warn = [&](const std::string& text, unsigned) { warned.push_back(text); };
    std::vector<std::string> handed;
    s->SendOrder = [&](COrderMsg& o, CBaseFrame*) {
        handed.push_back(o.Sym);
        return false;   // the gate refuses every order (and has said so)
    };

    CDeskFrame desk(s, 1);
    desk.StageView()->Reload();
    ASSERT_EQ(desk.StageView()->Grid()->rowCount(), 3);
    desk.StageView()->Grid()->selectAll();
    EXPECT_EQ(desk.StageView()->SendSelected(), 1);
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<std::string>{"CSCO", "IBM"}));
    EXPECT_EQ(warned, (std::vector<std::string>{"1 not sent"}));
    EXPECT_EQ(staged.size(), 2u) << "a piece the gate refused left the stage";
}

// Cancelling the selection cancels its working live orders; a staged row selected with them has no
// order to cancel and is reported as not cancelled.
TEST(DeskStageCancel, AStagedRowInTheCancelledSelectionIsReportedAsNotCancelled)
{
    tvltest::TempWorkDir dir;
    std::vector<std::unique_ptr<CDeskStageOrder>> staged;
    staged.push_back(Piece(1, "IBM"));
    COrderUpdateItem live;
    live.RecordId = 11;
    live.Instrument = 'E';
    live.Sym = "CSCO";
    live.Side = 'B';
    live.Qty = live.LvsQty = 100;
    live.Acct = "ACC1";
    live.Dest = "NYSE";
    live.OrderFlags = 0x1000000;
    auto s = std::make_shared<CDeskServices>();
    s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
    s->Text = [](unsigned id) { return id == 4743 ? std::string("%d not cancelled") : "#" + std::to_string(id); };
    s->SettingsFile = (dir.path() / "settings.ini").string();
    s->StagedOrders = [&] {
        std::vector<CDeskStageOrder*> out;
        for (const auto& o : staged)
            out.push_back(o.get());
        return out;
    };
    s->Orders = [&] { return std::vector<const COrderUpdateItem*>{&live}; };
    s->FindOrder = [&](int rid, char) { return rid == live.RecordId ? &live : nullptr; };
    std::vector<std::string> asked;
    s->Ask = [&](const std::string& text, unsigned, bool) {
        asked.push_back(text);
        return true;
    };
    std::vector<std::string> warned;
    s->Warn = [&](const std::string& text, unsigned) { warned.push_back(text); };
    std::vector<int> cancelled;
    s->SendOrder = [&](COrderMsg& o, CBaseFrame*) {
        cancelled.push_back(o.RecordId);
        return true;
    };

    CDeskFrame desk(s, 1);
    desk.StageView()->Reload();
    ASSERT_EQ(desk.StageView()->Grid()->rowCount(), 2);
    desk.StageView()->Grid()->selectAll();
    EXPECT_EQ(desk.StageView()->CancelSelected(), 1);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(cancelled, (std::vector<int>{11}));
    EXPECT_EQ(warned, (std::vector<std::string>{"1 not cancelled"}));
}

// Cancels the gate refuses are the gate's to report: neither the selection's cancel nor a class
// cancel tells of them again.
TEST(DeskStageCancel, CancelsTheGateRefusesAreNotReportedAgain)
{
    tvltest::TempWorkDir dir;
    COrderUpdateItem live;
    live.RecordId = 11;
    live.Instrument = 'E';
    live.Sym = "CSCO";
    live.Side = 'B';
    live.Qty = live.LvsQty = 100;
    live.Acct = "ACC1";
    live.Dest = "NYSE";
    live.OrderFlags = 0x1000000;
    auto s = std::make_shared<CDeskServices>();
    s->FilterHost = std::make_shared<tvltest::FakeCacheHost>();
    s->Text = [](unsigned id) { return "#" + std::to_string(id); };
    s->SettingsFile = (dir.path() / "settings.ini").string();
    s->Orders = [&] { return std::vector<const COrderUpdateItem*>{&live}; };
    s->FindOrder = [&](int rid, char) { return rid == live.RecordId ? &live : nullptr; };
    s->Ask = [](const std::string&, unsigned, bool) { return true; };
    std::vector<std::string> warned;
    s->Warn = [&](const std::string& text, unsigned) { warned.push_back(text); };
    int handed = 0;
    s->SendOrder = [&](COrderMsg&, CBaseFrame*) {
        ++handed;
        return false;   // the gate refuses (and has said so)
    };

    CDeskFrame desk(s, 1);
    desk.StageView()->Reload();
    ASSERT_EQ(desk.StageView()->Grid()->rowCount(), 1);
    desk.StageView()->Grid()->selectAll();
    EXPECT_EQ(desk.StageView()->CancelSelected(), 0);
    desk.StageView()->CancelByClass(33096);
    EXPECT_EQ(handed, 2);
    EXPECT_TRUE(warned.empty()) << warned.front();
}
