// The headline and market data lists as a trader first meets them, in Zari's own session against the
// test server on 127.0.0.1: every shown heading whole, not its first letters.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <string>

namespace {
using tvltest::PumpLive;
using ListHeadings = tvltest::LiveZariTest;
} // namespace

// The headline list and the market data list as the menu opens them: every shown heading whole
// ("Symbols", "Category"), the columns' own widths kept where they are wide enough.
TEST_F(ListHeadings, NewsAndMarketDataHeadingsShowWhole)
{
    for (unsigned command : {32836u, 32839u}) {
        SCOPED_TRACE(command);
        const std::size_t before = global.m_FrameList.size();
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, command));
        ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() > before; })) << "no window opened";
        CBaseFrame* opened = global.m_FrameList.back();
        QTest::qWait(300);
        tvltest::SaveScreenshot(opened, "headings_fit_" + std::to_string(command));
        int checked = 0;
        for (QTableView* view : opened->findChildren<QTableView*>()) {
            if (!view->isVisibleTo(opened) || view->model() == nullptr)
                continue;
            const QHeaderView* header = view->horizontalHeader();
            const QFontMetrics heading(header->font());
            for (int c = 0; c + 1 < view->model()->columnCount(); ++c) {
                if (view->isColumnHidden(c))
                    continue;
                ++checked;
                const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(header->sectionSize(c), heading.horizontalAdvance(title) + 8) << title.toStdString() << " is cut";
            }
        }
        EXPECT_GE(checked, 3);
    }
}
