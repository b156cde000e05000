// The locate monitor as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1, the window opened from the Windows menu (33329) with the locate accounts and the
// locate broker, a wrong entry refused with its field focused, a request answered by the broker's
// offer in its dialog, accepted for the offered quantity, and a second offer declined with Escape.
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateOfferDlg.h"
#include "gui/controls/EditCombos.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QHeaderView>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using tvl::marketinfo::CLocateFrame;
using tvl::marketinfo::CLocateOfferDlg;
using tvltest::PumpLive;

struct LocateLive : tvltest::LiveZariTest {
    LocateLive() { needsCache = true; }
};

CLocateOfferDlg* OpenOffer()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CLocateOfferDlg*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void EnterLocate(CLocateFrame* w, int qty, const char* symbol)
{
    w->QtyEdit()->setValue(qty);
    w->SymbolBox()->setCurrentText(symbol);
    w->AccountBox()->setCurrentText("DEMO-CASH");
    w->DestBox()->setCurrentText("LOCBRK");
}

} // namespace

TEST_F(LocateLive, ALocateGetsAnOfferAcceptedForTheOfferedQuantityAndEscapeDeclines)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33329)) << "no locate command in the menus";
    CLocateFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CLocateFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(PumpLive([&] { return w->Ready(); }));
    // Only the account with the locate flag, and the locate broker, are offered.
    ASSERT_EQ(w->AccountBox()->count(), 1);
    EXPECT_EQ(w->AccountBox()->itemText(0), "DEMO-CASH");
    ASSERT_GE(w->DestBox()->count(), 1);
    EXPECT_EQ(w->DestBox()->itemText(0), "LOCBRK");

    // A quantity of 0 is refused first, with the quantity focused; an account without locates next.
    EnterLocate(w, 0, "IBM");
    answers.Clear();
    QTest::mouseClick(w->SendButton(), Qt::LeftButton);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Locate Monitor");
    EXPECT_TRUE(w->QtyEdit()->hasFocus());
    w->QtyEdit()->setValue(400);
    w->AccountBox()->setCurrentText("DEMO-MARGIN");
    answers.Clear();
    QTest::mouseClick(w->SendButton(), Qt::LeftButton);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_TRUE(w->AccountBox()->hasFocus());
    EXPECT_TRUE(w->Rows().List().empty()) << "a refused entry sent nothing";

    // Backspace empties the whole symbol; Enter in the destination box sends the request, as the
    // keyboard reaches them: through the boxes, which hold the focus of their fields.
    EnterLocate(w, 400, "IBMX");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->SymbolBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_TRUE(w->SymbolBox()->currentText().isEmpty()) << "Backspace took one character";
    // The request: the broker's pending notice, then its offer, in one dialog.
    EnterLocate(w, 400, "IBM");
    w->DestBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CLocateOfferDlg* offer = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        offer = OpenOffer();
        return offer && offer->Notice().IsReason(MsgReasons::LocateOffer);
    })) << "no offer dialog";
    EXPECT_EQ(QApplication::topLevelWidgets().count(offer), 1);
    int dialogs = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        dialogs += qobject_cast<CLocateOfferDlg*>(t) != nullptr && t->isVisible();
    EXPECT_EQ(dialogs, 1) << "the pending notice and the offer of one locate share a dialog";
    EXPECT_EQ(offer->Edit(1005)->text(), "IBM");
    EXPECT_EQ(offer->Edit(1154)->text(), "400");
    EXPECT_EQ(offer->Edit(1010)->text(), "300");
    EXPECT_TRUE(offer->CancelButton()->isVisible());
    ASSERT_TRUE(PumpLive([&] { return w->Rows().List().size() == 1; }))
        << "in range " << global.ClientCache()->OrderUpdateInRange('B', offer->Notice().RecordId) << " registered "
        << global.RegTable().CountWindows("DEMO-CASH", MsgTypes::BulletOrderUpdateMsg) << " map "
        << global.ClientCache()->GetOrderMap('B')->size();
    tvltest::SaveScreenshot(offer, "locate_offer");

    // Accepted: the broker fills the locate with the offered quantity.
    QTest::mouseClick(offer->OkButton(), Qt::LeftButton);
    QTableView* list = w->List();
    ASSERT_TRUE(PumpLive([&] {
        const auto* r = w->Rows().List().empty() ? nullptr : w->Rows().List().front()->Record;
        return r && r->CumExecQty == 300;
    })) << "the accept did not fill the locate";
    EXPECT_EQ(list->model()->index(0, 3).data().toString(), "400");
    EXPECT_EQ(list->model()->index(0, 4).data().toString(), "300");
    EXPECT_EQ(w->Rows().ExecutedQty(), 300);
    EXPECT_EQ(OpenOffer(), nullptr);

    // A second locate's offer declined with Escape: cancelled, nothing executed.
    EnterLocate(w, 1000, "MSFT");
    QTest::mouseClick(w->SendButton(), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] {
        offer = OpenOffer();
        return offer && offer->Notice().Sym == "MSFT" && offer->Notice().IsReason(MsgReasons::LocateOffer);
    }));
    QTest::keyClick(offer, Qt::Key_Escape);
    ASSERT_TRUE(PumpLive([&] {
        for (const auto* row : w->Rows().List())
            if (row->Record && row->Record->Sym == "MSFT")
                return row->Record->LvsQty == 0 && row->Record->CumExecQty == 0;
        return false;
    })) << "the decline did not end the locate";
    EXPECT_EQ(w->Rows().ExecutedQty(), 300);
    w->UpdateStatusPanes();
    tvltest::SaveScreenshot(w, "locate_monitor");

    // Newest first as it opened, the arrow over the time points down; the quantity heading clicked
    // twice sorts the two locates one way and then the other, the arrow pointing up over the
    // smaller first and down over the larger. The arrows pointed the other way.
    QHeaderView* header = list->horizontalHeader();
    EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), -1) << "newest first, the time's arrow points down";
    const QPoint qtyHeading(header->sectionViewportPosition(3) + 10, header->height() / 2);
    for (const bool ascending : {true, false}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, qtyHeading);
        PumpLive([] { return false; }, 100);
        tvltest::SaveScreenshot(w, ascending ? "locate_sorted_up" : "locate_sorted_down");
        EXPECT_EQ(list->model()->index(0, 3).data().toString(), ascending ? "400" : "1000");
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 3), ascending ? 1 : -1) << "ascending " << ascending;
    }

    // Printed: the rows on a page of a PDF.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("locates.pdf"));
    EXPECT_EQ(w->PrintTo(printer, false), 1);
    EXPECT_GT(QFileInfo(dir.filePath("locates.pdf")).size(), 1000);
}
