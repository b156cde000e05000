// The monitor's list rows: an order or a trade record with the account values copied when the row
// is made, display flags, a trade's money amount, and the attribute and trailing texts.
#pragma once
#include <string>

#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"

namespace tvl::monitor {
class IMonitorTexts;
}

class CTmOrderRow {
public:
    bool Shown = false;
    bool Expanded = false;
    bool Statused = false;
    bool LastLeg = false;
    std::string GroupId;
    std::string BoGroupId;
    std::string BoAcct;
    COrderUpdateItem* Item = nullptr;  // owned only by rows of the prior-date store

    CTmOrderRow() = default;
    CTmOrderRow(const CTmOrderRow&) = default;
    CTmOrderRow& operator=(const CTmOrderRow&) = default;
    virtual ~CTmOrderRow() = default;

    // Letters of the order's flag words, separated by single blanks.
    std::string GetAttributes() const;
    // Trail amount and increment through the trailing format (string 3984) for trailing orders.
    std::string GetTrailText(const tvl::monitor::IMonitorTexts& texts) const;
};

class CTmTradeRow {
public:
    bool Shown = false;
    double Amount = 0.0;
    std::string GroupId;
    std::string BoGroupId;
    std::string BoAcct;
    CTradeUpdateItem* Item = nullptr;  // owned only by rows of the prior-date store

    CTmTradeRow() = default;
    CTmTradeRow(const CTmTradeRow&) = default;
    CTmTradeRow& operator=(const CTmTradeRow&) = default;
    virtual ~CTmTradeRow() = default;

    std::string GetAttributes() const;
    // SettCurrAmt when above zero, else Qty times ExecPrice.
    static double TradeAmount(const CTradeUpdateItem& trade);
};

namespace tvl::monitor {
// The letters of an order's OrderFlags and OrderFlags2 words.
std::string OrderAttributes(int orderFlags, int orderFlags2);
// Complex-option orders and their legs.
bool IsComplexOrder(const COrderUpdateItem& order);
bool IsLegOrder(const COrderUpdateItem& order);
} // namespace tvl::monitor
