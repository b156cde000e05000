// The basket window (kind 132): the open baskets with their files, the three panes in a splitter,
// the window's commands and settings, and the send of a basket as one basket message and its orders.
#pragma once
#include "FrontEnd/Zari/basket/BasketBook.h"
#include "FrontEnd/Zari/basket/BasketPanes.h"
#include "FrontEnd/Zari/basket/BasketServerData.h"
#include "FrontEnd/Zari/basket/ui/BasketShell.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <string>
#include <vector>

class QMenu;
class QSplitter;

namespace tvl::basket {

class CBasketTopView;
class CBasketPaneView;

class CBasketFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 132;
    enum : unsigned {
        ID_SETTINGS = 33241, ID_EDIT = 33247, ID_OPEN = 33249, ID_NEW = 33266, ID_EXPORT = 33268,
        ID_CLOSE_BASKET = 33456, ID_SHOW_ORDERS = 33166, ID_CANCEL = 33384, ID_CANCEL_REVERSE = 105, ID_MENU_BAR = 32804, ID_CLOSE_WINDOW = 32893, ID_EXIT = 57665,
    };

    // number: the window's section number (0 the defaults); handOver: symbols to make a basket of.
    CBasketFrame(IBasketShell& shell, int number, const BasketHandOver* handOver);
    ~CBasketFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void OnTimer2s() override;
    void OnLoggedIn() override;
    void OnReply(CBaseMsg* msg) override;
    void OnOrderListReply(void* value) override;
    void OnCacheRebuilt() override;
    void OnSlowTick() override;
    void OnFastTick() override;

    // The server's baskets and orders, and what the two lower panes show of them.
    void RequestBasketList();
    void RequestBasketOrders(int basketRecordId);
    void RequestOlderBasketOrders();
    void RebuildMid();
    void RebuildBot();
    void CancelBasket(int basketRecordId, bool reverse);
    void CancelOrder(const COrderUpdateItem& order);
    const CBasketServerData& ServerData() const { return m_Data; }
    CBasketPanes& Panes() { return m_Panes; }
    CBasketPaneView* MidView() const { return m_pMid; }
    CBasketPaneView* BotView() const { return m_pBot; }

    // Another window hands over symbols while this one is open.
    void HandOver(const BasketHandOver& handOver);

    // Reads a basket file in either form and opens it; reports what went wrong.
    void LoadBasket(const std::string& path);
    bool SaveBasket(CTemplate& basket);
    std::string GetNewBasketName() const;
    void ExportBasket(CTemplate& basket, const std::string& path);
    void SendBasket(CTemplate& basket);
    void NewBasketFromSymbols();
    // Desk orders dropped make a basket of their lines; symbols of a grid a basket of them.
    void OnDrop(const std::string& text);

    bool RunCommand(unsigned id);
    bool IsCommandAllowed(unsigned id) const;
    void WriteSettings(bool toDefaults);

    const CBasketBook& Book() const { return m_Book; }
    CBasketTopView* TopView() const { return m_pTop; }
    QMenu* ShownMenu() const { return m_pShownMenu; }
    // The folder of basket files below the working folder.
    static std::string BasketFolder();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void SetMenuBar(bool shown);
    // The grids' font on the three panes, their rows one line high and the header 1.44 times that.
    void ApplyGridFont();
    void BuildMenu(QMenu* menu, bool header);
    void ShowContextMenu(const QPoint& global, bool header);
    std::string FileOf(const std::string& section) const;
    void ReadSettings();
    void SaveWindowPos() override;
    void OpenBaskets(const std::vector<std::string>& paths);
    void AddBasket(std::unique_ptr<CTemplate> basket);
    void OnOpenBasket();
    void OnExportBasket();
    void OnCloseBasket();
    void OnBasketSettings();
public:
    // The basket dialog on an open basket, or on a new one (pre-filled or empty); its result.
    int RunBasketDialog(CTemplate* basket, std::unique_ptr<CTemplate> prefill);
private:
    bool ConfirmSend();

    IBasketShell& m_Shell;
    CBasketBook m_Book;
    QSplitter* m_pSplitter = nullptr;
    CBasketTopView* m_pTop = nullptr;
    CBasketPaneView* m_pMid = nullptr;
    CBasketPaneView* m_pBot = nullptr;
    CBasketServerData m_Data;
    CBasketPanes m_Panes;
    std::vector<CBasketMidData*> m_MidRows;
    std::vector<CBasketBotData*> m_BotRows;
    void OnMidPressed(int row, int kind);
    void OnBotPressed(int row, int kind);
    void ShowPaneMenu(bool bottom, const QPoint& at, int row);
    BasketPaneTexts PaneTexts() const;
    void ConnectPanes();
    void ReadPaneSettings(const char* section, const std::string& file);
    void WritePaneSettings(const char* section, const std::string& file);
    void ResetServerData();
    QMenu* m_pShownMenu = nullptr;
    int m_nNumber = 0;  // the window's number among the basket windows
    bool m_bUseStartup = false;
    tvl::settings::LogFont m_GridFont;
    bool m_bGridFont = false;
    bool m_bMenuBar = true;
    bool m_bTitleBar = true;
    bool m_bSaving = false;
    std::vector<std::string> m_StartupList, m_ShutdownList;
    BasketHandOver m_HandOver;
};

} // namespace tvl::basket
