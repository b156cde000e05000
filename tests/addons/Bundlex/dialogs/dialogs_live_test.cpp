// Bundlex's dialogs from its own start-up against Zari and TvlTestServer started as programs: a
// basket imported through the manager's File menu and the file dialog, ticked onto a quick-load
// button, loaded and sent with its import prices to the server's order log; the general settings
// leaving only BUY, SELL and SHORT stacked in the main window; an account added; the utilities;
// each dialog opened from the main window's menus.
#include "addons/Bundlex/dialogs/BundlexDialogs.h"
#include "addons/Bundlex/dialogs/frmBasketFiles.h"
#include "addons/Bundlex/dialogs/frmBaskets.h"
#include "addons/Bundlex/dialogs/frmGeneralSettings.h"
#include "addons/Bundlex/dialogs/frmReferenceData.h"
#include "addons/Bundlex/dialogs/frmUtils.h"
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/shared/ui/frmDest.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Bundlex/support/BundlexLiveStart.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;
using BundlexDialogsLive = BundlexLiveStart;

namespace {

template <class D>
D* OpenChild(QWidget* parent, const char* name) {
    D* d = nullptr;
    PumpUntil([&] {
        d = parent->findChild<D*>(QString::fromLatin1(name));
        return d && d->isVisible();
    });
    return d;
}

} // namespace

