// COptionsOeView: the options window's view. The series bar chooses an underlying and one series,
// two painted quote panels, the greeks bar, the order-field area and the book grids (bid and ask,
// or one row per exchange) show what the frame's subscriptions bring.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeScale.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeSeries.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"
#include "FrontEnd/Zari/optoe/ui/OoeHistoryDlg.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"

#include <QWidget>

#include "FrontEnd/Zari/optoe/ui/OptionsOeShell.h"

#include <QPointer>

#include <array>
#include <chrono>
#include <set>

class CQuoteInfo;
class CQuoteMsg;
class CQuoteRplyMsg;
class CBookRplyMsg;
class CBookUpdateMsg;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace tvl::optoe {

class COptionsOeFrame;
class COptionsOeOrderBar;
class COptionsOeOrders;
class COptionsOeQuotePanel;
class IOptionsOeShell;

class COptionsOeView : public QWidget {
    Q_OBJECT
public:
    COptionsOeView(COptionsOeFrame& frame, IOptionsOeShell& shell, QWidget* parent);
    ~COptionsOeView() override;

    // Reads the settings of a section (the window's own, or the template) and lays the view out.
    void InitialUpdate(const std::string& section, const std::string& file);
    void SaveSettings(const std::string& section, const std::string& file, bool templateSection);

    COptionsOeBook& Book() { return m_Book; }
    COptionsOeSettings& Settings() { return m_Settings; }
    const COptionsOeSeriesList& SeriesList() const { return m_Series; }
    QComboBox* SymbolBox() const { return m_pSymbol; }
    // The settings store's steps handed to the quantity and price boxes; again when the settings change.
    void ApplyControlSteps();
    // The grids take the application's book settings (exchange letters, own-order colours).
    void ApplyGlobalLook();
    QComboBox* ExpiryBox() const { return m_pExpiry; }
    QComboBox* StrikeBox() const { return m_pStrike; }
    QComboBox* PutCallBox() const { return m_pPutCall; }
    QLineEdit* OptionSymbolEdit() const { return m_pOptionSym; }
    COptionsOeOrderBar* OrderBar() const { return m_pOrderBar; }
    QWidget* SeriesBar() const { return m_pSeriesBar; }
    // The window's order sending, hotkeys and desk orders.
    COptionsOeOrders* Orders() const { return m_pOrders; }
    COptionsOeBookGrid* BidGrid() const { return m_pBidGrid; }
    COptionsOeBookGrid* AskGrid() const { return m_pAskGrid; }
    COptionsOeBookGrid* ExchangeGrid() const { return m_pExchGrid; }
    QLabel* GreekField(int code) const;
    const std::string& UnderlyingSymbol() const { return m_strUnderlying; }
    const COptionsOePanel& UnderlyingPanel() const { return m_UnderPanel; }
    const COptionsOePanel& OptionPanel() const { return m_OptionPanel; }

