// The RSS window's dialogs: a feed's address to add, a channel's title to edit, and the list of
// feeds to add, rename and remove, where a new feed is fetched while the dialog keeps answering.
#pragma once
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"

#include "FrontEnd/Zari/news/feeds/ui/FeedListOptions.h"

#include <QDialog>
#include <QFont>

#include <string>

#include <array>
#include <cstdint>

class CCheckListBox;
class CColourButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace tvl::feeds {

class CFontChoice;
class CRssFeedFrame;

// Template 768: the address; OK refuses an empty one with a warning.
class CRssFeedAddDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRssFeedAddDlg(QWidget* parent);
    std::string Address() const;
    void accept() override;
    QLineEdit* AddressEdit() const { return m_pAddress; }

private:
    QLineEdit* m_pAddress;
};

// Template 769: the title and the address (only the title is taken back).
class CRssFeedEditDlg : public QDialog {
    Q_OBJECT
public:
    CRssFeedEditDlg(const std::string& title, const std::string& address, QWidget* parent);
    std::string Title() const;
    QLineEdit* TitleEdit() const { return m_pTitle; }

private:
    QLineEdit *m_pTitle, *m_pAddress;
};

// Template 767: the window's feeds by title and address, with add (1090), edit (1091) and remove (1092).
class CRssFeedManageDlg : public QDialog, public CXMLHTTPEventCallBack {
    Q_OBJECT
public:
    CRssFeedManageDlg(CRssFeedFrame& frame, QWidget* parent);
    // Asks for an address and starts its download; the channel joins the list when it arrives.
    void AddFeed();
    // Adds address as AddFeed does once the trader gave it; false when it is refused at once.
    bool StartAdding(const std::string& address);
    void EditFeed();
    void RemoveFeed();
    void OnRequestComplete(const FeedResult& result, const std::string& key) override;
    QTableWidget* Feeds() const { return m_pList; }
    int PendingDownloads() const { return m_nPending; }
    // Closing waits, with the wait cursor, for the feeds still downloading, so none the trader
    // added is lost (each download ends by its time-out at the latest).
    void done(int result) override;

private:
    void FillList();
    void UpdateButtons();
    std::string SelectedAddress() const;

    CRssFeedFrame& m_Frame;
    QTableWidget* m_pList;
    QPushButton *m_pAdd, *m_pEdit, *m_pRemove;
    bool m_bAscending = false;
    int m_nPending = 0;
    bool m_bClosing = false;
};

// What the settings dialog shows and gives back.
struct RssLook {
    // Channel background and text, item background and text, preview background and text.
    std::array<std::uint32_t, 6> Colours{};
    std::array<bool, 4> Columns{true, true, true, true};
    int Refresh = 2;
    int UnreadStyle = 0; // 0 bold, 1 italics
    int CacheLimit = 5;
    QFont ChannelFont, ItemFont;
};

// Template 770: colours, list columns (the title's always shown), refresh choice, unread style
// and cache limit (0 to 14; another value is refused and the dialog stays open).
class CRssSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CRssSettingsDlg(const RssLook& look, const std::array<QString, 4>& headings, QWidget* parent);
    RssLook Look() const;
    void accept() override;
    void RestoreDefaults();
    QSpinBox* CacheLimitBox() const { return m_Options.CacheLimit; }
    QComboBox* RefreshBox() const { return m_Options.Refresh; }
    CCheckListBox* ColumnList() const { return m_pColumns; }
    CFontChoice* ChannelFont() const { return m_pChannelFont; }
    CFontChoice* ItemFont() const { return m_pItemFont; }

private:
    std::array<CColourButton*, 6> m_Colours{};
    CFontChoice *m_pChannelFont, *m_pItemFont;
    CCheckListBox* m_pColumns;
    CFeedListOptions m_Options;
};

} // namespace tvl::feeds
