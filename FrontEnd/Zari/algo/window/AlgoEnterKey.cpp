// The Enter rule of the algo order line: the transmit settings and Ctrl leave the key to the
// control; otherwise Enter finishes the symbol or sends from the send button.
#include "FrontEnd/Zari/algo/window/AlgoEnterKey.h"

AlgoEnterAction AlgoEnterActionOf(const AlgoEnterKey& key, AlgoEnterTarget target, bool hasNextFocus)
{
    // A held Enter on the send button would send an order per repeat.
    if (key.AutoRepeat)
        return target == AlgoEnterTarget::SendButton ? AlgoEnterAction::Swallow : AlgoEnterAction::PassOn;
    if ((key.TransmitKey && key.Keypad) || key.Ctrl || key.EnterXmit)
        return AlgoEnterAction::PassOn;
    switch (target) {
    case AlgoEnterTarget::SendButton: return AlgoEnterAction::Send;
    case AlgoEnterTarget::SymbolField: return hasNextFocus ? AlgoEnterAction::SymbolNext : AlgoEnterAction::SymbolTake;
    default: return AlgoEnterAction::PassOn;
    }
}
