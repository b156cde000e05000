// CLocateFrame: the locate monitor (kind 150, one window): the entry line that sends locate
// requests, the list of the trader's locates kept up by type-113 updates, manager-mode cancels,
// copy, drag, printing and "LocateMonitor-0".
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/marketinfo/core/LocateRows.h"

#include <QFont>

#include <deque>
#include <optional>
#include <string>

class CAcctCombo;
class CSymbolCombo;
class QComboBox;
class QMenu;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace tvl::marketinfo {

class CHeaderDrag;
class CLocateModel;
class CMarketKeys;
class ILocateShell;

class CLocateFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 150;
    static constexpr const char* kSection = "LocateMonitor-0";
    enum : unsigned { ID_SEND = 1002, ID_HISTORY = 32882, ID_CANCEL = 33301, ID_COPY = 57634, ID_SELECT_ALL = 57642,
                      ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609, ID_LINK_NOTICE = 32853,
                      ID_MENU_BAR = 32804 };

    explicit CLocateFrame(ILocateShell& shell);
    ~CLocateFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int, int) override;
    void OnTimer2s() override;
    void OnOrderListReply(void* value) override;
    void OnCacheRebuilt() override;
    void OnLoggedIn() override;

    // The entry line's request; false, after the message box for the field at fault, when an
    // entry is wrong, or without a connection.
    bool SendLocateRequest();
    // Manager mode: after the question, one cancel every 40 ms for the chosen rows that are
    // still there when their turn comes.
    void CancelSelected();
    bool RunCommand(unsigned id);
    bool CommandEnabled(unsigned id) const;
    void Reload();
    std::string CopySelection() const;
    // The rows (the selected ones when selection is set) on pages of the printer; the page count.
    int PrintTo(QPrinter& printer, bool selection);
    void UpdateStatusPanes();

    CLocateRows& Rows() { return m_Rows; }
    bool Ready() const { return m_bReady; }
    QTableView* List() const { return m_pList; }
    QSpinBox* QtyEdit() const { return m_pQty; }
    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    QComboBox* AccountBox() const { return m_pAcct; }
    QComboBox* DestBox() const { return m_pDest; }
    QPushButton* SendButton() const { return m_pSend; }
    std::size_t PendingCancels() const { return m_Cancels.size(); }

protected:
    void closeEvent(class QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FillAccounts();
    void FillDestinations();
    void LoadSettings();
    void WriteSettings();
    void SaveWindowPos() override;
    void Repaint();
    std::vector<int> SelectedIndices() const;
    void ShowOrderHistory();
    void SendNextCancel();
    void FillMenu(QMenu& menu, const std::vector<unsigned>& ids);
    void UpdateMenu(QMenu& menu);

    ILocateShell& m_Shell;
    CLocateRows m_Rows;
    CLocateModel* m_pModel = nullptr;
    QTableView* m_pList = nullptr;
    QSpinBox* m_pQty = nullptr;
    CSymbolCombo* m_pSymbol = nullptr;
    QComboBox* m_pAcct = nullptr;
    QComboBox* m_pDest = nullptr;
    QPushButton* m_pSend = nullptr;
    CHeaderDrag* m_pDrag = nullptr;
    CMarketKeys* m_pKeys = nullptr;
    QTimer* m_pCancelTimer = nullptr;
    std::deque<int> m_Cancels;
    std::optional<QFont> m_Font;
    bool m_bReady = false;
    bool m_bShowTitle = true, m_bMenu = true, m_bStatus = true;
    bool m_bSaveOnClose = true, m_bSaving = false;
};

} // namespace tvl::marketinfo
