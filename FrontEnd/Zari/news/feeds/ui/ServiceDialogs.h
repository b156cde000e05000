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

class CSymbolListDlg : public tvl::news::CNameListDialog {
    Q_OBJECT
public:
    explicit CSymbolListDlg(tvl::news::INameListOwner& owner, QWidget* parent = nullptr);
};

} // namespace tvl::feeds
