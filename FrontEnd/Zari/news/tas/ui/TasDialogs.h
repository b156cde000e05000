// The time and sales window's small dialogs: the market centres of the market list, the trade
// conditions kept visible while irregular prints are hidden, and the symbols of symbol-list mode.
#pragma once
#include "FrontEnd/Zari/news/common/ui/NameListDialog.h"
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

// The window behind the symbol list dialog: its listed symbols, added through its symbol box.
class CTasSymbolListOwner : public tvl::news::INameListOwner {
public:
    explicit CTasSymbolListOwner(CTasFrame& frame) : m_Frame(frame) {}
    std::vector<std::string> ListedNames() const override;
    void AddListedName(const std::string& name) override;
    void RemoveListedName(const std::string& name) override;
    void ClearListedNames() override;

private:
    CTasFrame& m_Frame;
};

class CTasSymbolListDlg : public tvl::news::CNameListDialog, private CTasSymbolListOwner {
    Q_OBJECT
public:
    static constexpr int kEntry = 1308, kList = 1653, kAdd = 1090, kRemove = 1651, kClear = 1654;
    CTasSymbolListDlg(CTasFrame& frame, QWidget* parent = nullptr);
};

} // namespace tvl::tas
