// The spread definition dialogs: the list of ".\$TvlSpreads.dat" (managing it, or picking one name
// from it), the editor of one definition with its live formula, and the two-part name editor.
#pragma once
#include "FrontEnd/Zari/dialogs/SpreadRules.h"

#include <QDialog>
#include <functional>

class CTvlEdit;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTreeWidget;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CSpreadListDlg;

class CSpreadNameDlg : public QDialog {
    Q_OBJECT
public:
    CSpreadNameDlg(QWidget* parent, const std::string& fullName);
    std::string m_strFullName;
    void accept() override;

private:
    CTvlEdit* m_first;
    CTvlEdit* m_second;
};

class CSpreadDlg : public QDialog {
    Q_OBJECT
public:
    CSpreadDlg(CSpreadListDlg* list, bool add, const CSpreadDef& def = {});
    CSpreadDef Def() const;
    void UpdateFormula();
    void OnNameButton();
    void accept() override;

private:
    CSpreadListDlg* m_pListDlg;
    bool m_bAddMode;
    bool m_bNameSet = false;
    QLabel* m_name;
    QLabel* m_formula;
    CTvlEdit* m_sym1;
    CTvlEdit* m_sym2;
    QComboBox *m_price1, *m_price2, *m_leg1, *m_leg2, *m_spreadOp, *m_final;
    QDoubleSpinBox *m_constant, *m_factor1, *m_factor2;
};

class CSpreadListDlg : public QDialog {
    Q_OBJECT
public:
    using Editor = std::function<bool(CSpreadListDlg* dlg, bool add, CSpreadDef& def)>;
    CSpreadListDlg(QWidget* parent, bool pickMode);
    Editor m_edit;
    std::string m_strSelected;
    std::string m_strFile = kSpreadsFile;

    void LoadSpreads();
    bool HasSpread(const std::string& name) const { return m_list.HasSpread(name); }
    const CSpreadList& List() const { return m_list; }
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The columns share the list's width once it has one.
    void showEvent(QShowEvent* e) override;

private:
    int Selected() const;
    void Fill(int select = -1);
    void UpdateUi();

    bool m_bPick;
    bool m_bColumnsSet = false;
    CSpreadList m_list;
    QTreeWidget* m_view;
};

// Command 32922 (manage; IDOK means the file was written) and the stock watch's 32915 (pick: the
// chosen name in `picked`).
int RunSpreadListDlg(tvl::frames::CFrameList* frames, QWidget* owner, bool pickMode, std::string* picked = nullptr);

} // namespace tvl::dialogs
