// COrderMaintFrame and COrderMaintView: the window that loads one order's stored record from the
// server into a form and sends the trader's correction of it as one maintenance request.
#pragma once
#include "FrontEnd/Zari/maintenance/OrderMaintForm.h"
#include "FrontEnd/Zari/maintenance/ui/MaintFrameBase.h"

#include <QWidget>
#include <memory>

class COrderRecordRplyMsg;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace tvl::maintenance {

class COrderMaintFrame;

class COrderMaintView : public QWidget {
    Q_OBJECT
public:
    explicit COrderMaintView(COrderMaintFrame& frame);
    ~COrderMaintView() override;

    // The form's values as the controls hold them, and back.
    OrderMaintValues Values() const;
    void SetValues(const OrderMaintValues& v);
    void Load(const COrderRecordRplyMsg& record);
    const COrderRecordRplyMsg* Loaded() const { return m_pLoaded.get(); }
    void FillStations(const std::vector<std::string>& stations);
    // The send: checks, then the request from the loaded order and the form.
    void OnSend();
    bool HasStationReply() const { return m_bStationReply; }

    QComboBox* m_pStation = nullptr;
    QComboBox* m_pAcct = nullptr;
    QLineEdit* m_pSym = nullptr;
    QLineEdit* m_pSide = nullptr;
    QLineEdit* m_pSeqNo = nullptr;
    QLineEdit* m_pQty = nullptr;
    QLineEdit* m_pLvsQty = nullptr;
    QLineEdit* m_pDisplay = nullptr;
    QComboBox* m_pPrice = nullptr;
    QLineEdit* m_pSecond = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pTif = nullptr;
    QLineEdit* m_pDest = nullptr;
    QComboBox* m_pComm = nullptr;
    QComboBox* m_pStatus = nullptr;
    QDateEdit* m_pDate = nullptr;
    QTimeEdit* m_pTime = nullptr;
    QTimeEdit* m_pRcvd = nullptr;
    QCheckBox* m_pExecE = nullptr;
    QCheckBox* m_pExecF = nullptr;
    QCheckBox* m_pExecG = nullptr;
    QCheckBox* m_pFlag4 = nullptr;
    QCheckBox* m_pFlag40 = nullptr;
    QPushButton* m_pSend = nullptr;
    QPushButton* m_pClose = nullptr;

private:
    void Fail(const MaintCheck& c);
    void UpdateEnabling();
    void SetSideColour();
    void OnStationDropDown();

    COrderMaintFrame& m_Frame;
    std::unique_ptr<COrderRecordRplyMsg> m_pLoaded;
    bool m_bStationReply = false;
    bool m_bNegative = false;
};

class COrderMaintFrame : public CMaintFrameBase {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 112;
    COrderMaintFrame(IMaintShell& shell, int recordId, std::string acct, char assetClass);
    ~COrderMaintFrame() override;

    void StartUp() override;
    void OnReply(CBaseMsg* msg) override;
    COrderMaintView* View() const { return m_pView; }

protected:
    void RequestRecord() override;
    void FillStations(const std::vector<std::string>& stations) override;
    MaintKeyWidgets KeyWidgets() const override;
    void OnFormKey(MaintKeyAction::Kind what) override;

private:
    COrderMaintView* m_pView = nullptr;
};

} // namespace tvl::maintenance
