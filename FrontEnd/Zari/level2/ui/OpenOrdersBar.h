// COpenOrdersBar: the one-line bar of a Level 2 window that shows the trader's open orders of the
// symbol, newest first, one at a time: a click on its "x" cancels, the context
// command changes the order in a small dialog, a double click asks for its history, and the wheel
// and Page keys move between orders.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QFont>
#include <optional>
#include <functional>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level2/model/L2OpenOrders.h"
#include "FrontEnd/Zari/level2/model/L2OrderHost.h"

class QLineEdit;
class QTableWidget;

namespace tvl::level2 {

// The quick-change dialog: the order's quantity (1307) and its changeable price (1178).
class CL2QuickChangeDlg : public QDialog {
    Q_OBJECT
public:
    CL2QuickChangeDlg(int qty, double price, QWidget* parent = nullptr);
    int Qty() const;
    double Price() const;

private:
    QLineEdit* qty_ = nullptr;
    QLineEdit* price_ = nullptr;
};

class COpenOrdersBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kList = 1201, kCancelCommand = 1, kChangeCommand = 2, kHistoryCommand = 3 };
    COpenOrdersBar(IL2OrderHost& host, const L2OeGlobals& globals, IOrderGate& gate, QWidget* parent = nullptr);

    // One update of the window's symbol; answers what the view is told ('A', 'C', 'D' or 0).
    char OnOrderUpdate(const COrderUpdateMsg& update);
    void Clear();
    // Identifiers the server confirmed for an order: a change dialog open for it closes as
    // cancelled (the order it was opened on has moved on), and the list redraws.
    void OnOrderId(int recordId);
    void CancelShownOrder();
    // Cancels one order of the list (a click on an own order in the book); false when none went.
    bool CancelOrderById(int recordId);
    void ChangeShownOrder();
    void ChangeOrderById(int recordId, const QRect& anchor);
    // The order history of the shown order (a double click, or the menu): the shell opens it.
    void ShowOrderHistory();
    const CL2OpenOrders& Model() const { return model_; }
    // The list, built at the bar's first show (or here): the model keeps the orders until then.
    QTableWidget* List();
    bool ListBuilt() const { return list_ != nullptr; }
    void setVisible(bool visible) override;
    // The window's book font: the list's rows, its height and its side column follow it.
    void SetOrderFont(const QFont& font);
    bool quickOeMode = false;
    // The change dialog's run: true on OK with the new quantity and price (tests may replace it).
    std::function<bool(const CL2OpenOrders::Order&, const QRect&, int&, double&)> runChangeDialog;

signals:
    void orderChanged(char action, int recordId);
    void historyWanted(int recordId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Cancel(const CL2OpenOrders::Order& o);
    void ChangeOrder(const CL2OpenOrders::Order& o, const QRect& anchor);
    void Refresh();
    void BuildList();

    IL2OrderHost& host_;
    const L2OeGlobals& g_;
    IOrderGate& gate_;
    CL2OpenOrders model_;
    QTableWidget* list_ = nullptr;
    std::optional<QFont> font_;
    void ApplyFont();
    bool changing_ = false;
    int changingId_ = 0;
    QPointer<QDialog> changeDlg_;
};

} // namespace tvl::level2
