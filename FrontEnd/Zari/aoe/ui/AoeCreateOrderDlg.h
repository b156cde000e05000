// CAoeCreateOrderDlg: asks for a symbol, a side and a total quantity, and whether the quantity is
// split over a number of new staged rows or spread over the rows of a list template.
#pragma once
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct CAoeDialogContext {
    tvl::aoe::CAoeRowContext Row;
    std::function<void(const std::string& text, unsigned caption)> Warn;
    int QtyInc = 100;
    CAoePriceIncs PriceIncs;   // the order-entry price steps of the price controls
    std::string LocateBroker;  // the order-entry settings' locate broker, the locate lists' one entry
};

class CAoeCreateOrderDlg : public QDialog {
    Q_OBJECT
public:
    CAoeCreateOrderDlg(CAoeDialogContext ctx, int splitType, std::string templatePath, QWidget* parent = nullptr);

    tvl::aoe::CAoeCreateValues Values() const { return m_values; }
    QLineEdit* Field(unsigned control) const;
    QComboBox* SideList() const { return m_pSide; }
    QRadioButton* SplitButton(int type) const { return type == 0 ? m_pSplit : m_pTemplate; }
    QPushButton* BrowseButton() const { return m_pBrowse; }
    void accept() override;

protected:
    // One up-down step of the quantity or number-of-orders edit (+1 or -1).
    void StepField(QLineEdit* edit, int step);

private:
    void UpdateEnabling();
    void ShowSideColours();
    std::string T(unsigned id) const { return m_ctx.Row.T(id); }
    CAoeDialogContext m_ctx;
    tvl::aoe::CAoeCreateValues m_values;
    QLineEdit* m_pSymbol = nullptr;
    QComboBox* m_pSide = nullptr;
    QLineEdit* m_pQty = nullptr;
    QLineEdit* m_pCount = nullptr;
    QLineEdit* m_pTemplatePath = nullptr;
    QRadioButton* m_pSplit = nullptr;
    QRadioButton* m_pTemplate = nullptr;
    QPushButton* m_pBrowse = nullptr;
};
