// CSocketData: the record every accepted satellite connection owns: the link group the satellite
// joined (general code 22) and its tab-stop flag (code 74), read when windows are linked or cycled.
#pragma once

#include "FrontEnd/Zari/comms/DataSocket.h"
#include "utility/socket/DataSocketUserData.h"

class CSocketData : public CDataSocketUserData {
public:
    int LinkGroup = 0;   // 0: not linked
    bool TabStop = false;
};

// The connection's record, or null when it has none (a server link, or a connection not accepted
// by the satellite listener).
inline CSocketData* SocketDataOf(CDataSocket& connection)
{
    return dynamic_cast<CSocketData*>(connection.UserData.get());
}
