// The list of basket files the window opens at start-up: add chosen files, remove one, clear;
// only OK hands the edited list back.
#pragma once
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace tvl::basket {

class CBasketListDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { IDD = 518, IDC_LIST = 2095, IDC_ADD = 1090, IDC_REMOVE = 1092, IDC_CLEAR = 1093 };
    // list: the caller's list, replaced only on OK.
    CBasketListDlg(std::vector<std::string>& list, QWidget* parent);

    // Picks basket files; the default shows the file dialog in the basket folder.
    std::function<std::vector<std::string>()> ChooseFiles;
    QListWidget* List() const { return m_pList; }
    void OnAdd();
    void OnRemove();
    void OnClear();
    void accept() override;

private:
    std::vector<std::string>& m_List;
    QListWidget* m_pList = nullptr;
};

} // namespace tvl::basket
