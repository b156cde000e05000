// The services every utility window (clock, messenger, account values) asks of the shell in the
// same words: its link group told a symbol, the main window's commands and the station's hotkeys.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"

#include <cstdint>
#include <string>

namespace tvl::windowhosts {

// Interface: the window's own shell interface, which declares these four operations.
template <class Interface>
class CUtilityShell : public Interface {
public:
    explicit CUtilityShell(CGlobal& global) : m_Global(global), m_Monitor(global) {}

    void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) override
    {
        m_Monitor.NotifyLinkGroup(window, symbol);
    }
    void RunMainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, CBaseFrame::FromIdentity(window));
    }

protected:
    CGlobal& m_Global;
    CShellMonitorShell m_Monitor;
};

} // namespace tvl::windowhosts
