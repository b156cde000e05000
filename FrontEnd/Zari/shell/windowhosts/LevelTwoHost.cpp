// The Level 2 window's feed and book host over the global object.
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "msg/account/AcctItem.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoOrders.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/ui/ResourceText.h"

#include <memory>

namespace tvl::windowhosts {

// The symbol class is joined to the root with a dot: root "BRK" with class "B" asks for "BRK.B",
// while an empty class asks for plain "BRK". The same call subscribes and unsubscribes, depending
// on the flag, so both must be given the same root and class to hit the same key. A null frame is
// ignored.
void CShellLevelTwoFeed::SubscribeLevelOne(CBaseFrame* frame, const std::string& root, const std::string& symbolClass,
                                           bool on)
{
    if (frame)
        SubscribeQuote(m_Global, *frame, symbolClass.empty() ? root : root + "." + symbolClass, on);
}

void CShellLevelTwoFeed::SubscribeLevelTwo(CBaseFrame* frame, const std::string& root, bool on, int specialInst)
{
    // SubscribeDepth takes the special instruction before the on flag, the reverse of this
    // method's own order. An int and a bool convert to each other silently, so swapped arguments
    // would still compile.
    if (frame)
        SubscribeDepth(m_Global, *frame, root, specialInst, on);
}

void CShellLevelTwoFeed::SubscribeBook(CBaseFrame* frame, const std::string& root, const std::string& object,
                                       const std::string& origin, int displayType, bool on)
{
    // The namespace must be spelled out: inside this class the plain name finds the member, which
    // hides the free function of the same name.
    if (frame)
        tvl::windowhosts::SubscribeBook(m_Global, *frame, root, object, origin, displayType, on);
}

bool CShellLevelTwoFeed::HasQuoteEntitlement(int bit) const
{
    // IsPermitted answers through two output flags. Only the first decides the result; the display
    // flag is there because the call requires it. Starting at false means that an answer left
    // unset counts as not entitled.
    bool allowed = false, display = false;
    m_Global.m_StationCfg.IsPermitted(bit, allowed, display);
    return allowed;
}

// The blink phase belongs to the frame list, not to this feed, so windows that read it through
// their own feeds see the same phase.
bool CShellLevelTwoFeed::NewMessage() const { return m_Global.Frames().m_bBlinkPhase; }

void CShellLevelTwoFeed::RegisterAccount(CBaseFrame* frame, const std::string& acct)
{
    // The insert comes last on purpose: a null frame or a blank account returns before it, so a
    // failed attempt is not remembered and can be repeated later. A second call for the same
    // account finds it in the set and stops, so its message types are registered once per feed.
    if (frame == nullptr || acct.empty() || acct == " " || !m_Registered.insert(acct).second)
        return;
    std::vector<int> types;
    for (MsgTypes type : {MsgTypes::TradeUpdateMsg, MsgTypes::LogMsg, MsgTypes::PositionMsg, MsgTypes::OrderIdMsg,
                          MsgTypes::OrderUpdateMsg})
        types.push_back(static_cast<int>(type));
    RegisterKeys(m_Global, *frame, {acct}, types, true);
}

void CShellLevelTwoFeed::RegisterAlerts(CBaseFrame& frame)
{
    std::vector<int> types;
    for (MsgTypes type : {MsgTypes::Alert2Msg, MsgTypes::NasdaqAlertMsg, MsgTypes::BovespaAlertMsg,
                          MsgTypes::TmxAlertMsg, MsgTypes::ArcaAlertMsg})
        types.push_back(static_cast<int>(type));
    // Alerts use one fixed key instead of an account, and this path bypasses the m_Registered set,
    // so each call registers again.
    RegisterKeys(m_Global, frame, {"-ALERT-"}, types, true);
}

long long CShellLevelTwoFeed::PositionQty(const std::string& symbol, const std::string& acct, char) const
{
    // Without a cache the answer is 0, which a caller cannot tell from a flat position.
    CBaseCache* cache = m_Global.ClientCache();
    return cache != nullptr ? cache->GetPositionQty(symbol, acct, 'E', false) : 0;
}

void CShellLevelTwoFeed::RequestBorrow(CBaseFrame* frame, const std::string& acct, const std::string& root)
{
    if (frame == nullptr || !m_Global.GetOrderSocket())
        return;
    CGeneralMsg rqst;
    rqst.MsgType = static_cast<int>(MsgTypes::EtbInfoRqstMsg);
    rqst.Object = acct;
    // The value packs account and root with a comma: account "A1" and root "XYZ" give "A1,XYZ".
    // The account also travels alone in Object, and the frame's identity marks which window asked.
    rqst.Value = acct + "," + root;
    rqst.SourceThreadId = static_cast<int>(frame->GetIdentity());
    m_Global.SendToServer(rqst);
}

std::vector<COrderUpdateMsg> CShellLevelTwoFeed::OpenOrdersOf(const std::string& symbol) const
{
    std::vector<COrderUpdateMsg> out;
    CBaseCache* cache = m_Global.ClientCache();
    auto* open = cache != nullptr ? cache->GetOpenOrderMap('E') : nullptr;
    if (open == nullptr)
        return out;
    for (const auto& [key, item] : *open) {
        // An order is kept only if it is for exactly this symbol, still has shares left and is not
        // at the "DESK" destination. For example, with leaves of 300 and 0 on two orders, only the
        // first is returned.
        if (item == nullptr || item->Sym != symbol || item->LvsQty <= 0 || item->Dest == "DESK")
            continue;
        COrderUpdateMsg& m = out.emplace_back();
        // Only the OrderUpdateData part is copied from the cached item; the rest of the message
        // keeps its constructed state. Action is set after the copy so that the copy cannot
        // overwrite it. The caller gets its own messages, not pointers into the cache.
        static_cast<tvl::msg::orders::OrderUpdateData&>(m) = *item;
        m.Action = 'A';
    }
    return out;
}

// Returns false and leaves the output untouched when there is no cache or no record for the key.
// On success just three fields are written, so anything else in the record keeps the caller's
// values.
bool CShellLevelTwoFeed::FindMarketRecord(const std::string& key, tvl::level2::L2MarketRecord& out) const
{
    const CBaseCache* cache = m_Global.ClientCache();
    const CMdxInfo* info = cache != nullptr ? cache->FindMdxInfo(key) : nullptr;
    if (info == nullptr)
        return false;
    out.indicativeBid = info->IndicatorLow();
    out.indicativeAsk = info->IndicatorHigh();
    out.status = info->ShortRestriction();
    return true;
}

std::string CShellLevelTwoFeed::LoadResString(int id) const { return ::LoadResString(static_cast<unsigned>(id)); }

bool CShellLevelTwoFeed::IsDestinationName(const std::string& name) const
{
    return !name.empty() && m_Global.FindDestination(name, 'E') != nullptr;
}

void CShellLevelTwoActions::ConfirmAndCancel(const std::string& symbol)
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    // Without a cache nothing happens. Missing global settings do not block the cancel; the LIFO
    // flag is then passed as false.
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->ConfirmAndCancelOrder(symbol, 'E', m_pFrame, g != nullptr && g->CxlSeqLifo);
}

