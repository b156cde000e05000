// The reset flag bits and number forms shared by the Level 1 and mini order entry sections.
// Numbers go through to_chars, which never looks at the process locale.
#include "FrontEnd/Zari/level1/core/L1ProfileKeys.h"

#include <charconv>

void ApplyL1SharedResetFlags(CL1OrderOptions& w, const CL1OrderOptions& g, unsigned flags)
{
    if (flags & 0x1)
        w.QtyToOpen = g.QtyToOpen;
    if (flags & 0x2)
        w.FlatPrice = g.FlatPrice;
    if (flags & 0x4)
        w.QtyToInc = g.QtyToInc;
    if (flags & 0x8)
        w.QtyToClose = g.QtyToClose;
    if (flags & 0x10)
        w.QtyIsClose = g.QtyIsClose;
    if (flags & 0x20) {
        w.BuyPrice = g.BuyPrice;
        w.BuyInc = g.BuyInc;
    }
    if (flags & 0x40) {
        w.SellPrice = g.SellPrice;
        w.SellInc = g.SellInc;
    }
    if (flags & 0x4000)
        w.PriceDef = g.PriceDef;
}

std::string FormatL1DefQuantities(const CL1OrderOptions& o)
{
    return std::to_string(o.QtyToOpen) + "," + std::to_string(o.QtyToClose) + "," + std::to_string(o.QtyToInc) +
           "," + (o.QtyIsClose ? "1" : "0");
}

std::string FormatL1Fixed6(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}
