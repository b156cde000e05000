// Zari started in Portuguese ([General] Language 1) against the test server program on 127.0.0.1:
// the position window opened from the menu shows its column headings from the Portuguese table.
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct PortugueseLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", "1", ".\\$TvlGlobal.ini"));
        LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        LiveZariTest::TearDown();
        OpenResourceLibrary("ENG");
    }
};

QStringList Headings(const QAbstractItemModel* m)
{
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

TEST_F(PortugueseLive, PositionWindowHeadingsComeFromThePortugueseTable)
{
    EXPECT_EQ(global.GetLanguageCode(), "POR");
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    ps->resize(900, 300);
    const QAbstractItemModel* rows = ps->View()->model();
    ASSERT_TRUE(PumpLive([&] { return rows->rowCount() > 0; })) << "no rows in the position window";
    const QStringList headings = Headings(rows);
    for (const char* pt : {"Comprado", "Vendido", "Posição"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(pt))) << pt << " not in " << headings.join('|').toStdString();
    for (const char* en : {"Bought", "Sold", "Position"})
        EXPECT_FALSE(headings.contains(QString::fromUtf8(en))) << en << " is still English";
    EXPECT_FALSE(tvltest::SaveScreenshot(ps, "positions_portuguese_headings").empty());
}

} // namespace
