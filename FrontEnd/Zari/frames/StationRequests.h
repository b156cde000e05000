// The user profile dialog with its station maintenance request, and the account state request of
// the risk-limit handling. Both are stamped with the order connection's source and sent to it;
// without an order connection nothing is sent.
#pragma once
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include <string>

class CBaseMsg;

namespace tvl::frames {

class CFrameList;

// The order-server connection as these requests need it.
class IOrderConnection {
public:
    virtual ~IOrderConnection() = default;
    virtual bool HasOrderConnection() = 0;
    // CDataSocket::SetSourceInfo of the order connection.
    virtual void SetSourceInfo(CBaseMsg& msg) = 0;
    virtual bool SendToServer(CBaseMsg& msg) = 0;
};

// The cache's account record, as far as the state request reads it.
struct AccountRef {
    std::string Acct;
    char Instrument = 'E';
    int Flags3 = 0;
};

struct StationIds {
    std::string TraderId;
    std::string FirstTraderId;
};

// Runs the profile dialog (missing: the profile is incomplete) and sends the edited texts; false
// when nothing was sent (cancelled, no dialog, no connection).
bool EditUserProfile(bool missing, const ProfileTexts& current, const StationIds& ids, CFrameList& frames,
                     IOrderConnection& connection);

// The account's new state with bit 3 of Flags3 set or cleared; false when nothing was sent.
bool RequestAccountState(const AccountRef& account, int state, bool flag, const std::string& text,
                         const StationIds& ids, IOrderConnection& connection);

} // namespace tvl::frames
