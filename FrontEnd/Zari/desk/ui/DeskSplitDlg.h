// CDeskSplitDlg: how the desk stages the chosen orders: in a number of pieces or one percentage,
// with lot rounding, under a batch id; OK only for at least one piece and 1 to 100 percent.
#pragma once
#include "FrontEnd/Zari/desk/ui/DeskServices.h"

#include <QDialog>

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
