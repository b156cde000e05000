// The algo order window as the running program hosts it: quotes, the borrow question, positions,
// accounts and destinations from the global object, and the pushed messages and replies of the
// frame subscription table turned into the window's calls.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <functional>
#include <memory>

namespace tvl::windowhosts {

class CLevelOneServices;

class CLiveAlgoFrame final : public CAlgoFrame {
public:
    CLiveAlgoFrame(std::shared_ptr<CLevelOneServices> services, const CAlgoFrameServices& algo);
    ~CLiveAlgoFrame() override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnPriceAlert(void* alert) override;

private:
    std::shared_ptr<CLevelOneServices> m_pServices;
    std::function<bool(int bit)> m_QuotePermitted;
};

// The factory of kind 163: a new window, a restored one, or one that changes the order given.
CBaseFrame* CreateLiveAlgo(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
