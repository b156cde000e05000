// The maintenance windows' services: the cache's lists, the order connection with its source
// stamp, the keyboard options of the settings store, the record copies and window cycling.
#include "FrontEnd/Zari/shell/windowhosts/MaintHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/maintenance/ui/OrderMaintFrame.h"
#include "FrontEnd/Zari/maintenance/ui/TradeMaintFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/station/StationListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"

#include <ctime>
#include <memory>

namespace tvl::windowhosts {

namespace {

// Supplies the trade and order maintenance windows with cached lists, settings and message
// sending. CreateMaint makes one CShellMaintShell per window and hands it to CLiveMaintFrame,
// which owns it for as long as the window exists. List queries give empty results when there is no
// client cache, and option queries fall back to defaults when there are no settings. Requests
// leave through Send, which stamps their source before passing them to the server. The global
// object is held by reference and must outlive the windows.
class CShellMaintShell final : public tvl::maintenance::IMaintShell {
public:
    explicit CShellMaintShell(CGlobal& global) : m_Global(global) {}

    std::vector<std::string> AccountNames() const override
    {
        std::vector<std::string> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    }
    // The map key is the name offered here, whereas AccountNames takes the name from the item
    // itself.
    std::vector<std::string> Commissions() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapCommItems)
                if (item && !name.empty())
                    names.push_back(name);
        return names;
    }
    // Destinations are not filtered by instrument or type; only nameless entries and "*" are left
    // out.
    std::vector<std::string> Destinations() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && !d->Dest.empty() && d->Dest != "*")
                    names.push_back(d->Dest);
        return names;
    }
    // Resource 3233 holds the destination name to look for, and an asset class of 0 is searched as
    // 'E'.
    std::string CardedDestination(char assetClass) const override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(m_Global.LoadResString(3233), assetClass ? assetClass : 'E');
        return d ? d->Dest : std::string();
    }
    // nullopt means nothing is cached for the account, while an empty list means it is cached with
    // no stations. A caller can thus tell when RequestStations is needed.
    std::optional<std::vector<std::string>> CachedStations(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (const auto* known = cache && !acct.empty() ? cache->m_mapAcctStations.Find(acct) : nullptr)
            return *known;
        return std::nullopt;
    }
    bool AccountKnown(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || acct.empty())
            return false;
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item && item->Acct == acct)
                return true;
        return false;
    }
    bool RequestStations(std::uint32_t window, const std::string& acct) override
    {
        CStationListRqstMsg rqst;
        rqst.Acct = acct;
        // The levels asked for widen with the station type: 'T' takes traders only, 'M' adds
        // managers and 'S' adds super managers. Another type leaves the flags as the message was
        // constructed.
        switch (m_Global.m_cStationType) {
        case 'M': rqst.Trader = true, rqst.Manager = true, rqst.SuperManager = false; break;
        case 'S': rqst.Trader = rqst.Manager = rqst.SuperManager = true; break;
        case 'T': rqst.Trader = true, rqst.Manager = false, rqst.SuperManager = false; break;
        default: break;
        }
        rqst.FullRecord = false;
        return Send(window, rqst);
    }
    bool Send(std::uint32_t window, CBaseMsg& msg) override
    {
        CDataSocket* order = m_Global.GetOrderSocket();
        // Without an order connection nothing is stamped or sent, and the caller gets false.
        if (!order)
            return false;
        // The stamp has to come first, because the origin fields below are copied from it.
        // SourceThreadId is written after it, so that the field carries the window's id whatever
        // the stamp put there.
        order->SetSourceInfo(msg);
        msg.SourceThreadId = static_cast<int>(window);
        // The origin of a maintenance request is the stamped source.
        if (auto* o = dynamic_cast<COrderMaintRqstMsg*>(&msg)) {
            o->OriginHostName = msg.SourceHostName;
            o->OriginIp = msg.SourceIp;
        } else if (auto* t = dynamic_cast<CTradeMaintRqstMsg*>(&msg)) {
            t->OriginHostName = msg.SourceHostName;
            t->OriginIp = msg.SourceIp;
        }
        return m_Global.SendToServer(msg);
    }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::string OwnStation() const override { return m_Global.m_strTraderId; }
    std::string Title() const override { return m_Global.m_strTraderId; }
    bool ManagerMode() const override { return m_Global.IsManagerMode(); }
    bool ConfirmMaintenance() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->TradeMaintCfrm;
    }
    bool SolicitedAllowed() const override { return (m_Global.m_TraderEntitlement[0] & (1u << 30)) != 0; }
    // Without settings the options keep their constructed values. The names differ on the two
    // sides: TransmitKey drives keypadEnter, for example, and NumPadQty drives keypadQty.
    tvl::maintenance::MaintKeyOptions KeyOptions() const override
    {
        tvl::maintenance::MaintKeyOptions o;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            o.keypadEnter = g->TransmitKey;
            o.enter = g->EnterXmit;
            o.symbolEnter = g->EnterXmitSymbol;
            o.keypadQty = g->NumPadQty;
            o.keypadLot = g->QuickOeQty;
            o.keypadAppend = g->ExactQty;
            o.keypadShift = g->ShiftThousands;
            o.keypadUnit = g->QtyUnits;
        }
        return o;
    }
    bool SymbolAutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    double PriceIncrement() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // A missing or non-positive setting gives 0.01, so the increment is above zero in either
        // case.
        return g && g->PriceInc > 0 ? g->PriceInc : 0.01;
    }
    void CopyOrderRecord(COrderMaintRqstMsg& dst, const COrderRecordRplyMsg& src) const override
    {
        m_Global.OrderRecordToOrderMaintRqst(&dst, &src);
    }
    char OrderAssetClass(const std::string& symbol, char assetClass) const override
    {
        return m_Global.GetInstrumentType(symbol, assetClass);
    }
    void CopyTradeRecord(CTradeMaintRqstMsg& dst, const CTradeRecordRplyMsg& src) const override
    {
        m_Global.TradeRecordToTradeMaintRqst(&dst, &src);
    }
    void ActivateNextWindow(CBaseFrame* from, bool previous) override
    {
        if (previous)
            m_Global.Frames().ActivatePrevWindow(nullptr, from);
        else
            m_Global.Frames().ActivateNextWindow(nullptr, from, 0, false);
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string GlobalFile() const override { return ".\\$TvlGlobal.ini"; }
    std::string Now() const override { return LocalText(0); }
    // Both offsets are added to the local clock: with offsets of 3 and 2 seconds, a clock at
    // 14:00:58 gives a text ending in 140103.
    std::string ServerNow() const override
    {
        return LocalText(m_Global.GetServerClockOffset() + m_Global.GetServerTimeOffset());
    }
    // Four digits for the year and two each for month, day, hour, minute and second make 14
    // characters, which fit the 16 together with the terminator. The time is broken down in the
    // machine's own zone.
    static std::string LocalText(std::int64_t offset)
    {
        const std::time_t now = static_cast<std::time_t>(tvl::CurrentClock().WallTime() + offset);
        std::tm local{};
        localtime_r(&now, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
        return text;
    }

    void RequestQuote(CBaseFrame& window, const std::string& symbol, char assetClass, bool on) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // The subscription uses the cache symbol, the same form of key that FindSymbolRecord
        // searches by. Without a cache the symbol goes out as given.
        SubscribeQuote(m_Global, window, cache ? cache->GetCacheSymbol(symbol, assetClass) : symbol, on);
    }
    std::optional<SymbolRecord> FindSymbolRecord(const std::string& symbol, char assetClass) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // The quote records are kept under the cache symbol of the symbol and its class.
        const auto* slot = cache ? cache->m_mapQuotes.Find(cache->GetCacheSymbol(symbol, assetClass ? assetClass : 'E')) : nullptr;
        // An unknown symbol and a slot that holds no record both give nullopt.
        if (!slot || !*slot)
            return std::nullopt;
        return SymbolRecord{(*slot)->Description, (*slot)->PutCall};
    }