TEST_F(BundlexDialogsLive, AnImportedBasketIsSentThroughZariAndTheSettingsReachTheMainWindow) {
    const auto file = live.dir.write("Baskets/tech.txt", "IBM,100,,101.5\r\nMSFT,200,NYSE,55.25\r\n");
    answers.Clear();

    // View "&Baskets...", its File menu "&Import Basket...", the file chosen in the file dialog.
    w->mnuBasketSetup->trigger();
    auto* m = OpenChild<frmBaskets>(w.get(), "frmBaskets");
    ASSERT_NE(m, nullptr);
    m->mnuImport->trigger();
    auto* im = OpenChild<frmImportBasket>(m, "frmImportBasket");
    ASSERT_NE(im, nullptr);
    QTest::keyClicks(im->txtBasketName, "Tech Imports");
    QTest::keyClicks(im->txtButtonName, "TECHI");
    QTest::mouseClick(im->cmdOpenFile, Qt::LeftButton);
    auto* fd = OpenChild<QFileDialog>(im, "fileDialog");
    ASSERT_NE(fd, nullptr);
    fd->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
    QTest::mouseClick(fd->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open), Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return im->txtFileName->text().endsWith("tech.txt"); }));
    QTest::keyClick(im->txtButtonName, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmImportBasket*>("frmImportBasket"); }))
        << answers.LastText();
    ASSERT_EQ(m->lvBaskets->topLevelItemCount(), 1);
    ASSERT_EQ(m->lvBasketStocks->topLevelItemCount(), 2);
    EXPECT_EQ(m->lvBasketStocks->topLevelItem(0)->text(2), "NYSE") << "a short symbol takes the listed default";
    m->lvBaskets->topLevelItem(0)->setCheckState(0, Qt::Checked);
    tvltest::SaveScreenshot(m, "bundlex_live_basket_setup");
    // The File menu's "&Export Basket..." writes it back into Baskets under its name without spaces.
    emit m->mnuSetupFile->aboutToShow();
    ASSERT_TRUE(m->mnuExport->isEnabled());
    m->mnuExport->trigger();
    auto* ex = OpenChild<frmExportBasket>(m, "frmExportBasket");
    ASSERT_NE(ex, nullptr);
    QTest::keyClick(ex->ebFilename, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmExportBasket*>("frmExportBasket"); })) << answers.LastText();
    EXPECT_EQ(live.dir.read("Baskets/TechImports.txt"), "IBM,100,NYSE\r\nMSFT,200,NYSE\r\n");
    QTest::mouseClick(m->cmdCancel, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->findChild<frmBaskets*>("frmBaskets"); }));

    // Closing the manager reloaded the main window's quick-load buttons and its basket list.
    EXPECT_EQ(w->cmdLoad[1]->text(), "TECHI");
    ASSERT_EQ(w->lstBaskets->count(), 1);
    EXPECT_EQ(w->lstBaskets->item(0)->text(), "Tech Imports");

    // View "&Accounts...": an account added through its dialog becomes the default.
    w->mnuSetup->trigger();
    auto* accounts = OpenChild<frmSetup>(w.get(), "frmSetup");
    ASSERT_NE(accounts, nullptr);
    QTest::mouseClick(accounts->cmdAdd, Qt::LeftButton);
    auto* add = OpenChild<frmAddAccount>(accounts, "frmAddAccount");
    ASSERT_NE(add, nullptr);
    QTest::keyClicks(add->txtAccount, "demo-margin");
    QTest::keyClick(add->txtAccount, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !accounts->findChild<frmAddAccount*>("frmAddAccount"); }));
    accounts->cboDefault->setEditText(QStringLiteral("DEMO-MARGIN"));
    QTest::mouseClick(accounts->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->findChild<frmSetup*>("frmSetup"); })) << answers.LastText();
    EXPECT_EQ(w->cboAccount->currentText(), "DEMO-MARGIN");
    EXPECT_NE(w->cboAccount->findText("DEMO-MARGIN"), -1);

    // The quick-load button loads the basket with its import prices: only BUY, SELL, SHORT are on.
    QTest::mouseClick(w->cmdLoad[1], Qt::LeftButton);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_TRUE(PumpUntil([&] { return w->lvStocks->topLevelItem(0)->text(kColPrice).toDouble() == 101.5; }))
        << w->lvStocks->topLevelItem(0)->text(kColPrice).toStdString();
    EXPECT_TRUE(w->cmdExecuteBasket[18]->isEnabled());
    EXPECT_FALSE(w->cmdExecuteBasket[0]->isEnabled());
    for (int row = 0; row < 2; ++row)
        ASSERT_TRUE(PumpUntil([&] { return w->lvStocks->topLevelItem(row)->text(kColLast).toDouble() > 0; }, 10000));
    answers.Clear();
    const auto before = live.ServerOrders().size();
    QTest::mouseClick(w->cmdExecuteBasket[18], Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= before + 2; }, 10000)) << answers.LastText();
    const auto orders = live.ServerOrders();
    for (const auto& o : orders)
        std::printf("server order: %s\n", o.c_str());
    // The quick-load button names the basket by its caption.
    EXPECT_EQ(CountLinesWith(orders, "377=TECHI-"), 2) << orders.back();
    EXPECT_EQ(CountLinesWith(orders, "29=IBM~62=101.5~"), 1);
    EXPECT_EQ(CountLinesWith(orders, "29=MSFT~62=55.25~"), 1);
    EXPECT_EQ(CountLinesWith(orders, "DEMO-MARGIN-"), 2);

    // View "General Settings...": only BUY, SELL and SHORT, stacked from the top of the column.
    w->mnuSetupMain->trigger();
    auto* s = OpenChild<frmGeneralSettings>(w.get(), "frmGeneralSettings");
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s->cmdButtonsCA, Qt::LeftButton);
    for (int n = 18; n < 21; ++n)
        s->lbButtons->item(n)->setCheckState(Qt::Checked);
    tvltest::SaveScreenshot(s, "bundlex_live_general_settings");
    QTest::mouseClick(s->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->findChild<frmGeneralSettings*>("frmGeneralSettings"); }))
        << answers.LastText();
    const double px = w->logicalDpiY() / 1440.0;
    for (int i = 0; i < 18; ++i)
        EXPECT_FALSE(w->cmdExecuteBasket[i]->isVisible()) << i;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(w->cmdExecuteBasket[18 + k]->isVisible());
        EXPECT_EQ(w->cmdExecuteBasket[18 + k]->y(), qRound((480 + 480 * k) * px)) << k;
    }
    EXPECT_NE(live.dir.read("basket.ini").find("Buttons=000000000000000000111"), std::string::npos);
    EXPECT_EQ(w->lvStocks->topLevelItemCount(), 2) << "the stock list was refreshed, not emptied";
    tvltest::SaveScreenshot(w.get(), "bundlex_live_after_settings");

    // Tools "&Utilities...": the database test on the program's connection; the sequence numbers.
    w->mnuUtils->trigger();
    auto* u = OpenChild<frmUtils>(w.get(), "frmUtils");
    ASSERT_NE(u, nullptr);
    answers.Clear();
    QTest::mouseClick(u->cmdTestConnection, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "Successfully connected to database.\nDatabase version 5010");
    QTest::mouseClick(u->cmdResetSeq, Qt::LeftButton);
    auto* seq = OpenChild<frmResetSeq>(w.get(), "frmResetSeq");
    ASSERT_NE(seq, nullptr);
    seq->txtSetTradeNum->selectAll();
    QTest::keyClicks(seq->txtSetTradeNum, "40000");
    QTest::mouseClick(seq->cmdSetTradeNum, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "The trade sequence number must be a number from 1 to 9999.");
    tvltest::SaveScreenshot(u, "bundlex_live_utilities");
    u->close();
    EXPECT_TRUE(seq->isVisible()) << "the sequence window outlives the utilities";
    seq->close();
    // View "&Destinations...": the destination list over the program's connection.
    w->mnuDestinations->trigger();
    auto* dest = OpenChild<tvl::addons::frmDest>(w.get(), "frmDest");
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(dest->lvDest->count(), 8);
    QTest::mouseClick(dest->cmdCancel, Qt::LeftButton);
    w->mnuHelpAbout->trigger();
    auto* about = OpenChild<QDialog>(w.get(), "frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Tarvelle Basket Add-on");
    about->close();

    ASSERT_TRUE(live.StopZari()) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 8000));
}
