// The exchange-rule notice with its locate form, and the thirty-second rule notice that counts
// down on the server clock; with the entry points the order-message handler and the gate call.
#pragma once
#include "FrontEnd/Zari/dialogs/ConfirmTarget.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleModel.h"

#include <QDialog>
#include <functional>

class COrderMsg;
class CQtyEdit;
class CTvlCombo;
class CTvlStatic;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTimer;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CNysePlusCfrmDlg : public QDialog {
    Q_OBJECT
public:
    CNysePlusCfrmDlg(const COrderMsg* order, QWidget* parent, bool locateEntitled = false,
                     std::string defLocateBroker = {});
    bool m_bLocate = false;
    std::string m_strLocateBroker;
    int m_nLocateQty = 0;
    std::int64_t m_nLocateTime = 0;

    void Start();
    // OK: in locate mode a broker is required.
    bool TryAccept();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Pull();
    const COrderMsg* m_pOrder;
    bool m_bEntitled;
    std::string m_strDefLocateBroker;
    bool m_bStarted = false;
    CTvlCombo* m_pBroker = nullptr;
    CQtyEdit* m_pQty = nullptr;
    QDateTimeEdit* m_pTime = nullptr;
};

class CNysePlus30SecDlg : public QDialog {
    Q_OBJECT
public:
    CNysePlus30SecDlg(const COrderMsg* order, const std::string& startDateTime, QWidget* parent);
    void UpdateCountdown();
    QString SecondsText() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const COrderMsg* m_pOrder;
    std::int64_t m_nStart;
    CTvlStatic* m_pSeconds = nullptr;
    QPushButton* m_pSendWhenDue = nullptr;
    QTimer* m_pTimer = nullptr;
};

// ---- what the handler and the gate call ----
using Resubmit = std::function<void(COrderMsg&)>;
// Reject reason 34: the notice; on OK the order goes again without the rule check. True when resent.
bool HandleExchangeRuleReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              const Resubmit& resubmit);
// Reject reason 37: `openerDateTime` is the cached order that opened the window (empty: none, and
// nothing is shown or sent). True when resent.
bool HandleThirtySecondReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              const std::string& openerDateTime, const Resubmit& resubmit);
// Reject reason 30 (hard to borrow): with no locate broker on the order and the locate
// entitlement, the locate form; on OK the order goes again with the details. True when resent.
bool HandleHardToBorrowReject(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                              bool entitled, const std::string& defLocateBroker, const Resubmit& resubmit);
// The locate form (before a short sale is sent, and on reject reason 30): 0 when the details were
// written into the order, -17 when the trader cancelled or there is nobody to ask.
int ConfirmNysePlusOrder(tvl::frames::CFrameList* frames, const ConfirmTarget& target, COrderMsg& order,
                         bool entitled, const std::string& defLocateBroker);

} // namespace tvl::dialogs
