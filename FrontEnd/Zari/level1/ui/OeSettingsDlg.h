// COeSettingsDlg: the order defaults of one Level 1 window (command 32920), a modal dialog over
// the Qt-free settings model. OK keeps the dialog open at the first failing check.
#pragma once
#include <QDialog>

#include "FrontEnd/Zari/level1/core/L1OeSettingsModel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class COeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    COeSettingsDlg(CL1OeSettingsModel& model, const CL1OrderOptions& globalDefaults,
                   const std::vector<std::string>& accounts, const std::vector<std::string>& destinations,
                   QWidget* owner = nullptr);

    // What OK does: false (and the dialog open) at a failed check, with its warning and focus.
    bool TryAccept();
    void OnResetDefaults();
    void UpdatePriceControls();
    void accept() override;

private:
    void Push();
    bool Pull();

    CL1OeSettingsModel& m_Model;
    CL1OrderOptions m_Global;
    QLineEdit* m_pOpen;
    QLineEdit* m_pClose;
    QComboBox* m_pCloseKind;
    QComboBox* m_pAdd;
    QComboBox* m_pAction;
    QComboBox* m_pFlat;
    QComboBox* m_pBuyPrice;
    QComboBox* m_pSellPrice;
    QComboBox* m_pBuyStop;
    QComboBox* m_pSellStop;
    QCheckBox* m_pPriceAsNum;
    QCheckBox* m_pPriceDef;
    QCheckBox* m_pUpdatePrice;
    QLineEdit* m_pListed;
    QLineEdit* m_pOther;
    QComboBox* m_pAcct;
    QComboBox* m_pDest;
};
