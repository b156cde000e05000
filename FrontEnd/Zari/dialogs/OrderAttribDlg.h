// COrderAttribDlg: extra attributes for one send of an order window (display and minimum quantity,
// discretion, peg, trailing stop, locate, received time). It sends and keeps nothing; the caller
// presets the fields, runs it and reads them back after OK.
#pragma once
#include "FrontEnd/Zari/dialogs/OrderAttribModel.h"

#include <QDialog>

class CDoubleEdit;
class CPriceEdit;
class CQtyCombo;
class CQtyEdit;
class CTvlCombo;
class QCheckBox;
class QDateTimeEdit;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

// What the dialog reads of the settings and the station.
struct OrderAttribEnv {
    int QtyInc = 0;         // [OES-General] QtyInc
    double PriceInc = 0.0;  // [OES-General] PriceInc
    std::string DefLocateBroker; // [OES-Misc] DefLocateBroker
    bool LocateFeature = false;  // Features2 bit 6
    // The real destination of a destination (instrument 'E'); the text itself when none.
    std::function<std::string(const std::string&)> RealDest;
};

class COrderAttribDlg : public QDialog {
    Q_OBJECT
public:
    // `rqX`, `rqY`: the owner frame's request-dialog position, read at start and written on close.
    COrderAttribDlg(QWidget* owner, int* rqX, int* rqY, OrderAttribEnv env);

    OrderAttribFields m_Fields;

    // Builds the controls from the fields; called by the modal run's show (tests call it directly).
    void Start();
    // What OK does: false (and the dialog open) on a failed exchange or check.
    bool TryAccept();
    OrderAttribEnabling Enabling() const;
    void RecomputeEnabling();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildControls();
    void PushFields();
    bool PullFields();
    void OnPegTypeChange();
    void SavePosition();

    int* m_pRqX;
    int* m_pRqY;
    OrderAttribEnv m_Env;
    bool m_bStarted = false;
    CQtyEdit* m_pDisplay = nullptr;
    CQtyCombo* m_pMinQty = nullptr;
    CDoubleEdit* m_pDiscretion = nullptr;
    CPriceEdit* m_pPegPrice = nullptr;
    CDoubleEdit* m_pPegOffset = nullptr;
    CTvlCombo* m_pPegType = nullptr;
    QCheckBox* m_pTrail = nullptr;
    CDoubleEdit* m_pTrailAmt = nullptr;
    CDoubleEdit* m_pTrailInc = nullptr;
    CTvlCombo* m_pLocateBroker = nullptr;
    CQtyEdit* m_pLocateQty = nullptr;
    QDateTimeEdit* m_pLocateTime = nullptr;
    QCheckBox* m_pRcvd = nullptr;
    QDateTimeEdit* m_pRcvdTime = nullptr;
};

// The order windows' entry point: presets from the destination's record and the window's state,
// the modal run, and on OK the fields to copy into the pending order-attribute record.
std::optional<OrderAttribFields> AskOrderAttribs(tvl::frames::CFrameList* frames, QWidget* owner, int* rqX,
                                                 int* rqY, const OrderAttribEnv& env, const OrderAttribFields& presets);

} // namespace tvl::dialogs
