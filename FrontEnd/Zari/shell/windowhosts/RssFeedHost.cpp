// The feed windows' shells: the channels live in the client cache for the whole run, the feed
// files ("rss.xml", "SeekingAlpha.xml") sit in the working folder, downloads share one network
// access manager.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/RssFeedHost.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/news/feeds/ui/RssFeedFrame.h"
#include "FrontEnd/Zari/news/feeds/ServiceCacheFile.h"
#include "FrontEnd/Zari/news/feeds/ui/RssShell.h"
#include "FrontEnd/Zari/news/feeds/ui/ServiceFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/ui/MessageBox.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QNetworkAccessManager>

#include <algorithm>
#include <cstdlib>

namespace tvl::windowhosts {

namespace {

// The manager is looked up by object name on every call instead of being held in a static pointer,
// so nothing here can outlast the application object that owns it. An application object must
// already exist when this runs.
QNetworkAccessManager& FeedNetwork()
{
    // One manager for the application, its child, so that it outlives every window.
    QObject* app = QCoreApplication::instance();
    // The name is the lookup key and has to match the one set at creation. If the two differed,
    // each call would add another manager. Only direct children are searched, so an object of the
    // same name deeper in the tree is not picked up.
    auto* network = app->findChild<QNetworkAccessManager*>("rssFeedNetwork", Qt::FindDirectChildrenOnly);
    if (!network) {
        network = new QNetworkAccessManager(app);
        network->setObjectName("rssFeedNetwork");
    }
    return *network;
}

// The feed windows' fonts in the settings' font form, sized for a 96-dot-per-inch screen.
bool ReadFeedFont(CGlobal& global, const std::string& section, const char* prefix, QFont& font)
{
    auto* settings = const_cast<CGlobalSettings*>(global.GlobalSettings());
    tvl::settings::LogFont f;
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    // On false the caller's font is left untouched, so whatever it held before the call stays in
    // force.
    if (!settings || !settings->GetProfileFont(section.c_str(), file.c_str(), f, 96, prefix))
        return false;
    // The stored height is in pixels and its sign is dropped; adding 48 before dividing by 96
    // rounds to the nearest point. A height of -12 gives (864 + 48) / 96 = 9 points. The floor of
    // 1 keeps a zero height from giving QFont an invalid size. Weights below 700, such as 600,
    // come back as normal.
    font = QFont(QString::fromStdString(f.lfFaceName), std::max(1, (std::abs(f.lfHeight) * 72 + 48) / 96),
                 f.lfWeight >= 700 ? QFont::Bold : QFont::Normal, f.lfItalic != 0);
    return true;
}

// The counterpart of ReadFeedFont: it must use the same section, prefix, file and 96 dots per inch
// for a saved font to be found again. Without settings nothing is written.
void WriteFeedFont(CGlobal& global, const std::string& section, const char* prefix, const QFont& font)
{
    auto* settings = const_cast<CGlobalSettings*>(global.GlobalSettings());
    if (!settings)
        return;
    tvl::settings::LogFont f;
    f.lfFaceName = font.family().toStdString();
    // Points become pixels, stored negative, with 36 added to round to the nearest. 10 points give
    // -(960 + 36) / 72 = -13, which ReadFeedFont turns back into 10. A font sized in pixels
    // reports a point size of -1, so 9 points are stored for it.
    f.lfHeight = -((font.pointSize() > 0 ? font.pointSize() : 9) * 96 + 36) / 72;
    f.lfWeight = font.bold() ? 700 : 400;
    f.lfItalic = font.italic() ? 1 : 0;
    settings->WriteProfileFont(section.c_str(), global.Windows().Layouts().m_strSettingsFile.c_str(), f, 96, prefix);
}

// Adapter through which a feed window reaches the program. It keeps a reference to the global
// object, which must outlive it.
class CShellRssShell final : public tvl::feeds::IRssShell {
public:
    explicit CShellRssShell(CGlobal& global) : m_Global(global) {}
    // The cache is asked for on every call, so windows over one cache share one table, while
    // without a cache each shell has its own.
    RssChannelTable& Channels() override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->m_RssChannels : m_Spare;
    }
    std::string FeedFile() const override { return "rss.xml"; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    QNetworkAccessManager& Network() override { return FeedNetwork(); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    bool ReadFont(const std::string& section, const char* prefix, QFont& font) const override
    {
        return ReadFeedFont(m_Global, section, prefix, font);
    }
    void WriteFont(const std::string& section, const char* prefix, const QFont& font) override
    {
        WriteFeedFont(m_Global, section, prefix, font);
    }

private:
    CGlobal& m_Global;
    RssChannelTable m_Spare; // a program without a client cache keeps the window's channels here
};

class CLiveRssFeedFrame final : public tvl::feeds::CRssFeedFrame {
public:
    // The base is built first and takes a reference to the shell while the parameter still owns
    // it; only then does ownership move to the member. The move leaves the object at the same
    // address, so the base's reference stays valid.
    CLiveRssFeedFrame(std::unique_ptr<CShellRssShell> shell, int number)
        : CRssFeedFrame(*shell, number), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellRssShell> m_pShell;
};

CBaseFrame* CreateLiveRssFeed(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CLiveRssFeedFrame(std::make_unique<CShellRssShell>(*global), args.SectionNumber);
    // Closing the window deletes the frame, and with it the shell it owns, so a pointer to the
    // frame must not be used after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

// The same arrangement as CShellRssShell for the service window, with its own channel table and
// with quote, symbol link and hotkey calls added.
class CShellServiceShell final : public tvl::feeds::IServiceShell {
public:
    explicit CShellServiceShell(CGlobal& global) : m_Global(global) {}
    RssChannelTable& Channels() override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->m_NewsServiceChannels : m_Spare;
    }
    // Returns the number before raising it, so the spare counter hands out 0, then 1. With a cache
    // the windows draw from one sequence; without one each shell counts for itself.
    int NextRequestNumber() override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->m_nNewsServiceRequests++ : m_nSpareCounter++;
    }
    tvl::feeds::CServiceCache& Cache() override
    {
        // Built on the first call and shared by all shells, so it outlives the windows that use
        // it.
        static tvl::feeds::CServiceCache cache; // one cache file per run
        return cache;
    }
    std::string FeedFile() const override { return "SeekingAlpha.xml"; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    QNetworkAccessManager& Network() override { return FeedNetwork(); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    bool ReadFont(const std::string& section, const char* prefix, QFont& font) const override
    {
        return ReadFeedFont(m_Global, section, prefix, font);
    }
    void WriteFont(const std::string& section, const char* prefix, const QFont& font) override
    {
        WriteFeedFont(m_Global, section, prefix, font);
    }
    bool AutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    std::string SymbolRoot(const std::string& symbol) const override
    {
        std::string root, cls;
        // Only the root is handed back; the class part of the split is dropped.
        m_Global.SplitSymbol(symbol, root, cls);
        return root;
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, std::string(), group, nullptr, &window, 0, 0, 0);
    }
    void RequestQuote(CBaseFrame& window, const std::string& symbol) override
    {
        CQuoteRqstMsg rqst;
        rqst.AddSym(symbol, "*");
        rqst.Level = 1;
        rqst.Registering = true;
        rqst.SnapQuote = true;
        rqst.FundamentalData = 1;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (g && g->UseClosePrice)
            rqst.SpecialInst = 1;
        // The request carries the window's identity, narrowed to 32 bits, as its source.
        rqst.SourceThreadId = static_cast<std::int32_t>(window.GetIdentity());
        m_Global.Requests().RequestQuote(rqst, &window);
    }
    // The window wanted the company name only: the quotes its request registered are withdrawn.
    void ReleaseQuotes(CBaseFrame& window) override { tvl::windowhosts::ReleaseQuotes(m_Global, window); }
    bool SymOnLeft() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymOnLeft;
    }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    void Warn(const std::string& text) override { XMessageBox(nullptr, text, m_Global.m_strAppTitle, MB_OK | MB_ICONWARNING); }

private:
    CGlobal& m_Global;
    RssChannelTable m_Spare;
    int m_nSpareCounter = 0;
};

class CLiveServiceFrame final : public tvl::feeds::CSeekingAlphaFrame {
public:
    // As in CLiveRssFeedFrame, the base must receive the reference before the pointer is moved
    // into the member.
    CLiveServiceFrame(std::unique_ptr<CShellServiceShell> shell, int number)
        : CSeekingAlphaFrame(*shell, number), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellServiceShell> m_pShell;
};

CBaseFrame* CreateLiveService(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CLiveServiceFrame(std::make_unique<CShellServiceShell>(*global), args.SectionNumber);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

// Must run before a window of either kind is opened through the factory table. The factories take
// only the window arguments, so they fetch the global object when a window is created, not at
// registration.
void RegisterRssFeedHost()
{
    tvl::windows::RegisterWindowFactory(tvl::feeds::CRssFeedFrame::kWindowKind, &CreateLiveRssFeed);
    tvl::windows::RegisterWindowFactory(tvl::feeds::CSeekingAlphaFrame::kWindowKind, &CreateLiveService);
}

} // namespace tvl::windowhosts
