// Building, checking and following the orders of a prepared list.
#include "FrontEnd/Zari/desk/loe/model/LoeSend.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Numbers.h"

namespace tvl::loe {

// Turns a row into an order, decides whether it may go out, and keeps track of what was sent.
// BuildRowOrder fills the order and ValidateRow then checks it against the same cell and quote, so
// they run in that order. Sent orders go into CSentOrders, where OnUpdate drops finished ones and
// CancelOrder lists what is left to cancel.
void BuildRowOrder(const CLoeRow& row, const std::string& sideText, const CQuoteInfo* quote,
                   const CLoeSendRules& rules, COrderMsg& o)
{
    o.AddReason(MsgReasons::Create);
    o.Sym = row.Sym;
    o.Instrument = quote ? quote->Instrument : 0;
    o.Side = rules.SideCode ? rules.SideCode(sideText) : 0;
    o.Qty = tvl::Atoi(row.QtyText);
    o.Acct = row.Cell.m_acct;
    o.Tif = rules.TifCode ? rules.TifCode(row.Cell.m_tifText) : 0;
    o.ListingExch = quote && !quote->ListingExch.empty() ? quote->ListingExch[0] : 0;
    o.Dest = row.Cell.m_dest;
    if (rules.ApplyPriceType)
        rules.ApplyPriceType(o, row.Cell.m_priceText, row.Cell.m_typeText, row.Cell.m_auxPrice, quote);
    // Has to follow ApplyPriceType, which receives the order and may change the flags tested here.
    if (!(o.OrderFlags & 0x20000) && rules.AutoTstp && rules.StationTrails) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = rules.TrailAmt;
        o.TrailInc = rules.TrailInc;
    }
}

bool ValidateRow(COrderMsg& o, const CLoePriceCell& cell, const CQuoteInfo* quote, const CLoeSendRules& rules,
                 const CLoePriceContext& prices)
{
    if (o.Qty <= 0)
        return false;
    // A number that could not follow its quote would go out as an old price.
    if (cell.m_stale)
        return false;
    if (o.Dest != "SWIPE") {
        const std::string& p = cell.m_priceText;
        if (p == prices.Texts.Current)
            return false;
        // A text that fails the plain price check can still pass the second form, but only if the
        // order has a stop price.
        if (!IsValidPrice(p, false) && (o.StpPrice == 0.0 || !IsValidPrice(p, true)))
            return false;
    }
    o.Sym = tvlgui::Trim(o.Sym);
    if (o.Sym.empty())
        return false;
    o.Acct = tvlgui::Trim(o.Acct);
    // Without an IsAccount look-up every row is refused.
    if (o.Acct.empty() || !rules.IsAccount || !rules.IsAccount(o.Acct))
        return false;
    o.Dest = tvlgui::Trim(o.Dest);
    if (o.Dest.empty())
        return false;
    // 0 is also what BuildRowOrder leaves when there is no TifCode look-up.
    if (o.Tif == 0 || o.Tif == '?')
        return false;
    if (o.PriceType == 8 && o.LmtPrice <= 0.0)
        return false;
    // BuildRowOrder accepts a null quote, but no such order passes; the auction check below
    // dereferences it.
    if (!quote)
        return false;
    if (cell.m_base == kAuctionFirst || cell.m_base == kAuctionSecond) {
        CLoeAuction a;
        if (!prices.FindAuction || !prices.FindAuction(*quote, a) || !a.Permitted)
            return false;
        if ((cell.m_base == kAuctionFirst ? a.First : a.Second) <= 0.0)
            return false;
    }
    return true;
}

// Skips past ids equal to the new one: adding 8 to 9, 8, 7 puts it after the existing 8.
void CSentOrders::Add(int recordId, const std::string& acct, const std::string& sym)
{
    auto at = m_orders.begin();
    while (at != m_orders.end() && at->RecordId >= recordId)
        ++at;
    m_orders.insert(at, ORDERINFO{recordId, acct, sym});
}

bool IsOpenStatus(int s) { return s == 2 || s == 4 || s == 6 || s == 7 || s == 10 || s == 11 || (s >= 13 && s <= 17); }

void CSentOrders::OnUpdate(int recordId, int status, bool knownAccount)
{
    // An open order of an unknown account is dropped too.
    if (IsOpenStatus(status) && knownAccount)
        return;
    for (auto it = m_orders.begin(); it != m_orders.end(); ++it)
        if (it->RecordId == recordId) {
            m_orders.erase(it);
            // Leaves at once because erase invalidates the iterator, so one update removes at most
            // one entry.
            return;
        }
}

// Entries 9, 7, 0 give 7, 9. The result is a copy; the list itself shrinks through OnUpdate or
// Clear.
std::vector<ORDERINFO> CSentOrders::CancelOrder() const
{
    std::vector<ORDERINFO> out;
    for (auto it = m_orders.rbegin(); it != m_orders.rend(); ++it)
        if (it->RecordId > 0)
            out.push_back(*it);
    return out;
}

} // namespace tvl::loe
