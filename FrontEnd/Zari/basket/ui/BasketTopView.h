// The basket window's upper pane: the strip of order defaults that open line fields take when a
// basket is sent, and the grid of open baskets with their shares, totals and values.
#pragma once
#include "FrontEnd/Zari/basket/BasketBook.h"
#include "FrontEnd/Zari/basket/BasketEditRules.h"
#include "FrontEnd/Zari/basket/BasketSend.h"
#include "FrontEnd/Zari/basket/BasketTopColumns.h"
#include "FrontEnd/Zari/basket/ui/BasketShell.h"

#include <QWidget>

class CPriceSpinCombo;
class CQtyEdit;

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tvl::basket {

class CBasketTopModel;

class CBasketTopView : public QWidget {
    Q_OBJECT
public:
    enum : int {
        IDC_SIDE = 1153, IDC_ACCT = 1160, IDC_DEST = 1162, IDC_TIF = 1217, IDC_PRICE = 1178, IDC_TYPE = 1139,
        IDC_SECOND = 1027, IDC_MULT = 2125, IDC_PERCENT = 2135, IDC_QTY = 1307, IDC_GRID = 2114, IDC_SEND = 1002,
    };

    CBasketTopView(IBasketShell& shell, CBasketBook& book, QWidget* parent);
    ~CBasketTopView() override;

    // The strip's lists and start values from the order settings.
    void SetUpControls();
    void ApplyDefaults();
    void FillAccounts();
    void FillDestinations();

    bool HasSelection() const;
    CTemplate* GetSelectedBasket() const;
    void SelectBasket(CTemplate* basket);
    void RecalcBasket(CTemplate& basket);
    void RecalcAllBaskets();
    void RedrawRows();
    // The 2-second pass: symbols no longer used end their quotes, every basket is recomputed.
    void Refresh();

    BasketWindowValues WindowValues() const;
    bool Sending() const { return m_bSending; }
    void SetSending(bool on);

    void LoadColumns(const std::string& kinds, const std::string& widths);
    std::vector<TopColumn> Columns() const;

    QTableView* Grid() const { return m_pGrid; }
    QPushButton* SendButton() const { return m_pSend; }

signals:
    void sendRequested();
    void contextMenuAt(const QPoint& global, bool header);
    void editRequested();
    // Text dropped on the grid: desk orders or a grid payload of symbols.
    void textDropped(const std::string& text);

protected:
    // Up and Down in the number edits step them as their buttons do.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OnSideChanged();
    void UpdateEnables();
    void SpinStep(QLineEdit* edit, double step, double low, double high);
    // The settings' quantity and price steps on the strip's fields.
    void ApplySteps(const BasketDefaults& d);

    IBasketShell& m_Shell;
    CBasketBook& m_Book;
    CBasketTopModel* m_pModel = nullptr;
    QTableView* m_pGrid = nullptr;
    QComboBox *m_pSide = nullptr, *m_pAcct = nullptr, *m_pDest = nullptr, *m_pTif = nullptr, *m_pPrice = nullptr,
              *m_pType = nullptr, *m_pSecond = nullptr;
    QLineEdit *m_pMult = nullptr, *m_pPercent = nullptr;
    CQtyEdit* m_pQty = nullptr;
    CPriceSpinCombo *m_pPriceSpin = nullptr, *m_pSecondSpin = nullptr;
    QPushButton* m_pSend = nullptr;
    bool m_bSending = false;
    bool m_bUpdating = false;
    // The list's own sort (a click ascending, a second click descending), which the arrow shows.
    LineSortState m_Sort;
};

} // namespace tvl::basket
