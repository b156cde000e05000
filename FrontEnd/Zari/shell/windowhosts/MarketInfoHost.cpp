// The market information windows' shell: alerts registered through the frame subscription table,
// the cache's imbalance records, entitlements, number texts, linking and the windows a row opens.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/MarketInfoHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LocateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/BobHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShelledFrame.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonShell.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFrame.h"
#include "gui/format/NumberFormat.h"
#include "FrontEnd/Zari/marketinfo/status/MdxShell.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerShell.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

#include <QDialog>

namespace tvl::windowhosts {

namespace {

// Adapts the global object to three market information windows and registers the functions that
// create them. CShellMdxShell does the shared work, such as records, permissions, settings files,
// fonts and hotkeys. The imbalance and scanner shells each hold one and forward to it, so a change
// in it can reach all three windows. The two factories written out here build a shell, then a
// frame that owns it, and give no window when there is no global object. Record queries read the
// client cache and come back empty without one.
class CShellMdxShell final : public tvl::marketinfo::IMdxShell {
public:
    explicit CShellMdxShell(CGlobal& global) : m_Global(global) {}
    bool AutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    // The one key is paired with five message types, and the same list serves for switching on and
    // off, so a type added here is covered both ways.
    void RegisterAlerts(CBaseFrame& window, bool on) override
    {
        RegisterKeys(m_Global, window, {"-ALERT-"}, {90, 167, 181, 190, 193}, on);
    }
    // The records still belong to the cache: the caller must not delete them, nor keep the
    // pointers after the cache drops an entry. Without a cache the list is empty.
    std::vector<const CMdxInfo*> Records() const override
    {
        std::vector<const CMdxInfo*> out;
        if (const CBaseCache* cache = m_Global.ClientCache())
            for (const auto& entry : cache->m_mapMdxInfo)
                out.push_back(entry.second.get());
        return out;
    }
    bool Entitled(int id) const override
    {
        // Starts as refused, so the id counts as entitled only when the station configuration says
        // so.
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string TemplateFile() const override { return tvl::settings::kDefIni; }
    std::string FormatVolume(int volume) const override
    {
        // A negative volume is raised to 0 before the cast, since -1 would otherwise turn into
        // 4294967295.
        return m_Global.FormatVolume(static_cast<std::uint32_t>(volume < 0 ? 0 : volume));
    }
    std::string Root(const std::string& symbol) const override
    {
        std::string root, code;
        m_Global.SplitSymbol(symbol, root, code);
        // The result of the split is not consulted; an empty root is the sign to fall back to the
        // whole symbol.
        return root.empty() ? symbol : root;
    }
    bool IsSpread(const std::string& name) const override
    {
        const CBaseCache* cache = m_Global.ClientCache();
        return cache != nullptr && cache->IsSpread(name);
    }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, &window, 0, 0.0, 0);
    }
    void RequestCompanyName(CBaseFrame& window, const std::string& symbol) override
    {
        SnapshotQuote(m_Global, window, symbol);
    }
    bool OtherWindowOpen() const override { return m_bOther; }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    // The table is fetched at each call, so hotkeys switched on or off later take effect in a
    // window that is already open.
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        // GetProfileFont needs a non-const object while the global hands out a const pointer,
        // hence the cast. False means there were no settings or no font was read, so the caller
        // has to keep a font of its own ready.
        CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        const std::string file = tvl::marketinfo::SectionFile(section, SettingsFile(), TemplateFile());
        return g && g->GetProfileFont(section.c_str(), file.c_str(), font, 96, prefix);
    }
    // Passes the same SectionFile choice, the same 96 and the same prefix as ReadFont, so that the
    // two stay a matching pair. Change one and the other has to follow. Without settings nothing
    // is written.
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        if (CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings()))
            g->WriteProfileFont(section.c_str(), tvl::marketinfo::SectionFile(section, SettingsFile(), TemplateFile()).c_str(),
                                font, 96, prefix);
    }
    // Public because CreateLiveMdx sets it between building the shell and building the frame, so
    // the answer of OtherWindowOpen is ready when the frame's constructor runs.
    bool m_bOther = false;

private:
    CGlobal& m_Global;
};

class CLiveMdxFrame final : public tvl::marketinfo::CMdxFrame {
public:
    // The base takes its reference before ownership moves into m_pShell, because C++ builds bases
    // first. Moving the pointer leaves the shell at the same address, so the reference stays good.
    CLiveMdxFrame(std::unique_ptr<CShellMdxShell> shell, int number, std::string symbol)
        : CMdxFrame(*shell, number, std::move(symbol)), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellMdxShell> m_pShell;
};

