// CNewsFrame: the news window (kind 120): a filter bar with the symbol box and the list buttons,
// the headline list above the story view, headline and story requests to the news service, the
// pushed headlines, the caption and the section "News-%d".
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/TemplateClose.h"
#include "FrontEnd/Zari/news/common/ui/NameListDialog.h"
#include "FrontEnd/Zari/news/headlines/NewsHeadlines.h"
#include "FrontEnd/Zari/news/headlines/NewsSettings.h"

#include <memory>
#include <string>

class CNewsStoryRplyMsg;
class CSymbolCombo;
class QMenu;
class QPrinter;
class QTextDocument;
class QSplitter;
class QTableView;
class QTextBrowser;

namespace tvl::news {

class CNewsHeadlineModel;
class CHeaderCaption;
class INewsShell;

class CNewsFrame : public CBaseFrame, public INameListOwner {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 120;
    enum : unsigned { ID_OPEN_STORY = 32798, ID_SYMBOL_BAR = 32803, ID_MENU_BAR = 32804, ID_SEND_LINK = 32853,
                      ID_LINK = 32886, ID_SETTINGS = 32783, ID_SYMBOL_LIST = 32802,
                      ID_PRINT = 0xE107, ID_PRINT_DIRECT = 0xE108, ID_PRINT_PREVIEW = 0xE109, ID_ADD = 1090, ID_REMOVE = 1651, ID_CLEAR = 1017 };
    static constexpr int kSymbolBox = 1635;

    CNewsFrame(INewsShell& shell, int sectionNumber);
    ~CNewsFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnBlink() override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnSettingsChanged(int, int) override;
    void Resubscribe() override;
    std::string LinkSymbol() const override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;

    void RequestHeadlines(bool fromListSelection, bool notifyLink, bool force);
    void AddComboSymbol();
    void RemoveSymbol(const std::string& symbol);
    void ClearSymbols(bool resetCombo);
    void OpenStory();
    // With one pane at a time, the headlines come back in place of the story.
    void ShowHeadlinesOnly();
    bool RunCommand(unsigned id);
    // The settings dialog (32783): what OK leaves is applied, then the list starts again.
    void RunSettingsDialog();
    void ApplySettings(const NewsSettingsValues& values, const class QFont& headlineFont, const class QFont& storyFont);
    NewsSettingsValues CurrentSettings() const;
    // The headline list's column order and widths, as the section keeps them.
    NewsColumnLayout ColumnLayout() const;
    void ApplyColumnLayout(const NewsColumnLayout& layout);
    // A drag payload dropped on the list: its symbol is asked for (or added to the list); false
    // when it names none.
    bool DropText(const std::string& payload);
    // The story on the printer, in the story font with half-inch margins; the number of pages.
    int PrintStory(QPrinter& printer);
    // The story as it goes to paper: dark text on no background, bold and links kept.
    std::unique_ptr<QTextDocument> StoryForPrinting() const;
    // The symbol list dialog (32802), in multi-symbol mode only.
    void RunSymbolListDialog();
    // The headline list's right-click menu, opened at a screen point; its commands go to the window.
    class QMenu* ShowListMenu(const class QPoint& global);

    std::vector<std::string> ListedNames() const override { return m_List.SymbolMap; }
    void AddListedName(const std::string& name) override;
    void RemoveListedName(const std::string& name) override { RemoveSymbol(name); }
    void ClearListedNames() override { ClearSymbols(true); }

    CNewsHeadlineList& List() { return m_List; }
    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    QTableView* Headlines() const { return m_pHeadlines; }
    QTextBrowser* Story() const { return m_pStory; }
    const std::string& Description() const { return m_strDescription; }
    // The story number the story view waits for (the selected row's).
    const std::string& AwaitedStory() const { return m_strAwaitedStory; }
    // The headline list's heading row as the window's caption (drag and window menu).
    CHeaderCaption* Caption() const { return m_pCaption; }

protected:
    void closeEvent(class QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadSettings();
    void WriteSettings(const std::string& section);
    void WritePlace(const std::string& section);
    void SaveWindowPos() override;
    void RefreshList();
    void ShowStory(const CNewsStoryRplyMsg& reply);
    void ApplyStoryFormat();
    void ApplyColours();
    void BuildMenus();
    void UpdateSymbolColour();
    std::string CaptionText() const;

    INewsShell& m_Shell;
    CNewsHeadlineList m_List;
    CNewsHeadlineModel* m_pModel = nullptr;
    CSymbolCombo* m_pSymbol = nullptr;
    QWidget* m_pBar = nullptr;
    QWidget *m_pAdd = nullptr, *m_pRemove = nullptr, *m_pClear = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QTableView* m_pHeadlines = nullptr;
    QTextBrowser* m_pStory = nullptr;
    QMenu *m_pCommandsMenu = nullptr, *m_pViewMenu = nullptr, *m_pSettingsMenu = nullptr;
    CHeaderCaption* m_pCaption = nullptr;
    std::string m_strDescription;
    std::string m_strAwaitedStory;
    std::string m_strQuoteSymbol; // the symbol whose quotes the window takes for its company name
    bool m_bShowBothPanes = true;
    bool m_bMenu = true, m_bShowTitle = true, m_bShowStatus = false;
    tvl::frames::CTemplateClose m_Close{*this};
    std::uint32_t m_nBackColour = 0, m_nTextColour = 0, m_nHotColour = 0, m_nStoryBack = 0, m_nStoryText = 0;
};

} // namespace tvl::news
