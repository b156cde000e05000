// The news-service window's dialogs: its settings (template 771: columns, list colours, refresh,
// unread style, symbol mode, cache limit) and its symbol list (144) on the shared list core.
#pragma once
#include "FrontEnd/Zari/news/common/ui/NameListDialog.h"

#include "FrontEnd/Zari/news/feeds/ui/FeedListOptions.h"

#include <QDialog>
#include <QFont>

#include <array>
#include <cstdint>

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace tvl::feeds {

class CFontChoice;

struct ServiceLook {
    std::uint32_t Back = 0x181818, Text = 0xe6e6e6;
    std::array<bool, 4> Columns{true, true, true, true};
    int Refresh = 0;
    int UnreadStyle = 0;
    bool MultiSym = false;
    int CacheLimit = 5;
    QFont ItemFont;
};

class CSeekingAlphaSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CSeekingAlphaSettingsDlg(const ServiceLook& look, const std::array<QString, 4>& headings, QWidget* parent);
    ServiceLook Look() const;
    void accept() override;
    void RestoreDefaults();
    QCheckBox* MultiBox() const { return m_pMulti; }
    QSpinBox* CacheLimitBox() const { return m_Options.CacheLimit; }
    CFontChoice* ItemFont() const { return m_pFont; }

private:
    CFontChoice* m_pFont;
    CCheckListBox* m_pColumns;
    CColourButton *m_pBack, *m_pText;
    QCheckBox* m_pMulti;
    CFeedListOptions m_Options;
};

// The symbol list edits a copy of the window's set: OK hands the list back (Names), Cancel leaves
// the window as it was.
class CSymbolListNames : public tvl::news::INameListOwner {
public:
    explicit CSymbolListNames(std::vector<std::string> names) : m_Names(std::move(names)) {}
    std::vector<std::string> ListedNames() const override { return m_Names; }
    void AddListedName(const std::string& name) override { m_Names.push_back(name); }
    void RemoveListedName(const std::string& name) override;
    void ClearListedNames() override { m_Names.clear(); }
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::vector<std::string> m_Names;
};

class CSymbolListDlg : public tvl::news::CNameListDialog {
    Q_OBJECT
public:
    explicit CSymbolListDlg(std::vector<std::string> names, QWidget* parent = nullptr);
    // The list as the dialog left it, top to bottom.
    const std::vector<std::string>& Names() const { return m_List.Names(); }

private:
    CSymbolListNames m_List; // the dialog's base only keeps a reference to it until the body runs
};

} // namespace tvl::feeds
