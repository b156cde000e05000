// The order line of the algo order window: symbol, account, side, quantity, destination (one of
// the brokers), strategy, TIF and price, with the slot where a broker's parameter panel goes.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoPriceHistory.h"
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class CAlgoPanel;
class CAlgoStrat;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLineEdit;
class QLabel;
class QPushButton;
struct CAlgoFrameServices;

class CAlgoView : public QWidget {
    Q_OBJECT
public:
    explicit CAlgoView(const CAlgoFrameServices& services, QWidget* parent = nullptr);

    // Fills the side, account, destination, price-type and TIF lists.
    void InitControls();
    void FillAccounts();
    void FillDestinations();
    // Adds or removes the "SWIPE" destination.
    void ShowSwipe(bool on);
    // Refills the strategies of a destination; answers the strategy shown before.
    std::string FillStrategies(const std::string& dest);
    void FillPriceTypes(const std::string& strategy);
    void FillTifs(const std::string& strategy);
    // The lists of a strategy and its broker parameter panel, filled from the strategy's defaults.
    void ShowStrategyPanel(const std::string& dest, const std::string& strategy);
    // The panel on show (null: the destination and strategy have none).
    CAlgoPanel* Panel() const { return m_pPanel; }
    QPushButton* SendButton() const { return m_pSend; }
    // Gives the focus to a control of the line or of the panel.
    void FocusControl(int id);
    void ApplyDefaults(const CAlgoDefaults& d);

    std::string Symbol() const;
    void SetSymbol(const std::string& s);
    std::string Account() const;
    std::string Destination() const;
    std::string Strategy() const;
    std::string Tif() const;
    std::string Price() const;
    void SetPrice(const std::string& s);
    std::string Qty() const;
    void SetQty(const std::string& s);
    char SideCode() const;
    void SelectSide(char code);
    // The symbol goes on top of the symbol list, once.
    void AddSymbolToHistory();
    // A sent price goes on top of the price box's own prices, under its price types.
    void AddPriceToHistory();
    const AlgoPriceHistory& PriceHistory() const { return m_PriceHistory; }
    // What the last drag out of the symbol field carried (the drag payload's coded form).
    const std::string& LastDragText() const { return m_strLastDrag; }
    void SetChangeLabel(const std::string& text);
    void EnableOrderIdentity(bool on);
    void SetSymbolColours(bool current);
    void SetSideColours(char side);

    QComboBox* SymbolBox() const { return m_pSymbol; }
    QLineEdit* QtyEdit() const { return m_pQty; }
    QComboBox* PriceBox() const { return m_pPrice; }
    QComboBox* DestBox() const { return m_pDest; }
    QComboBox* StrategyBox() const { return m_pStrategy; }
    QComboBox* TifBox() const { return m_pTif; }
    QComboBox* SideBox() const { return m_pSide; }
    QComboBox* AcctBox() const { return m_pAcct; }

    std::function<void(const std::string& symbol)> SymbolTaken;  // the symbol field was left or chosen
    std::function<void()> AccountTaken;
    std::function<void()> SideChanged;
    std::function<void()> SendRequested;  // the send button
    std::function<void(QWidget* panel)> PanelShown;
    std::function<bool()> ChangingOrder;
    // The parameters of the order being changed, which its panel starts from (false: none).
    std::function<bool(CAlgoStrat& out)> ChangedOrderParams;
    std::function<void(const std::string& symbol)> SymbolDropped;
    std::function<void(const std::string& text)> DeskDropped;  // a "_TVL~" desk-order text
    // The text of a drop on the window: a grid's symbol becomes the window's.
    void DropText(const std::string& text);  // a symbol dragged in from a grid

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A press in the symbol field and a move past the drag distance drag the symbol out; a plain
    // click still edits it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::string> PriceTypes(const std::string& strategy) const;
    const CAlgoFrameServices& m_Services;
    QComboBox *m_pSymbol, *m_pAcct, *m_pSide, *m_pDest, *m_pStrategy, *m_pTif, *m_pPrice;
    QLineEdit* m_pQty;
    QPushButton* m_pSend;
    QLabel* m_pChange;
    QWidget* m_pPanelSlot;
    CAlgoPanel* m_pPanel = nullptr;
    AlgoPriceHistory m_PriceHistory;
    std::string m_strTaken;  // the symbol the field last handed to the window
    QPoint m_DragFrom;
    bool m_bDragArmed = false;
    std::string m_strLastDrag;
};
