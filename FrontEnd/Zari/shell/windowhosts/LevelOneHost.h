// The Level 1 window as the running program hosts it: the order gate, the order context and the
// send host over the global object, the window's quote subscription, and the pushed quotes of the
// frame subscription table turned into the window's quote pushes.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level1/core/L1PushedQuote.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

class CQuoteMsg;

#include <memory>

namespace tvl::windowhosts {

class CLevelOneServices;

// A Level 1 window that also takes what the frame subscription table pushes to it.
class CLiveLevelOneFrame final : public CLevelOneFrame {
public:
    CLiveLevelOneFrame(std::shared_ptr<CLevelOneServices> services, const CL1Opener* opener, QWidget* parent);
    ~CLiveLevelOneFrame() override;
    // A level-1 quote of the window's symbol updates the quote row; the 250 ms tick repaints it.
    // Also the order, trade, log and position messages of the window's accounts.
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    // The borrow-status reply; quote replies as the base takes them.
    void OnReply(CBaseMsg* msg) override;
    // The quote servers are back: the symbol is asked for again.
    void Resubscribe() override;

private:
    // The quote's change bits, source (and whether the station permits it) and fields.
    CL1QuotePush PushOf(const CQuoteMsg& q) const;

    std::shared_ptr<CLevelOneServices> m_pServices;
    CQuoteInfo m_Update;
};

// The opener's values of an open operation as the window takes them; `given` tells whether the
// operation gave any (a plain menu open gives none).
CL1Opener LevelOneOpener(const tvl::windows::CWindowArgs& args, bool& given);

// The factory of kind 101: the opener's symbol (when one was given) becomes the window's start.
CBaseFrame* CreateLiveLevelOne(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
