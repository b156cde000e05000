// COptionsOeFrame: the options order-entry window (kind 141). It keeps the series state, sends the
// underlying's, the series' and the by-exchange quote requests, hands replies and pushed quotes to
// its view, refreshes the book on the 125 ms tick and keeps its section "OptionsOe-%d".
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"

#include <optional>
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QMenu>
#include <QPointer>

#include <array>
#include <string>

class QPrinter;

namespace tvl::optoe {

class COptionsOeView;
class IOptionsOeShell;

// What the opener hands the window: side text, price with its exchange and side, account,
// quantity, and the symbol.
struct OptionsOeOpening {
    std::string Symbol, SideText, Account;
    double Price = 0;
    char Exchange = 0;
    bool FromBid = false;
    int Quantity = 0;
};

class COptionsOeFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 141;
    // The status bar's panes: the last message, the fourth pane, the mail indicator, the position.
    static constexpr int kMessagePane = 0, kFourthPane = 1, kMailPane = 2, kPositionPane = 3;
    enum : unsigned {
        ID_MENU_BAR = 32804, ID_STATUS_BAR = 59393, ID_LINK = 32886, ID_TITLE = 32877, ID_SAVE_DEFAULT = 32862,
        ID_CLEAR = 1127, ID_SEND_CHOSEN = 59146, ID_CLEAR_FIELDS = 59147, ID_GREEKS_DIALOG = 33265, ID_SETTINGS_SHEET = 59148, ID_TOOLTIPS = 32837, ID_HEADERS = 32917, ID_CLOSE = 32893,
        ID_SCROLL_BARS = 33160, ID_SIZE_COLUMNS = 106, ID_ADD_SPECIAL = 32855, ID_REMOVE_SPECIAL = 32856,
        // The bar switches, each showing or hiding one bar of the view.
        ID_SERIES_BAR = 32803, ID_UNDER_PANEL = 33146, ID_ORDER_BAR = 59149, ID_EXTRA_FIELDS = 32789,
        ID_MAIL = 32782, ID_HK_EDITOR = 33218, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609,
        ID_BOOK_GRIDS = 33158, ID_HOTKEY_BAR = 33220, ID_GREEKS_BAR = 33263, ID_OPTION_PANEL = 40102, ID_DESK_MODE = 33170,
    };
    // The view's bar switch a command toggles ("OptionalBars" index), or -1.
    static int BarOfCommand(unsigned id);

    COptionsOeFrame(IOptionsOeShell& shell, int sectionNumber, OptionsOeOpening opening);
    ~COptionsOeFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    void OnSettingsChanged(int a, int b) override;
    void OnPropDestList() override;
    void Resubscribe() override;
    void OnFastTick() override;
    std::string LinkSymbol() const override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    // A symbol sent to every window: while this one follows linking it comes forward and keeps the
    // sender, to which the focus-return hotkey goes back.
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;
    // The transmit check of the Enter keys: an underlying and the series shown in the selector
    // boxes must be the series in use, else a warning says which; then the order goes on the
    // highlighted side (the order fields' sending).
    void CheckHotkey() override;
    void OnOrderListReply(void* instrument) override;
    void OnLoggedIn() override;
    void OnBrokerCodesChanged() override;
    void OnOptionRatesApplied() override;

    void RequestUnderlyingQuote(const std::string& symbol, bool subscribe, bool requestFlag);
    // By value: the caller may name the current series, which an unsubscription empties.
    void RequestExchangeQuotes(std::string series, bool subscribe);
    void RequestSeriesList(const std::string& underlying, bool subscribe);
    void RequestSeriesQuote(const std::string& series, bool subscribe);
    void RenewRequests(bool flag);
    void UpdateCaption(const std::string& account);
    std::string GetFullSymbol() const;
    // The position of the account in the current series on the status bar, and its greek.
    void ShowPosition();
    // A new series or underlying: the message and fourth panes empty, the position pane flat.
    void ResetPanes();
    // A log, order or trade line of the current series on the status bar.
    void ShowStatusLine(const std::string& text, std::uint32_t colour);
    void ShowStatusLine(const std::optional<tvl::core::StatusLine>& line);
    // The current series' full symbol in the cache ("root.O").
    std::string SeriesFullSymbol() const;

