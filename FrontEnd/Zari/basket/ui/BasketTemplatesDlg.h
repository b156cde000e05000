// The basket dialog: a new or existing basket's name, index settings and lines; confirming or
// saving writes them into the basket and has the window keep and save it.
#pragma once
#include "FrontEnd/Zari/basket/BasketEditRules.h"
#include "FrontEnd/Zari/basket/ui/BasketShell.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tvl::basket {

// What the dialog needs of its window.
struct BasketDialogHost {
    std::function<bool(const std::string&)> isOpen;
    std::function<bool(const std::string&)> fileExists;
    // Takes a new basket into the window; returns it as kept there.
    std::function<CTemplate*(std::unique_ptr<CTemplate>)> adopt;
    // Before and after the basket's texts change (symbol counts, quotes, the top pane).
    std::function<void(CTemplate&)> beforeApply, afterApply;
    std::function<bool(CTemplate&)> save;
};

class CBasketTemplatesDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 516, IDC_NAME = 1270, IDC_KIND = 1262, IDC_SYMBOL = 2134, IDC_MULT = 2125, IDC_PERCENT = 2135,
        IDC_DIVISOR = 2139, IDC_LIST = 2095, IDC_ADD = 1090, IDC_EDIT = 1091, IDC_DELETE = 1092,
        IDC_DELETE_ALL = 1093, IDC_SAVE = 1647, IDC_MULT_SPIN = 2126, IDC_PERCENT_SPIN = 2137,
    };
    // basket: the basket to edit, or null for a new one (prefill: its pre-filled lines and name).
    CBasketTemplatesDlg(IBasketShell& shell, BasketDialogHost host, CTemplate* basket,
                        std::unique_ptr<CTemplate> prefill, QWidget* parent);
    ~CBasketTemplatesDlg() override;

    CTemplate* Basket() const { return m_pBasket; }
    QLineEdit* NameEdit() const { return m_pName; }
    QTableWidget* List() const { return m_pList; }
    // False when a check refused the dialog's contents (the dialog stays open).
    bool ApplyBasket();
    void AddRow(const CTemplateItem& line);
    void OnAdd();
    void OnEdit();
    void OnSave();
    void accept() override;
    // Runs the line dialog; the default runs it modally.
    std::function<int(QDialog&)> RunLineDialog;
    // The list, its buttons and OK and Cancel follow the dialog's size.
    void LayoutControls();
    const LineSortState& Sort() const { return m_Sort; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowRow(int row);
    void UpdateButtons();
    // The rows again in the stored sort, with the header's arrow to match.
    void SortRows();

    IBasketShell& m_Shell;
    BasketDialogHost m_Host;
    CTemplate* m_pBasket;
    std::unique_ptr<CTemplate> m_pPrefill;
    std::vector<CTemplateItem> m_Rows;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pKind = nullptr;
    QLineEdit* m_pSymbol = nullptr;
    QLineEdit* m_pMult = nullptr;
    QLineEdit* m_pPercent = nullptr;
    QLineEdit* m_pDivisor = nullptr;
    QTableWidget* m_pList = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pDeleteAll = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QWidget* m_pStrip = nullptr;
    // Add, Edit, Delete, Delete All, Save, OK, Cancel.
    std::vector<QPushButton*> m_Buttons;
    LineSortState m_Sort;
};

} // namespace tvl::basket
