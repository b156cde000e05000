// The trade summary's services: the cache's executions, orders, schedules, accounts and position
// records read as the rows need them, the window's registrations and the money texts.
#include "FrontEnd/Zari/shell/windowhosts/TradeSumHost.h"

#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Comm.h"
#include "msg/account/Position.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "utility/enums/MsgTypes.h"

#include <memory>

namespace tvl::windowhosts {

namespace {

using tvl::tradesum::TsExecution;
using tvl::tradesum::TsPosition;

// Copies cache records and incoming messages into the plain TsExecution and TsPosition values that
// the summary's rows are built from. Trades and Positions read the cache in bulk, while TradeOf
// and PositionOf turn a single message into the same shapes, so both paths meet in the two
// templates here. The cache is looked up anew for each query and may be absent, in which case
// lookups fall back to empty or default answers. CreateLiveTradeSum joins a shell to the frame
// that owns it. Registration has state: switching off withdraws the account names remembered when
// it was last switched on.
template <class T>
TsExecution ExecutionOf(const T& t, char instrument) {
    TsExecution e;
    e.RecordId = t.RecordId, e.OrderRecordId = t.OrderRecordId, e.Qty = t.Qty;
    e.Acct = t.Acct, e.Sym = t.Sym, e.CommName = t.CommName;
    e.Side = t.Side, e.Instrument = instrument, e.CommType = t.CommType;
    e.CommRate = t.CommRate, e.ExecPrice = t.ExecPrice;
    return e;
}

// Serves both cached positions and position messages, which share these field names. Index 0 of
// Shares and Dollars is bought, 1 is sold long and 2 is sold short, and the two arrays must stay
// in step. The record pointer is stored as given and may be null; AvgDivisor is left at its
// default for the caller to set.
template <class P>
TsPosition PositionOfRecord(const P& p, char instrument, const CPositionItemEx* record) {
    TsPosition t;
    t.Acct = p.Acct, t.Sym = p.Sym, t.Instrument = instrument, t.Record = record;
    t.Shares[0] = p.SharesBot, t.Dollars[0] = p.DollarsBot;
    t.Shares[1] = p.SharesSldLong, t.Dollars[1] = p.DollarsSldLong;
    t.Shares[2] = p.SharesSldShort, t.Dollars[2] = p.DollarsSldShort;
    return t;
}

class CShellTradeSumShell final : public tvl::tradesum::ITradeSumShell {
public:
    explicit CShellTradeSumShell(CGlobal& global) : m_Global(global) {}
    // May return null, so callers test the result before using it.
    CBaseCache* Cache() const { return m_Global.ClientCache(); }