    COptionsOeView* View() const { return m_pView; }
    IOptionsOeShell& Shell() const { return m_Shell; }
    const std::string& Section() const { return m_strSection; }
    std::string SettingsFileFor(const std::string& section) const;
    // The window's commands (its menu, and the same ids from elsewhere); false for an unknown id.
    bool RunCommand(unsigned id);
    bool IsCommandChecked(unsigned id) const;
    void SetMenuShown(bool shown);
    // The window's two menus (commands and settings), as the menu bar and the context menu show them.
    void FillCommandsMenu(QMenu& menu);
    void FillSettingsMenu(QMenu& menu);
    // The context menu at a screen point (a right click of the view or a grid).
    void OpenContextMenu(const QPoint& globalPos);
    QMenu* ContextMenu() const { return m_pContextMenu; }
    // A text dropped on the window: a desk order, or a symbol payload (a series or an underlying).
    void DropText(const std::string& text);
    // The window as it shows, scaled to the printer's page.
    void PrintView(QPrinter& printer);
    // Writes the window's settings as the defaults of new windows ("OptionsOe-0" in $TvlDef.ini).
    void SaveAsDefault();
    // The quantity or price box a typed letter left for the symbol box; Enter there goes back to it.
    QWidget* ReturnFocus() const { return m_pReturnFocus; }
    // The quantity the opener handed over (0: none).
    int OpeningQuantity() const { return m_Opening.Quantity; }
    void ForgetReturnFocus() { m_pReturnFocus = nullptr; }

    // What the opener handed over (symbol, side, price, account, quantity).
    const OptionsOeOpening& Opening() const { return m_Opening; }

    // The series state the view reads and writes.
    std::string m_strUnderlyingRoot;
    std::string m_strRequestedSeries;
    std::string m_strCurrentSeries;
    std::array<std::string, 3> m_RequestTexts;  // expiry, strike and put/call texts at the request
    std::array<std::string, 3> m_CurrentTexts;  // the same for the current series
    int m_nRequestedExpiry = 0, m_nCurrentExpiry = 0;
    bool m_bSeriesRestore = false;
    bool m_bPrefilled = false;
    bool m_bDefaultsAllowed = true;
    bool m_bBookPerExchange = false;
    bool m_bBrazil = false;
    bool m_bReplySeen = false;
    bool m_bQuoteRefresh = false, m_bOrderRefresh = false, m_bUnderlyingQuote = false, m_bSeriesQuote = false;
    int m_nPosition = 0;
    void* m_pLinkedFrom = nullptr; // the window (or satellite) that last sent a symbol

signals:
    // The transmit check passed: the series shown is the one in use (the order fields send).
    void transmitRequested();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void SaveWindowPos() override;

private:
    bool HandleKey(QKeyEvent* e, QObject* watched);
    // A price taken from a book side elsewhere: the side by "JoinTake", the destination of its
    // exchange, the price; the fields count as prefilled.
    void PrefillClickedPrice(bool fromBid, double price, char exchange);
    // The keypad's quantity keys over the quantity box; true when the key was taken.
    bool HandleKeypadQuantity(QKeyEvent* e, QObject* watched);
    void ReadWindowKeys(const std::string& section, const std::string& file);
    void SaveTo(const std::string& section);

    IOptionsOeShell& m_Shell;
    COptionsOeView* m_pView = nullptr;
    OptionsOeOpening m_Opening;
    std::string m_strReadSection;
    bool m_bShowTitle = true, m_bMenu = true, m_bShowStatus = true;
    bool m_bSaved = false;
    bool m_bLinkCursor = false;
    QPointer<QMenu> m_pContextMenu;
    QPointer<QWidget> m_pReturnFocus;
};

} // namespace tvl::optoe
