// The result codes of the order submission methods and the texts the add-ons show for them, kept
// beside the codes so every add-on shows the same words.
#pragma once
#include <string>

namespace tvl::automation {

enum SubmitResult : int {
    kSubmitSent = 0,
    // A replace kept back until the replaced order is confirmed; it is sent then.
    kSubmitReplaceHeld = 1,
    kSubmitBadAccount = -1,
    kSubmitBadSide = -2,
    kSubmitBadQty = -3,
    kSubmitBadSymbol = -4,
    kSubmitBadPriceType = -5,
    kSubmitBadTif = -6,
    kSubmitBadDest = -7,
    kSubmitShortSaleRule = -12,
    kSubmitLongSaleRule = -13,
    kSubmitTifNotPermitted = -14,
    kSubmitApiDisabled = -15,
    kSubmitOffline = -16,
    kSubmitNotLocated = -17,
    kSubmitOrderSize = -18,
    kSubmitPositionSize = -19,
    kSubmitMargin = -20,
    kSubmitPnl = -21,
    kSubmitProductNotEnabled = -22,
    kSubmitNoFutures = -23,
    kSubmitMinBalance = -24,
    // A text of the order (other than account, symbol and destination, which keep their own
    // codes) holds '~' or a control character: the order line cannot carry it.
    kSubmitUnwritableText = -65,
    // A number no order can carry: a price that is not finite or beyond any market's, a display
    // size below "not set", a flag bit past the order's 32.
    kSubmitImplausibleValue = -66,
};

// The text of a result code, or empty when the code has none of its own.
std::string SubmitResultText(int code);
// The text to show for any code: its own text, else "Unknown SubmitOrder Error. SubmitOrder Error
// Code = " and the number.
std::string SubmitResultMessage(int code);

} // namespace tvl::automation
