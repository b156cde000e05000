// The shared Level 2 step of the live tests: the menu command, the typed symbol and the waits for
// the window's quote and book.
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <vector>

namespace tvltest {

// Copies the frame list, clicks the menu command and polls until a Level 2 frame that is not in
// the copy turns up. The symbol is typed into that frame, and a second wait watches its quote and
// book. Each stage that fails adds its own test failure and returns null, so a caller only has to
// stop on null.
tvl::level2::CLevelTwoFrame* OpenLevelTwoQuoting(CMainFrame* frame, CGlobal& global, const char* symbol)
{
    using tvl::level2::CLevelTwoFrame;
    using tvl::level2::Side;
    // The window the command opens, not one that was open before it.
    const std::vector<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
    if (!ClickMenuCommand(frame, kLevelTwoCommand))
        return nullptr;
    CLevelTwoFrame* l2 = nullptr;
    PumpLive([&] {
        // The loop runs on after a match, so with several new Level 2 frames the last in the list
        // is taken.
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CLevelTwoFrame*>(f); w && std::find(before.begin(), before.end(), f) == before.end())
                l2 = w;
        return l2 != nullptr;
    }, 5000);
    if (l2 == nullptr) {
        ADD_FAILURE() << "the Level 2 command opened no window";
        return nullptr;
    }
    QComboBox* box = l2->LevelOneBar()->SymbolBox();
    TypeInto(box, symbol);
    QTest::keyClick(box, Qt::Key_Return);
    const auto& book = l2->View()->Book();
    const bool quoting = PumpLive([&] {
        // All the conditions must hold in the same poll. A price of 0 counts as no quote yet, and
        // one filled side of the book is not enough.
        return l2->Symbol() == symbol && l2->QuoteFacts().bid > 0 && l2->QuoteFacts().ask > 0 &&
               !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty();
    });
    if (!quoting) {
        ADD_FAILURE() << "Level 2 did not show " << symbol << " with its quote and book: it shows '" << l2->Symbol()
                      << "', bid " << l2->QuoteFacts().bid << ", ask " << l2->QuoteFacts().ask << ", "
                      << book.Rows(Side::Bid).size() << " bid and " << book.Rows(Side::Ask).size() << " ask rows";
        return nullptr;
    }
    return l2;
}

} // namespace tvltest
