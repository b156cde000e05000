// The two settings dialogs of the mini order entry: order defaults (template 196) and the look
// (template 155). Their rules are in the core; these only show and read the controls.
#pragma once
#include <QDialog>

#include "FrontEnd/Zari/level1/mini/core/MoeOeSettingsModel.h"
#include "FrontEnd/Zari/level1/mini/core/MoeWindowSettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class CColourButton;
class IL1SendHost;

class CMoeOeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CMoeOeSettingsDlg(const CL1OrderOptions& window, const CL1OrderOptions& global, IL1SendHost* warn,
                      QWidget* parent = nullptr);
    // OK: the checks in order; the first failure warns (caption 6220) and focuses its control.
    void accept() override;
    void OnDefaults();
    void TakeInto(CL1OrderOptions& o) const;
    CMoeOeSettingsValues Values() const;

private:
    void Fill(const CMoeOeSettingsValues& v);
    void UpdatePriceControls();

    CL1OrderOptions m_Global;
    CL1OrderOptions m_Result;
    IL1SendHost* m_pWarn;
    QComboBox *m_pFlat, *m_pIsClose, *m_pInc, *m_pMode, *m_pBuy, *m_pSell;
    QLineEdit *m_pOpen, *m_pClose;
    QCheckBox* m_pPriceDef;
};

class CMoeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CMoeSettingsDlg(const CMoeWindowSettings& s, bool commas, QWidget* parent = nullptr);
    void OnDefaults();
    void TakeInto(CMoeWindowSettings& s, bool& commas) const;
    CColourButton* Button(int id) const;

private:
    CColourButton* m_pButtons[6];
    QCheckBox* m_pCommas;
};

// Colour buttons hold the system's 0x00BBGGRR form; the settings keep 0xRRGGBB.
std::uint32_t MoeRgbToColorRef(std::uint32_t rgb);
std::uint32_t MoeColorRefToRgb(std::uint32_t cr);
