// The station's hotkey table as the global object holds it: read from the hotkey file when the
// settings are read at start, rebuilt after the settings sheet's OK, and lent to every order window.
#pragma once
#include <memory>

class CBaseFrame;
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

private:
    std::unique_ptr<CHotKeyTable> m_pTable;
};

// The application-wide action of a hotkey row, run for the window whose hotkey was pressed.
void RunGlobalHotkeyAction(CGlobal& global, const CHotKeyRow& row, CBaseFrame* window);
// The station's hotkey table while hotkeys are on (the global object's, rebuilt in place after the
// settings sheet's OK), else none.
const CHotKeyTable* EnabledHotKeys(const CGlobal& global);
// The same for an action number alone (windows whose hotkeys hand over only the action).
void RunGlobalAction(CGlobal& global, int action, CBaseFrame* window);

} // namespace tvl::shell::hosts
