// CDomeView: the price ladder window's view. It owns the model (ladder rows, levels, own orders,
// book rows), shows it in the ladder grid or in the two book grids by the application's layout
// flag, and carries the quote strip, the order-entry bar and the position bar.
#pragma once
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeBook.h"
#include "FrontEnd/Zari/ladder/model/DomeCancels.h"
#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"
#include "FrontEnd/Zari/ladder/model/DomeHotkeys.h"
#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"
#include "FrontEnd/Zari/ladder/model/DomeContracts.h"
#include "FrontEnd/Zari/ladder/model/DomeLadder.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/model/DomeMouseRules.h"
#include "FrontEnd/Zari/ladder/model/DomeOrderRules.h"
#include "FrontEnd/Zari/ladder/model/DomeRowChange.h"
#include "FrontEnd/Zari/ladder/model/DomeSettings.h"
#include "FrontEnd/Zari/ladder/model/DomeStrip.h"
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"
#include "FrontEnd/Zari/ladder/ui/DomePositionBar.h"
#include "gui/controls/FigureStrip.h"

class CGridCtrl;
class CQuoteMsg;
class CQuoteItem;
class CQuoteRplyMsg;
class CBookUpdateMsg;
class CBookRplyMsg;
class IOrderGate;
class QAction;
class QComboBox;
class QLabel;
class QLayoutItem;

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvl::ladder {

class IDomeServices;
struct DomeEntrySettings;

// The order-entry bar's values as the order routines read them.
struct DomeBarValues {
    std::string symbol, account, destination, tif, currency, priceType, price;
    int quantity = 0;
    double secondPrice = 0;
};

class CDomeView : public QWidget {
    Q_OBJECT
public:
    CDomeView(IDomeServices& services, bool ladderLayout, QWidget* parent = nullptr);
    ~CDomeView() override;

    // Model.
    CDomeLadder& Ladder() { return ladder_; }
    const CDomeLadder& Ladder() const { return ladder_; }
    CDomeBook& Book() { return book_; }
    const CellContext& Cells() const { return cells_; }
    CellContext& Cells() { return cells_; }
    DomeColours& Colours() { return colours_; }
    DomeRedrawFlags& Flags() { return ladder_.flags; }
    const CQuoteStrip& Strip() const { return strip_; }
    // The strip's figures, by the control ids of their items (last 1499, bid 1024, ask 1025, bid
    // size 1502, ask size 1500).
    CFigureStrip* StripFigures() const { return stripFigures_; }
    const PositionBarValues& PositionBar() const { return posBar_; }
    // The position bar: its figures painted until the trader first reaches one, then its edits
    // (ids 1211, 1212, 1213, 1215, 1214, 1216 from left to right).
    CDomePositionBar* PositionFigures() const { return posBarW_; }
    bool IsLadderLayout() const { return ladderLayout_; }

    // Grids and columns.
    CGridCtrl* LadderGrid() const { return ladderGrid_; }
    CGridCtrl* BidGrid() const { return bidGrid_; }
    CGridCtrl* AskGrid() const { return askGrid_; }
    bool IsBidGrid(const CGridCtrl* g) const { return g == bidGrid_; }
    int LadderKindAt(int col) const;
    int LadderColumn(int kind) const { return ColumnOfKind(ladderColumns_, kind); }
    int BookKindAt(int col) const { return col >= 0 && col < kBookKinds ? col : -1; }
    const std::vector<DomeColumn>& LadderColumns() const { return ladderColumns_; }
    void ApplyLadderColumns(const std::vector<DomeColumn>& columns);
    // A column drag of the ladder grid from one index to another.
    void OnLadderColumnMoved(int from, int to);
    void ApplyBookColumns();
    void AutosizeBookColumns(bool force);
    void ApplyTheme(int theme, const DomeSchemes& schemes);
    void ShowHeaders(bool on);

    // The ladder grid follows the model's rows; the visible row count comes from the grid.
    void SyncLadderRows();
    int VisibleRows() const;
    void Recentre();
    void CentreLadder();
    void FillVisibleRows();
    void ScrollLadderUp();
    void ScrollLadderDown();
    void RepaintLadder();
    // Widens the price column to the widest price text of the contract's decimals (never narrows it).
    void FitPriceColumn();
    // The ladder grid's columns as they stand; a fitted price column counts as the default width.
    std::vector<DomeColumn> CurrentLadderColumns() const;
    // Selects the destination's default currency in the currency box.
    void SelectDefaultCurrency(const std::string& destination);
    // The side grids: 50 lines each, refilled from the book.
    void ResetSideGrids(bool clearBook);
    void RefreshSideGrids();
    const std::vector<CL2Row>& Lines(bool bid) const { return bid ? bidLines_ : askLines_; }

    // Messages, handed on by the frame.
    void SetSymbol(const std::string& symbol, bool brazil);
    const std::string& Symbol() const { return symbol_; }
    void OnQuote(const CQuoteMsg& q);
    // Returns true for a quote reply of the window's symbol (the frame then subscribes the depth).
    bool OnQuoteReply(CQuoteRplyMsg& reply, bool partial);
    void OnBookUpdate(const CBookUpdateMsg& m);
    void OnBookReply(CBookRplyMsg& reply);
    void ResetForSymbol();

    // Quote strip and position bar.
    void UpdateQuoteStrip();
    void ResetQuoteStrip();
    // The strip's labels take their colours again, those switched off the normal ones.
    void RecolourQuoteStrip();
    void UpdatePositionBar(const PositionFacts* p);

    // Order-entry bar.
    // The bar's lists; with accounts also the account boxes and the currencies.
    void FillBarLists(bool accounts);
    void PrefillBar(bool withDefaults);
    DomeBarValues ReadBar() const;
    std::string BarAccountText() const;
    void ShowCurrentQuantity();
    int CurrentQuantity() const;
    void SetDefaultQuantity(int q) { defQty_ = q; }
    void SelectPreset(int n);
    void SetSymbolBoxText(const std::string& s);
    std::string SymbolBoxText() const;
    QComboBox* SymbolBox() const { return symbolBox_; }
    QLineEdit* QuantityEdit() const { return qty_; }
    QComboBox* PriceEntry() const { return priceEntry_; }
    CContractTreeBox* ContractBox() const { return contractBox_; }
    void BuildContractTree();
    // The tree path of a contract from the map all ladders share; empty when unknown.
    static std::string PathOfSymbol(const std::string& symbol);
    // Selects the contract item of a tree path ("" selects none).
    void SelectContractPath(const std::string& path);
    const std::string& TreePath() const { return treePath_; }
    IOrderGate* gate = nullptr;
    // One order of side at a price text (empty: the bar's price entry, type and second price),
    // checked and sent through the gate; false when nothing was sent.
    bool SendLadderOrder(char side, const std::string& priceText, bool stop);
    // A left click on the ladder grid released on a cell (the press cell is where it began).
    void OnLadderClick(int pressRow, int pressCol, int hitRow, int hitCol);
    // The price menu of a right click on a price row: its items for the row and column, then one
    // of its commands.
    std::vector<PriceMenuItem> PreparePriceMenu(int row, int col);
    bool OnPriceMenuCommand(int command);
    // The section's settings into the view (colours, theme, columns, bars, presets, toggles), and
    // the view's current state back into them.
    void ApplySettings(const CDomeSettings& st);
    void CollectSettings(CDomeSettings& st) const;
    // The store's order-entry settings; flag 0x20000 also takes the application's default quantity.
    void ApplyEntrySettings(const DomeEntrySettings& e, int flags);
    // Command 32942: the settings dialog on the view's settings; OK applies them.
    void RunSettingsDialog();
    // Cancels and the close of the position.
    void CancelGroup(CancelGroupKind kind);
    void CancelOrdersAtPrice(int row);
    bool CancelOwnOrder(const DomeOrder& order);
    void ClosePosition();
    // Commands 32935 and 32936 work on the ladder's focus cell: its row, or -1 when it is not a
    // price row's own-orders cell showing an order.
    int FocusRowTarget() const;
    // Command 32936: the change dialog on the row's orders; on OK one replace per order.
    bool ChangeRowOrders(int row);
    // One replace per own order of a row with the change dialog's values; the number sent.
    int ChangeOrdersAtPrice(int row, const ChangeValues& values, bool onlyQtyIncrease);
    // The press row's own orders replaced at the drop row's price; the number of replaces sent.
    int DragRowOrders(int pressRow, int dropRow);
    // Click settings ("OES-Foe").
    int leftClick = 1;
    bool mineCxl = true;
    bool priceRecenter = true;
    bool posChg = false;
    bool symAcctChg = false;
    // Cleared while the window subscribes again after a new login, so that the replies leave the
    // bar as the trader left it; a symbol change sets it.
    bool symbolReady = true;
    // The quantity of the window's position for the bar's account (the book layout's default).
    long long positionQty = 0;
    int afterAction = 3;
    int afterFocus = 0;
    bool oneSideWindow = false;
    // DomeConfirm (ladder layout) or OrderConfirm (book layout): every order is confirmed first.
    bool confirmOrders = false;
    void SetOrderBarShown(bool on);
    void SetPositionBarShown(bool on);
    bool OrderBarShown() const { return oeShown_; }
    bool PositionBarShown() const { return posShown_; }
    void ColourSymbolBox();
    // The view's commands (bar toggles, header and scroll toggles, autosize, scroll and centre,
    // presets, number pads); false for an id the view does not handle.
    bool OnCommand(int id);
    bool IsCommandChecked(int id) const;
    bool IsCommandEnabled(int id) const;
    // The account the bar is prefilled with when the window was opened with one.
    std::string openingAccount;
    // A dropped drag-and-drop text: its first symbol becomes the window's symbol.
    bool DropText(const std::string& text);
    // A left press in the symbol box moved past the drag distance: the window's symbol is dragged out.
    bool FilterSymbolDrag(QEvent* e);

    // Hotkeys: a first-range command prefills the bar, a second-range one (its id here) sends;
    // a button runs its entry by the row's range. Both wait for a symbol change they need.
    void ExecuteHotKey(unsigned id);
    void ExecuteSendHotKey(unsigned id);
    void RunHotkeyButton(unsigned command);
    void PrefillFromHotKey();
    // The current hotkey's orders; the number the gate took.
    int SendFromHotKey();
    void RunActionHotKey();
    // After a reply for the window's symbol: the pending hotkey of the kind the reply allows.
    // False when nothing was pending for that reply.
    bool RunPendingHotkey(bool bookReply);
    // The broker code list changed: every book row takes its broker name again.
    void RefreshBrokerNames();
    // After a book reply or a whole quote reply: the pending hotkey, else the bar's account when
    // SymAcctChg keeps the bar and it names a time in force, else the bar's defaults.
    void FinishReply();
    // Before a book or depth reply fills the book: fresh side grids for a book that grew them
    // (or a whole Brazilian book), else the book emptied and the grid lines detached from it.
    void ResetOrClearBookForReply();
    void LayoutHotkeyButtons();
    const CDomeHotkeyState& HotkeyState() const { return hk_; }
    std::array<HotkeyButton, 24>& HotkeyEntries() { return hotkeys_; }
    bool Aggregated() const { return aggregate_; }

    // Pointer shapes (CursorClick) and the side grids' right click onto Buy or Sell (RClickCursor).
    bool cursorClick = true;
    bool rClickCursor = false;
    ClickCursor CurrentClickCursor() const { return clickCursor_; }
    // Escape: ends a left-button drag on the ladder that has left its press cell (the release then
    // does nothing) and shows the pointer of the cell under it; false when no such drag is under way.
    bool RefreshClickCursor();
    // The window menu of a right click without a drag; the frame's menu and status bar states
    // check their items.
    QMenu* BuildWindowMenu();
    // The window menu's three popups, each filled by itself: the frame's menu bar fills each as it
    // opens, so that a ladder does not keep their actions until a trader opens one.
    enum class WindowMenuPart { View, Frame, Window };
    QString WindowMenuTitle(WindowMenuPart part) const;
    void FillWindowMenuPart(QMenu* menu, WindowMenuPart part);
    void ShowWindowMenu(const QPoint& global);
    QMenu* LastWindowMenu() const { return windowMenu_; }
    bool frameMenuShown = false;
    bool frameStatusShown = true;

    bool showHeader = true;
    bool autosizeCols = true;
    bool brokerCode = true;
    bool brokerName = false;
    bool showScroll = false;
    bool showGrid = false;
    StripOptions stripOptions;
    bool tradeSound = false;
    std::string tradeWavFile;
    // Levels to rows; for Brazilian symbols the levels come from the aggregated book first.
    void MapLevels();

signals:
    // A window opened for one side sent its order and closes.
    void closeRequested();
    // The own orders of a row to cancel (the cancels themselves are the trading commands').
    void cancelRowRequested(int row);
    // The window's symbol should become this text (empty: the symbol box's text).
    void symbolChosen(const QString& symbol);
    void accountChanged(const QString& account);
    // A hotkey took this account: the frame looks its position up and shows it, leaving the
    // quantity box alone.
    void positionShown(const QString& account);
    // A hotkey action the frame runs: 27 passes the symbol to the link group, 30 activates the
    // focus window, 33 the next window of the group.
    void windowActionRequested(int action);
    // A window-menu command the frame runs (menu and status bar toggles, system commands, close).
    void windowCommand(int command);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void BuildBar();
    void SetUpLadderGrid();
    void SetUpBookGrid(CGridCtrl* g);
    void AddSideGridLines(CGridCtrl* g, std::vector<CL2Row>& lines, bool bid, int count = 0);
    void ScrollToTop(int top);
    void ApplyStripLabel(int item, const StripLabel& value);
    // The control id of a strip item's figure.
    static int StripFigureId(int item);
    void OnDestinationChanged(int box);
    // The second account and destination boxes (1163, 1164), made when the bar is first hidden.
    void BuildSecondBoxes();
    // The position bar's edits, made at the trader's first reach of a figure, showing posBar_.
    CDomePositionBar::Edits BuildPositionEdits();
    void ShowPositionEdits();
    void SyncAccounts(int from);
    void AddLevelsFromItem(const CQuoteItem& item);
    void RunNumberPad(int id);
    HotkeyLabels HkLabels() const;
    int PositionQty(const std::string& account) const;
    void WarnAndFocus(int textId, int controlId);
    void StepDestination(int delta);
    void BuildHotkeyButtons();
    // Hotkey button i, made at its first placing.
    QPushButton* HotkeyButtonAt(int i);
    bool FilterPointer(QObject* watched, QEvent* e);
    void ApplyClickCursor(ClickCursor c);
    void PickSideBookPrice(CGridCtrl* g, const QPoint& at);
    // The grids' font from the settings; none: the application's font the grids start with.
    std::optional<DomeFont> font_;
    void ApplyGridFont(const DomeFont& f);
    CDomeWindowDrag drag_;
    ClickCursor clickCursor_ = ClickCursor::Arrow;
    std::pair<int, int> pressCell_{-1, -1};
    bool leftDown_ = false;
    QPointer<QMenu> windowMenu_;
    QAction* AddWindowCommand(QMenu* menu, int textId, int command, bool checkable, bool checked);
    CDomeHotkeyState hk_;
    std::array<QPushButton*, kHotkeyButtonCount> hkButtons_{};  // null until first placed
    // The hotkey buttons' panel, made when a hotkey is first placed; its place in the layout till then.
    QWidget* HotkeyPanel();
    QWidget* hkPanel_ = nullptr;
    QLayoutItem* hkPlace_ = nullptr;
    bool eventFilter(QObject* watched, QEvent* e) override;
    QPoint lastRelease_;
    QPoint lastPointer_;  // the pointer's last place over the ladder grid
    QPoint symbolPress_{-1, -1};  // where a left press in the symbol box began, for its drag
    std::vector<PriceMenuItem> menu_;
    std::string menuPrice_;
    void ShowPriceMenu(int row, int col);

    IDomeServices& services_;
    bool ladderLayout_;
    CDomeLadder ladder_;
    CDomeBook book_;
    DomeColours colours_;
    CellContext cells_;
    CQuoteStrip strip_;
    PositionBarValues posBar_;
    std::vector<DomeColumn> ladderColumns_;
    std::string symbol_;
    bool brazil_ = false;
    bool aggregate_ = false;
    int syncedRows_ = 0;
    int defQty_ = 1;
    // The book grids' column widths the settings gave, kept across a reset of the grids.
    std::array<int, kBookKinds> bidWidths_ = kBookDefaultWidths, askWidths_ = kBookDefaultWidths;
    int preset_ = 5;
    std::array<int, 6> presetQty_{100, 50, 20, 10, 5, 1};
    int theme_ = kDefaultTheme;
    DomeSchemes schemes_ = DefaultSchemes();
    std::array<HotkeyButton, 24> hotkeys_{};
    bool oeShown_ = true, posShown_ = true;
    std::string treePath_;
    CContractTree tree_;

    CGridCtrl* ladderGrid_ = nullptr;
    CGridCtrl* bidGrid_ = nullptr;
    CGridCtrl* askGrid_ = nullptr;
    std::vector<CL2Row> bidLines_, askLines_;
    QWidget* strip_w_ = nullptr;
    CFigureStrip* stripFigures_ = nullptr;
    QWidget* bar_ = nullptr;
    CDomePositionBar* posBarW_ = nullptr;
    QComboBox* symbolBox_ = nullptr;
    CContractTreeBox* contractBox_ = nullptr;
    std::string fittedPriceText_;  // the widest price text the price column was last fitted to
    int fittedPriceWidth_ = 0;     // the width the last fitting gave the price column
    bool autoPriceWidth_ = false;  // the price column has its default width and fits the contract
    QLineEdit* qty_ = nullptr;
    QComboBox* account_ = nullptr;
    QComboBox* account2_ = nullptr;  // null until the bar is first hidden, as dest2_
    QComboBox* dest_ = nullptr;
    QComboBox* dest2_ = nullptr;
    QComboBox* tif_ = nullptr;
    QComboBox* currency_ = nullptr;
    QComboBox* priceType_ = nullptr;
    QComboBox* priceEntry_ = nullptr;
    QLineEdit* price2_ = nullptr;
    std::array<QRadioButton*, 6> presets_{};
    std::array<QLineEdit*, 6> posEdits_{};  // null until the position bar builds them
    bool symbolBoxChanged_ = false;
};

} // namespace tvl::ladder
