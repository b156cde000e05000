// The keys and the cursor the market information windows take alike: Esc ends linking, hotkeys go
// through the station's accelerators, Ctrl+Tab and Ctrl+Right activate the next window, Ctrl+Shift+Tab
// and Ctrl+Left the previous one, and the cursor over the window is the link cursor while linking.
#pragma once
#include <QCursor>
#include <QObject>

#include <functional>

class CBaseFrame;
class CHotKeyRow;
class CHotKeyTable;

namespace tvl::marketinfo {

class CMarketKeys : public QObject {
    Q_OBJECT
public:
    using TableSource = std::function<const CHotKeyTable*()>;
    // `action` runs a hotkey of kind 3 (an application-wide action) for this window.
    CMarketKeys(CBaseFrame& frame, TableSource table, std::function<void(const CHotKeyRow&)> action);
    ~CMarketKeys() override;

    // The cursor of a window that a link group is being formed over.
    static QCursor LinkCursor();
    // Command 32886: any linking under way ends, this window starts a group with its symbol and
    // shows the link cursor.
    void StartLinking();
    // The window's cursor by the linking state.
    void UpdateCursor();
    // The hotkey of a command the accelerators gave, run when it is an action; false otherwise.
    bool RunHotkeyCommand(unsigned command);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    CBaseFrame& m_Frame;
    TableSource m_Table;
    std::function<void(const CHotKeyRow&)> m_Action;
    bool m_bLinkCursor = false;
};

} // namespace tvl::marketinfo