private:
    CGlobal& m_Global;
};

template <class Frame>
class CLiveMaintFrame final : public Frame {
public:
    // The base is built before m_pShell, so shell still points to the object when the base takes
    // its reference. The move then changes the owner but not the address, and the reference stays
    // good.
    CLiveMaintFrame(std::unique_ptr<CShellMaintShell> shell, int recordId, std::string acct, char assetClass)
        : Frame(*shell, recordId, std::move(acct), assetClass), m_pShell(std::move(shell))
    {
    }

private:
    // C++ destroys members before the base, so the shell is already gone while the destructor of
    // Frame runs.
    std::unique_ptr<CShellMaintShell> m_pShell;
};

template <class Frame>
CBaseFrame* CreateMaint(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    // Numbers holds the record id and then the asset class as a character code; a missing entry
    // reads as 0. {4711, 69} opens record 4711 with class 'E', {4711} opens it with class 0.
    const auto number = [&](std::size_t i) { return i < args.Numbers.size() ? static_cast<int>(args.Numbers[i]) : 0; };
    auto shell = std::make_unique<CShellMaintShell>(global);
    auto* frame = new CLiveMaintFrame<Frame>(std::move(shell), number(0), args.Symbol, static_cast<char>(number(1)));
    // Closing the window deletes it, and its shell goes with it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

CBaseFrame* CreateLiveTradeMaint(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    return CreateMaint<tvl::maintenance::CTradeMaintFrame>(global, args);
}

CBaseFrame* CreateLiveOrderMaint(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    return CreateMaint<tvl::maintenance::COrderMaintFrame>(global, args);
}

} // namespace tvl::windowhosts
