// The news window's shell: registrations through the frame subscription table, requests to the
// news service with the window as their source, the quote subscription for the company name, the
// window's fonts in its section.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/NewsHost.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsShell.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/EditCombos.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

#include <QDialog>

namespace tvl::windowhosts {

namespace {

// Holds no frame of its own: calls that concern a window receive it as an argument, so the shell
// can be built before the frame that uses it.
class CShellNewsShell final : public tvl::news::INewsShell {
public:
    explicit CShellNewsShell(CGlobal& global) : m_Global(global) {}
    void RegisterNews(CBaseFrame& window, bool on) override { RegisterKey(m_Global, window, "-NEWS-", 76, on); }
    bool SendToQuoteServer(CBaseFrame& window, CBaseMsg& msg) override
    {
        return m_Global.SendToQuoteServer(msg, msg.Object, static_cast<int>(window.GetIdentity()), true);
    }
    void SubscribeQuote(CBaseFrame& window, const std::string& symbol, bool on) override
    {
        // The qualified name is required. This method hides the namespace function of the same
        // name, so a bare call would find only the three-parameter member and not compile.
        tvl::windowhosts::SubscribeQuote(m_Global, window, symbol, on);
    }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        // Without a settings object the result is false and the font keeps whatever the caller put
        // in it. WriteFont passes the same section, file, 96 and prefix, so change the two
        // together or saved fonts will not be found again.
        auto* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        return g && g->GetProfileFont(section.c_str(), SettingsFile().c_str(), font, 96, prefix);
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        if (auto* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings()))
            g->WriteProfileFont(section.c_str(), SettingsFile().c_str(), font, 96, prefix);
    }
    bool Entitled(int id) const override
    {
        // Both flags start false, so a permission the call leaves unset reads as refused. Only the
        // first one decides the answer; the display flag is dropped.
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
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
    bool OtherWindowOpen() const override { return m_bOther; }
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
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    // A snapshot taken by the factory at creation. It does not change when other news windows open
    // or close later.
    bool m_bOther = false;

private:
    CGlobal& m_Global;
};

class CLiveNewsFrame final : public tvl::news::CNewsFrame {
public:
    // The base is initialised before the member, so it takes its reference while the parameter
    // still owns the shell. The move then transfers ownership without relocating the object, and
    // the reference stays valid.
    CLiveNewsFrame(std::unique_ptr<CShellNewsShell> shell, int number)
        : CNewsFrame(*shell, number), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellNewsShell> m_pShell;
};

// A factory gets only the opener's arguments, so the global object is fetched here; without one
// the result is null and no window is made.
CBaseFrame* CreateLiveNews(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto shell = std::make_unique<CShellNewsShell>(*global);
    // Counted before the frame is constructed so that the new window cannot count itself: none
    // open gives 0 and false, one already open gives 1 and true.
    shell->m_bOther = global->CountOpenWindows(tvl::news::CNewsFrame::kWindowKind) > 0;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CLiveNewsFrame(std::move(shell), args.SectionNumber);
    // An empty symbol leaves the box as the frame's constructor set it up.
    if (!args.Symbol.empty())
        frame->SymbolBox()->setCurrentText(QString::fromStdString(args.Symbol));
    // Qt deletes the frame once its close is accepted, and the owned shell goes with it, so
    // callers must not delete the frame again or use the pointer after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

// The factory has internal linkage, so this function is how code outside the file makes it
// available. It must run before a window of this kind is requested through the factory table.
void RegisterNewsHost() { tvl::windows::RegisterWindowFactory(tvl::news::CNewsFrame::kWindowKind, &CreateLiveNews); }

} // namespace tvl::windowhosts
