// Fuzz entry for received control frames: each goes through the connection layer's steps into
// every control, registration and quote request class, and what decoded is encoded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "msg/control/CompressionMsg.h"
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/CryptKeyMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoadInfoMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LoginStatusMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/control/StatusMsg.h"
#include "msg/control/UdpAdminMsg.h"
#include "msg/control/regtable/RegistrationTableMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

template <class T>
void DecodeAs(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    T msg(&base);
    msg.TvlDecode(nullptr);
    // What decoded must encode again (or be refused cleanly).
    std::string out;
    msg.TvlEncode(out);
}

void DecodeTable(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    CRegistrationTableMsg msg(&base);
    msg.TvlDecode(nullptr);
    std::string out;
    msg.TvlEncode(out, &msg.Registry);
    // The decoded registry must stay consistent under the registry's own operations.
    msg.Registry.GetFirstQuoteSym();
    for (const auto& node : msg.Registry) {
        for (const auto& entry : *node.List)
            msg.Registry.Register(node.Object, entry->MsgType, nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    DecodeAs<CLoginMsg>(frame);
    DecodeAs<CLoginStatusMsg>(frame);
    DecodeAs<CLogoutMsg>(frame);
    DecodeAs<CPingMsg>(frame);
    DecodeAs<CIdentifyMsg>(frame);
    DecodeAs<CLoadInfoMsg>(frame);
    DecodeAs<CStatusMsg>(frame);
    DecodeAs<CUdpAdminMsg>(frame);
    DecodeAs<CConnectInfoMsg>(frame);
    DecodeAs<CCompressionMsg>(frame);
    DecodeAs<CCryptKeyMsg>(frame);
    DecodeAs<CGeneralMsg>(frame);
    DecodeAs<CRegisterMsg>(frame);
    DecodeAs<CQuoteRqstMsg>(frame);
    DecodeTable(frame);
    return 0;
}
