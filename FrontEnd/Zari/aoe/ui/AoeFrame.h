// CAoeFrame: the advanced order entry window (kind 137, section "Aoe-0"): the staged view above
// the child order pane, the pushes and replies it routes, its quotes, settings sheet and keys.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "FrontEnd/Zari/aoe/ui/AoeServices.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QPointer>

#include <memory>
#include <set>

struct CAoeDialogContext;
class CAoeOrderView;
class CAoeStagedView;
class CAoeWindowDrag;
class QMenu;
class QSplitter;
class QWidget;

class CAoeFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 137;
    enum : unsigned {
        ID_SETTINGS = 33113, ID_TOGGLE_MENU = 32804, ID_LINK_NONE = 32853, ID_CLOSE_WINDOW = 32893, ID_EXIT = 57665
    };

    CAoeFrame(std::shared_ptr<CAoeServices> services, bool applyWindowKeys, QWidget* parent = nullptr);
    ~CAoeFrame() override;

    CAoeStagedView* StagedView() const { return m_pStagedView; }
    QWidget* OrderPane() const;
    CAoeOrderView* OrderView() const { return m_pOrderView; }
    QSplitter* Splitter() const { return m_pSplitter; }
    CAoeServices& Services() { return *m_services; }
    tvl::aoe::CAoeSettings& Settings() { return m_settings; }
    void RunCommand(unsigned id);
    // The edit dialog of a row (staged, or a child row with live set): the row's cells in, the
    // dialog's values written back on keep (1691) or send (96); its result, or 0 when no
    // template fits the row's strategy and destination or the window closed meanwhile. The row
    // is the caller's own copy: the lists may change while the dialog is up.
    static constexpr int kEditKeep = 1691, kEditSend = 96;
    int EditRow(tvl::aoe::CAoeRow& row, bool live);
    bool HasEditTemplate(const tvl::aoe::CAoeRow& row) const;
    CAoeDialogContext DialogContext() const;
    void RequestQuotes(bool subscribe, const std::set<std::string>& symbols);
    // Opens the settings sheet; true when it ended with OK.
    bool OpenSettingsSheet();
    bool HasMenu() const;
    // The window menu of a right click on the staged grid's header: the frame menu's two
    // submenus, the system commands, close and exit; shown without blocking.
    void ShowListMenu(const QPoint& global);
    QMenu* ShownListMenu() const { return m_pListMenu; }
    CAoeWindowDrag* WindowDrag() const { return m_pDrag; }

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void OnPropDestList() override;
    void OnLoggedIn() override;
    void OnOrderListReply(void* value) override;
    void OnCacheRebuilt() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SaveWindowPos() override;

private:
    void WriteSettings();
    void TakeWindowPlace();
    void TakePaneSizes();
    std::shared_ptr<CAoeServices> m_services;
    tvl::aoe::CAoeSettings m_settings;
    QSplitter* m_pSplitter = nullptr;
    CAoeStagedView* m_pStagedView = nullptr;
    CAoeOrderView* m_pOrderView = nullptr;
    bool m_bSaveOnClose = true;
    bool m_bSaving = false;
    std::set<std::string> m_quoted;
    QMenu* m_pCommands = nullptr;
    QMenu* m_pSettingsMenu = nullptr;
    QPointer<QMenu> m_pListMenu;
    CAoeWindowDrag* m_pDrag = nullptr;
};
