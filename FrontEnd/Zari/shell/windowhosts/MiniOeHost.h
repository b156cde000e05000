// The mini order entry window as the running program hosts it: the Level 1 order services with
// the mini window's price resolution, its quote subscription, and the pushed quotes, positions and
// station configuration of the frame subscription table turned into the window's calls.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <memory>

namespace tvl::windowhosts {

class CMiniOeServices;

class CLiveMiniOeFrame final : public CMiniOeFrame {
public:
    CLiveMiniOeFrame(std::shared_ptr<CMiniOeServices> services, int number, const std::string& symbol, const std::string& acct,
                     QWidget* parent);
    ~CLiveMiniOeFrame() override;
    // Quote (the loaded symbol's bid, ask and sizes), position and station configuration pushes.
    void OnSubscribedData(CBaseMsg* msg, void* item) override;

private:
    std::shared_ptr<CMiniOeServices> m_pServices;
    CQuoteInfo m_Update;
};

// The factory of kind 124: the opener's symbol and account (texts 0 and 1) are the window's start.
CBaseFrame* CreateLiveMiniOe(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
