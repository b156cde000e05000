// CRssFeedFrame: the RSS feed window (kind 152, single): the channel tree beside the item list
// above the preview, downloads of every feed at start and on the refresh timer, "RSS-%d".
#pragma once
#include "FrontEnd/Zari/frames/SectionFrame.h"
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"
#include "FrontEnd/Zari/news/feeds/RssParse.h"

#include <array>
#include <cstdint>
#include <string>

class CTvlTreeView;
class QMenu;
class QSplitter;
class QStandardItemModel;
class QTableView;
class QTextBrowser;
class QTimer;

namespace tvl::news {
class CHeaderCaption;
}

namespace tvl::feeds {

class IRssShell;

class CRssFeedFrame : public tvl::frames::CSectionFrame, public CXMLHTTPEventCallBack {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 152;
    enum : unsigned { ID_MANAGE = 40001, ID_REFRESH = 40002, ID_SETTINGS = 40010, ID_OPEN_LINK = 40011,
                      ID_MARK_UNREAD = 40012, ID_MARK_READ = 40013, ID_EDIT_CHANNEL = 40014,
                      ID_DELETE_CHANNEL = 40015, ID_DELETE_ITEMS = 40016, ID_MENU_BAR = 32804 };

    CRssFeedFrame(IRssShell& shell, int sectionNumber);
    ~CRssFeedFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnRequestComplete(const FeedResult& result, const std::string& key) override;
    // A downloaded feed once read (null when it could not be): its new items join its channel.
    void MergeFeed(const std::string& key, std::unique_ptr<CRssChannel> downloaded);

    bool RunCommand(unsigned id);
    // The settings dialog (40010); what OK leaves is applied and kept as the defaults.
    void EditSettings();
    bool CommandEnabled(unsigned id) const;
    // Starts a download of every real channel.
    void RefreshAll();
    void FillTree();
    // A channel removed from the table: the list lets go of its items first, then the tree and the
    // list are filled again with what stays, the list with the items of all channels.
    void RemoveChannel(const std::string& address);
    // Selects the channel under address in the tree and lists its items; an unknown one empties the list.
    void SelectChannel(const std::string& address);
    // The tree's selected channel's address ("All Channels" for the pseudo-channel), empty for none.
    std::string SelectedChannel() const;
    void ShowChannel(const std::string& address);
    ChannelParseOptions ParseOptions() const;
    int RefreshPeriod() const;

    CTvlTreeView* Tree() const { return m_pTree; }
    QTableView* List() const { return m_pList; }
    QTextBrowser* Preview() const { return m_pPreview; }
    // The item of a list row.
    CRssFeedItem* ItemAt(int row) const;
    IRssShell& Shell() { return m_Shell; }
    // The item list's heading row as the window's caption (drag and window menu).
    tvl::news::CHeaderCaption* Caption() const { return m_pCaption; }

protected:
    void OnClosing() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void LoadSettings();
    void ReadFonts();
    void WriteSettings(bool asDefault);
    void WriteSection(const std::string& section);
    void StartRefreshTimer();
    void ApplyColours();
    // The window's colours with their keys and defaults, in the order its section keeps them.
    struct SkinColour {
        const char* Key;
        const char* Default;
        std::uint32_t* Colour;
    };
    std::array<SkinColour, 6> SkinColours();
    void AddRow(CRssFeedItem* item);
    void UpdateRow(int row);
    void UpdateTreeLabels();
    void SortList();
    void ShowPreview(CRssFeedItem* item);
    void OnCurrentRowChanged(int current, int previous);
    void ManageFeeds();
    void EditChannel();
    void DeleteChannel();
    void DeleteSelected();
    void MarkSelected(bool read);
    void OpenLink();
    void PopupMenu(const std::vector<unsigned>& ids, const class QPoint& global);
    QString CommandText(unsigned id) const;

    IRssShell& m_Shell;
    QSplitter *m_pOuter = nullptr, *m_pInner = nullptr;
    CTvlTreeView* m_pTree = nullptr;
    QStandardItemModel* m_pTreeModel = nullptr;
    QTableView* m_pList = nullptr;
    QStandardItemModel* m_pListModel = nullptr;
    QTextBrowser* m_pPreview = nullptr;
    QTimer* m_pRefresh = nullptr;
    QMenu *m_pCommandsMenu = nullptr, *m_pSettingsMenu = nullptr;
    int m_nRefresh = 2;
    int m_nUnreadFont = 0;
    int m_nCacheLimit = 5;
    bool m_bAscending = false;
    bool m_bMenu = true, m_bShowTitle = true;
    std::uint32_t m_nPrevText = 0, m_nPrevBack = 0;
    std::uint32_t m_nTreeBack = 0, m_nTreeText = 0, m_nListBack = 0, m_nListText = 0;
    tvl::news::CHeaderCaption* m_pCaption = nullptr;
};

} // namespace tvl::feeds
