// CLoeView: the prepared-order list's grid (symbol, quantity, price, send check) over the entry bar
// (side, quantity, price, order type, second price, time in force, destination, account) and its
// buttons; it shows the list's rules and turns keys and clicks into calls on them.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSend.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeServices.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tvl::dialogs {
class CCancelDialog;
}
class CGridCtrl;
class CLoeFrame;
class CPriceCombo;
class CPriceEdit;
class CPriceSpinCombo;
class CQtyEdit;
class CTypeCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QMouseEvent;

class CLoeView : public QWidget {
    Q_OBJECT
public:
    // Column ids, independent of where a column stands.
    enum : int { kColSymbol = 0, kColQty = 1, kColPrice = 2, kColCheck = 3 };

    CLoeView(CLoeFrame& frame, std::shared_ptr<CLoeServices> services, QWidget* parent);

    tvl::loe::CLoeList& List() { return m_list; }
    const tvl::loe::CSentOrders& SentOrders() const { return m_sent; }
    tvl::loe::CLoeWindowState& State() { return m_state; }
    CGridCtrl* Grid() const { return m_grid; }

    // Opening: a side and symbols make fresh rows; no side restores the stored rows and fields.
    void SetContents(const std::string& side, const std::vector<std::string>& symbols, bool replace);
    void LoadSettings(bool full);
    void SaveSettings(bool templatePass);
    void FillDestinations();
    void FillAccounts();
    void RequestQuotes(bool on);
    // A station configuration: quotes again, and the type, price and destination lists refilled
    // for the station's market mode and bits with the entries kept.
    void OnStationConfig();

    // Pushes and replies, routed by the frame.
    void OnQuote(const std::string& sym);
    void OnAlert(const std::string& root);
    void OnQuoteReply(const std::vector<std::string>& symbols);
    void RefreshDirtyRows();
    void AddSentOrder(int recordId, const std::string& acct, const std::string& sym);
    void RemoveSentOrder(int recordId, int status, const std::string& acct);

    void NudgeQuantity(int step);
    void NudgePrice(double step);
    void SendCheckedRows();
    void CancelSentOrders();
    void OpenColumnSettings();
    // The rows' texts into the grid.
    void Refresh();

    // The columns in grid order (id and width) and their rebuild with every row kept.
    tvl::loe::CLoeColumns GetColumns() const;
    void ApplyColumns(const tvl::loe::CLoeColumns& cols);

    bool IsKeepChecked() const;
    bool IsLive() const;
    // The widgets that take the arrow keys (the grid and the buttons).
    bool TakesArrows(QWidget* w) const;
    int SortColumnId() const { return m_sortId; }
    bool SortAscending() const { return m_sortAscending; }
    int SentCount() const { return m_lastSent; }
    bool IsCancelling() const { return !m_cancelQueue.empty(); }
    int FailedCount() const { return m_lastFailed; }

protected:
    // A right press on the header row or the background drags the window; one that does not move
    // opens the window menu.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool RightPress(const QPoint& global);
    bool RightMove(const QPoint& global);
    bool RightRelease(const QPoint& global);
    void BuildControls();
    void FillTypes(bool keep);
    void FillPrices(bool keep);
    void FillTifs();
    void ApplyIncrements();
    // A pair of arrows beside an edit (only their steps are used): dir +1 up, -1 down.
    QWidget* MakeUpDown(int id, std::function<void(int)> step);
    void OnPriceText(const QString& text);
    void OnTypeChanged();
    void OnSideChanged();
    void OnLiveClicked();
    void ResetFields();
    void ApplyEntryDefaults();
    void UpdateEnabling();
    void ReadSelection();
    void FitHeight();
    void ShowEntry(const tvl::loe::CLoeEntryShow& show);
    int ColumnIndexOf(int id) const;

    CLoeFrame& m_frame;
    std::shared_ptr<CLoeServices> m_services;
    tvl::loe::CLoeList m_list;
    tvl::loe::CSentOrders m_sent;
    tvl::loe::CLoeWindowState m_state;
    tvl::loe::CLoeColumns m_cols = tvl::loe::DefaultColumns();
    CGridCtrl* m_grid = nullptr;
    QComboBox* m_side = nullptr;
    CQtyEdit* m_qty = nullptr;
    QWidget* m_qtySpin = nullptr;
    CPriceSpinCombo* m_priceSpin = nullptr;
    CPriceCombo* m_price = nullptr;
    CTypeCombo* m_type = nullptr;
    CPriceEdit* m_aux = nullptr;
    QWidget* m_auxSpin = nullptr;
    QLabel* m_priceLabel = nullptr; // 1224: stop price or trail amount
    QLabel* m_auxLabel = nullptr;   // 1228: stop price or trail increment
    QComboBox* m_tif = nullptr;
    QComboBox* m_dest = nullptr;
    QComboBox* m_acct = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_live = nullptr;
    QPushButton* m_keep = nullptr;
    QPushButton* m_cancel = nullptr;
    // The cancels of the last send go out one per timer tick while the modeless box stays open,
    // so its Cancel is seen between them without a nested event loop.
    void CancelNext();
    std::vector<tvl::loe::ORDERINFO> m_cancelQueue;
    QPointer<tvl::dialogs::CCancelDialog> m_cancelBox;
    QTimer* m_cancelTimer = nullptr;
    std::string m_wantDest, m_wantAcct; // the restored entries, until their lists arrive
    // A click on a header that did not drag it sorts the rows on that column; again the other way.
    void SortBy(int gridColumn);
    int m_sortId = -1;
    bool m_sortAscending = true;
    int m_pressColumn = -1;
    QPoint m_pressAt;
    bool m_rightDrag = false;
    QRect m_clickRect;
    QPoint m_dragOffset;
    bool m_filling = false;
    int m_lastSent = 0, m_lastFailed = 0;
};
