// The news window's dialogs: settings (142), services (676) and the symbol list (143) of
// multi-symbol mode, the last over the list dialog the symbol lists share.
#pragma once
#include "FrontEnd/Zari/news/common/ui/NameListDialog.h"
#include "FrontEnd/Zari/news/headlines/NewsSettings.h"

#include <QDialog>
#include <QFont>

#include <array>

class CCheckListBox;
class CColourButton;
class CFilterEdit;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tvl::news {

class CNewsSymbolListDlg : public CNameListDialog {
    Q_OBJECT
public:
    explicit CNewsSymbolListDlg(INameListOwner& owner, QWidget* parent = nullptr);
};

class CNewsServicesDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { kHideFirst = 2319, kHideSecond = 2320, kEntry = 2062, kList = 2063, kAdd = 1090, kRemove = 1092,
                 kClear = 1093 };
    CNewsServicesDlg(int hideServices, std::vector<std::string> services, QWidget* parent = nullptr);
    void OnAdd();
    void OnRemove();
    void OnClear();
    void accept() override;
    int HideServices() const { return m_nHide; }
    const std::vector<std::string>& Services() const { return m_Services; }
    QListWidget* List() const { return m_pList; }
    CFilterEdit* Entry() const { return m_pEntry; }

private:
    void UpdateStates();
    int m_nHide;
    std::vector<std::string> m_Services;
    QRadioButton *m_pShowOnly, *m_pHide;
    CFilterEdit* m_pEntry;
    QListWidget* m_pList;
    QPushButton *m_pRemove, *m_pClear;
};

class CNewsSettingsDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { kHeadlineSample = 1048, kStorySample = 1037, kColumns = 1650, kBothPanes = 1038, kMultiSym = 1648,
                 kServiceFilter = 2318, kHeadlineFont = 1045, kStoryFont = 1036, kServices = 2058 };
    // columns: the list's headings and whether each is shown now.
    CNewsSettingsDlg(const NewsSettingsValues& values, const std::array<QString, kNewsColumns>& headings,
                     const QFont& headlineFont, const QFont& storyFont, QWidget* parent = nullptr);
    void accept() override;
    void OnServices();
    const NewsSettingsValues& Values() const { return m_Values; }
    const QFont& HeadlineFont() const { return m_HeadlineFont; }
    const QFont& StoryFont() const { return m_StoryFont; }
    // The sample text of a font: its face, its point size and the bold and italic marks.
    static QString FontSample(const QFont& font);

private:
    void ChooseFont(QFont& font, QLabel* sample);
    NewsSettingsValues m_Values;
    QFont m_HeadlineFont, m_StoryFont;
    std::array<CColourButton*, kNewsColours> m_Colours{};
    CCheckListBox* m_pColumns;
    QCheckBox *m_pBothPanes, *m_pMultiSym, *m_pServiceFilter;
    QLabel *m_pHeadlineSample, *m_pStorySample;
    QPushButton* m_pServices;
};

} // namespace tvl::news
