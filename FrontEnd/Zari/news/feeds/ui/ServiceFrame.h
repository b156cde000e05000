// CSeekingAlphaFrame: the news-service window (kind 159, single): a symbol bar over the list of
// the service's articles about the symbol (or a set of them), refreshed from the feed addresses
// of its item cache file; section "SeekingAlpha-%d".
#pragma once
#include "FrontEnd/Zari/frames/SectionFrame.h"
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"
#include "FrontEnd/Zari/news/feeds/RssParse.h"
#include "FrontEnd/Zari/news/feeds/ServiceFilter.h"
#include "FrontEnd/Zari/news/feeds/ui/RssShell.h"

#include <cstdint>
#include <string>

class CHotKeyRow;
class CHotKeyTable;
class CSymbolCombo;
class QMenu;
class QStandardItemModel;
namespace tvl::news {
class CHeaderCaption;
}
class QTableView;
class QTimer;

namespace tvl::feeds {

class CServiceCache;

// What the news-service window needs beyond the RSS window's services.
class IServiceShell : public IRssShell {
public:
    // The news-service request counter of the run, incremented by each call.
    virtual int NextRequestNumber() = 0;
    // The item cache file's state for the run (saving refused after a failed load).
    virtual CServiceCache& Cache() = 0;
    virtual bool AutoComplete() const { return false; }
    virtual void Warn(const std::string& text) {}
    // A symbol's root (the class suffix dropped), as linked windows exchange it.
    virtual std::string SymbolRoot(const std::string& symbol) const { return symbol; }
    // Offers symbol to the windows of link group 0.
    virtual void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) {}
    // Sends symbol to the window's own link group.
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) {}
    // A level 1 snapshot with fundamentals for symbol, its reply routed back to the window.
    virtual void RequestQuote(CBaseFrame& window, const std::string& symbol) {}
    // Withdraws the level-1 quotes the window is registered for.
    virtual void ReleaseQuotes(CBaseFrame& window) {}
    // [General] "SymOnLeft": the caption puts the symbol before the company name.
    virtual bool SymOnLeft() const { return false; }
    // The hotkey table in force, null while hotkeys are off.
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) {}
};

class CSeekingAlphaFrame : public tvl::frames::CSectionFrame, public CXMLHTTPEventCallBack {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 159;
    enum : unsigned { ID_REFRESH = 40002, ID_OPEN = 40006, ID_SETTINGS = 40007, ID_SYMBOL_LIST = 40012, ID_MARK_UNREAD = 40008, ID_MARK_READ = 40009,
                      ID_DELETE = 40010, ID_SYMBOL_BAR = 40011, ID_MENU_BAR = 32804, ID_PUBLISH = 32853,
                      ID_LINK = 32886, ID_ADD = 1090,
                      ID_REMOVE = 1651, ID_CLEAR = 1017 };

    CSeekingAlphaFrame(IServiceShell& shell, int sectionNumber);
    ~CSeekingAlphaFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnRequestComplete(const FeedResult& result, const std::string& key) override;
    // A downloaded feed once read (null when it could not be): its new articles join the list.
    void MergeFeed(const std::string& key, std::unique_ptr<CRssChannel> channel);
    // A symbol of the window's link group goes into the bar (an option's underlying, as its root).
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    std::string LinkSymbol() const override;
    // The bar's symbol to link group 0 (32853 and hotkey action 30).
    void PublishSymbol();

    bool RunCommand(unsigned id);
    void RefreshFeeds();
    // The bar's text becomes the filter (added to the set in multi-symbol mode) and the list is
    // rebuilt; a single symbol is offered to the link group (with notify) and its quote asked for,
    // whose reply names the company in the caption.
    void ApplySymbol(bool notify = true);
    void OnReply(CBaseMsg* msg) override;
    // After a quote reply: the window asked for the company name only, so the quotes it was
    // registered for go again.
    void RequestQuotes(int replyType) override;
    void OnSettingsChanged(int a, int b) override;
    const std::string& CompanyName() const { return m_strCompany; }
    void AddCurrentSymbol();
    void Rebuild();
    ChannelParseOptions ParseOptions() const;
    // The settings dialog (40007): what OK leaves is applied and kept as the defaults.
    void EditSettings();
    // The symbol list dialog (40012), in multi-symbol mode only.
    void RunSymbolList();
    void SetMultiSym(bool on);
    int RefreshPeriod() const;

    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    // The symbol box's background: the skin's, or cyan while a typed symbol waits to be taken.
    void UpdateSymbolColour();
    std::uint32_t SymbolColour() const { return m_nSymbolColour; }
    tvl::news::CHeaderCaption* Caption() const { return m_pCaption; }
    QTableView* List() const { return m_pList; }
    CRssFeedItem* ItemAt(int row) const;
    const ServiceFilter& Filter() const { return m_Filter; }

protected:
    void OnClosing() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void LoadSettings();
    void WriteSettings(bool asDefault);
    void WriteSection(const std::string& section);
    void WritePlace(const std::string& section);
    void SaveWindowPos() override;
    void AddRow(CRssFeedItem* item);
    void UpdateRow(int row);
    void Sort();
    void MarkSelected(bool read);
    void DeleteSelected();
    void OpenSelected();
    void ShowSetButtons();
    // The bar's Enter (and Tab in single-symbol mode): the typed text is taken.
    void TakeTypedSymbol();
    void TakeLinkedSymbol(const std::string& text1, const std::string& text2);

    IServiceShell& m_Shell;
    CSymbolCombo* m_pSymbol = nullptr;
    QWidget* m_pBar = nullptr;
    QWidget *m_pAdd = nullptr, *m_pRemove = nullptr, *m_pClear = nullptr;
    QTableView* m_pList = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QTimer* m_pRefresh = nullptr;
    QMenu *m_pCommandsMenu = nullptr, *m_pSettingsMenu = nullptr;
    tvl::news::CHeaderCaption* m_pCaption = nullptr;
    ServiceFilter m_Filter;
    std::string m_strCompany; // of the last quote reply for the current symbol
    int m_nRefresh = 0, m_nUnreadFont = 0, m_nCacheLimit = 5;
    int m_nSortColumn = 0;
    bool m_bAscending = false;
    bool m_bMenu = true, m_bShowTitle = true;
    std::uint32_t m_nBack = 0, m_nText = 0;
    std::uint32_t m_nSymbolColour = 0xFFFFFFFF; // the symbol box's background, none set yet
    void ApplyListColours();
};

} // namespace tvl::feeds
