// CLayoutOrderDlg: the modal list in which the trader drags the layouts bar's buttons into a new
// order (control 2096); OK reorders the bar's slots and rebuilds its buttons, Cancel changes nothing.
#pragma once
#include <QDialog>

#include <array>
#include <string>

class QListWidget;

namespace tvl::windows {

class CLayoutsBar;

class CLayoutOrderDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { IDD = 722, IDC_LIST = 2096 };
    explicit CLayoutOrderDlg(CLayoutsBar& bar, QWidget* parent = nullptr);
    QListWidget* List() const { return m_pList; }
    void accept() override;

private:
    CLayoutsBar& m_Bar;
    QListWidget* m_pList = nullptr;
};

} // namespace tvl::windows
