// Types a symbol into a stock watch's entry row with the keys a trader presses.
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"

#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QTest>

namespace tvltest {

bool TypeStockWatchSymbol(tvl::quotelists::CStockWatchView* view, const char* symbol)
{
    view->setFocus();
    if (!view->IsEditing())
        QTest::keyClick(view->viewport(), Qt::Key_Return);
    if (!PumpLive([&] { return view->IsEditing(); }, 3000))
        return false;
    QTest::keyClicks(view->Editor(), symbol);
    QTest::keyClick(view->Editor(), Qt::Key_Return);
    return true;
}

} // namespace tvltest
