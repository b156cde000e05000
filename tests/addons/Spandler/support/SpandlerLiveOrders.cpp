// Spandler's live start with the trader's defaults, and the entry panel typed key by key.
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"

#include "addons/shared/clsIniFile.h"
#include "addons/Spandler/core/SpandlerSettings.h"
#include "addons/Spandler/ui/SpandlerStart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tvl::spandler;

void SpandlerLiveOrders::SetUp()
{
    std::string why;
    // A fatal assertion leaves only SetUp, but gtest then skips the test body, so no test runs
    // with w still null.
    ASSERT_TRUE(live.Start(&why)) << why;
    {
        tvl::addons::clsIniFile ini;
        ini.Path = SettingsPath();
        ini.Section = "Defaults";
        // The first entry names std::pair because the list's type is deduced from it; the bare
        // braces after it convert to that type.
        for (auto [k, v] : {std::pair{"ListedDest", "NYSE"}, {"OtcDest", "NYSE"}, {"Acct", "DEMO-MARGIN"}}) {
            ini.Key = k;
            ini.SetValue(v);
        }
    }
    // Started only after the defaults are in the file.
    w = StartSpandler();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
}

// Fills the panel but sends nothing; the caller still clicks cmdSend.
void SpandlerLiveOrders::TypeXyzBuy(const char* qty, const char* price)
{
    w->cboSide->lineEdit()->setFocus();
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_B);
    QTest::keyClicks(w->txtQty, qty);
    // QTest delivers keys to a widget without focus, as for txtQty above, but the symbol needs
    // real focus so that moving on to the price counts as leaving it.
    w->txtSym->setFocus();
    QTest::keyClicks(w->txtSym, "xyz");
    w->cboPrice->lineEdit()->setFocus(); // leaving the symbol sets up a stock order
    w->cboPrice->lineEdit()->selectAll();
    QTest::keyClicks(w->cboPrice->lineEdit(), price);
    if (w->cboDest->currentText().isEmpty())
        QTest::keyClicks(w->cboDest->lineEdit(), "NYSE");
}

void SpandlerLiveOrders::TypeAsapSlices(const char* slices)
{
    // The slice count is worked out from the times and the interval (75 minutes by 5 gives 15), so
    // the interval goes first; typed second, it could overwrite the number. Selecting all makes
    // the "0" replace the old interval, not join its digits.
    w->txtInter->selectAll();
    QTest::keyClicks(w->txtInter, "0");
    w->txtSlices->selectAll();
    QTest::keyClicks(w->txtSlices, slices);
}
