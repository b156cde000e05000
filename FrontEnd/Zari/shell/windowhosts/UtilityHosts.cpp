// The clock's services over the global object, and its window factory.
#include "FrontEnd/Zari/shell/windowhosts/UtilityHosts.h"

#include "FrontEnd/Zari/maintenance/clock/ui/ClockFrame.h"
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"

#include <memory>

namespace tvl::windowhosts {

namespace {

class CShellClockShell final : public tvl::clock::IClockShell {
public:
    CShellClockShell(CGlobal& global, bool restore) : m_Global(global), m_Monitor(global), m_bRestore(restore) {}
    std::string Title() const override { return m_Global.m_strTraderId; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::int64_t TimeDelta() const override { return m_Global.GetClockTimeDelta(); }
    bool OpenedByRestore() const override { return m_bRestore; }
    void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) override
    {
        m_Monitor.NotifyLinkGroup(window, symbol);
    }
    void RunMainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }

private:
    CGlobal& m_Global;
    CShellMonitorShell m_Monitor;
    bool m_bRestore;
};

class CLiveClockFrame final : public tvl::clock::CClockFrame {
public:
    explicit CLiveClockFrame(std::unique_ptr<CShellClockShell> shell) : CClockFrame(*shell), m_pShell(std::move(shell)) {}

private:
    std::unique_ptr<CShellClockShell> m_pShell;
};

} // namespace

CBaseFrame* CreateLiveClock(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto* frame = new CLiveClockFrame(std::make_unique<CShellClockShell>(global, args.Restore));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
