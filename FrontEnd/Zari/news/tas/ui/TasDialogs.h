// The time and sales window's small dialogs: the market centres of the market list, the trade
// conditions kept visible while irregular prints are hidden, and the symbols of symbol-list mode.
#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tvl::tas {

class CTasFrame;

class CTasMarketsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kList = 1057, kNone = 1119, kAll = 1120;
    CTasMarketsDlg(const std::string& marketList, QWidget* parent = nullptr);
    // The checked letters in list order (set on OK).
    const std::string& MarketList() const { return m_strList; }
    QListWidget* List() const { return m_pList; }
    void SetAll(bool checked);
    void accept() override;

private:
    QListWidget* m_pList;
    std::string m_strList;
};

// Applies each change as it is made: the caller takes the list back whatever closed the dialog.
class CTasExceptionListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEdit = 2083, kList = 2084, kAdd = 1090, kRemove = 1651, kClear = 1654;
    CTasExceptionListDlg(const std::vector<int>& conditions, QWidget* parent = nullptr);
    const std::vector<int>& Conditions() const { return m_List; }
    void AddTyped();
    void RemoveSelected();
    void ClearAll();

private:
    QLineEdit* m_pEdit;
    QListWidget* m_pListBox;
    std::vector<std::string> m_Entries;
    std::vector<int> m_List;
};

class CTasSymbolListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEntry = 1308, kList = 1653, kAdd = 1090, kRemove = 1651, kClear = 1654;
    CTasSymbolListDlg(CTasFrame& frame, QWidget* parent = nullptr);
    void FillList();
    void AddEntry();
    void RemoveSelected();
    void ClearAll();
    QListWidget* List() const { return m_pList; }
    QLineEdit* Entry() const { return m_pEntry; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateStates();
    CTasFrame& m_Frame;
    QLineEdit* m_pEntry;
    QListWidget* m_pList;
    class QPushButton *m_pAdd, *m_pRemove, *m_pClear;
};

} // namespace tvl::tas