    // A new underlying: the previous subscriptions end, the lists and the book empty.
    void SetUnderlying(std::string symbol, bool force, bool broadcast, bool requestFlag);
    void OnUnderlyingEntered(std::string text);
    // A series symbol named directly: its quotes by exchange bring the underlying.
    void SetOptionSymbol(std::string symbol);
    void OnQuoteReply(CQuoteRplyMsg& reply);
    void OnBookReply(CBookRplyMsg& reply);
    void OnBookUpdate(const CBookUpdateMsg& update);
    // One exchange's quote of the requested series.
    void OnExchangeQuote(const CQuoteMsg& quote);
    bool FillStrikeList();
    void SelectSeries();
    void ApplySeries();
    void RestoreSymbols(const std::string& section, const std::string& file);
    void ClearSeriesLists();
    void ClearQuotePanels();
    // The book away (its display rows then show nothing), and the grids redrawn.
    void ClearBookRows();
    void RedrawGrids();
    void ShowUnderlyingQuote();
    void ShowOptionQuote();
    void ShowGreeks(bool positionOnly);
    // The trader's open orders of the current series into the book, anew.
    void LoadOwnOrders();
    // The default limit price (and price type) of the settings for a new series' quote.
    void ApplyDefaultPrice();
    // The broker names of the book rows, after the broker codes changed.
    void RefreshBrokerNames();
    // An options order update of the current series: its row added, moved or removed.
    void OnOwnOrderUpdate(const OwnOrder& order);
    // The hotkey-button editor over every window; on OK the bar shows the edited buttons.
    bool EditHotkeyButtons();
    // Builds the hotkey buttons of the settings in their rows (bar 6).
    void ArrangeHotkeyButtons();
    QWidget* HotkeyBar() const { return m_pHotkeyBar; }
    // Lays the bars out by the bar switches and the frame's book mode.
    void RecalcLayout();
    // The controls offered as things stand (run on every refresh tick): the series boxes not in
    // desk-order mode nor without the chain, a price type only for a price and never for the swipe
    // route, the stop price only for a stop order.
    void UpdateControlStates();
    // The series history drop-down under its button (not again within 250 ms of its closing).
    void OpenHistory();
    COoeHistoryDlg* History() const { return m_pHistoryDlg; }
    const std::vector<std::string>& RecentSeries() const { return m_Recent; }
    // The settings sheet; on OK its values apply and the series loads again with them.
    void RunSettingsSheet();
    // The greeks bar dialog; on OK the bar shows the chosen greeks.
    void RunGreeksDialog();
    // The grids' header rows by the headers switch.
    void ApplyHeaders();
    // The controls' tooltips by the tooltips switch (the account and destination name their choice).
    void ApplyToolTips();
    // The display name of an exchange code by the window's exchange flags and the series' market.
    std::string ExchangeCodeToName(char code) const;
    // The option and its underlying as the symbol payload a drag out of the window offers (empty
    // while either is empty).
    std::string DragText() const;
    // A grid's column moved along its header: the grid's column set takes the new order and the
    // series loads again with it.
    void OnColumnMoved(COptionsOeBookGrid& grid, int from, int to);
    // The selection colours: highlighted while the boxes name a series not yet in use.
    void RefreshSelectionColours();
    // An expiry chosen or left: its strikes, and the series when the strike shown is one of them.
    void OnExpiryChosen();
    // The consolidation switch: a Brazilian series' book as one row per price, or per participant.
    bool Consolidating() const { return m_bConsolidate; }
    void ToggleConsolidation();
    // The exchange (maker) of the book row under the last right-button press; empty without one.
    std::string ClickedExchange() const;
    // Whether the special exchange list holds a name (compared without case; never an empty name).
    bool IsSpecialEcn(const std::string& name) const;
    // Adds the clicked row's exchange to the special exchange list, or removes it; its rows are
    // marked again and the grids redrawn.
    void SetClickedExchangeSpecial(bool special);
    // The bid, ask and exchange grids size their columns to their contents now.
    void SizeColumnsNow();
    // The ask and exchange grids' scroll bars on or off.
    void SetScrollBarsShown(bool shown);
    // How exchange quotes key their prices (the price-scaling mode at the window's decimals).
    PriceScale Scale() const;

signals:
    // A hotkey button was pressed: its hotkey's command id (the order fields run it).
    void hotkeyButtonPressed(int commandId);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The right button moves the window; a click within 3 pixels opens the context menu.
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void BuildControls();
    void OnGridClick(COptionsOeBookGrid& grid, int row, int columnId);
    // The bid grid at x 0 and W/2 - s - 1 wide, the ask grid from W/2 - s + 1 (s: half a scroll bar
    // while the scroll bars show).
    void LayoutGrids();
    void FillSeriesBoxes(const SeriesEntry& e);
    // The quoted underlying goes on top of the symbol box's list, once (a text starting with a
    // lower-case letter is no symbol and stays out).
    void RememberUnderlying();
    int SelectedExpiry() const;
    PanelFormats Formats() const;
    void FillPanel(COptionsOePanel& panel, const CQuoteInfo* q);
    void ArrangeGreekFields();
    void ApplyLook();

    COptionsOeFrame& m_Frame;
    IOptionsOeShell& m_Shell;
    COptionsOeBook m_Book;
    COptionsOeSettings m_Settings;
    COptionsOeSeriesList m_Series;
    COptionsOePanel m_UnderPanel, m_OptionPanel;
    GridLook m_Look;
    std::string m_strUnderlying;  // the underlying row's symbol
    COptionsOeQuoteMsg m_Quote;   // reused for every exchange quote

    QComboBox* m_pSymbol = nullptr;
    QRadioButton* m_pOptionMode = nullptr;
    QRadioButton* m_pUnderMode = nullptr;
    QToolButton* m_pHistory = nullptr;
    QComboBox* m_pExpiry = nullptr;
    QComboBox* m_pStrike = nullptr;
    QComboBox* m_pPutCall = nullptr;
    QLineEdit* m_pOptionSym = nullptr;
    QWidget* m_pSeriesBar = nullptr;
    COptionsOeQuotePanel* m_pUnderPanel = nullptr;
    COptionsOeQuotePanel* m_pOptionPanel = nullptr;
    QWidget* m_pGreeksBar = nullptr;
    QWidget* m_pHotkeyBar = nullptr;
    std::array<QLabel*, 9> m_Greeks{};
    COptionsOeOrderBar* m_pOrderBar = nullptr;
    COptionsOeOrders* m_pOrders = nullptr;
    QWidget* m_pSideGrids = nullptr;
    COptionsOeBookGrid* m_pBidGrid = nullptr;
    COptionsOeBookGrid* m_pAskGrid = nullptr;
    COptionsOeBookGrid* m_pExchGrid = nullptr;
    bool m_bSelectionHilited = false;
    bool m_bConsolidate = true;
    bool m_bRightCapture = false;
    std::uint32_t m_nClickedRow = 0;  // the book row under the last right-button press
    std::vector<std::string> m_Recent;  // recently used series, newest first
    QPointer<COoeHistoryDlg> m_pHistoryDlg;
    std::chrono::steady_clock::time_point m_HistoryClosed{};
    QPoint m_RightPress, m_RightOffset;
    std::set<int> m_OwnShown;  // record ids of the own orders that have a book row
};

} // namespace tvl::optoe
