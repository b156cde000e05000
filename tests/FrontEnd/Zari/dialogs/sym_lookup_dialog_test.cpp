// Tests of the symbol lookup window: one instance per view, a search that waits and sends, replies
// that fill the list, Stop and close through the owner, and the drag data of a result.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/SymLookupDlg.h"
#include "gui/controls/TextEdits.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace tvl::dialogs;

namespace {

// Drives the lookup window from both ends: requests leave through the owner's callback and land in
// sent, and Reply feeds answers back through the same owner. Tests reach the dialog through the
// owner, which creates it, passes replies on and lets go of it when it closes.
struct SymLookupDialog : tvltest::DialogFixture {
    QWidget view;
    std::vector<std::pair<std::string, char>> sent;
    CSymLookupOwner owner{&view, [this](CBaseMsg& m) {
                              // The cast relies on the owner sending nothing but lookup requests
                              // through this callback. Text and type are copied, so the checks do
                              // not depend on the message living on.
                              auto& rq = static_cast<CSymLookupRqstMsg&>(m);
                              sent.emplace_back(rq.Text, rq.Type);
                          }};
    static void Reply(CSymLookupOwner& o, std::initializer_list<std::pair<const char*, const char*>> items)
    {
        CSymLookupRplyMsg reply;
        for (auto [s, n] : items) {
            auto* it = new CSymItem;
            it->Sym = s;
            it->CompanyName = n;
            reply.AddSymItem(it);
        }
        o.OnReply(reply);
    }
};

TEST_F(SymLookupDialog, SearchWaitsSendsAndFillsTheList)
{
    Reply(owner, {{"LOST", "dropped"}}); // no dialog: nothing happens
    CSymLookupDlg* dlg = owner.Open();
    EXPECT_EQ(owner.Open(), dlg) << "a second command only focuses it";
    auto* list = FindCtrlAs<CSymResultsList>(dlg, 1126);
    auto* search = FindCtrlAs<QPushButton>(dlg, 1133);
    FindCtrlAs<CSymbolEdit>(dlg, 1132)->setText("IB");
    FindCtrlAs<QComboBox>(dlg, 1141)->setCurrentIndex(1);
    QTest::mouseClick(search, Qt::LeftButton);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<std::string, char>{"IB", 'C'}));
    // Both buttons are locked while a search waits, so a second request cannot start before an
    // answer or Stop.
    EXPECT_FALSE(search->isEnabled());
    EXPECT_FALSE(FindCtrlAs<QPushButton>(dlg, 1127)->isEnabled());

    Reply(owner, {{"IBM", "Intl Business"}, {"IBKR", "Brokers Inc"}});
    // The first reply has already ended the wait, yet later ones still add their rows: 2 + 1 = 3.
    // The long symbol below therefore lands at index 3.
    Reply(owner, {{"IBN", "Bank Ltd"}});
    EXPECT_TRUE(search->isEnabled());
    EXPECT_EQ(list->topLevelItemCount(), 3);

    Reply(owner, {{"VERYLONGSYMBOLNAME.XYZ", "Long Co"}});
    list->topLevelItem(3)->setSelected(true);
    // DragData hands over a new object that the caller must free, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(list->DragData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), "1=VERYLONGSYMBOLNAME.XYZ~");
    // The symbol takes a quarter of the results' width and the company the rest.
    dlg->show();
    // Room for the vertical scroll bar is kept free even while none is shown, so a bar that
    // appears later does not push the columns out of view.
    const int usable = list->viewport()->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    EXPECT_EQ(list->columnWidth(0), usable / 4);
    // Taking the rest instead of three quarters leaves no gap from rounding: 401 gives 100 and
    // 301.
    EXPECT_EQ(list->columnWidth(1), usable - usable / 4);
    Shot(dlg, "sym_lookup");
}

TEST_F(SymLookupDialog, StopEndsTheWaitThenCloses)
{
    // A QPointer turns null when its widget is deleted, which lets the test see the deletion
    // without touching freed memory.
    QPointer<CSymLookupDlg> dlg = owner.Open();
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1133), Qt::LeftButton);
    auto* stop = FindCtrlAs<QPushButton>(dlg, 1135);
    // Stop has two meanings: during a wait it only ends the wait, and when idle it closes the
    // window.
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(FindCtrlAs<QPushButton>(dlg, 1133)->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    // The owner forgets the dialog at once, although the widget itself is deleted later.
    EXPECT_EQ(owner.Dialog(), nullptr);
    // Deferred deletes are normally handled by the event loop, which does not run here, so they
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());

    QPointer<CSymLookupDlg> again = owner.Open();
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(again.isNull()) << "the close box goes through the owner too";
}

} // namespace
