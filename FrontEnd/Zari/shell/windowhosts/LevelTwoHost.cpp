// The Level 2 window's feed and book host over the global object.
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoOrders.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/ui/ResourceText.h"

#include <memory>

namespace tvl::windowhosts {

void CShellLevelTwoFeed::SubscribeLevelOne(CBaseFrame* frame, const std::string& root, const std::string& symbolClass,
                                           bool on)
{
    if (frame)
        SubscribeQuote(m_Global, *frame, symbolClass.empty() ? root : root + "." + symbolClass, on);
}

void CShellLevelTwoFeed::SubscribeLevelTwo(CBaseFrame* frame, const std::string& root, bool on, int specialInst)
{
    if (frame)
        SubscribeDepth(m_Global, *frame, root, specialInst, on);
}

void CShellLevelTwoFeed::SubscribeBook(CBaseFrame* frame, const std::string& root, const std::string& object,
                                       const std::string& origin, int displayType, bool on)
{
    if (frame)
        tvl::windowhosts::SubscribeBook(m_Global, *frame, root, object, origin, displayType, on);
}

bool CShellLevelTwoFeed::HasQuoteEntitlement(int bit) const
{
    bool allowed = false, display = false;
    m_Global.m_StationCfg.IsPermitted(bit, allowed, display);
    return allowed;
}

std::string CShellLevelTwoFeed::LoadResString(int id) const { return ::LoadResString(static_cast<unsigned>(id)); }

bool CShellLevelTwoFeed::IsDestinationName(const std::string& name) const
{
    return !name.empty() && m_Global.FindDestination(name, 'E') != nullptr;
}

namespace {
// The feed of a window lives as long as the window.
class CLiveLevelTwoFrame final : public tvl::level2::CLevelTwoFrame {
public:
    CLiveLevelTwoFrame(std::unique_ptr<CShellLevelTwoFeed> feed, tvl::level2::CLevelTwoEnv env,
                       const std::string& symbol, int instance)
        : CLevelTwoFrame(WithFeed(env, *feed), symbol, instance, nullptr), m_pFeed(std::move(feed))
    {
        // The trader's own orders show in the book: the order updates of every cached account.
        if (CGlobal* global = GetGlobal())
            if (CBaseCache* cache = global->ClientCache())
                for (const auto& [name, item] : cache->m_mapAccounts)
                    if (item)
                        RegisterKey(*global, *this, item->Acct, static_cast<int>(MsgTypes::OrderUpdateMsg), true);
    }
    // The window's subscriptions leave the frame subscription table with the frame, which
    // unsubscribes upstream what nobody else watches.
    ~CLiveLevelTwoFrame() override = default;

private:
    static tvl::level2::CLevelTwoEnv WithFeed(tvl::level2::CLevelTwoEnv env, CShellLevelTwoFeed& feed)
    {
        env.feed = &feed;
        env.book = &feed;
        return env;
    }
    std::unique_ptr<CShellLevelTwoFeed> m_pFeed;
};
} // namespace

CBaseFrame* CreateLiveLevelTwo(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    tvl::level2::CLevelTwoEnv env;
    env.global = global.GlobalSettings();
    env.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    QObject* orders = FillLevelTwoOrders(global, env);
    const std::string symbol = args.Symbol == "-" ? std::string() : args.Symbol;
    auto* frame = new CLiveLevelTwoFrame(std::make_unique<CShellLevelTwoFeed>(global), env, symbol,
                                         args.SectionNumber);
    AttachLevelTwoOrders(orders, frame);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
