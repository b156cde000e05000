// CDeskFrame: the order desk window (kind 134, section "Desk-%d"): the order pane above the stage
// pane, the pushes and replies it routes to them, its 1-second quote refresh and its settings.
#pragma once
#include "FrontEnd/Zari/desk/ui/DeskServices.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QPointer>

#include <memory>

class CDeskFrame;
class CDeskOrderView;
class CDeskStageView;
class QKeyEvent;
class QSplitter;

// Sees every key press aimed inside the desk before its controls do, and hands it to the frame.
class CDeskKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit CDeskKeyFilter(CDeskFrame& frame);
    ~CDeskKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<CDeskFrame> m_frame;
};

class CDeskFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 134;
    enum : unsigned {
        ID_TOGGLE_MENU = 32804, ID_CLOSE_WINDOW = 32893, ID_EXIT = 57665, ID_DISPLAY = 32943, ID_LINK_WINDOWS = 32886,
        ID_EMPTY_LINK = 32853
    };

    CDeskFrame(std::shared_ptr<CDeskServices> services, int number, QWidget* parent = nullptr);
    ~CDeskFrame() override;

    CDeskOrderView* OrderView() const { return m_pOrderView; }
    CDeskStageView* StageView() const { return m_pStageView; }
    CDeskServices& Services() { return *m_services; }
    int DoubleClickAction() const { return m_nDoubleClkAct; }
    void RunCommand(unsigned id);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnTimer1s() override;
    void OnOrderListReply(void* value) override;
    void OnCacheRebuilt() override;
    void OnStageOrderChanged(void* order, char action) override;
    void OnSettingsChanged(int a, int b) override;
    void OnPropDestList() override;
    // The display dialog (command 32943): columns, staging defaults, the desk's order checks.
    void RunDisplaySettings();
    // A hotkey command of either range: the window actions of the trader's table.
    void OnHotkeyAction(unsigned id);
    // A key press inside the window: true when the window used it (Tab, Enter and F2 never).
    bool OnKey(const QKeyEvent& e);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void LoadSettings();
    void ApplyDragDefaults();
    // The settings file of a section: the template's own file for "Desk-0".
    std::string FileOf(const std::string& section) const;
    std::string Text(unsigned id) const;
    void WriteSettings();
    void SaveWindowPos() override;
    std::shared_ptr<CDeskServices> m_services;
    QSplitter* m_pSplitter = nullptr;
    CDeskOrderView* m_pOrderView = nullptr;
    CDeskStageView* m_pStageView = nullptr;
    int m_nDoubleClkAct = 1;
    bool m_bSaveOnClose = true;
};
