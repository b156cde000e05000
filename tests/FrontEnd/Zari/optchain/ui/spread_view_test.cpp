// The spread pane's grids on three fixture spreads: each legs grid lies over its legs row and
// follows it when the pane scrolls, the side button flips a spread, the node column collapses it.
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "tests/FrontEnd/Zari/optchain/ChainFixture.h"
#include "tests/support/Screenshot.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;

// Quote and symbol lookups go to the fake chain; the remaining calls return fixed values or do
// nothing, so no server, settings file or dialog takes part. The test fills a model with three
// two-leg spreads through this object, shows the view in a real window, then sends mouse events
// and reads back the model, the selection and the grids' geometry. Services, settings and model
// are declared before the view because it is built over them and must go first.
struct PaneServices : IOcServices {
    octest::FakeChainHost chain;
    CQuoteInfo* FindQuote(const std::string& s) override { return chain.FindQuote(s); }
    void SplitSymbol(const std::string& s, std::string& r, char& c) const override { chain.SplitSymbol(s, r, c); }
    std::string JoinSymbol(const std::string& r, char c) const override { return chain.JoinSymbol(r, c); }
    std::string OptionRoot(const std::string& s) const override { return chain.OptionRoot(s); }
    void IsPermitted(int, bool& t, bool& q) const override { t = q = true; }
    std::string Today() const override { return "20260101"; }
    void RequestQuote(CQuoteRqstMsg&, bool) override {}
    bool KeepsSubscriptions() const override { return false; }
    CPositionItemEx* FindPosition(const std::string&, const std::string&, char) override { return nullptr; }
    CPositionItemEx* FindAggregatedPosition(const std::string&) override { return nullptr; }
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
    void SetFrame(CBaseFrame*) override {}
    std::string SettingsFile() const override { return {}; }
    std::string DefaultsFile() const override { return {}; }
    std::string ResText(int, const char* english) const override { return english; }
    bool RunSheet(QDialog&) override { return false; }
    void Warn(const std::string&, const std::string&) override {}
};