CBaseFrame* CreateLiveMdx(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    // The factory's arguments do not include the global object, so it is fetched here. The caller
    // has to expect nullptr when there is none.
    if (!global)
        return nullptr;
    auto shell = std::make_unique<CShellMdxShell>(*global);
    // Counted before the new frame is built, so the window being opened is not included: with one
    // already open the flag is true, with none it is false.
    shell->m_bOther = global->CountOpenWindows(tvl::marketinfo::CMdxFrame::kWindowKind) > 0;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CLiveMdxFrame(std::move(shell), args.SectionNumber, args.Symbol);
    // Qt frees the frame after it closes, and m_pShell frees the shell in turn.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

// Its interface asks many of the same questions as the Mdx one but is a separate type, so this
// class answers them through a CShellMdxShell member and adds what the imbalance monitor needs
// beyond that.
class CShellImbMonShell final : public tvl::marketinfo::IImbMonShell {
public:
    explicit CShellImbMonShell(CGlobal& global) : m_Global(global), m_Mdx(global) {}
    bool AutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    void RegisterAlerts(CBaseFrame& window, bool on) override { m_Mdx.RegisterAlerts(window, on); }
    std::vector<const CMdxInfo*> Records() const override { return m_Mdx.Records(); }
    const CMdxInfo* FindRecord(const std::string& key) const override
    {
        const CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->FindMdxInfo(key) : nullptr;
    }
    bool Entitled(int id) const override { return m_Mdx.Entitled(id); }
    std::string SettingsFile() const override { return m_Mdx.SettingsFile(); }
    std::string TemplateFile() const override { return m_Mdx.TemplateFile(); }
    std::string FormatQty(long long qty) const override
    {
        // The leading :: is required: inside the class the member FormatQty hides the global
        // function, and an unqualified name would find only the member.
        return ::FormatQty(qty, true, false);
    }
    std::string FormatPrice(double price) const override { return m_Global.FormatNumberDefault(price); }
    std::string Root(const std::string& symbol) const override { return m_Mdx.Root(symbol); }
    bool IsSpread(const std::string& name) const override { return m_Mdx.IsSpread(name); }
    std::string ConditionText(const CFilterItem& item) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // A condition is put into words with the help of the cache's host, so without a cache the
        // text is empty.
        return cache ? item.GetText(cache->Host()) : std::string();
    }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Mdx.BroadcastLinkedSymbol(window, symbol, group);
    }
    // Passes an empty symbol, unlike the Mdx shell, which hands on the one its window gives.
    void NotifyLinkGroup(CBaseFrame& window) override { m_Global.Frames().NotifyLinkGroup(nullptr, &window, ""); }
    // Turns the monitor's action number into a window. Actions 3 to 8 lead to the same calls as in
    // the scanner shell's switch, and kOpenTimeSales is handled only here. Action 6 goes through
    // Peers, the others through the window opener; an unknown number does nothing.
    void OpenFor(int action, const std::string& symbol) override
    {
        auto& o = m_Global.Windows().Opener();
        switch (action) {
        case 3: o.OpenLevelOne(false, symbol, "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false); break;
        case 4: o.OpenLevelTwo(false, symbol, "", nullptr, 0, "", "", ""); break;
        case 5: o.OpenMiniOe(symbol, ""); break;
        case 6: m_Global.Peers().StartChart(false, symbol); break;
        case 7: o.OpenStockChart(false, symbol); break;
        case 8: o.OpenMdx(symbol); break;
        case kOpenTimeSales: o.OpenTas(false, symbol); break;
        default: break;
        }
    }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void MainCommand(unsigned id) override { m_Mdx.MainCommand(id); }
    const CHotKeyTable* HotKeys() const override { return m_Mdx.HotKeys(); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override { m_Mdx.RunGlobalHotkeyAction(window, row); }
    void QueueLinkEvent(int group, const std::string& first, const std::string& second) override
    {
        m_Global.Frames().PostSymbolEvent(group, first, second);
    }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        return m_Mdx.ReadFont(section, prefix, font);
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        m_Mdx.WriteFont(section, prefix, font);
    }

private:
    CGlobal& m_Global;
    // Built on the same global object. Its m_bOther keeps the initial false, as this shell does
    // not pass that question on.
    CShellMdxShell m_Mdx;
};

class CLiveImbMonFrame final : public tvl::marketinfo::CImbMonFrame {
public:
    CLiveImbMonFrame(std::unique_ptr<CShellImbMonShell> shell, int number)
        : CImbMonFrame(*shell, number), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellImbMonShell> m_pShell;
};

