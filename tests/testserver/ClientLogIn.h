// A scripted client's log-in beside the workstation under test: a second trader, a desk's client or
// an earlier session of the same user, logged in to the test server as a workstation logs in.
#pragma once
#include <string>

#include "msg/control/LoginMsg.h"
#include "tests/testserver/TestClient.h"

namespace tvltest {

// Sends the workstation's log-in for pid with password; true when the server accepted it.
inline bool LogInClient(TestClient& client, const std::string& pid, const std::string& password)
{
    CLoginMsg login;
    login.Pid = pid;
    login.Password = password;
    login.ProcessType = 8;
    login.LoginFlags = 0x80;
    if (!client.Send(login))
        return false;
    auto reply = TestClient::As<CLoginMsg>(client.ReceiveType(MsgTypes::LoginMsg));
    return reply && !reply->IsReject();
}

}  // namespace tvltest
