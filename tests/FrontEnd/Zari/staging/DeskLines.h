// A staged desk order's line as the desk keeps it (tagged fields, the account ACC1, a 10.5 limit),
// for the tests of the staged orders and their drag.
#pragma once
#include "utility/enums/MsgTags.h"

#include <string>

namespace tvltest {

inline std::string DeskLine(const char* sym, int qty, int priceType, const char* side = "B")
{
    auto tag = [](MsgTags t, const std::string& v) { return std::to_string(static_cast<int>(t)) + "=" + v + "~"; };
    return tag(MsgTags::Sym, sym) + tag(MsgTags::Qty, std::to_string(qty)) + tag(MsgTags::Side, side) +
           tag(MsgTags::PriceType, std::to_string(priceType)) + tag(MsgTags::LmtPrice, "10.5") +
           tag(MsgTags::Acct, "ACC1") + "10000=0~10001=0~10002=1~";
}

} // namespace tvltest
