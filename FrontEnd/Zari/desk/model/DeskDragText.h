// The desk drag text: one "_TVL~side~symbol~price~qty~account~record~noforward~tif~dest~|" record
// per dragged desk order, which the level 2, options entry and basket windows read.
#pragma once
#include <string>
#include <vector>

#include "msg/orders/OrderUpdateItem.h"

namespace tvl::desk {

// The stage pane's defaults the records carry; an empty value stands for the order's own.
struct DeskDragDefaults {
    std::string Acct, Tif, Price;
    std::string Dest = "<Use Global Default>";
    bool NoForward = false;
};

// The record of one order; empty when the order has nothing left or a text field holds "~" or
// "|", which would end its field or its record early in every reader.
std::string DeskDragRecord(const COrderUpdateItem& order, const DeskDragDefaults& d, const std::string& priceText);

} // namespace tvl::desk
