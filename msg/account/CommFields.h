// The commission schedule that the commission item and the commission maintenance request and reply
// carry alike: members and table entries, so that each field is declared once.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

namespace tvl::msg::account {

// One commission schedule: its name, group, description, rate per unit, minimum, maximum and addition.
struct CommScheduleData {
    std::string CommName;
    std::string CommGroupId;
    std::string Description;
    double Rate = 0.0;
    char Unit = 0;
    double Min = 0.0;
    double Max = 0.0;
    double Addition = 0.0;
};

// CommScheduleData's fields in write order.
template <class C>
std::array<FieldDef<C>, 8> CommScheduleFields() {
    using F = FieldDef<C>;
    return {
        F::Text(MsgTags::CommName, &C::CommName),
        F::Text(MsgTags::CommGroupId, &C::CommGroupId),
        F::Text(MsgTags::Description, &C::Description),
        F::Double(MsgTags::Rate, &C::Rate),
        F::Char(MsgTags::Unit, &C::Unit),
        F::Double(MsgTags::Min, &C::Min),
        F::Double(MsgTags::Max, &C::Max),
        F::Double(MsgTags::Addition, &C::Addition),
    };
}

} // namespace tvl::msg::account
