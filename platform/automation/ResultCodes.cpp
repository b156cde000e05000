// The texts of the submission result codes. The short- and long-sale rules each name their own rule
// and a time in force without permission says so, rather than sharing one sale-rule text.
#include "platform/automation/ResultCodes.h"

namespace tvl::automation {

std::string SubmitResultText(int code) {
    switch (code) {
    case 1: return "Replace held until the order is confirmed.";
    case -1: return "Account is not valid.";
    case -2: return "Side is not valid.";
    case -3: return "Quantity is not valid.";
    case -4: return "Symbol is not valid.";
    case -5: return "Price Type is not valid.";
    case -6: return "TIF is not valid.";
    case -7: return "Destination is not valid.";
    case -8: return "This order would violate your exposure limit.";
    case -9: return "NYSE+ Rules Violation.";
    case -10: return "NYSE+ 30 Second Rule Violation.";
    case -11: return "SelectNet short sales are disabled.";
    case -12: return "Short sale position rule violation.";
    case -13: return "Long sale position rule violation.";
    case -14: return "Time in force not permitted.";
    case -15: return "ActiveX API not enabled.";
    case -16: return "Tarvelle Trader Qor is offline.";
    case -17: return "Security not marked as located.";
    case -18: return "Order size violation.";
    case -19: return "Position size violation.";
    case -20: return "Margin violation.";
    case -21: return "P/L violation.";
    case -22: return "Account not enabled for this product.";
    case -23: return "Trader not enabled for futures.";
    case -24: return "Futures minimum balance violation.";
    case -25: return "Trader not enabled for odd-lot transactions.";
    case -65: return "The order holds a text that cannot be sent.";
    case -66: return "The order holds a value that is not valid.";
    default: return {};
    }
}

std::string SubmitResultMessage(int code) {
    std::string text = SubmitResultText(code);
    if (text.empty())
        text = "Unknown SubmitOrder Error. SubmitOrder Error Code = " + std::to_string(code);
    return text;
}

} // namespace tvl::automation
