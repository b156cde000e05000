// Colour priority and cell texts of the book lines.
#include "FrontEnd/Zari/level2/model/L2CellRules.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvl::level2 {

// Turns a book line into what a grid cell shows: its colour pair and its maker, price, size and
// time texts. The colour tests run from strongest to weakest and the first match wins, so
// selection beats every highlight and the line's own colours come last. The functions only read
// the line and the context; a null line has no colours.
std::optional<ColorPair> CellColors(const CBidAskRow* row, const L2CellContext& ctx) {
    if (row == nullptr)
        return std::nullopt;
    const CLevelTwoSettings& st = *ctx.settings;
    if (row->m_bSelected)
        return ctx.selectedPair;
    if (st.HiliteSpecEcn && row->m_bSpecificEcn) {
        auto it = st.EcnColors.find(row->m_strMaker);
        return it != st.EcnColors.end() ? it->second : ColorPair{st.SpecEcnBk, st.SpecEcnText};
    }
    if (row->m_bEcnMaker && st.EcnHilite == 1)
        return ctx.ecnPair;
    if (row->m_bSpecial)
        return ctx.specialPair;
    if (row->m_bOwnOrder && st.HiliteOrders) {
        // With no lookup set or the order not found, the line falls through to its own colours.
        const L2OrderFacts* o = ctx.findOrder ? ctx.findOrder(row->m_nOrderId) : nullptr;
        if (o != nullptr) {
            // Tested before the stop price, so an order with 0x4 and not 0x8 takes this pair even
            // when it has a stop.
            if ((o->flags & 0x4) != 0 && (o->flags & 0x8) == 0)
                return ColorPair{st.SvrStpBack, st.SvrStpText};
            if (o->stopPrice > 0)
                return ColorPair{st.StpBack, st.StpText};
            return ColorPair{st.OrderBack, st.OrderText};
        }
    }
    return ColorPair{row->m_crBack, row->m_crText};
}

std::string MakerText(const CBidAskRow& row, const L2CellContext& ctx) {
    if (row.m_bBracketMaker)
        return ctx.markerOpen + row.m_strMaker + ctx.markerClose;
    return row.m_strMaker;
}

std::string PriceText(const CBidAskRow& row, int precision, const L2CellContext& ctx) {
    if (row.m_bMarketOrder)
        return ctx.marketText;
    if (row.m_nPrice >= kNoPrice)
        return {};
    int decimals = row.m_nDecimals < 0 ? 0 : row.m_nDecimals;
    // Automatic decimals: the line's own, less the trailing zeros, but not fewer than asked.
    L2Price p = row.m_nPrice < 0 ? -row.m_nPrice : row.m_nPrice;
    // With precision 2, 123450 at 4 decimals loses one zero and shows 3; 123400 stops at 2.
    while (decimals > precision && decimals > 0 && p % 10 == 0) {
        p /= 10;
        --decimals;
    }
    return DoubleToF(row.PriceValue(), decimals > precision ? decimals : precision);
}

std::string SizeText(int size, bool roundLots, bool roundDown) {
    // In round lots 250 gives "2" when rounding down, else "250*", the star marking an unrounded
    // share count.
    if (roundLots)
        return (roundDown || size % 100 == 0) ? Format("%d", size / 100) : Format("%d*", size);
    return Format("%d", roundDown ? (size / 100) * 100 : size);
}

std::string TimeText(const CBidAskRow& row, bool showSeconds, bool displayAcct) {
    if (row.m_bOwnOrder && displayAcct)
        return row.m_strTime;
    const std::string& t = row.m_strTime;
    std::string out = t;
    // "093015" becomes "09:30:15", which the cut below shortens to "09:30"; texts that are shorter
    // or already have colons stay as they are.
    if (t.size() >= 6 && t.find(':') == std::string::npos)
        out = t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
    if (!showSeconds && out.size() > 5)
        out.resize(5);
    return out;
}

} // namespace tvl::level2
