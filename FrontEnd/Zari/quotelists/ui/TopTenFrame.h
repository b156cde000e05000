// CTopTenFrame: the top-ten window (kind 126): one server-ranked list of at most twenty symbols in
// one of five kinds and three markets, each row with its live quote, following the re-rankings.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"
#include "FrontEnd/Zari/quotelists/TopTen.h"

#include <QDialog>

#include <memory>

class CTopTenRqstMsg;
class CTvlCombo;

namespace tvl::quotelists {

class CStockWatchView;
class IStockWatchServices;

// The list choice (dialog 328): a kind and a market, or neither.
class CSelectTopTenDlg : public QDialog {
    Q_OBJECT
public:
    CSelectTopTenDlg(QWidget* parent, IStockWatchServices& services, int kind, int market);
    int Kind() const { return m_nKind; }
    int Market() const { return m_nMarket; }

protected:
    void accept() override;

private:
    IStockWatchServices& m_Services;
    CTvlCombo* m_pKind;
    CTvlCombo* m_pMarket;
    int m_nKind, m_nMarket;
};

class CTopTenFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 126;
    enum : unsigned {
        ID_CHOOSE_LIST = 32773, ID_SETTINGS = 32919, ID_SHOW_MENU = 32804, ID_LINK = 32886, ID_SEND_ALL = 32853, ID_SEND_GROUP = 32904,
        ID_ORDER_BUY = 32901, ID_ORDER_SELL = 32902, ID_ORDER_SHORT = 32903, ID_PRINT = 57607,
        ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609,
        // Not menu commands: the windows a click on the indicator column opens.
        ID_OPEN_NEWS = 3, ID_OPEN_ALERTS = 4, ID_OPEN_MDX = 2, ID_OPEN_MINI_OE = 1,
    };
    // The fifteen list commands: kinds 0-4 of the US, Brazilian and Canadian markets.
    static constexpr unsigned kListCommands[3][5] = {{32960, 33069, 33049, 33002, 33028},
                                                     {33459, 33462, 33463, 33460, 33461},
                                                     {33464, 33467, 33468, 33465, 33466}};
    static constexpr int kListMarkets[3] = {kTopTenMarketUs, kTopTenMarketBrazil, kTopTenMarketCanada};

    CTopTenFrame(IStockWatchServices& services, int number, bool firstOfKind, QWidget* parent = nullptr);
    ~CTopTenFrame() override;

    CSwList& List() { return *m_pList; }
    const CSwSettings& Settings() const { return m_Settings; }
    const CTopTenRanking& Ranking() const { return m_Ranking; }
    CStockWatchView* View() const { return m_pView; }
    const std::string& ListKey() const { return m_strKey; }
    int Kind() const { return m_nKind; }
    int Market() const { return m_nMarket; }
    const std::string& SectionName() const { return m_strSection; }
    bool RunCommand(unsigned id);
    // The list of a kind and market (the list commands and the list dialog): asked for when it
    // differs from the one shown, or always when forced (after a reconnection).
    void ChooseList(int kind, int market, bool force = false);
    // The settings dialog's result applied: font, decimals, rows, colours, the shown columns, saved.
    void ApplySettings(const CSwSettings& settings, int localPrec, const std::vector<bool>& shown);
    // The selected row's symbol when it is a quoted symbol row; empty otherwise.
    std::string SelectedSymbol() const;

    void StartUp() override;
    // The caption: the trader's id, then the list's title.
    void SetCaption(const std::string& title) override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void OnSettingsChanged(int a, int b) override;
    void Resubscribe() override;
    void OnSlowTick() override;
    void OnTimer1s() override;
    void OnPriceAlert(void* alert) override;
    void OnAcctReply() override { m_pList->ClearPositionLinks(); }
    std::string LinkSymbol() const override { return SelectedSymbol(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildMenu();
    void RequestTopTen(const std::string& key, bool subscribe);
    void RequestSymbols(const std::vector<std::string>& symbols, bool subscribe);
    void WriteSettings(const std::string& section, bool closing);
    void SaveWindowPos() override;
    void OnDoubleClick(int row, int column);
    void OpenOrderWindow(int sideId);
    // The order commands: any selected row with list order entry, else one quoted row.
    bool OrdersOn() const;
    void OnHotkey(unsigned id);
    // A click on a row's indicator cell, x within the cell: its news, alert or imbalance window.
    void OnIndicatorClick(int row, int xInCell);

    IStockWatchServices& m_Services;
    CSwSettings m_Settings;
    std::unique_ptr<CSwList> m_pList;
    CTopTenRanking m_Ranking;
    CStockWatchView* m_pView = nullptr;
    std::string m_strKey;
    int m_nKind = -1, m_nMarket = -1;
    int m_nLocalPrec = 3; // the list position of the decimals: 0-4 give 2-6, 5 the program's
    bool m_bSaveOnClose = true, m_bSaving = false;
};

} // namespace tvl::quotelists
