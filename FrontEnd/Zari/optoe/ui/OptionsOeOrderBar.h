// The order fields of the options window laid out as its order bar shows them: side buttons, the
// quantity, price, time in force, account, destination and open/close boxes. Sending is the
// order-entry layer's: the bar only holds and shows the fields.
#pragma once
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;

namespace tvl::optoe {

class COptionsOeOrderBar : public QWidget {
    Q_OBJECT
public:
    explicit COptionsOeOrderBar(QWidget* parent);

    QPushButton* BuyButton() const { return m_pBuy; }
    QPushButton* SellButton() const { return m_pSell; }
    QSpinBox* Quantity() const { return m_pQty; }
    QComboBox* Price() const { return m_pPrice; }
    QComboBox* Tif() const { return m_pTif; }
    QComboBox* PriceType() const { return m_pType; }
    // The default price type of the settings' price codes: 1 stop, 2 stop-limit; others leave it.
    void SelectDefaultPriceType(int code);
    QComboBox* Account() const { return m_pAcct; }
    QComboBox* Destination() const { return m_pDest; }
    QComboBox* OpenClose() const { return m_pOpenClose; }
    // With "SellOnLeft" the two side buttons change places.
    void SetSellOnLeft(bool on);
    void SetAccounts(const std::vector<std::string>& accounts, const std::string& preferred);
    void SetDestinations(const std::vector<std::string>& dests, const std::string& preferred);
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
    QComboBox* m_pTif = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pAcct = nullptr;
    QComboBox* m_pDest = nullptr;
    QComboBox* m_pOpenClose = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
};

} // namespace tvl::optoe
