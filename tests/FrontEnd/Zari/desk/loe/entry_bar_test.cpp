// The list's entry bar and buttons over services of the test's own: which rows a change reaches,
// and the tip each button shows.
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeServices.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "gui/grid/GridCtrl.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/TempWorkDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

std::shared_ptr<CLoeServices> Services()
{
    auto s = std::make_shared<CLoeServices>();
    s->Text = [](unsigned id) { return "#" + std::to_string(id); };
    return s;
}

std::vector<std::string> Quantities(CLoeView* v)
{
    std::vector<std::string> out;
    for (const tvl::loe::CLoeRow& r : v->List().Rows())
        out.push_back(r.QtyText);
    return out;
}

} // namespace

// A quantity typed in the bar reaches the rows whose symbol cell is selected; a selection of other
// cells only reaches none; with nothing selected (after the clear button) it reaches every row.
TEST(LoeEntryBar, AChangeReachesTheSelectedSymbolsOnlyAndEveryRowWithoutASelection)
{
    tvltest::TempWorkDir dir;
    CLoeFrame frame(Services(), 0, "SELL", {});
    CLoeView* v = frame.View();
    v->List().Rows().clear();
    for (const char* sym : {"IBM", "MSFT", "AAPL"}) {
        tvl::loe::CLoeRow r;
        r.Sym = sym;
        r.QtyText = "100";
        v->List().Rows().push_back(r);
    }
    v->Refresh();
    CGridCtrl* grid = v->Grid();
    auto* qty = FindCtrlAs<QLineEdit>(&frame, 1154);
    ASSERT_NE(qty, nullptr);
    auto column = [&](int id) {
        const auto cols = v->GetColumns();
        for (int i = 0; i < 4; ++i)
            if (cols[static_cast<std::size_t>(i)].Id == id)
                return i;
        return -1;
    };

    grid->SetSelectedRange(2, column(CLoeView::kColSymbol), 2, column(CLoeView::kColSymbol));
    qty->setText("300");
    EXPECT_EQ(Quantities(v), (std::vector<std::string>{"100", "300", "100"}));

    grid->ResetSelectedRange();
    grid->SetSelectedRange(3, column(CLoeView::kColQty), 3, column(CLoeView::kColQty));
    qty->setText("400");
    EXPECT_EQ(Quantities(v), (std::vector<std::string>{"100", "300", "100"})) << "a quantity cell chose rows";

    QTest::mouseClick(FindCtrlAs<QPushButton>(&frame, 1127), Qt::LeftButton);
    qty->setText("500");
    EXPECT_EQ(Quantities(v), (std::vector<std::string>{"500", "500", "500"}));
}

// The headings are bold, also after a column has been moved.
TEST(LoeEntryBar, TheHeadingsAreBold)
{
    tvltest::TempWorkDir dir;
    CLoeFrame frame(Services(), 0, "SELL", {});
    CLoeView* v = frame.View();
    auto cols = v->GetColumns();
    std::swap(cols[0], cols[3]);
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < 4; ++c) {
            const QFont* f = v->Grid()->GetItemFont(0, c);
            EXPECT_TRUE(f && f->bold()) << "heading " << c << " pass " << pass;
        }
        v->ApplyColumns(cols);
    }
}

TEST(LoeEntryBar, EachButtonShowsTheTipOfItsOwnRole)
{
    tvltest::TempWorkDir dir;
    CLoeFrame frame(Services(), 0, "SELL", {});
    auto tip = [&](int id) { return FindCtrlAs<QPushButton>(&frame, id)->toolTip().toStdString(); };
    EXPECT_EQ(tip(1002), "");
    EXPECT_EQ(tip(1127), "#5058");
    EXPECT_EQ(tip(1168), "#5057");
    EXPECT_EQ(tip(1170), "#5056");
    auto* live = FindCtrlAs<QPushButton>(&frame, 1618);
    auto* keep = FindCtrlAs<QPushButton>(&frame, 1615);
    live->setChecked(false);
    keep->setChecked(false);
    EXPECT_EQ(tip(1618), "#5062");
    EXPECT_EQ(tip(1615), "#5060");
    live->setChecked(true);
    keep->setChecked(true);
    EXPECT_EQ(tip(1618), "#5061");
    EXPECT_EQ(tip(1615), "#5059");
}
