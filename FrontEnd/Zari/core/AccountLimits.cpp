// Which buying power and maximum loss of an account apply, the base of a percentage loss, the
// prices that value a position, replace matching and whether a symbol counts as listed.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"

namespace {

// The smaller value; on a tie, or when either is not a number, the second.
double Smaller(double first, double second) { return first < second ? first : second; }

bool IsLiteAccount(const CAcctItem& a) { return CGlobalCore::TestModeFlag(static_cast<std::uint32_t>(a.Flags3), false); }

} // namespace

double CGlobalCore::GetDayBuyingPower(const CAcctItem& a) {
    // The lower limit wins: 50000 against 80000 gives 50000. A Lite value of 0 counts as a limit
    // of 0, not as unset.
    return IsLiteAccount(a) ? Smaller(a.DayBuyPowerLite, a.DayBuyPower) : a.DayBuyPower;
}

double CGlobalCore::GetNightBuyingPower(const CAcctItem& a) {
    return IsLiteAccount(a) ? Smaller(a.NightBuyPowerLite, a.NightBuyPower) : a.NightBuyPower;
}

double CGlobalCore::GetMaxLoss(const CAcctItem& a) {
    if (!IsLiteAccount(a))
        return (a.Flags3 & 0x400) ? a.MaxLossPct : a.MaxLoss;
    // A Lite account has its own percentage bit, and 0x400 is not looked at. The result is a
    // percentage or an amount depending on the bit, and the number alone does not tell which.
    return (a.Flags3 & 0x2000) ? Smaller(a.MaxLossPctLite, a.MaxLossPct) : Smaller(a.MaxLossLite, a.MaxLoss);
}

bool CGlobalCore::IsMaxLossPercent(const CAcctItem& a) { return tvl::cache::AcctMaxLossIsPct(a); }

double CGlobalCore::GetMaxLossBase(const CAcctItem& a) { return tvl::cache::AcctEquity(a); }

double CGlobalCore::GetUnderlyingPrice(const CQuoteInfo& q) {
    // Mid is used only when both sides are positive; with neither, the ask is returned as it
    // stands, zero or below.
    if (q.BidPrice <= 0)
        return q.AskPrice;
    if (q.AskPrice <= 0)
        return q.BidPrice;
    return q.Mid;
}

double CGlobalCore::GetMarkPrice(const CQuoteInfo& q, int position) {
    if (q.BidPrice > 0 && q.AskPrice > 0)
        return q.Mid;
    // A missing side is not replaced by the other: a long position with bid 0 and ask 10.20 gets
    // 0.
    return position > 0 ? q.BidPrice : q.AskPrice;
}

double CGlobalCore::GetLiquidationPrice(const CQuoteInfo& q, const CPositionItemEx& position) {
    if (position.Position > 0) {
        if (q.BidPrice > 0)
            return q.BidPrice;
    } else if (q.AskPrice > 0) {
        return q.AskPrice;
    }
    // The closing side has no price: a long position with bid 0, ask 10.20 and close 9.80 gets
    // 9.80.
    return position.ClosePrice > 0 ? position.ClosePrice : 0.0;
}

bool CGlobalCore::IsReplaceOf(const COrderUpdateItem& cached, const COrderMsg& msg) {
    return tvl::cache::IsReplacedOrder(cached, msg);
}

bool CGlobalCore::IsListedSymbol(const std::string& symbol, const CQuoteInfo* quote) const {
    if (quote == nullptr && m_pClientCache != nullptr) {
        const auto* slot = m_pClientCache->m_mapQuotes.Find(symbol);
        // The slot may hold a null pointer; the symbol's spelling then decides, as when no slot is
        // found.
        if (slot != nullptr)
            quote = slot->get();
    }
    if (quote != nullptr)
        return quote->Market != 'T';
    const std::size_t n = symbol.size();
    // Pairs such as EUR/USD must go before the letter count, which would accept three letters
    // followed by a slash.
    if (n == 0 || (n == 7 && symbol[3] == '/'))
        return false;
    std::size_t letters = 0;
    // Counting up to four tells ABCD, refused below, from ABC, which is accepted.
    while (letters < n && letters < 4 && symbol[letters] >= 'A' && symbol[letters] <= 'Z')
        ++letters;
    if (letters < 1 || letters > 3)
        return false;
    if (letters == n)
        return true;
    // In range, since letters is below n here: ABC.D passes on its dot, AB1 fails on its digit.
    const char next = symbol[letters];
    return next == '.' || next == '/' || next == 'p' || next == 'r' || next == 'w';
}
