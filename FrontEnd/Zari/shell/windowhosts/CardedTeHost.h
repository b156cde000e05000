// The carded trade entry window as the running program hosts it: its quote requests through the
// window requests, the trade maintenance request on the order connection (replies come back to the
// window by its identity), the accounts of the client cache and the reject popups.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeFrame.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <memory>

namespace tvl::windowhosts {

// What the window heard back from the order server about the cards it sent.
struct CCardReplies {
    int Accepted = 0;          // trade maintenance replies without a reject reason
    int Rejected = 0;          // replies with one, each shown as a popup
    int LastRecordId = 0;      // the trade the last accepted reply names
};

class CLiveCardedTeFrame final : public CCardedTeFrame {
public:
    CLiveCardedTeFrame(const CCteFrameServices& services, std::shared_ptr<CCardReplies> replies, QWidget* parent);
    void OnReply(CBaseMsg* msg) override;
    const CCardReplies& Replies() const { return *m_pReplies; }

private:
    std::shared_ptr<CCardReplies> m_pReplies;
};

// The factory of kind 138.
CBaseFrame* CreateLiveCardedTe(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
