// The money rules of the order gate over the cache's account records: the profit-and-loss rules,
// and buying power against the exposure of the account's positions, open orders and the new order.
#include "FrontEnd/Zari/shell/hosts/GateHost.h"

#include "FrontEnd/Zari/cache/PositionSums.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dialogs/RuleDlgs.h"
#include "FrontEnd/Zari/ordersend/AccountExposure.h"
#include "FrontEnd/Zari/ordersend/Exposure.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/ProfitRules.h"
#include "msg/account/AcctItem.h"
#include "msg/account/MarginTier.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "msg/account/Risk.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

namespace tvl::shell::hosts {

namespace {
using tvl::ordersend::BPINFO;

// Decides whether an account's money allows a new order. Each public check looks up the order's
// account and lets the order go when the account is unknown. The equity and futures paths run the
// profit-and-loss rules first, look the account up again because popups may have run, and then
// weigh exposure against a limit; options have those two steps as separate calls. Bits in the
// account's flag words choose which rules apply and which profit figures widen a limit. A refusal
// returns false, and the member refusal code carries the reason out of the profit rules and the
// buying power passes.
bool IsBuy(char side) { return side == 'B' || side == 'C' || side == 'M'; }

// The rules' view of the program: the cache's records, popups over the main window.
class CProfitRuleHost final : public tvl::ordersend::IProfitRuleHost {
public:
    // Keeps references to the global object and the cache, so it must not outlive them;
    // RunProfitRules builds one on its stack for a single run. The order line is copied in,
    // because the log and popup text need it for each rule.
    CProfitRuleHost(CGlobal& global, CBaseCache& cache, QWidget* owner, std::string orderLine)
        : m_Global(global), m_Cache(cache), m_pOwner(owner), m_strOrderLine(std::move(orderLine))
    {
    }
    bool QuotesOn() const override { return !m_Global.NoQuoteSwitch(); }
    bool PositionsComplete() const override { return m_Cache.m_bPositionsComplete; }
    std::string LoadResString(int id) const override { return m_Global.LoadResString(id); }
    // Plain fixed-point text with no currency sign or grouping: 1234.5 with two decimals gives
    // 1234.50.
    std::string FormatCurrency(double value, int decimals) const override { return Format("%.*f", decimals, value); }
    CLocalAcctInfo& LocalAcctInfo(const std::string& acct) override { return m_Cache.GetLocalAcctInfo(acct); }
    // The log line is written before the owner is tested, so a rule that fires with no window to
    // show it on still leaves a trace.
    void ShowRiskPopup(const std::string& text, const std::string& caption, bool warning) override
    {
        m_Global.WriteLog("Risk rule: " + text + " [" + m_strOrderLine + "]");
        // Like every popup about an order, it shows the order it is about.
        if (m_pOwner)
            XMessageBox(m_pOwner, text + "\n\n" + m_strOrderLine, caption,
                        MB_OK | (warning ? MB_ICONWARNING : MB_ICONINFORMATION));
    }
    void RequestAcctStatus(const CAcctItem& acct, int status, const std::string& note) override
    {
        m_Global.RequestAccountState(acct, status, false, note);
    }

private:
    CGlobal& m_Global;
    CBaseCache& m_Cache;
    QWidget* m_pOwner;
    std::string m_strOrderLine;
};

// Returns a borrowed pointer that the cache's slot owns, or null when the account has no record
// yet. Callers treat null as no realised and no open profit.
CItemInfo* AccountInfo(CBaseCache& cache, const std::string& acct)
{
    auto* slot = cache.m_mapItemInfo.Find(acct);
    return slot ? slot->get() : nullptr;
}

// The owner of the money rules' popups (as the gate's other refusals): the sending window, the
// main window for a satellite's order, none otherwise.
QWidget* Owner(CGlobal& global, const void* context, const void* window)
{
    // The cast alone does not touch the object. The pointer is handed back as a frame once it
    // matches the main window or the list of open frames, so a window closed in the meantime is
    // not used as a popup's parent.
    auto* frame = static_cast<CBaseFrame*>(const_cast<void*>(window));
    if (window && (window == global.m_pMainWnd || global.IsOpenFrame(frame)))
        return frame;
    return context ? global.m_pMainWnd : nullptr;
}

// Result codes of the money rules, as the automation orders report them.
constexpr int kPnlRefused = -21, kMinBalanceRefused = -24, kPeakLossRefused = -29, kMarginRefused = -20,
              kFloatMarginRefused = -44;

// The three profit-and-loss rules in their order, each when the account asks for it: 0 when all
// pass, else the code of the one that refused.
int RunProfitRules(CGlobal& global, CBaseCache& cache, const CAcctItem& acct, QWidget* owner, const COrderMsg& order,
                   const std::string& orderLine)
{
    // Stops at the first rule that refuses, so one order gets one code even when several rules
    // would fail. Recalculation comes before the figures are read; reading them earlier would
    // judge the order on old quotes.
    const char instrument = order.Instrument;
    // The day's figures as of now: the rules judge the account's profit at the latest quotes.
    CItemInfo* info = AccountInfo(cache, acct.Acct);
    if (info)
        info->Recalculate(cache, cache.Host(), true, false, false);
    const double realised = info ? info->Realised : 0.0;
    const double open = info ? info->OpenProfit : 0.0;
    CProfitRuleHost host(global, cache, owner, orderLine);
    // Realised profit counts in full, and a second bit decides whether open profit joins it. With
    // realised -500 and open -300 the rule sees -800 when 0x80000 is set and -500 when it is not.
    // The minimum balance rule works the same way with its own pair of bits.
    if ((acct.Flags & 0x40000) &&
        !tvl::ordersend::CheckMaxLoss(host, acct, info, realised + ((acct.Flags & 0x80000) ? open : 0.0)))
        return kPnlRefused;
    if ((acct.Flags & 0x800000) &&
        !tvl::ordersend::CheckMinBalance(host, acct, info, realised + ((acct.Flags & 0x1000000) ? open : 0.0),
                                         instrument))
        return kMinBalanceRefused;
    // This rule takes realised and open profit as separate arguments, and its switch sits in the
    // second flag word.
    if ((acct.Flags2 & 0x80000) && !tvl::ordersend::CheckLossFromMaxProfit(host, acct, info, realised, open))
        return kPeakLossRefused;
    return 0;
}

using tvl::ordersend::BuildAccountExposure;
using tvl::ordersend::MoneyValue;
using tvl::ordersend::TotalExposure;
using tvl::ordersend::Valuation;


// The margin of a signed quantity: the risk item's margin adjustment, else the account's margin
// tier, else the money value; options and futures by their contract multiplier.
double MarginValue(CBaseCache& cache, CGlobalGateHost& host, const CAcctItem& acct, const std::string& sym,
                   char instrument, int signedQty, double price, bool buy)
{
    // The sign of the quantity is kept in the base value, so a short position gives a negative
    // amount. Without a quote, or with a multiplier that is not positive, the multiplier is 1. Two
    // contracts at 1.50 with a multiplier of 100 give a base of 300.
    const CQuoteInfo* q = host.FindQuote(sym, instrument);
    const double multiplier = q && q->ContractMultiplier > 0 ? q->ContractMultiplier : 1.0;
    const double base = multiplier * signedQty * price;
    COrderMsg probe;
    probe.Acct = acct.Acct;
    probe.Instrument = instrument;
    // The first source that applies wins, so the order of these tests matters. A risk item
    // overrides the fund and tier margins, but an adjustment below 1 counts as not set and falls
    // through. The adjustment is a percentage: a base of 300 at 50 gives 150.
    if (const CRiskItem* r = cache.FindRiskItem(probe, sym, false); r && r->MarginAdj >= 1)
        return base * r->MarginAdj / 100.0;
    // A leveraged fund at the fund's own margin, when the account asks for it.
    if (const CSymItem* fund = (instrument == 'E' || instrument == 0) ? cache.FindLevEtf(sym) : nullptr) {
        // The fund's margin is used when the helper returns true; otherwise the search goes on to
        // the account's margin tier.
        double margin = 0.0;
        if (tvl::ordersend::LeveragedEtfExposure(*fund, acct.Flags3, base, buy, margin))
            return margin;
    }
    // The tier is chosen by instrument, account, price and side, so the same quantity can be
    // margined differently at another price. With no tier the full base value is the margin.
    if (const CMarginTierItem* tier = cache.FindMarginTier(instrument, acct.Acct, price, buy ? 'B' : 'S'))
        return tvl::ordersend::MarginOfTier(*tier, signedQty, price, multiplier, 1.0);
    return base;
}

} // namespace

bool CGlobalGateHost::CheckEquityAccountRules(COrderMsg& order, const void* context, const void* window)
{
    CBaseCache* cache = Cache();
    const CAcctItem* acct = cache ? cache->IsKnownAccount(order.Acct) : nullptr;
    if (!acct)
        return true;
    // The owner is worked out once and used both for the profit rules' popups and for the exposure
    // notice further down.
    QWidget* owner = Owner(m_Global, context, window);
    m_nMoneyRefusal = RunProfitRules(m_Global, *cache, *acct, owner, order, tvl::ordersend::OrderLineText(*this, order));
    if (m_nMoneyRefusal)
        return false;
    // The code is set ahead of the exposure tests, so it is also left at this value when the order
    // passes. It means something only after a false return.
    m_nMoneyRefusal = kMarginRefused;
    // The record is found again after the rules' popups.
    acct = cache->IsKnownAccount(order.Acct);
    if (!acct)
        return true;
    // Buying power and gross exposure are alternatives here. With the buying power bit set the
    // gross check is skipped even if 0x4000 is set too, and with neither bit the order passes.
    if (!(acct->Flags & 0x40000000))
        return (acct->Flags & 0x4000) ? CheckGrossExposure(order, *acct, context, window) : true;

    // Buying power: the day's figures while the server says the day period runs, else the
    // overnight ones.
    const bool day = m_Global.m_bDayBuyPowerMode;
    CItemInfo* info = AccountInfo(*cache, acct->Acct);
    // Each profit figure counts when its own bit is set. Realised 1,000 and open -250 give 750
    // with both bits, and 1,000 with 0x10000 alone.
    const double profit = ((acct->Flags & 0x10000) && info ? info->Realised : 0.0) +
                          ((acct->Flags & 0x20000) && info ? info->OpenProfit : 0.0);
    const double acctMulti = day ? acct->DayMulti : acct->NightMulti;
    // A multiplier that is zero or negative is replaced by 1, so that profit still moves the limit
    // one for one.
    const double multi = acctMulti > 0 ? acctMulti : 1.0;
    const double acctLimit = day ? tvl::cache::AcctDayBuyPower(*acct) : tvl::cache::AcctNightBuyPower(*acct);
    // The symbol's limit starts as the account's. A risk item with a positive multiplier for the
    // current period replaces it with equity times that multiplier, so equity of 50,000 at 2 gives
    // 100,000 for this symbol. The account's total limit is not changed by this.
    double riskLimit = acctLimit;
    {
        COrderMsg probe;
        probe.Acct = acct->Acct;
        probe.Instrument = order.Instrument;
        const CRiskItem* r = cache->FindRiskItem(probe, order.Sym, false);
        const double riskMulti = r ? (day ? r->DayMulti : r->NightMulti) : 0.0;
        if (riskMulti > 0)
            riskLimit = tvl::cache::AcctEquity(*acct) * riskMulti;
    }
    // An account with this bit gets two passes. The first leaves out what the second adds, open
    // orders among it, and the second is measured against the separate float limit.
    const bool floatPass = (acct->Flags3 & 0x100) != 0;
    const bool countsOpen = (acct->Flags & 0x8) || (acct->Flags & 0x8000);

    // The target is filled in once for all the refusals below. An order with a context but no
    // window is marked as coming from a satellite.
    tvl::dialogs::ConfirmTarget target;
    target.Window = owner;
    target.MainWindow = m_Global.m_pMainWnd;
    target.FromSatellite = context && !window;
    // The notice's switches: the limit's scope (account or symbol), the float buying power of the
    // second pass, and whether the new order is part of the exposure shown.
    auto refuse = [&](double exposure, double limit, bool symbol, bool floatLimit) {
        // Logs first, then shows the notice if there is an owner, and returns false either way, so
        // a missing window does not let the order through. The constant result lets callers write
        // the refusal as one return statement.
        m_Global.WriteLog(Format("Exposure limit: %s %.2f over %.2f", order.Acct.c_str(), exposure, limit));
        tvl::dialogs::ExposureSwitches sw;
        sw.SymbolLimit = symbol;
        sw.KindB = floatLimit;
        sw.AltWording = floatLimit || !floatPass;
        if (target.Owner())
            tvl::dialogs::ShowExposureLimit(&m_Global.Frames(), target, order, exposure, limit, sw);
        return false;
    };

    // Without a float pass this single build takes in the new order, and the open orders if the
    // account counts them. With a float pass both switches are off here and both are on in the
    // second build.
    const auto first = BuildAccountExposure(*cache, *this, acct->Acct, order, countsOpen && !floatPass, !floatPass, false, MoneyValue);
    const double total = TotalExposure(first);
    // Profit is scaled by the multiplier before it widens the limit: buying power of 100,000 with
    // profit 750 at a multiplier of 4 gives 103,000. A loss lowers the limit the same way.
    // Exposure equal to the limit passes.
    const double totalLimit = acctLimit + multi * profit;
    if (total > totalLimit)
        return refuse(total, totalLimit, false, false);
    // The order's own symbol has to fit its limit even when the account total does. A symbol with
    // no entry in the map is not tested.
    if (auto it = first.find(order.Sym); it != first.end()) {
        const double own = tvl::ordersend::EntryExposure(it->second);
        const double ownLimit = riskLimit + multi * profit;
        if (own > ownLimit)
            return refuse(own, ownLimit, true, false);
    }
    if (floatPass) {
        const auto second = BuildAccountExposure(*cache, *this, acct->Acct, order, true, true, false, MoneyValue);
        const double all = TotalExposure(second);
        // The profit and multiplier are those of the first pass; just the base amount changes to
        // the float figure for the day or night period.
        const double floatLimit = (day ? acct->DayFloatBp : acct->NightFloatBp) + multi * profit;
        if (all > floatLimit) {
            // The code is changed before the notice, so the caller can tell this refusal from one
            // in the first pass.
            m_nMoneyRefusal = kFloatMarginRefused;
            return refuse(all, floatLimit, false, true);
        }
    }
    return true;
}

bool CGlobalGateHost::CheckGrossExposure(COrderMsg& order, const CAcctItem& acct, const void* context,
                                         const void* window)
{
    CBaseCache* cache = Cache();
    CItemInfo* info = AccountInfo(*cache, acct.Acct);
    // The base is the account's equity. Realised profit, open profit and margin release are added
    // unscaled, each under its own bit, and without an account record the equity stands alone.
    double limit = tvl::cache::AcctEquity(acct);
    if (info) {
        limit += (acct.Flags & 0x10000) ? info->Realised : 0.0;
        limit += (acct.Flags & 0x20000) ? info->OpenProfit : 0.0;
        limit += (acct.Flags3 & 0x40) ? info->MarginRelease : 0.0;
    }
    const bool countsOpen = (acct.Flags & 0x8) || (acct.Flags & 0x8000);
    // Replaces plain money value with margin for each quantity in the exposure. It captures by
    // reference, which holds because the exposure is built and totalled before this method
    // returns.
    const Valuation margin = [&](const std::string& sym, char instrument, int q, double price, bool buy) {
        return MarginValue(*cache, *this, acct, sym, instrument, q, price, buy);
    };
    const double total = TotalExposure(BuildAccountExposure(*cache, *this, acct.Acct, order, countsOpen, true, true, margin));
    if (total <= limit)
        return true;
    m_Global.WriteLog(Format("Gross exposure limit: %s %.2f over %.2f", order.Acct.c_str(), total, limit));
    tvl::dialogs::ConfirmTarget target;
    target.Window = Owner(m_Global, context, window);
    target.MainWindow = m_Global.m_pMainWnd;
    target.FromSatellite = context && !window;
    tvl::dialogs::ExposureSwitches sw;
    sw.KindA = true;
    sw.AltWording = true;
    if (target.Owner())
        tvl::dialogs::ShowExposureLimit(&m_Global.Frames(), target, order, total, limit, sw);
    return false;
}

bool CGlobalGateHost::CheckFuturesExposure(COrderMsg& order, const CAcctItem& acct, const void* context,
                                           const void* window)
{
    // A limit of zero or less means the account has no futures limit, so the order passes without
    // its positions being read.
    if (!(acct.Flags & 0x4000) || acct.ExposureLmt <= 0)
        return true;
    CBaseCache* cache = Cache();
    CItemInfo* info = AccountInfo(*cache, acct.Acct);
    const double limit = acct.ExposureLmt + (info && (acct.Flags & 0x10000) ? info->Realised : 0.0) +
                         (info && (acct.Flags & 0x20000) ? info->OpenProfit : 0.0);
    // Contracts are gathered under their root, so positions of +5 and -3 in two contracts of one
    // root net to 2. A symbol with no root found stands as its own root.
    auto rootOf = [&](const std::string& sym) {
        std::string root;
        return GetFuturesRoot(sym, root) ? root : sym;
    };
    std::map<std::string, tvl::ordersend::FUTEXPINFO> roots;
    if (info)
        for (const CPositionItemEx* p : info->Positions)
            if (p && p->Instrument == 'F')
                tvl::cache::AddCount(roots[rootOf(p->Sym)].Position, p->Position);
    const std::string orderRoot = rootOf(order.Sym);
    // Holds the position alone. The new order goes into the buy or sell quantity of the same
    // entry, so the comparison with the position further down is not disturbed by it.
    const int before = roots[orderRoot].Position;
    tvl::cache::AddCount(IsBuy(order.Side) ? roots[orderRoot].BuyQty : roots[orderRoot].SellQty, order.Qty);
    if ((acct.Flags & 0x8) || (acct.Flags & 0x8000)) {
        auto addOpen = [&](const COrderUpdateItem* o) {
            // When the order carries the record number of an open one, that open order is left
            // out, since its quantity would otherwise count beside the new one. The test on a
            // positive number keeps orders without a record from matching each other.
            if (!o || o->Acct != acct.Acct || (order.RecordId > 0 && o->RecordId == order.RecordId))
                return;
            auto& e = roots[rootOf(o->Sym)];
            tvl::cache::AddCount(IsBuy(o->Side) ? e.BuyQty : e.SellQty, o->LvsQty);
        };
        // The account's own futures orders by their groups, unless one was moved without being
        // stored again: then every open futures order is walked.
        const auto* groups = cache->m_mapOpenOrdersF.OrdersOf(acct.Acct);
        bool grouped = true;
        if (groups)
            for (const auto& [sym, group] : *groups)
                for (const auto& [seq, o] : group.Orders)
                    grouped = grouped && o->Acct == acct.Acct && o->Sym == sym;
        if (grouped && groups) {
            for (const auto& [sym, group] : *groups)
                for (const auto& [seq, o] : group.Orders)
                    addOpen(o);
        } else if (!grouped) {
            // The full walk goes over other accounts' orders too; addOpen drops those by comparing
            // the account.
            for (const auto& [key, o] : cache->m_mapOpenOrdersF)
                addOpen(o);
        }
    }
    // The sum is done in 64 bits so that a large quantity cannot overflow. Holding 5, a sale of 3
    // leaves 2 and passes, and a sale of 10 leaves -5 and passes as well; a sale of 12 leaves -7
    // and goes on to the limit. All three are marked as covering, because that mark depends on
    // direction and not on size.
    const long long signedQty = IsBuy(order.Side) ? order.Qty : -static_cast<long long>(order.Qty);
    if ((before > 0 && signedQty < 0) || (before < 0 && signedQty > 0))
        order.CoverPos = true;
    // An order that does not take its root's position further from flat passes.
    if (std::llabs(before + signedQty) <= std::llabs(static_cast<long long>(before)))
        return true;
    double total = 0.0;
    // Each root's exposure is multiplied by its symbol's margin and by the risk item's percentage:
    // 3 contracts at a margin of 2,000 and an adjustment of 50 add 3,000. A root lacking either
    // record adds nothing.
    for (const auto& [root, e] : roots) {
        COrderMsg probe;
        probe.Acct = acct.Acct;
        probe.Instrument = 'F';
        const CRiskItem* r = cache->FindRiskItem(probe, root, false);
        auto* sym = cache->m_mapFutureSymItems.Find(root);
        if (r && sym && *sym)
            total += tvl::ordersend::EntryExposure(e) * r->MarginAdj * (*sym)->Margin / 100.0;
    }
    if (total <= limit)
        return true;
    m_Global.WriteLog(Format("Futures exposure limit: %s %.2f over %.2f", order.Acct.c_str(), total, limit));
    tvl::dialogs::ConfirmTarget target;
    target.Window = Owner(m_Global, context, window);
    target.MainWindow = m_Global.m_pMainWnd;
    target.FromSatellite = context && !window;
    tvl::dialogs::ExposureSwitches sw;
    sw.AltWording = true;
    if (target.Owner())
        tvl::dialogs::ShowExposureLimit(&m_Global.Frames(), target, order, total, limit, sw);
    return false;
}

bool CGlobalGateHost::CheckOptionMoneyRules(COrderMsg& order, const void* context, const void* window)
{
    CBaseCache* cache = Cache();
    const CAcctItem* acct = cache ? cache->IsKnownAccount(order.Acct) : nullptr;
    if (!acct)
        return true;
    // Stores the rules' code even when it is 0, so an earlier order's refusal does not linger
    // after this one passes.
    m_nMoneyRefusal = RunProfitRules(m_Global, *cache, *acct, Owner(m_Global, context, window), order,
                                     tvl::ordersend::OrderLineText(*this, order));
    return m_nMoneyRefusal == 0;
}

bool CGlobalGateHost::CheckOptionGrossExposure(COrderMsg& order, const void* context, const void* window)
{
    CBaseCache* cache = Cache();
    const CAcctItem* acct = cache ? cache->IsKnownAccount(order.Acct) : nullptr;
    // Passes at once for an unknown account or one without the gross exposure bit. No profit rule
    // runs here; those belong to CheckOptionMoneyRules.
    return !acct || !(acct->Flags & 0x4000) || CheckGrossExposure(order, *acct, context, window);
}

bool CGlobalGateHost::CheckFuturesAccountRules(COrderMsg& order, const void* context, const void* window)
{
    CBaseCache* cache = Cache();
    const CAcctItem* acct = cache ? cache->IsKnownAccount(order.Acct) : nullptr;
    if (!acct)
        return true;
    m_nMoneyRefusal = RunProfitRules(m_Global, *cache, *acct, Owner(m_Global, context, window), order,
                                     tvl::ordersend::OrderLineText(*this, order));
    if (m_nMoneyRefusal)
        return false;
    // Set before the exposure test, which returns just true or false and leaves the code to this
    // method.
    m_nMoneyRefusal = kMarginRefused;
    // The record is found again after the rules' popups.
    acct = cache->IsKnownAccount(order.Acct);
    return !acct || CheckFuturesExposure(order, *acct, context, window);
}

} // namespace tvl::shell::hosts
