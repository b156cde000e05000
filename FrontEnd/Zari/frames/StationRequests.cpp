// Profile and account state requests.
// The message headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "msg/account/AcctMaintMsgs.h"
#include "msg/station/StationMaintMsgs.h"

#include "FrontEnd/Zari/frames/StationRequests.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/ui/MessageBox.h"

namespace tvl::frames {

// Builds maintenance requests for a station profile or an account and sends them over the order
// connection. Both functions fill in the message, check for a connection, let it stamp the source,
// copy that source into the origin fields and then send. The result is SendToServer's own, so
// false can also mean a failed send.
bool EditUserProfile(bool missing, const ProfileTexts& current, const StationIds& ids, CFrameList& frames,
                     IOrderConnection& connection)
{
    IProfileDlgFactory* factory = ProfileDlgFactory();
    if (!factory)
        return false;
    std::unique_ptr<IProfileDlg> dlg = factory->Create(missing, current);
    // Any result but IDOK counts as cancelled, and no request is built.
    if (!dlg || frames.DoModal(dlg->Dialog(), 0, true) != IDOK)
        return false;
    const ProfileTexts t = dlg->Texts();
    CStationMaintRqstMsg rqst;
    rqst.Action = 'C';
    rqst.MsgVersion = 556;
    rqst.Station = ids.TraderId;
    rqst.Name = t.Name;
    rqst.Email = t.Email;
    rqst.City = t.City;
    rqst.State = t.State;
    rqst.Country = t.Country;
    rqst.UpdateFields |= 0x1;
    if (!connection.HasOrderConnection())
        return false;
    // Must come before the origin lines, which copy the source host and address from the message.
    connection.SetSourceInfo(rqst);
    rqst.OriginPid = ids.FirstTraderId;
    rqst.OriginHostName = rqst.SourceHostName;
    rqst.OriginIp = rqst.SourceIp;
    return connection.SendToServer(rqst);
}

bool RequestAccountState(const AccountRef& account, int state, bool flag, const std::string& text,
                         const StationIds& ids, IOrderConnection& connection)
{
    CAcctMaintRqstMsg rqst;
    rqst.Action = 'C';
    rqst.MsgVersion = 502;
    rqst.Acct = account.Acct;
    rqst.Instrument = account.Instrument;
    rqst.AcctStatus = state;
    rqst.Text = text;
    // Only bit 3 changes: Flags3 of 5 becomes 13 when the flag is set, and 13 becomes 5 when
    // cleared.
    rqst.Flags3 = flag ? (account.Flags3 | 0x8) : (account.Flags3 & ~0x8);
    rqst.UpdateFields |= 0xA;
    if (!connection.HasOrderConnection())
        return false;
    connection.SetSourceInfo(rqst);
    // Cleared after the stamping, so no thread id set there remains.
    rqst.SourceThreadId = 0;
    rqst.OriginPid = ids.TraderId;
    rqst.OriginHostName = rqst.SourceHostName;
    rqst.OriginIp = rqst.SourceIp;
    return connection.SendToServer(rqst);
}

} // namespace tvl::frames
