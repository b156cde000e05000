// CSymbolListDlg: the symbol-list dialog of the market information windows: add (a symbol the
// list holds in any case is refused), remove, clear after a question, and load or save a symbol
// file. It edits a copy; the window takes Symbols() after OK.
#pragma once
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvl::marketinfo {

struct SymbolListRules {
    // The caption of the warning for a file that cannot be opened (each window has its own).
    unsigned FileErrorCaption = 0;
    std::function<std::string(const std::string&)> Root;
    std::function<bool(const std::string&)> IsSpread;
};

// The rules of a window whose shell gives the symbols' roots and tells spreads; caption as above.
template <class Shell>
SymbolListRules SymbolListRulesOf(unsigned caption, Shell& shell)
{
    return {caption, [&shell](const std::string& s) { return shell.Root(s); },
            [&shell](const std::string& s) { return shell.IsSpread(s); }};
}

class CSymbolListDlg : public QDialog {
    Q_OBJECT
public:
    CSymbolListDlg(const std::vector<std::string>& symbols, SymbolListRules rules, QWidget* parent);

    // The non-empty entries in list order (repeats kept).
    std::vector<std::string> Symbols() const;
    // The edit's text, trimmed, added unless the list holds it in any case (then warning 6198).
    void OnAdd();
    // A symbol file's symbols replace the list; false, after the warning, when it cannot be read.
    bool LoadFile(const std::string& path);
    bool SaveFile(const std::string& path);
    QLineEdit* Edit() const { return m_pEdit; }

private:
    void UpdateButtons();
    void FileWarning(const std::string& path);

    SymbolListRules m_Rules;
    QLineEdit* m_pEdit = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton *m_pAdd = nullptr, *m_pRemove = nullptr, *m_pClear = nullptr;
};

} // namespace tvl::marketinfo