void CShellLevelTwoActions::BroadcastLinkedSymbol(const std::string& symbol, int group)
{
    m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, m_pFrame, 0, 0.0, 0);
}

bool CShellLevelTwoActions::GlobalLinking() const
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    return g != nullptr && g->L2LinkAlways;
}

void CShellLevelTwoActions::ActivateReturnWindow()
{
    // The frame list only activates a window it still holds.
    if (m_pReturnWindow != nullptr && m_Global.Frames().IsOpenFrame(m_pReturnWindow))
        m_Global.Frames().ActivateWindow(m_pReturnWindow);
}

void CShellLevelTwoActions::ActivateNextInLinkGroup(int group)
{
    m_Global.Frames().FlashNextLinkedWindow(group, nullptr, m_pFrame);
}

void CShellLevelTwoActions::ActivateNextOfKind(int kind)
{
    m_Global.Frames().ActivateNextWindow(nullptr, m_pFrame, kind, false);
}

void CShellLevelTwoActions::DoGlobalAction(const CHotKeyRow& row) { m_Global.DoGlobalAction(row, m_pFrame); }

void CShellLevelTwoActions::FilterFileChanged(const std::string& name)
{
    // The broadcast takes a pointer to a non-const string, so it gets a local copy. That copy ends
    // with this call.
    std::string copy = name;
    m_Global.Frames().BroadcastEcnListChanged(&copy);
}

void CShellLevelTwoActions::PostMainCommand(int command) { m_Global.Windows().PostMainCommand(command); }

void CShellLevelTwoActions::NotifySymbolDrop(int group, const std::string& first, const std::string& symbol)
{
    m_Global.Frames().PostSymbolEvent(group, first, symbol);
}

