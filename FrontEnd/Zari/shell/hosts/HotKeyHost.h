// The station's hotkey table as the global object holds it: read from the hotkey file when the
// settings are read at start, rebuilt after the settings sheet's OK, and lent to every order window.
#pragma once
#include <memory>

class CBaseFrame;
class QObject;
class CGlobal;
class CHotKeyRow;
class CHotKeyTable;

namespace tvl::shell::hosts {

class CHotKeyHost {
public:
    CHotKeyHost();
    ~CHotKeyHost();
    CHotKeyHost(const CHotKeyHost&) = delete;
    CHotKeyHost& operator=(const CHotKeyHost&) = delete;

    // The one table; windows keep a pointer to it, so a rebuild reaches them all at once.
    CHotKeyTable& Table() { return *m_pTable; }
    const CHotKeyTable& Table() const { return *m_pTable; }

    // [OES-HotKeys] Mode and Override, as the settings store reads them.
    void SetMode(int mode);
    void SetModifierType(int type);
    // Drops the rows' accelerators and, when hotkeys are on, reads the file and builds them again:
    // rows, entries and ranges are replaced together.
    void Rebuild(bool enable);
    // The main window's view going away switches hotkeys off (a rebuild with hotkeys off) until
    // the next rebuild; the order windows' own views do not.
    void WatchBaseView(QObject* view);

private:
    std::unique_ptr<CHotKeyTable> m_pTable;
    // Context of the view watches: gone with the host, so a later view's end reaches nothing.
    std::unique_ptr<QObject> m_pWatch;
};

// The application-wide action of a hotkey row, run for the window whose hotkey was pressed.
void RunGlobalHotkeyAction(CGlobal& global, const CHotKeyRow& row, CBaseFrame* window);
// The station's hotkey table while hotkeys are on (the global object's, rebuilt in place after the
// settings sheet's OK), else none.
const CHotKeyTable* EnabledHotKeys(const CGlobal& global);
// The same for an action number alone (windows whose hotkeys hand over only the action).
void RunGlobalAction(CGlobal& global, int action, CBaseFrame* window);

} // namespace tvl::shell::hosts
