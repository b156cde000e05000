// The Level 2 window's Enter rules, free of Qt: the side buttons' Enter and the transmit keys.
#include "FrontEnd/Zari/level2/model/L2EnterKeys.h"

#include "FrontEnd/Zari/level2/model/L2OrderHost.h"

namespace tvl::level2 {

L2EnterAct L2EnterKey(const L2EnterPress& press, int buttonHilite, const L2OeGlobals& g) {
    if (press.autoRepeat)
        return L2EnterAct::None;
    const bool transmit = (press.keypad && g.transmitKey) || press.ctrl || (!press.keypad && g.enterXmit);
    if (press.onSideButton)
        return buttonHilite == 3 && transmit ? L2EnterAct::PressSideButton : L2EnterAct::HighlightAndSend;
    return buttonHilite == 3 && transmit ? L2EnterAct::ConfirmSymbol : L2EnterAct::None;
}

}  // namespace tvl::level2
