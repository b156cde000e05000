// CLoeFrame: the prepared-order list window (kind 136, section "Loe-%d"): its opening with a side
// and symbols or from its section, the pushes and replies it routes to the view, its keys, and
// where its settings go on a layout save, a shell close and a trader's close.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeServices.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLoeView;
class QMenu;

class CLoeFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 136;
    enum : unsigned { ID_TOGGLE_MENU = 32804, ID_COLUMNS = 33105, ID_EXIT = 57665 };

    // side empty: the window restores its rows and fields from its section.
    CLoeFrame(std::shared_ptr<CLoeServices> services, int number, std::string side, std::vector<std::string> symbols,
              QWidget* parent = nullptr);
    ~CLoeFrame() override;

    CLoeView* View() const { return m_pView; }
    void Initialize(const std::string& side, const std::vector<std::string>& symbols);
    bool HasCaption() const;
    bool HasMenu() const;
    void SaveWindowPos(const std::string& target);
    void SaveWindowPos() override { SaveWindowPos(m_strSection); }
    void ToggleMenu();
    // The window menu of a right click that did not move the window: the frame menu's two
    // submenus, the system commands, close and exit; shown without blocking.
    void ShowListMenu(const QPoint& global);
    QMenu* ShownListMenu() const { return m_pListMenu; }
    // A command of the frame menu or the window menu.
    void RunCommand(unsigned id);
    // Hotkey action 30: back to the window the trader came to the list from, while the list is
    // the focus window.
    void ActivateFocusTarget();
    std::uint32_t FocusTarget() const { return m_nFocusTarget; }
    // The arrow keys' steps (index: none, Shift, Ctrl, Alt); false for a key they do not take.
    bool OnArrowKey(int key, Qt::KeyboardModifiers mods);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void Resubscribe() override;
    void OnSlowTick() override;
    void OnPropDestList() override;
    void OnAcctReply() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<CLoeServices> m_services;
    CLoeView* m_pView = nullptr;
    std::string m_startSide;
    std::vector<std::string> m_startSymbols;
    bool m_bSaving = false;
    QMenu* m_pCommands = nullptr;
    QMenu* m_pSettings = nullptr;
    QPointer<QMenu> m_pListMenu;
    std::uint32_t m_nFocusTarget = 0;
    std::uint32_t m_nLastActive = 0; // the last other window of the program to have the focus
};
