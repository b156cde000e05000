// Bundlex's two lists read whole in this desktop's face at their designed widths: every shown
// column's title, and a sent basket's time ("05:59:47 PM", not "05:59:47..."), after a basket typed
// through "Add Stock" was sent at the bid through Zari to TvlTestServer.
#include "addons/Bundlex/core/BasketSend.h"
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/Bundlex/ui/frmAddStockMain.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Bundlex/support/BundlexLiveStart.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tvl::bundlex;
using tvltest::PumpUntil;
using BundlexReadableLive = BundlexLiveStart;

namespace {

// What a cell of the list shows is cut when its text is wider than the cell less the style's margins.
bool CellReadsWhole(const QTreeWidget& list, int column, const QString& text) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.fontMetrics().horizontalAdvance(text) <= list.columnWidth(column) - 2 * margin;
}

void ExpectTitlesWhole(const QTreeWidget& list, const char* name) {
    for (int c = 0; c < list.columnCount(); ++c) {
        if (list.columnWidth(c) == 0)
            continue;
        EXPECT_LE(list.header()->sectionSizeHint(c), list.columnWidth(c))
            << name << ": cut title \"" << list.headerItem()->text(c).toStdString() << "\"";
    }
}

} // namespace

TEST_F(BundlexReadableLive, ListTitlesAndASentBasketsTimeReadWhole) {

    // Two lines typed into "Add Stock" from the stock list's menu, the account typed, BUY BID: the
    // orders rest, so the basket stays listed.
    QTimer::singleShot(0, [] {
        frmAddStockMain* d = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmAddStockMain*>(top); f && f->isVisible())
                d = f;
        ASSERT_NE(d, nullptr);
        for (auto [sym, qty] : {std::pair{"ibm", "100"}, {"msft", "200"}}) {
            QTest::keyClicks(d->txtSymbol, sym);
            d->txtQuantity->selectAll();
            QTest::keyClicks(d->txtQuantity, qty);
            QTest::keyClick(d->txtQuantity, Qt::Key_Return);
        }
        QTest::mouseClick(d->buttonCancel, Qt::LeftButton);
    });
    w->mnuAddStock->trigger();
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2) << answers.LastText();
    QTest::mouseClick(w->cboAccount, Qt::LeftButton);
    w->cboAccount->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAccount, "DEMO-MARGIN");
    QTest::keyClick(w->cboAccount, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return w->lvStocks->topLevelItem(1)->text(kColLast).toDouble() > 0; }, 10000));
    QTest::mouseClick(w->cmdExecuteBasket[0], Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= 2; }, 10000)) << answers.LastText();
    ASSERT_TRUE(PumpUntil([&] { return w->lvBaskets->topLevelItemCount() == 1; }, 10000));

    const QString time = w->lvBaskets->topLevelItem(0)->text(2);
    EXPECT_EQ(time.size(), 11) << time.toStdString(); // hh:mm:ss AM
    EXPECT_TRUE(CellReadsWhole(*w->lvBaskets, 2, time)) << "cut time " << time.toStdString();
    // The widest time of a day, too.
    EXPECT_TRUE(CellReadsWhole(*w->lvBaskets, 2, QStringLiteral("08:08:08 PM")));
    ExpectTitlesWhole(*w->lvStocks, "stock list");
    ExpectTitlesWhole(*w->lvBaskets, "basket list");
    tvltest::SaveScreenshot(w.get(), "bundlex_readable_sent");
}

// The account box at the start reads its prompt whole (it had shown "e Select Account"): the line
// edit's cursor moves from the first letter to after the last by the prompt's whole width, which it
// does only when the text is not scrolled to fit a narrower field; and the row's boxes stay apart.
TEST_F(BundlexReadableLive, TheAccountBoxShowsItsPromptWhole) {
    QLineEdit* edit = w->cboAccount->lineEdit();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->cboAccount->setEditText(QString::fromUtf8(kAccountPrompt));
    const QString prompt = edit->text();
    ASSERT_EQ(prompt.toStdString(), kAccountPrompt);
    edit->home(false);
    const int first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->end(false);
    const int last = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_EQ(last - first, edit->fontMetrics().horizontalAdvance(prompt)) << "the prompt is scrolled: it is cut";
    EXPECT_LE(last, edit->width()) << "the end of the prompt is past the field";
    // The control after the box on its row starts past the box's end.
    QWidget* client = w->centralWidget();
    const QRect box = w->cboAccount->geometry();
    int next = client->width();
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != w->cboAccount && c->x() > box.left() && c->y() >= box.top() - 2 && c->y() < box.bottom())
            next = std::min(next, c->x());
    EXPECT_GT(next, box.right()) << "the box runs under the next control";
    EXPECT_LE(w->labelName->geometry().right(), client->width()) << "the basket's name runs off the window";
    tvltest::SaveScreenshot(w.get(), "bundlex_account_prompt_whole");
}
