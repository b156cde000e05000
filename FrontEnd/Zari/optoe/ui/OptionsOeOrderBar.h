// The order fields of the options window laid out as its order bar shows them: side buttons, the
// quantity, price, time in force, account, destination and open/close boxes, the extra fields and
// the desk orders. The bar holds and shows the fields; the window's orders send from them.
#pragma once
#include "gui/controls/ClipBar.h"

#include <string>
#include <vector>

class CPriceEdit;
class CPriceSpinCombo;
class CQtyCombo;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tvl::optoe {

class COptionsOeOrderBar : public CClipBar {
    Q_OBJECT
public:
    explicit COptionsOeOrderBar(QWidget* parent);

    QPushButton* BuyButton() const { return m_pBuy; }
    QPushButton* SellButton() const { return m_pSell; }
    QSpinBox* Quantity() const { return m_pQty; }
    QComboBox* Price() const { return m_pPrice; }
    // The price box's own edit and spin: arrows and actions step it by the option increments.
    CPriceEdit* PriceEdit() const;
    CPriceSpinCombo* PriceSpin() const { return m_pPriceSpin; }
    // The option increments of the price box (up/down, left/right, with Shift) and the quantity box,
    // and the display quantity box's step (the station's quantity increment).
    void SetSteps(double inc, double incLR, double shiftInc, double shiftIncLR, int qtyInc, int displayInc);
    QComboBox* Tif() const { return m_pTif; }
    QComboBox* PriceType() const { return m_pType; }
    // The default price type of the settings' price codes: 1 stop, 2 stop-limit; others leave it.
    void SelectDefaultPriceType(int code);
    QComboBox* Account() const { return m_pAcct; }
    QComboBox* Destination() const { return m_pDest; }
    QComboBox* OpenClose() const { return m_pOpenClose; }
    QComboBox* Side() const { return m_pSide; }
    // The display quantity box: text 3537 or a number its arrows and wheel step.
    QComboBox* Display() const { return m_pDisplay; }
    CQtyCombo* DisplayQty() const { return m_pDisplayQty; }
    QPushButton* ClearButton() const { return m_pClear; }
    // The order bar proper: its two lines of side buttons, quantity, price and routing fields. The
    // extra fields and the desk orders below are bars of their own, shown without it as well.
    void ShowOrderLines(bool shown);
    // The extra order fields (a row of their own): price type, stop price, swipe list, currency,
    // covered and order flag.
    QWidget* ExtraRow() const { return m_pExtra; }
    QLineEdit* Stop() const { return m_pStop; }
    QComboBox* Currency() const { return m_pCurrency; }
    // The routing box (1163): string 2600 on top, then the option swipe lists.
    QComboBox* Routing() const { return m_pRouting; }
    void SetRoutingChoices(const std::vector<std::string>& lists);
    QCheckBox* Covered() const { return m_pCovered; }
    QCheckBox* OrderFlag() const { return m_pFlag; }
    // The desk orders brought into the window (desk-order mode).
    QWidget* DeskRow() const { return m_pDeskRow; }
    QComboBox* DeskOrders() const { return m_pDesk; }
    // The Buy or Sell button drawn as the chosen side (blue or red, white text), or neither.
    void ShowHighlight(bool buy, bool sell);
    // The side box in the side's colours: blue for a buy, red for a sell (white text), else the
    // skin's own.
    void ApplySideColours();
    // With "SellOnLeft" the two side buttons change places.
    void SetSellOnLeft(bool on);
    void SetAccounts(const std::vector<std::string>& accounts, const std::string& preferred);
    void SetDestinations(const std::vector<std::string>& dests, const std::string& preferred);
    // The time-in-force, price-type and price keyword lists anew; each keeps the text it showed
    // when its new list still offers it.
    void SetTimesInForce(const std::vector<std::string>& tifs);
    void SetPriceTypes(const std::vector<std::string>& types);
    void SetPriceKeywords(const std::vector<std::string>& keywords);
    // The price box's text as a price was put there (a click on the book, an opener's price).
    void SetPriceText(const std::string& text);

signals:
    // A side button was pressed: the side's text id (2709 buy, 2710 sell).
    void sideChosen(int sideId);

private:
    QPushButton* m_pBuy = nullptr;
    QPushButton* m_pSell = nullptr;
    QSpinBox* m_pQty = nullptr;
    QComboBox* m_pPrice = nullptr;
    CPriceSpinCombo* m_pPriceSpin = nullptr;
    QComboBox* m_pTif = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pAcct = nullptr;
    QComboBox* m_pDest = nullptr;
    QComboBox* m_pOpenClose = nullptr;
    QComboBox* m_pSide = nullptr;
    QComboBox* m_pDisplay = nullptr;
    CQtyCombo* m_pDisplayQty = nullptr;
    QPushButton* m_pClear = nullptr;
    QWidget* m_pLines[2] = {nullptr, nullptr};
    QWidget* m_pExtra = nullptr;
    QLineEdit* m_pStop = nullptr;
    QComboBox* m_pCurrency = nullptr;
    QComboBox* m_pRouting = nullptr;
    QCheckBox* m_pCovered = nullptr;
    QCheckBox* m_pFlag = nullptr;
    QWidget* m_pDeskRow = nullptr;
    QComboBox* m_pDesk = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
};

} // namespace tvl::optoe
