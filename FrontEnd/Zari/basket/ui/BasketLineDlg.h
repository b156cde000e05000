// The line dialog of the basket dialog: one basket line's thirteen texts with the window's lists;
// in adding mode every confirmed line goes to the basket dialog and the dialog stays open.
#pragma once
#include "FrontEnd/Zari/tradefiles/TemplateItem.h"
#include "FrontEnd/Zari/basket/ui/BasketShell.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace tvl::basket {

class CBasketAddEditDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 517, IDC_SYMBOL = 1308, IDC_SIDE = 1153, IDC_ACCT = 1160, IDC_DEST = 1162, IDC_TIF = 1217,
        IDC_PRICE = 1178, IDC_QTY = 1178, IDC_SHARES = 2130, IDC_BROKER = 2131, IDC_TYPE = 1139, IDC_SECOND = 1027,
        IDC_DISPLAY = 1530, IDC_OPEN_CLOSE = 1720,
    };
    CBasketAddEditDlg(IBasketShell& shell, bool adding, const CTemplateItem& line, QWidget* parent);

    // Adding mode: each confirmed line.
    std::function<void(const CTemplateItem&)> OnLineAdded;
    CTemplateItem Line;  // editing mode: the texts after OK
    QLineEdit* Symbol() const { return m_pSymbol; }
    QComboBox* Field(int column) const { return m_pFields[column]; }
    void UpdateEnables();
    // White on the side's colour (buy blue, sell red, short purple), else the dialog's own.
    void UpdateSideColors();
    void accept() override;

private:
    IBasketShell& m_Shell;
    bool m_bAdding;
    QLineEdit* m_pSymbol = nullptr;
    QComboBox* m_pFields[13] = {};
};

} // namespace tvl::basket
