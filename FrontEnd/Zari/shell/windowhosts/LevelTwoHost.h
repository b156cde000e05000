// The Level 2 window as the running program hosts it: its quote, depth and book subscriptions
// through the window requests, the trader's quote entitlements from the station, and the texts and
// destination names of its book from the language library and the client cache.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level2/ui/LevelTwoFeed.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

class CShellLevelTwoFeed final : public tvl::level2::ILevelTwoFeed, public tvl::level2::IL2BookHost {
public:
    explicit CShellLevelTwoFeed(CGlobal& global) : m_Global(global) {}

    void SubscribeLevelOne(CBaseFrame* frame, const std::string& root, const std::string& symbolClass,
                           bool on) override;
    void SubscribeLevelTwo(CBaseFrame* frame, const std::string& root, bool on, int specialInst) override;
    void SubscribeBook(CBaseFrame* frame, const std::string& root, const std::string& object,
                       const std::string& origin, int displayType, bool on) override;
    bool HasQuoteEntitlement(int bit) const override;

    std::string LoadResString(int id) const override;
    bool IsDestinationName(const std::string& name) const override;

private:
    CGlobal& m_Global;
};

// The factory of kind 102: the window opens on the opener's symbol and subscribes it.
CBaseFrame* CreateLiveLevelTwo(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
