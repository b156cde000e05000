// The Level 2 window's optional bars and settings sheet as a trader meets them: Zari's own start-up
// against the test server program on 127.0.0.1, the window opened from the menu, the depth bar
// following the server's book, and a scheme and book change in the sheet subscribing again.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/L2SettingsSheet.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "gui/grid/GridCtrl.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeSymbol;

struct LevelTwoBarsLive : tvltest::LiveZariTest {};

} // namespace

TEST_F(LevelTwoBarsLive, DepthBarFollowsTheServersBookAndTheSheetResubscribesAndRedraws)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    using tvl::level2::Side;
    auto& book = l2->View()->Book();

    l2->OnCommand(33358);  // show the depth bar
    ASSERT_FALSE(l2->DepthBar()->isHidden());
    auto centre = [&](int dx) {
        const QImage img = l2->DepthBar()->grab().toImage();
        return img.pixelColor(img.width() / 2 + dx, img.height() / 2);
    };
    auto band0 = [&] {
        const std::uint32_t c = book.Bands()[0].back;
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    };
    EXPECT_TRUE(PumpLive([&] { return centre(-3) == band0() && centre(3) == band0(); }, 5000))
        << "the depth bar did not draw the live book's first levels";
    tvltest::SaveScreenshot(l2, "level2_depth_live");

    // Classic colours and the ARCA book off: the window drops its books, asks again and redraws.
    l2->sheetRunner = [](tvl::level2::CL2SettingsSheet& sheet) {
        sheet.show();
        auto* theme = FindCtrlAs<QComboBox>(sheet.General(), 1062);
        theme->setCurrentIndex(theme->findData(3488));
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(14);
        chosen.setBold(true);
        sheet.General()->SetFont(chosen);  // as the font dialog gives it
        // The font button opens the dialog on that font.
        QFont offered;
        QTimer::singleShot(0, [&offered] {
            if (auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                offered = dlg->currentFont();
                dlg->reject();
            }
        });
        QTest::mouseClick(FindCtrlAs<QPushButton>(sheet.General(), 1045), Qt::LeftButton);
        EXPECT_EQ(offered.pointSize(), 14);
        EXPECT_TRUE(offered.bold());
        sheet.Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        auto* filters = FindCtrlAs<QCheckBox>(sheet.Book(), 1014);
        if (!filters->isChecked())
            QTest::mouseClick(filters, Qt::LeftButton, {}, QPoint(6, filters->height() / 2));
        auto* arca = FindCtrlAs<QCheckBox>(sheet.Book(), 2047);
        QTest::mouseClick(arca, Qt::LeftButton, {}, QPoint(6, arca->height() / 2));
        sheet.accept();
        return sheet.result();
    };
    l2->OnCommand(32860);
    EXPECT_EQ(l2->View()->Settings().Theme, 1);
    EXPECT_FALSE(l2->View()->Settings().BookArca);
    EXPECT_EQ(book.Bands()[0].back, l2->View()->Settings().Schemes[tvl::level2::kClassic][0]);
    for (Side side : {Side::Bid, Side::Ask}) {
        const QFont& font = l2->View()->Grid(side)->GetGridFont();
        EXPECT_EQ(qRound(font.pointSizeF()), 14) << "the chosen font did not reach the book";
        EXPECT_TRUE(font.bold());
    }
    EXPECT_EQ(qRound(l2->OpenOrders()->List()->font().pointSizeF()), 14) << "the open orders kept their font";
    ASSERT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty(); }))
        << "the book did not fill again after the sheet";
    // No line of the ARCA book is left (ARCA may still quote as a participant of the list).
    for (Side side : {Side::Bid, Side::Ask})
        for (const CBidAskRow* r : book.Rows(side))
            if (r->m_nBookType >= 0)
                EXPECT_NE(r->m_strMaker, "ARCA");
    EXPECT_TRUE(PumpLive([&] { return centre(-3) == band0(); }, 5000)) << "the depth bar kept the old scheme";
    tvltest::SaveScreenshot(l2, "level2_sheet_live");

    QPointer<tvl::level2::CLevelTwoFrame> guard(l2);
    l2->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    QTest::qWait(600);
}