void CShellLevelTwoActions::OpenOrderHistory(int recordId, char instrument)
{
    // Ids below 1 never reach the opener, because the test short-circuits. Both a bad id and a
    // refused opening end in the same log line, for example for record 0.
    if (recordId < 1 || !m_Global.Windows().Opener().OpenOrderHistory(recordId, 0, instrument))
        m_Global.WriteLog("Order history of record " + std::to_string(recordId) + " not opened");
}

namespace {
// The feed and the shell actions of a window live as long as the window.
class CLiveLevelTwoFrame final : public tvl::level2::CLevelTwoFrame {
public:
    CLiveLevelTwoFrame(std::unique_ptr<CShellLevelTwoFeed> feed, std::unique_ptr<CShellLevelTwoActions> actions,
                       tvl::level2::CLevelTwoEnv env, const std::string& symbol, int instance)
        : CLevelTwoFrame(WithFeed(env, *feed, *actions), symbol, instance, nullptr), m_pFeed(std::move(feed)),
          m_pActions(std::move(actions))
    {
        // The actions object is created before the frame exists, so it can learn its frame only
        // here, after the base constructor has finished.
        m_pActions->SetFrame(this);
        // The trader's own orders, trades, positions and log lines reach the window: every cached
        // account's; and the market alerts of its symbols.
        if (CGlobal* global = GetGlobal()) {
            // A missing cache skips the accounts but not the alerts below. Accounts are registered
            // by the item's own Acct, not by the map key, and repeats are dropped by
            // RegisterAccount.
            if (CBaseCache* cache = global->ClientCache())
                for (const auto& [name, item] : cache->m_mapAccounts)
                    if (item)
                        m_pFeed->RegisterAccount(this, item->Acct);
            m_pFeed->RegisterAlerts(*this);
        }
    }
    // The window's subscriptions leave the frame subscription table with the frame, which
    // unsubscribes upstream what nobody else watches.
    ~CLiveLevelTwoFrame() override = default;

    // The window that links a symbol here is the one the return action goes back to.
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override
    {
        // Stored before the base handles the symbol, so the return window is already current while
        // the link is processed.
        m_pActions->SetReturnWindow(fromWindow);
        CLevelTwoFrame::OnLinkedSymbol(fromSatellite, fromWindow, symbol);
    }

private:
    // Static because it runs before the base is constructed. The environment is taken by value, so
    // the caller's copy stays unchanged; one feed object serves as both feed and book.
    static tvl::level2::CLevelTwoEnv WithFeed(tvl::level2::CLevelTwoEnv env, CShellLevelTwoFeed& feed,
                                              CShellLevelTwoActions& actions)
    {
        env.feed = &feed;
        env.book = &feed;
        env.actions = &actions;
        return env;
    }
    std::unique_ptr<CShellLevelTwoFeed> m_pFeed;
    std::unique_ptr<CShellLevelTwoActions> m_pActions;
};
} // namespace

CBaseFrame* CreateLiveLevelTwo(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    tvl::level2::CLevelTwoEnv env;
    env.global = global.GlobalSettings();
    env.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    // The station's fourth flag word decides the duplicate exchange rows and which books uncross.
    env.options.stationFlags4 = global.m_StationCfg.Features[3];
    // The order part must be filled in before the frame is constructed from env. The returned
    // object can be attached only once the frame exists, which is why this takes two steps.
    QObject* orders = FillLevelTwoOrders(global, env);
    // A lone "-" in the arguments stands for no symbol and opens the window with an empty one;
    // "XYZ" passes through as it is.
    const std::string symbol = args.Symbol == "-" ? std::string() : args.Symbol;
    auto* frame = new CLiveLevelTwoFrame(std::make_unique<CShellLevelTwoFeed>(global),
                                         std::make_unique<CShellLevelTwoActions>(global), env, symbol,
                                         args.SectionNumber);
    AttachLevelTwoOrders(orders, frame);
    // The station's hotkeys reach the window's commands before its controls see the key (a focused
    // field would otherwise take F-keys and Alt+letters); the table in force is asked at each key,
    // so hotkeys switched on after the window opened reach it.
    new CHotKeyFilter(
        frame, [&global] { return tvl::shell::hosts::EnabledHotKeys(global); },
        [frame](unsigned id) { frame->OnCommand(static_cast<int>(id)); });
    // Qt deletes the frame when it closes, so the returned pointer is valid only while the window
    // is open and the caller must not delete it after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
