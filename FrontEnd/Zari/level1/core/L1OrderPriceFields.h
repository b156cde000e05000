// The order form's price, stop type and second price of an order message: the texts the forms
// show so that a send of the unchanged form prices the order as it was.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

class COrderMsg;
class COrderUpdateItem;

struct CL1PriceFields {
    std::string Price;    // a price keyword or the price as a number
    std::string StopType; // empty for an order without a stop type
    double StopPrice = 0.0; // the second price field (stop limit, peg offset, trailing increment)
};

// An unknown price type gives empty texts and 0.
CL1PriceFields OrderMsgPriceFields(const COrderMsg& order);
// The same from an open order record.
CL1PriceFields OrderItemPriceFields(const COrderUpdateItem& order);

// The window word of an order side code ("BUY", "SELL", "SSHRT" and the three cross sides).
std::string L1SideWordOfCode(char side);

// Every form field of an order handed over to be replaced: side, quantity, symbol, account,
// destination, and the price from the opener's price when it gave one, else from the order;
// the extended fields (stop type and second price, TIF, currency, commission, station, broker).
CL1ExtValues L1ReplaceOrderValues(const COrderMsg& order, const std::string& openerPrice);

// The form fields of an open order the window changes: symbol, open quantity, side and the
// order's broker, station, commission and currency; account and destination from the opener
// (empty: the form's defaults); TIF and price from the opener, else from the order.
CL1ExtValues L1EditedOrderValues(const COrderUpdateItem& order, const CL1Opener* opener);
