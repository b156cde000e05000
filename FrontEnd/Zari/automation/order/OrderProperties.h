// The order object's properties: one table in slot order of every get/put pair, the order field
// each reads and writes, whether its put marks it set, and whether order or trade maintenance
// requests take it; and the object's data (the order being built, client data, contra, set flags).
#pragma once
#include "FrontEnd/Zari/automation/views/MessageViews.h"
#include "msg/orders/OrderMsg.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tvl::automation {

struct OrderProperty {
    enum class Kind { Text, Char, Long, Double, Bool };
    const char* Name;
    Kind Type;
    int GetSlot;
    int PutSlot;
    bool MarksSet;   // the put raises the property's set flag
    bool InOrderMaint;
    bool InTradeMaint;
    // The order field; none for the object's own client data, located flag and contra text.
    std::variant<std::monostate, std::string COrderMsg::*, char COrderMsg::*, int COrderMsg::*, double COrderMsg::*,
                 bool COrderMsg::*>
        Member;
};

const std::vector<OrderProperty>& OrderProperties();
// The index of a property by name, or -1.
int OrderPropertyIndex(const std::string& name);

// The data of one order object: the order as its properties set it (a fresh order's defaults at
// first), the client data, the contra text and the set flags.
class COrderProps {
public:
    COrderProps();

    // A property's value in its interface form: texts whole, a character as a one-character text,
    // a boolean as -1 or 0. Empty for an index out of range.
    std::optional<ViewValue> Get(int index) const;
    // Stores a value of the property's interface form (a text's first character for a character,
    // true only for -1 for a boolean) and raises its set flag where the table says; false when the
    // value is not of the property's type. markSet false stores the value alone (a loaded record).
    bool Put(int index, const ViewValue& value, bool markSet = true);
    // Sets bit n of the order's flags, n taken modulo 32 (-1 is bit 31, 33 bit 1); bits already set
    // stay set.
    void PutOrderFlags(int bit);

    bool IsSet(int index) const { return index >= 0 && index < static_cast<int>(set_.size()) && set_[index]; }
    const COrderMsg& Order() const { return order_; }
    COrderMsg& Order() { return order_; }
    int ClientData() const { return clientData_; }
    const std::string& Contra() const { return contra_; }

private:
    COrderMsg order_;
    int clientData_ = 0;
    std::string contra_;
    std::vector<bool> set_;
};

} // namespace tvl::automation
