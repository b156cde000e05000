// The four order-rule notices the order checks show: the exposure limit notice, the open sell
// question, and the position-rule question and refusal; and the checks' display step for them.
#pragma once
#include "FrontEnd/Zari/dialogs/ConfirmTarget.h"
#include "FrontEnd/Zari/dialogs/RuleTexts.h"
#include "platform/ui/RejectWarning.h"

#include <QDialog>

class COrderMsg;
class QLabel;
class QPushButton;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CExposureLmtDlg : public QDialog {
    Q_OBJECT
public:
    CExposureLmtDlg(const COrderMsg* order, double amount, double limit, QWidget* parent);
    bool m_bSymbolLimit = false;
    bool m_bKindA = false;
    bool m_bKindB = false;
    bool m_bAltWording = false;
    // Fills the texts from the switches (the modal run's start does it too).
    void ShowLimitTexts();

protected:
    void showEvent(QShowEvent* e) override;

private:
    const COrderMsg* m_pOrder;
    double m_dAmount, m_dLimit;
    QString m_strTemplateCaption;
};

class COpenSellConfirmDlg : public QDialog {
    Q_OBJECT
public:
    COpenSellConfirmDlg(const COrderMsg* order, QWidget* parent);
    bool m_bExplain = false;
    void Start();

protected:
    void showEvent(QShowEvent* e) override;

private:
    const COrderMsg* m_pOrder;
};

// Both position-rule dialogs: the asking form (OK and Cancel, Cancel focused) and the strict form.
class CPosRulesDlg : public QDialog {
    Q_OBJECT
public:
    CPosRulesDlg(bool strict, QWidget* parent);
    std::string m_strMessage;   // 1265
    std::string m_strOrderLine; // 1051
    std::string m_strCaption;
    void Start();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_bStrict;
};
class CPosRulesConfirmDlg : public CPosRulesDlg {
    Q_OBJECT
public:
    explicit CPosRulesConfirmDlg(QWidget* parent) : CPosRulesDlg(false, parent) {}
};
class CPosRulesStrictDlg : public CPosRulesDlg {
    Q_OBJECT
public:
    explicit CPosRulesStrictDlg(QWidget* parent) : CPosRulesDlg(true, parent) {}
};

// ---- what the order checks call ----
// The exposure notice; not shown without an owner. The order is refused either way.
void ShowExposureLimit(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                       double amount, double limit, const ExposureSwitches& switches);
// The open sell question; true only on OK.
bool ConfirmOpenSell(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                     bool explain);
// The position-rule display step: the strict form warns and shows the refusal only with RejectBox;
// the asking form asks. The dialog's result, 0 when none was shown; the order goes only on IDOK.
int ShowPosRuleStep(tvl::frames::CFrameList* frames, const ConfirmTarget& target, const COrderMsg& order,
                    const std::string& familyName, bool strict, const RejectWarningSettings& warning,
                    bool rejectBox);

} // namespace tvl::dialogs
