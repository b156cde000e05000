// The global object's hotkey table and its rebuild, the hotkey look-ups of CGlobal, and the
// application-wide hotkey actions over the frame list, the cache and the settings.
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/GlobalActions.h"

#include <QObject>

namespace tvl::shell::hosts {

// Keeps the program's hotkey table, switches its accelerators on and off, and carries
// application-wide actions to the frames, cache and main window. A hotkey row is reduced to its
// action number, and a short-lived host object then gives the shared action code access to the
// rest of the program. The cache and main window may be absent, in which case the actions that
// need them do nothing.
CHotKeyHost::CHotKeyHost() : m_pTable(std::make_unique<CHotKeyTable>()), m_pWatch(std::make_unique<QObject>()) {}
CHotKeyHost::~CHotKeyHost() = default;

void CHotKeyHost::SetMode(int mode) { m_pTable->SetMode(mode); }
void CHotKeyHost::SetModifierType(int type) { m_pTable->SetModifierType(type); }

void CHotKeyHost::Rebuild(bool enable)
{
    // The off call runs even when enabling, so accelerators are built again from the same starting
    // state each time.
    m_pTable->BuildAccelerators(false);
    if (enable)
        m_pTable->BuildAccelerators(true);
}

void CHotKeyHost::WatchBaseView(QObject* view)
{
    // The watch object is the connection's context. Once it is destroyed the connection goes with
    // it, so a view that dies later does not call back into a host that is gone.
    if (view)
        QObject::connect(view, &QObject::destroyed, m_pWatch.get(), [this] { Rebuild(false); });
}

namespace {

// What the application-wide actions reach beyond the frame list.
class CGlobalActionHost final : public tvl::frames::IGlobalActionHost {
public:
    explicit CGlobalActionHost(CGlobal& global) : m_Global(global) {}
    bool MultiCxlConfirm() override
    {
        const CGlobalSettings* s = m_Global.GlobalSettings();
        // Without settings the answer is yes, so a multiple cancel asks first.
        return !s || s->MultiCxlConfirm;
    }
    void CancelAllOpenOrders() override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelAllOrders();
    }
    // The cache's clean-up for the window, asking first where cancels are to be confirmed.
    void DisconnectCleanup(CBaseFrame* window, bool ask) override
    {
        // The null first argument is passed as is; the window and the ask switch come from the
        // action.
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelSwipeOrders(nullptr, window, ask);
    }
    void ShowSecondToolbar() override
    {
        if (m_Global.m_pMainWnd)
            m_Global.m_pMainWnd->ShowSecondToolbar(true);
    }
    void ShowWindowsMenu() override
    {
        if (m_Global.m_pMainWnd)
            m_Global.m_pMainWnd->ShowWindowsMenu(nullptr);
    }
    void OpenLocate() override { m_Global.Windows().Opener().OpenLocate(std::string(), std::string()); }

private:
    CGlobal& m_Global;
};

} // namespace

void RunGlobalHotkeyAction(CGlobal& global, const CHotKeyRow& row, CBaseFrame* window)
{
    RunGlobalAction(global, row.Action, window);
}

const CHotKeyTable* EnabledHotKeys(const CGlobal& global)
{
    // Null stands for both missing settings and hotkeys turned off, so callers need one test.
    // Otherwise the pointer is to the global object's own table and is not the caller's to delete.
    const CGlobalSettings* g = global.GlobalSettings();
    return g && g->HotKeysEnable ? &global.HotKeyTable() : nullptr;
}

void RunGlobalAction(CGlobal& global, int action, CBaseFrame* window)
{
    // The host lives on the stack for this one call, so the action code must not keep a reference
    // to it.
    CGlobalActionHost host(global);
    tvl::frames::DoGlobalAction(action, window, global.Frames(), host);
}

} // namespace tvl::shell::hosts

// ---- CGlobal's hotkey look-ups ----

CHotKeyTable& CGlobal::HotKeyTable() { return m_pHotKeys->Table(); }
const CHotKeyTable& CGlobal::HotKeyTable() const { return m_pHotKeys->Table(); }
tvl::shell::hosts::CHotKeyHost& CGlobal::HotKeys() { return *m_pHotKeys; }
bool CGlobal::InHotkeyRange1(unsigned id) const { return m_pHotKeys->Table().InCommandRange1(id); }
bool CGlobal::InHotkeyRange2(unsigned id) const { return m_pHotKeys->Table().InCommandRange2(id); }
// Although the method is const, the row it returns can be written to, and changes reach the live
// table.
CHotKeyRow* CGlobal::FindHotkey(unsigned id) const { return m_pHotKeys->Table().FindByCommand(id); }
void CGlobal::DoGlobalAction(const CHotKeyRow& row, CBaseFrame* window)
{
    tvl::shell::hosts::RunGlobalHotkeyAction(*this, row, window);
}