    // The result is a copy, so it stays usable after the cache's record changes.
    std::optional<TsExecution> FindTrade(int recordId) const override
    {
        const CTradeUpdateItem* t = Cache() ? Cache()->FindTradeByRecordId(recordId) : nullptr;
        return t ? std::optional<TsExecution>(ExecutionOf(*t, t->Instrument)) : std::nullopt;
    }
    // An empty result means either that the order was not found or that it carries no commission
    // name; callers cannot tell the two apart.
    std::string OrderCommName(int orderRecordId) const override
    {
        const COrderUpdateItem* o = Cache() ? Cache()->FindOrderByRecordId(orderRecordId) : nullptr;
        return o ? o->CommName : std::string();
    }
    std::optional<tvl::tradesum::TsAcctCommission> AccountCommission(const std::string& acct) const override
    {
        const CAcctItem* a = Account(acct);
        if (!a)
            return std::nullopt;
        tvl::tradesum::TsAcctCommission c;
        c.CommName = a->CommName, c.OptionsCommName = a->OptionsCommName;
        // Filled by position: unit, rate, minimum, maximum, addition. Schedule uses the same order
        // for its result, so a reordered field in either target struct would silently mix up the
        // numbers.
        c.Equity = {a->Unit, a->Rate, a->Min, a->Max, a->Addition};
        c.Options = {a->OptionsUnit, a->OptionsRate, a->OptionsMin, a->OptionsMax, a->OptionsAddition};
        return c;
    }
    std::optional<tvl::tradesum::TsSchedule> Schedule(const std::string& name) const override
    {
        const auto* found = Cache() ? Cache()->m_mapCommItems.Find(name) : nullptr;
        // Two separate misses: the name has no entry, or its entry holds a null pointer.
        if (!found || !*found)
            return std::nullopt;
        const CCommItem& s = **found;
        return tvl::tradesum::TsSchedule{s.Unit, s.Rate, s.Min, s.Max, s.Addition};
    }
    // Lists only positions whose account is found among the cache's accounts; null records are
    // skipped. Each result keeps a pointer to the cache's own record, which the cache continues to
    // own.
    std::vector<TsPosition> Positions() const override
    {
        std::vector<TsPosition> out;
        if (CBaseCache* cache = Cache())
            for (const auto& [acct, info] : cache->m_mapItemInfo)
                if (info && Account(acct))
                    for (const CPositionItemEx* p : info->Positions)
                        if (p) {
                            TsPosition t = PositionOfRecord(*p, p->Instrument, p);
                            // Rows from the cache price per unit: by the contract multiplier and the
                            // rate from the symbol's currency into the account's.
                            const auto* quote = cache->m_mapQuotes.Find(cache->GetCacheSymbol(p->Sym, p->Instrument));
                            const CQuoteInfo* q = quote && *quote ? quote->get() : nullptr;
                            // A missing quote or a multiplier of zero or less counts as 1, so the
                            // divisor cannot become zero through it.
                            const double multiplier = q && q->ContractMultiplier > 0 ? q->ContractMultiplier : 1.0;
                            const double rate = cache->ConversionRate(p->Sym, p->Instrument, Account(acct), q, nullptr);
                            // With a multiplier of 100 and a rate of 1.25 the divisor is 125; with
                            // no quote and a rate of 0 it is 1.
                            t.AvgDivisor = multiplier * (rate > 0 ? rate : 1.0);
                            out.push_back(t);
                        }
        return out;
    }
    // The amounts come from the message itself; the cache supplies only the matching record, which
    // stays null when the account or the position is not there. Unlike Positions, this leaves
    // AvgDivisor at its default. A message of another type gives no value.
    std::optional<TsPosition> PositionOf(const CBaseMsg& msg) const override
    {
        const auto* m = dynamic_cast<const CPositionMsg*>(&msg);
        if (!m)
            return std::nullopt;
        const CPositionItemEx* record = nullptr;
        if (CBaseCache* cache = Cache())
            if (const auto* info = cache->m_mapItemInfo.Find(m->Acct); info && *info)
                record = (*info)->Find(m->Sym, m->Acct, m->Instrument);
        return PositionOfRecord(*m, m->Instrument, record);
    }
    // The action is written only when the message is a trade update; for another type the caller's
    // variable keeps its old value.
    std::optional<TsExecution> TradeOf(const CBaseMsg& msg, char& action) const override
    {
        const auto* t = dynamic_cast<const CTradeUpdateMsg*>(&msg);
        if (!t)
            return std::nullopt;
        // Taken from the message before the cache is consulted, because a TsExecution built by
        // ExecutionOf does not carry the action.
        action = t->Action;
        // The cache's record of the execution holds what a correction changed.
        if (auto stored = FindTrade(t->RecordId))
            return stored;
        return ExecutionOf(*t, t->Instrument);
    }
    // Gathers the trade maps class by class, so the result is grouped by class and not sorted by
    // time across them. A class without a map is skipped. No account check is made here, in
    // contrast to Positions.
    std::vector<TsExecution> Trades() const override
    {
        std::vector<TsExecution> out;
        if (CBaseCache* cache = Cache())
            for (char cls : {'E', 'F', 'O', 'X'})
                if (auto* map = cache->GetTradeMap(cls))
                    for (const auto& [key, t] : *map)
                        if (t)
                            out.push_back(ExecutionOf(*t, t->Instrument));
        return out;
    }
    // Starts from the default context and overwrites only what can be found, so a missing setting,
    // cache or account leaves the default in place.
    tvl::tradesum::TsRowContext ContextFor(const std::string& acct, const std::string& sym) const override
    {
        tvl::tradesum::TsRowContext c;
        // Keeps the first eight characters; a shorter or empty date is taken whole, since a start
        // of 0 is valid for any string.
        c.TradeDate = m_Global.m_strServerDate.substr(0, 8);
        c.SettleDate = m_Global.m_strSettlementDate;
        if (const CGlobalSettings* settings = m_Global.GlobalSettings())
            c.SecFeeRate = settings->SecRate;
        if (CBaseCache* cache = Cache())
            c.Currency = cache->GetSymbolCurrency(sym);
        // Resource texts 3752, 3753 and 3754 fill labels 0, 1 and 2; an empty text leaves the
        // default label standing.
        for (int i = 0; i < 3; ++i) {
            const std::string label = m_Global.LoadResString(3752 + i);
            if (!label.empty())
                c.Labels[i] = label;
        }
        if (const CAcctItem* a = Account(acct))
            c.BoAcct = a->BoAcct, c.AcctDescription = a->Description;
        return c;
    }
    // Reads the dollars from the row's linked record, so the answer follows later changes to that
    // record. A row without one gives 0. Codes other than "B" and "S" fall through to the
    // sold-short amount. The record must still be alive when this is called.
    double PositionDollars(const CTsSummaryRow& row) const override
    {
        const CPositionItemEx* p = row.Position;
        if (!p)
            return 0;
        return row.SideCode == "B" ? p->DollarsBot : row.SideCode == "S" ? p->DollarsSldLong : p->DollarsSldShort;
    }
    // Uses the account stored in each item, not the map's key, and leaves out items whose account
    // is empty.
    std::vector<std::string> AccountNames() const override
    {
        std::vector<std::string> out;
        if (CBaseCache* cache = Cache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    }
    void Register(CBaseFrame& window, bool on) override
    {
        const std::vector<int> types = {static_cast<int>(MsgTypes::PositionMsg), static_cast<int>(MsgTypes::TradeUpdateMsg),
                                        static_cast<int>(MsgTypes::OptionsTradeUpdateMsg),
                                        static_cast<int>(MsgTypes::FuturesTradeUpdateMsg),
                                        static_cast<int>(MsgTypes::ForexTradeUpdateMsg)};
        // The names are taken afresh only when switching on. Switching off reuses them, so the
        // keys withdrawn are the ones registered even if the cache's accounts have changed in
        // between.
        if (on)
            m_Registered = AccountNames();
        RegisterKeys(m_Global, window, m_Registered, types, on);
    }
    std::string Money(double amount, bool cents) const override { return FormatCurrency(amount, false, cents); }
    std::string Title() const override { return m_Global.m_strTraderId; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    // Scans the orders of that instrument class and takes the underlying of the first one with
    // this symbol. The result is empty when no order matches, and also when the matching order has
    // no underlying.
    std::string UnderlyingOf(const std::string& sym, char instrument) const override
    {
        if (CBaseCache* cache = Cache())
            if (auto* orders = cache->GetOrderMap(instrument))
                for (const auto& [key, order] : *orders)
                    if (order && order->Sym == sym)
                        return order->Underlying;
        return {};
    }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    // Tests bit 24 of the first entitlement word.
    bool ShowBoAcct() const override { return (m_Global.m_TraderEntitlement[0] & 0x1000000u) != 0; }
    // No value means there is no quote record; an empty string means the quote exists but has no
    // CUSIP.
    std::optional<std::string> QuoteCusip(const std::string& sym, char instrument) const override
    {
        CBaseCache* cache = Cache();
        const auto* quote = cache ? cache->m_mapQuotes.Find(cache->GetCacheSymbol(sym, instrument)) : nullptr;
        if (!quote || !*quote)
            return std::nullopt;
        return (*quote)->Cusip;
    }
    void RequestQuote(CBaseFrame& window, const std::string& sym, char instrument) override
    {
        CBaseCache* cache = Cache();
        // Uses the same cache symbol that QuoteCusip looks up; without a cache the plain symbol is
        // subscribed instead.
        SubscribeQuote(m_Global, window, cache ? cache->GetCacheSymbol(sym, instrument) : sym, true);
    }
    // Every quote key the window is registered for, withdrawn as a window withdraws its own: the
    // server stops a stream once no other window or program watches it.
    void ReleaseQuotes(CBaseFrame& window) override { tvl::windowhosts::ReleaseQuotes(m_Global, window); }

private:
    // Compares each item's own account and not the map's key, so the search is linear. The pointer
    // returned belongs to the cache and must not be deleted.
    const CAcctItem* Account(const std::string& acct) const
    {
        if (CBaseCache* cache = Cache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && item->Acct == acct)
                    return item.get();
        return nullptr;
    }
    // Held by reference, so the global object must outlive this shell.
    CGlobal& m_Global;
    mutable std::vector<std::string> m_Registered;
};

// The base class receives a reference to the shell before the pointer is moved into the member;
// the move changes the owner, not the object's address, so the reference stays valid. On
// destruction the member goes first, so the base class destructor must not call the shell.
class CLiveTradeSumFrame final : public tvl::tradesum::CTradeSumFrame {
public:
    CLiveTradeSumFrame(std::unique_ptr<CShellTradeSumShell> shell, int number)
        : CTradeSumFrame(*shell, number), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellTradeSumShell> m_pShell;
};

} // namespace

// The frame deletes itself when closed and takes its shell along, so a caller must not keep using
// the pointer after that or delete it again. Of the window arguments only the section number is
// used.
CBaseFrame* CreateLiveTradeSum(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto* frame = new CLiveTradeSumFrame(std::make_unique<CShellTradeSumShell>(global), args.SectionNumber);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
