// The chart window's services from the global object: chart requests to the symbol's chart
// service, quote subscriptions, the cache's quote records, texts and modal dialogs.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/ChartHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "platform/ui/ResourceText.h"

#include <memory>

namespace tvl::windowhosts {

namespace {

// Gives each chart window its own host object, which turns the chart's requests into calls on the
// global object, its window list and the client cache. Most answers are looked up at the moment of
// the call; the one thing a host keeps is its wrapper around the cache's chart overrides.
// CreateLiveChart makes the host and hands it to the frame, whose base class works with it by
// reference while the derived class owns it. That split makes the order of construction and
// destruction matter.
class CShellChartHost final : public tvl::chart::IChartWindowHost {
public:
    explicit CShellChartHost(CGlobal& global) : m_Global(global) {}
    void RequestChart(CChartRqstMsg& rq, CBaseFrame& window) override
    {
        // The window's identity replaces whatever the caller left in this field, so the chart code
        // need not fill it in.
        rq.SourceThreadId = static_cast<int>(window.GetIdentity());
        m_Global.Requests().RequestChart(rq);
    }
    void SubscribeSymbolQuote(CBaseFrame& window, const std::string& symbol, bool on) override
    {
        if (!symbol.empty())
            SubscribeQuote(m_Global, window, symbol, on);
    }
    const CQuoteInfo* QuoteRecord(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // Null covers an absent cache and an empty symbol, so callers have to test the result. The
        // host returns a plain pointer and hands over no ownership.
        if (cache == nullptr || symbol.empty())
            return nullptr;
        return cache->FindStreamedQuote(symbol, 'E');
    }
    bool AltSizeSwitch() const override { return false; }
    std::string Text(int id) const override { return LoadResString(static_cast<unsigned>(id)); }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string TemplateFile() const override { return ".\\$TvlDef.ini"; }
    std::string CurrentLayout() const override
    {
        // The layouts keep their file (".\Layouts\Morning.lyt"); a chart file takes its name.
        std::string name = m_Global.Windows().Layouts().CurrentLayout();
        // The folder is removed first, so that a dot in a folder name cannot cut the result:
        // "a.b\Morning" would otherwise end up as "a". Both kinds of slash are accepted.
        if (const auto slash = name.find_last_of("\\/"); slash != std::string::npos)
            name.erase(0, slash + 1);
        // Just the last extension goes, so "Open.v2.lyt" becomes "Open.v2". A name whose only dot
        // is its first character, such as ".lyt", is kept whole.
        if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
            name.erase(dot);
        return name;
    }
    bool InLayoutChange() const override { return m_Global.Windows().Layouts().IsChanging(); }
    bool Entitled(int id) const override
    {
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    bool SymbolFirst() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Without settings the answer is false.
        return g && g->SymOnLeft;
    }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, &window, 0, 0.0, 0);
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    void QueueLinkEvent(int group, const std::string& text1, const std::string& text2) override
    {
        m_Global.Frames().PostSymbolEvent(group, text1, text2);
    }
    void OpenChart() override { m_Global.Windows().Opener().OpenStockChart(false, ""); }
    void RegisterTradeUpdates(CBaseFrame& window, bool on) override
    {
        // The keys are the account names the cache holds at the time of the call, with null items
        // and empty names left out. If none remain, nothing is registered or unregistered.
        std::vector<std::string> accounts;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    accounts.push_back(item->Acct);
        if (!accounts.empty())
            RegisterKeys(m_Global, window, accounts, {20, 131, 145, 147}, on);
    }
    bool ExecutionsReady() const override
    {
        // Three things must hold: a cache with a trade list state for 'E', that list marked
        // complete, and no login progress object any more. While one of them is missing the answer
        // is false, so a caller that gets false has to ask again later.
        CBaseCache* cache = m_Global.ClientCache();
        const CBaseCache::ListState* state = cache ? cache->TradeListState('E') : nullptr;
        return m_Global.LoginProgress() == nullptr && state != nullptr && state->Complete;
    }
    tvl::chart::ChartOverrides* Overrides() override
    {
        // The client cache's one map for the program's run, shared by every chart window.
        CBaseCache* cache = m_Global.ClientCache();
        if (cache == nullptr)
            return nullptr;
        // The wrapper is tied to one cache object, so it is built at the first call and again when
        // the client cache is a different one. Rebuilding destroys the previous wrapper, so
        // callers should ask for the pointer each time instead of storing it.
        if (m_pOverrideCache != cache) {
            m_pOverrides = std::make_unique<tvl::chart::ChartOverrides>(cache->m_mapChartOverrides);
            m_pOverrideCache = cache;
        }
        return m_pOverrides.get();
    }
    std::string FormatNumberDefault(double value) const override { return m_Global.FormatNumberDefault(value); }
    void BroadcastChartDataChanged(CBaseFrame* except, const std::string& prefix) override
    {
        // The broadcast takes a pointer to a string, so it gets a local copy. The caller's prefix
        // stays untouched, and the pointer is good just for the duration of the call.
        std::string text = prefix;
        m_Global.Frames().BroadcastChartDataChanged(except, &text);
    }
    // Collects the trades in the order of the cache's map, leaving out null entries. The vector
    // belongs to the caller but the trades stay with the cache, so the pointers must not be
    // deleted or kept beyond the life of the cache's entries. No cache, or no map for the
    // instrument, gives an empty vector.
    std::vector<const CTradeUpdateItem*> Executions(char instrument) const override
    {
        std::vector<const CTradeUpdateItem*> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            if (auto* map = cache->GetTradeMap(instrument))
                for (const auto& [key, t] : *map)
                    if (t)
                        out.push_back(t.get());
        return out;
    }

private:
    // Held by reference; the global object must outlive the chart windows.
    CGlobal& m_Global;
    std::unique_ptr<tvl::chart::ChartOverrides> m_pOverrides;
    // Remembers which cache the wrapper was built for. It is just compared, never followed, and
    // must change together with m_pOverrides.
    CBaseCache* m_pOverrideCache = nullptr;
};

// The window owns its host: it lives exactly as long as the frame.
class CLiveChartFrame final : public tvl::chart::CChartFrame {
public:
    // The base class is constructed first, while the parameter still holds the host; only then
    // does the member take it over. Moving the unique_ptr leaves the host at the same address, so
    // the reference given to the base stays valid.
    CLiveChartFrame(std::unique_ptr<CShellChartHost> host, std::string symbol, int section)
        : CChartFrame(*host, std::move(symbol), section), m_pHost(std::move(host))
    {
    }
    // Members are destroyed before the base class destructor runs, so by then the host is gone.
    // The subscriptions have to be released here, while the host can still pass the calls on.
    ~CLiveChartFrame() override { ReleaseSubscriptions(); }

private:
    std::unique_ptr<CShellChartHost> m_pHost;
};

} // namespace

CBaseFrame* CreateLiveChart(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    // A dash in the arguments stands for no symbol, so the chart opens with an empty one.
    const std::string symbol = args.Symbol == "-" ? std::string() : args.Symbol;
    auto host = std::make_unique<CShellChartHost>(global);
    auto* frame = new CLiveChartFrame(std::move(host), symbol, args.SectionNumber);
    // Closing the window deletes the frame, and its host along with it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
