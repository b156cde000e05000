// The texts of the submission result codes, every code a submission returns with its own. The short-
// and long-sale rules each name their own rule and a time in force without permission says so.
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
    case -26: return "Order value above the symbol's maximum for the account.";
    case -27: return "Trader not enabled for options.";
    case -28: return "Quantity above the trader's maximum order quantity.";
    case -29: return "Account risk check violation.";
    case -30: return "Quantity above what the parent order leaves.";
    case -31: return "Account not enabled to write options.";
    case -32: return "Account is close-only: the order does not close a position.";
    case -33: return "Locate broker not permitted.";
    case -34: return "The order to replace is missing or cannot be replaced.";
    case -35: return "Buy to cover not permitted.";
    case -36: return "Maturity is not a valid date.";
    case -37: return "A cancel or replace of this order was already requested.";
    case -38: return "Exposure limit violation.";
    case -39: return "Price range violation.";
    case -40: return "Order value cannot be priced: no quote for the symbol.";
    case -41: return "Exposure cannot be priced: no quote for the symbol.";
    case -42:
    case -43: return "Margin cannot be priced: no quote for the symbol.";
    case -44: return "Margin violation (second margin check).";
    case -46: return "Price types 100 and 101 not permitted.";
    case -47: return "Price type 102 not permitted.";
    case -48: return "Maximum number of orders in the symbol today reached.";
    case -49: return "Destination not permitted.";
    case -50: return "Market order needs a quote price: the symbol has no last or close price.";
    case -51: return "Minimum volume violation.";
    case -52: return "Price types 2, 6 and 13 not permitted.";
    case -53: return "Option open/close rule violation.";
    case -54: return "Price type 28 is only for Japanese listings.";
    case -55: return "Price better than the parent order's limit.";
    case -56: return "Prices do not suit the price type.";
    case -57: return "Quantity is not a multiple of the board lot.";
    case -58: return "No quote for a Hong Kong or mainland China listing.";
    case -59:
    case -60:
    case -61: return "Price tick violation.";
    case -62: return "Time in force OPG not permitted.";
    case -63: return "Replace not permitted.";
    case -64: return "Market order needs a quote: the symbol has none.";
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
