// CLocateOfferDlg: the broker's answer to a locate request (template 10101): an offer the trader
// accepts (reason 40, the offered quantity) or declines (41), or a reject or pending notice that
// only informs. One dialog a locate: a later notice of the same locate updates the open one.
#pragma once
#include "msg/orders/OrderUpdateMsg.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tvl::marketinfo {

class ILocateShell;

class CLocateOfferDlg : public QDialog {
    Q_OBJECT
public:
    // The open dialog of the update's locate updated and raised, or a new modeless one shown,
    // centred on the locate monitor when one is open (centreOn).
    static CLocateOfferDlg* Show(const COrderUpdateMsg& update, QWidget* centreOn, std::unique_ptr<ILocateShell> shell);
    // The open dialog of a locate (record id, else temporary id), or null.
    static CLocateOfferDlg* Find(const std::string& key);

    CLocateOfferDlg(const COrderUpdateMsg& update, QWidget* centreOn, std::unique_ptr<ILocateShell> shell);
    ~CLocateOfferDlg() override;

    // The kept notice replaced by a later one of the same locate, and the dialog filled again.
    void Update(const COrderUpdateMsg& update);
    // 1 accepts, anything else declines; only an offer (reason 37) with a connection sends.
    bool SendReply(int answer);
    const COrderUpdateMsg& Notice() const { return m_Update; }
    QLineEdit* Edit(int ctrlId) const;
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Fill();

    COrderUpdateMsg m_Update;
    std::unique_ptr<ILocateShell> m_pShell;
    std::string m_strKey;
    QLabel* m_pPrompt = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    bool m_bTitleClose = false;
    bool m_bAnswered = false;
};

} // namespace tvl::marketinfo
