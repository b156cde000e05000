// CDeskSplitDlg: how the desk stages the chosen orders: in a number of pieces or one percentage,
// with lot rounding, under a batch id; OK only for at least one piece and 1 to 100 percent.
#pragma once
#include "FrontEnd/Zari/desk/ui/DeskServices.h"

#include <QDialog>

#include <functional>

#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class CDeskSplitDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeskSplitDlg(CDeskServices& services, QWidget* parent = nullptr);

    int Splits = 1, QtyPct = 100;
    bool UsePct = false, RoundUp = false;
    std::string Name;
    // Whether a batch id is used already (by a stage row or a cached order); OK then asks.
    std::function<bool(const std::string&)> BatchInUse;

    void ShowValues();
    QSpinBox* PiecesEdit() const { return m_pPieces; }
    QSpinBox* PercentEdit() const { return m_pPct; }
    void accept() override;

private:
    CDeskServices& m_services;
    QRadioButton* m_pByPieces = nullptr;
    QRadioButton* m_pByPct = nullptr;
    QSpinBox* m_pPieces = nullptr;
    QSpinBox* m_pPct = nullptr;
    QCheckBox* m_pRound = nullptr;
    QLineEdit* m_pName = nullptr;
};
