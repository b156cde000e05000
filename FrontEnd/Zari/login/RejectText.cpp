// The reject dialog's choice of text, in the order the reasons are tested.
#include "FrontEnd/Zari/login/RejectText.h"

#include "msg/base/BaseMsg.h"

namespace tvl::login {

// Maps a rejected reply to a dialog text by testing the table from top to bottom, so a reply with
// several reasons gets the text of the earliest entry and one that matches none gets 3144.
unsigned RejectReasonTextId(const CBaseMsg& reply)
{
    static constexpr struct {
        MsgRejectReasons reason;
        unsigned text;
    } kReasons[] = {{MsgRejectReasons::DupeLogin, 3662},
                    {MsgRejectReasons::UnknownPid, 3145},
                    {MsgRejectReasons::InvalidPassword, 3146},
                    {MsgRejectReasons::AccessDenied, 3147},
                    {MsgRejectReasons::Version, 3663}};
    for (const auto& r : kReasons)
        if (reply.IsRejectReason(r.reason))
            return r.text;
    return 3144;
}

// MaxFailedLogins is not in the table above; on its own it yields the fallback text there.
bool RejectAllowsRetry(const CBaseMsg& reply) { return !reply.IsRejectReason(MsgRejectReasons::MaxFailedLogins); }

} // namespace tvl::login
