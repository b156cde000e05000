// The algo window's settings dialog: the order defaults a new order line starts from and the
// quote columns shown. It only edits; the window applies and saves what OK gives back.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoEntrySteps.h"
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
struct CAlgoFrameServices;

class CAlgoSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // The column headers and whether each is shown now (width above 0), columns 0-25.
    CAlgoSettingsDlg(const CAlgoFrameServices& services, const std::vector<std::string>& headers,
                     const std::vector<bool>& shown, const CAlgoDefaults& defaults, QWidget* parent = nullptr);

    const CAlgoDefaults& Defaults() const { return m_Defaults; }
    const std::array<bool, CAlgoWindowSettings::kStored>& Ticks() const { return m_Ticks; }
    void accept() override;

    QListWidget* Columns() const { return m_pColumns; }
    QComboBox* DestBox() const { return m_pDest; }
    QComboBox* StrategyBox() const { return m_pStrategy; }
    QComboBox* AcctBox() const { return m_pAcct; }
    QComboBox* TifBox() const { return m_pTif; }
    QComboBox* PriceBox() const { return m_pPrice; }
    QLineEdit* QtyEdit() const { return m_pQty; }

protected:
    // The arrows step the quantity and the price by the order-entry options.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillStrategies();

    CAlgoDefaults m_Defaults;
    std::array<bool, CAlgoWindowSettings::kStored> m_Ticks{};
    QListWidget* m_pColumns;
    QComboBox *m_pDest, *m_pStrategy, *m_pAcct, *m_pTif, *m_pPrice;
    QLineEdit* m_pQty;
    QSpinBox* m_pSpin;
    int m_nSpinAt = 16383;
    AlgoEntrySteps m_Steps;  // the order-entry options' steps when the dialog opened
};
