// The general order-entry page: quantities to open, close and add, price defaults with their stop
// types, account by position, trailing stop and locate broker; its rules live in CGenOesModel.
#pragma once
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"
#include "gui/controls/TreePropSheet.h"

class CPriceSpinCombo;
class CDoubleEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CGenOesPage : public CTreePropPage {
    Q_OBJECT
public:
    explicit CGenOesPage(QWidget* parent = nullptr);

    CGenOesModel& Model() { return m_model; }
    // After the store's values were copied in: nothing to do beyond the model's own preparation.
    void PrepareValues(const CGlobalSettings& s) { m_model.LoadFrom(s); }

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnDefaults();
    void UpdatePriceControls();

private:
    void FillLists();
    void ToControls();
    void FromControls();

    CGenOesModel m_model;
    QLineEdit *m_open, *m_close, *m_locate;
    QComboBox *m_unit, *m_inc, *m_closeOrder, *m_acct, *m_takeJoin, *m_flat;
    QComboBox* m_stop[4];
    CPriceSpinCombo* m_price[4];
    QCheckBox *m_priceAsNum, *m_propagate, *m_priceDef, *m_acctOn, *m_qtyPerSym, *m_autoTstp;
    CDoubleEdit *m_trailAmt, *m_trailInc;
};
