// The parent order of a staged row: one new order with flag 0x4000 carrying the parameters of the
// cells the row's strategy leaves editable, and the checks it must pass before the order gate.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <functional>
#include <string>

class COrderMsg;

namespace tvl::aoe {

constexpr int kAoeOrderFlag = 0x4000;

struct CAoeSendContext {
    CAoeRowContext Row;
    char ListingExch = 0;
    // The risk factor's wire value of a risk text for the order's strategy and destination.
    std::function<std::string(const std::string& text, const std::string& strategy, const std::string& dest)>
        RiskValue;
    // Sets the price type and prices from the two price texts (the order gate's price rules).
    std::function<void(COrderMsg&, const std::string& price, const std::string& priceType)> ApplyPriceType;
};

// The aggression code of an aggression text (texts 4674 to 4683 give 1 to 10; others 0) and back.
int AggressionOfText(const std::string& text, const CAoeRowContext& ctx);
std::string AggressionText(int code, const CAoeRowContext& ctx);
// The aggression a risk text stands for: low 1, medium 5, high and the fourth 10, others 0.
int AggressionOfRisk(const std::string& risk, const CAoeRowContext& ctx);

// The strategy parameters of the row's editable cells onto an order, new or changed.
void ApplyStrategyCells(const CAoeRow& row, const CAoeRowContext& rowCtx, COrderMsg& order);
// The order of a row. keepMinQty tells whether the row's minimum quantity is the order's own, so
// the gate must not apply its default.
void BuildRowOrder(const CAoeRow& row, const CAoeSendContext& ctx, COrderMsg& order, bool& keepMinQty);

// The checks in their order; the first that fails appends its text to error and gives false.
bool CheckOrder(COrderMsg& order, const CAoeRowContext& ctx, std::string& error);
bool CheckDestStrategy(const COrderMsg& order, const CAoeRowContext& ctx, std::string& error);

} // namespace tvl::aoe
