// The time and sales window's shell: the frame subscription table, the window request path to the
// quote servers, the application's symbol and number forms, settings, links and hotkeys.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/TasHost.h"

#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <QDialog>

namespace tvl::windowhosts {

namespace {

// Adapts the time and sales window to the global object, covering symbol and price forms,
// settings, hotkeys, linked symbols and quote requests. RegisterTasHost enters the factory for the
// window's kind; the factory builds a shell, notes whether such a window is already open, and
// gives the shell to the frame that will own it. Receiving prints takes two separate steps:
// RegisterPrints records the window in the subscription table, and SendRequest passes the request
// on. The shell keeps no frame of its own, so methods that need one receive it as an argument.
class CShellTasShell final : public tvl::tas::ITasShell {
public:
    explicit CShellTasShell(CGlobal& global) : m_Global(global) {}

    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        m_Global.SplitSymbol(symbol, root, cls);
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        return m_Global.JoinSymbol(root, cls, false);
    }
    bool IsInternationalSymbol(const std::string& s) const override
    {
        // Naming CGlobalCore calls the base class version directly, past any version of the same
        // name in CGlobal.
        return m_Global.CGlobalCore::IsInternationalSymbol(s, false);
    }
    std::string NormalizeSymbol(const std::string& s) const override { return m_Global.NormalizeSymbol(s); }
    // A print shows the trader's decimals, as every quote window does; only a price format that
    // carries more decimals (a currency pair's) shows more.
    std::string FormatPrice(double value, int code) const override
    {
        // Missing settings count as 2 decimals. A stored precision is passed on as it is, 0
        // included, whereas the stock watch's AppPrecision turns 0 into 2.
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return m_Global.FormatNumber(value, QuotePriceDecimals(code, g ? g->Precision : 2));
    }
    bool RoundLots() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SizeHundreds;
    }
    std::string BrokerName(const std::string& symbol, const std::string& code) const override
    {
        // An empty code gives an empty name without a lookup.
        return code.empty() ? std::string() : m_Global.GetBrokerName(symbol, code);
    }
    bool IsPermitted(int id) const override
    {
        // Both start as false, so an id the configuration leaves unset is refused. The second
        // answer is not passed on to the window.
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    // Changes only the local subscription table; telling the servers is left to SendRequest. An
    // empty key is ignored both ways.
    void RegisterPrints(CBaseFrame& window, const std::string& key, bool on) override
    {
        if (key.empty())
            return;
        if (on)
            m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, &window);
        else
            m_Global.RegTable().Unregister(key, MsgTypes::QuoteMsg, &window);
    }
    // True means the request was handed to the request path, not that a server has answered. False
    // means nothing was handed over, either because no symbol was named or because a quote server
    // was needed and none was connected.
    bool SendRequest(CBaseFrame& window, CQuoteRqstMsg& request) override
    {
        if (request.SymList.empty())
            return false;
        // A withdrawal always goes through: it drops the window's registration even while no
        // quote server is connected.
        const bool withdrawal = !request.Registering && !request.SnapQuote;
        if (!withdrawal && m_Global.QuoteSockets().empty())
            return false;
        m_Global.Requests().RequestQuote(request, &window, false, false);
        return true;
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    bool OtherWindowOpen() const override { return m_bOther; }
    bool SymbolFirst() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymOnLeft;
    }
    bool AutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    bool LinkOptionSymbols() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->TasLinkOptionsSym;
    }
    // The same test SendRequest applies to anything but a withdrawal.
    bool Connected() const override { return !m_Global.QuoteSockets().empty(); }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, &window, 0, 0.0, 0);
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    void NotifyAutomationLink(int group, const std::string& text1, const std::string& text2) override
    {
        m_Global.Frames().PostSymbolEvent(group, text1, text2);
    }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    void RunMainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }

    // Set by the factory before the window is constructed, so the window's constructor can already
    // read it. It is not updated when other windows open or close later.
    bool m_bOther = false;

private:
    CGlobal& m_Global;
};

// The window owns its shell: both go together.
class CLiveTasFrame final : public tvl::tas::CTasFrame {
public:
    CLiveTasFrame(std::unique_ptr<CShellTasShell> shell, int number, std::string symbol)
        : CTasFrame(*shell, number, std::move(symbol)), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellTasShell> m_pShell;
};

CBaseFrame* CreateLiveTas(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto shell = std::make_unique<CShellTasShell>(*global);
    // Counted before the new window exists, so it cannot count itself.
    shell->m_bOther = global->CountOpenWindows(tvl::tas::CTasFrame::kWindowKind) > 0;
    auto* frame = new CLiveTasFrame(std::move(shell), args.SectionNumber, args.Symbol);
    // Closing deletes the window and, through its member, the shell.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

// Only the function's address is stored here. The global object is looked up each time a window is
// created, and the factory returns null if there is none at that moment.
void RegisterTasHost() { tvl::windows::RegisterWindowFactory(tvl::tas::CTasFrame::kWindowKind, &CreateLiveTas); }

} // namespace tvl::windowhosts