TEST(OcSpreadPane, LegsGridsFollowTheirRowsFlipAndCollapse)
{
    PaneServices services;
    COcSettings settings;
    COcSpreadModel model(services);
    // The legs are given the addresses of these elements, so the vector has its full size from the
    // start; growing it later could move the rows and leave those addresses dangling.
    std::vector<CSwRow> entries(6);
    for (int i = 0; i < 6; ++i) {
        // Six calls from 40 to 65 in steps of 5. The chain returns the name without the suffix,
        // while the quote is looked up with it.
        const std::string sym = services.chain.AddSeries("20260220", 'C', 40 + 5 * i);
        entries[static_cast<std::size_t>(i)].SymbolKey = sym + ".O";
        entries[static_cast<std::size_t>(i)].Quote = services.chain.FindQuote(sym + ".O");
        entries[static_cast<std::size_t>(i)].Quote->SetUnderlying("ABC");
    }
    for (int s = 0; s < 3; ++s) {
        const int row = model.AddSpreadRow(40913);
        // Each spread takes two grid rows, its own and its legs row, so spread s stands at grid
        // row 2*s and its legs at 2*s + 1.
        model.AddLegsRow(row, 2, false, false);
        for (int l = 0; l < 2; ++l) {
            COcSpreadModel::LegArgs a;
            a.Buy = l == 0;
            // Spread 1, for example, buys entry 2 (the 50 call) and sells entry 3 (the 55 call).
            a.Entry = &entries[static_cast<std::size_t>(2 * s + l)];
            model.AddLeg(row, l, a);
        }
    }
    COcSpreadView view(model, settings, services);
    // The height matters to the scrolling check: if all rows fitted, the scroll bar's maximum
    // would be 0 and that check would only repeat the first one.
    view.resize(900, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.Refresh();
    QTableWidget* grid = view.Grid();
    for (int s = 0; s < 3; ++s) {
        QTableWidget* legs = view.LegsGrid(s);
        ASSERT_NE(legs, nullptr);
        EXPECT_EQ(legs->geometry().top(), grid->rowViewportPosition(2 * s + 1)) << s;
        EXPECT_EQ(legs->height(), grid->rowHeight(2 * s + 1));
    }
    // Scrolling the pane carries the legs grids with their rows.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(view.LegsGrid(s)->geometry().top(), grid->rowViewportPosition(2 * s + 1)) << "after scrolling " << s;
    grid->verticalScrollBar()->setValue(0);

    // The side button flips the spread and its legs.
    auto* flip = qobject_cast<QPushButton*>(grid->cellWidget(2, 3));
    // Grid row 2 is spread 1's own row. The test stops here on null, since the click below needs a
    // real widget.
    ASSERT_NE(flip, nullptr);
    QTest::mouseClick(flip, Qt::LeftButton);
    EXPECT_EQ(model.Spread(1).Type, 40924);
    EXPECT_EQ(model.Spread(1).Legs[0].Side, kSellText);
    EXPECT_EQ(view.LegsGrid(1)->item(0, 0)->text().toStdString(), "Sell");

    // A click on the node column collapses the spread: its legs row and grid go.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    EXPECT_FALSE(model.Spread(0).Expanded);
    // The legs row stays in the grid at height 0, so the 2*s + 1 numbering still holds: spread 1's
    // legs are still at row 3, only further up.
    EXPECT_EQ(grid->rowHeight(1), 0);
    EXPECT_FALSE(view.LegsGrid(0)->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(view.LegsGrid(1)->geometry().top(), grid->rowViewportPosition(3)) << "after collapsing the first";
    EXPECT_FALSE(tvltest::SaveScreenshot(&view, "optchain_spread_pane").empty());

    // Clicks on legs select their spreads: plain, then Ctrl adds one, then Shift takes a range.
    model.ToggleLegs(0);
    // The model was changed directly and not by a click, so the view has to be told to show the
    // legs again.
    view.Refresh();
    QApplication::processEvents();
    // Scrolling can move the legs grid, so the row is brought into view and the grids are placed
    // before the click; otherwise the click could land outside the visible part.
    auto clickLegs = [&](int s, Qt::KeyboardModifiers mods) {
        QTableWidget* legs = view.LegsGrid(s);
        grid->scrollToItem(grid->item(2 * s + 1, 1));
        QApplication::processEvents();
        view.PlaceLegGrids();
        QTest::mouseClick(legs->viewport(), Qt::LeftButton, mods, legs->visualItemRect(legs->item(0, 4)).center());
    };
    clickLegs(1, {});
    EXPECT_EQ(view.SelectedSpreads(), std::vector<int>{1});
    clickLegs(0, Qt::ControlModifier);
    EXPECT_EQ(view.SelectedSpreads(), (std::vector<int>{0, 1}));
    clickLegs(0, Qt::ControlModifier);
    EXPECT_EQ(view.SelectedSpreads(), std::vector<int>{1}) << "Ctrl toggles";
    // The Ctrl clicks on spread 0 did not move the range's start: it is still spread 1, the last
    // plain click, so the result is 1 to 2 and not 0 to 2.
    clickLegs(2, Qt::ShiftModifier);
    EXPECT_EQ(view.SelectedSpreads(), (std::vector<int>{1, 2})) << "Shift takes the spreads from the last plain click's";

    // The trader drags the right edge of one spread's expiry heading: every spread's legs follow.
    QHeaderView* head = view.LegsGrid(1)->horizontalHeader();
    // The last pixel inside section 3, close enough to its right border for the header to take the
    // press as the start of a resize.
    const int edge = head->sectionViewportPosition(3) + head->sectionSize(3) - 1;
    const int wide = head->sectionSize(3) + 37;
    auto mouse = [&](QEvent::Type t, int x, Qt::MouseButtons held) {
        const QPointF at(x, head->height() / 2);
        QMouseEvent e(t, at, head->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(head->viewport(), &e);
    };
    // A header resize needs the whole sequence of press, moves with the button held, and release.
    // The release reports no held button because that state describes the moment after the event.
    // The moves end 37 pixels from the start, which is the growth that the expected width adds.
    mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 37, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge + 37, Qt::NoButton);
    ASSERT_EQ(head->sectionSize(3), wide) << "the drag did not resize the column";
    for (int s : {0, 2})
        EXPECT_EQ(view.LegsGrid(s)->columnWidth(3), wide) << "spread " << s;
    // Column 2 was not dragged, so it must still agree between the grids.
    EXPECT_EQ(view.LegsGrid(0)->columnWidth(2), view.LegsGrid(1)->columnWidth(2));
    // A reset gives every legs grid the default widths again.
    view.ResetColumnWidths(false);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(view.LegsGrid(s)->columnWidth(3), 100) << "spread " << s;
}

} // namespace