CBaseFrame* CreateLiveImbMon(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CLiveImbMonFrame(std::make_unique<CShellImbMonShell>(*global), args.SectionNumber);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

class CShellScannerShell final : public tvl::marketinfo::IScannerShell {
public:
    explicit CShellScannerShell(CGlobal& global) : m_Global(global), m_Mdx(global) {}
    void Subscribe(CBaseFrame& window, bool on) override
    {
        if (!on) {
            m_Global.RegTable().Unregister("-SCANNER-", MsgTypes::ScannerMsg, &window);
            return;
        }
        // The window is registered before the request goes out, so that it is already in the table
        // when an answer arrives. The request is sent only when switching on.
        m_Global.RegTable().Register("-SCANNER-", MsgTypes::ScannerMsg, &window);
        CScannerRqstMsg rqst;
        rqst.Registering = 1;
        m_Global.Requests().SendScannerRequest(rqst, window);
    }
    // Id 127 passes without asking the station; another id, say 12, is decided by the station
    // configuration.
    bool Entitled(int id) const override { return id == 127 || m_Mdx.Entitled(id); }
    std::string FormatPrice(double price) const override { return m_Global.FormatNumberDefault(price); }
    std::string FormatQty(int qty) const override { return ::FormatQty(qty, true, false); }
    std::string FormatTime(const std::string& time) const override { return CGlobalTexts::FormatTimeText(time); }
    std::string Root(const std::string& symbol) const override { return m_Mdx.Root(symbol); }
    bool IsSpread(const std::string& name) const override { return m_Mdx.IsSpread(name); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    bool Stress() const override { return m_Global.m_CmdInfo.m_bQcsStress; }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Mdx.BroadcastLinkedSymbol(window, symbol, group);
    }
    void NotifyLinkGroup(CBaseFrame& window) override { m_Global.Frames().NotifyLinkGroup(nullptr, &window, ""); }
    void OpenFor(int action, const std::string& symbol, char instrument) override
    {
        auto& o = m_Global.Windows().Opener();
        // For actions 3 to 5 the instrument decides, not the action: 'O' leads to OpenOptionsOe
        // and 'F' to OpenDome. Other instruments and actions go on to the switch, so action 4 on
        // 'O' calls OpenOptionsOe while action 6 on 'O' starts a chart. Both branches must return,
        // or the switch would open a second window for the same action.
        if (action >= 3 && action <= 5 && instrument == 'O') {
            o.OpenOptionsOe(false, symbol, "", 0, 0.0, 0, "", 0, nullptr, 0, "", "", "", "");
            return;
        }
        if (action >= 3 && action <= 5 && instrument == 'F') {
            o.OpenDome(symbol, "", "", 0);
            return;
        }
        switch (action) {
        case 3: o.OpenLevelOne(false, symbol, "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false); break;
        case 4: o.OpenLevelTwo(false, symbol, "", nullptr, 0, "", "", ""); break;
        case 5: o.OpenMiniOe(symbol, ""); break;
        case 6: m_Global.Peers().StartChart(false, symbol); break;
        case 7: o.OpenStockChart(false, symbol); break;
        case 8: o.OpenMdx(symbol); break;
        default: break;
        }
    }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    const CHotKeyTable* HotKeys() const override { return m_Mdx.HotKeys(); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override { m_Mdx.RunGlobalHotkeyAction(window, row); }
    std::string SettingsFile() const override { return m_Mdx.SettingsFile(); }
    std::string TemplateFile() const override { return m_Mdx.TemplateFile(); }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        return m_Mdx.ReadFont(section, prefix, font);
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        m_Mdx.WriteFont(section, prefix, font);
    }
    void MainCommand(unsigned id) override { m_Mdx.MainCommand(id); }
    bool OtherWindowOpen() const override { return m_bOther; }
    // Stays false unless the code that builds the shell sets it, as CreateLiveMdx does for the Mdx
    // shell.
    bool m_bOther = false;

private:
    CGlobal& m_Global;
    CShellMdxShell m_Mdx;
};

} // namespace

// Ties each window kind to the function that builds it, so it has to run before such a window is
// opened through the factories. The scanner needs no function of its own: the CreateShelledFrame
// template is given its frame and shell types. The locate and bob hosts are registered from here
// too, so one call covers them all.
void RegisterMarketInfoHost()
{
    tvl::windows::RegisterWindowFactory(tvl::marketinfo::CMdxFrame::kWindowKind, &CreateLiveMdx);
    tvl::windows::RegisterWindowFactory(tvl::marketinfo::CImbMonFrame::kWindowKind, &CreateLiveImbMon);
    tvl::windows::RegisterWindowFactory(tvl::marketinfo::CScannerFrame::kWindowKind,
                                        &CreateShelledFrame<tvl::marketinfo::CScannerFrame, CShellScannerShell>);
    RegisterLocateHost();
    RegisterBobHost();
}

} // namespace tvl::windowhosts
