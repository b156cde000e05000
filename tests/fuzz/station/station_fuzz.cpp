// Fuzz entry for received station, destination, EP, log and mail frames: each goes through the
// connection layer's steps into every class of these families, and what decoded is encoded again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
#include "msg/ep/EpMsgs.h"
#include "msg/log/LogMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/station/StationSymMsgs.h"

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

template <class... T>
void DecodeAsEach(const std::string& frame) {
    (DecodeAs<T>(frame), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    DecodeAsEach<CStationListRqstMsg, CStationListRplyMsg, CStationConfigMsg, CStationSymListRqstMsg,
                 CStationSymListRplyMsg, CStationMaintRqstMsg, CStationMaintRplyMsg>(frame);
    DecodeAsEach<CDestListRqstMsg, CDestListRplyMsg, CPropDestListRqstMsg, CPropDestListRplyMsg,
                 CPropDestListMaintRqstMsg>(frame);
    DecodeAsEach<CEpListRqstMsg, CEpListRplyMsg, CEpUpdateMsg, CEpMaintRqstMsg, CEpMaintRplyMsg>(frame);
    DecodeAsEach<CLogMsg, CLogListRqstMsg, CLogListRplyMsg, CMailMsg, CNewMailMsg, CMailListRqstMsg,
                 CMailListRplyMsg>(frame);
    // The items on their own, from raw bytes (a copy with a terminator for the text items).
    CStationItem station;
    station.TvlDecode(frame.c_str());
    CEpItem ep;
    ep.TvlDecode(std::string_view(frame), 14);
    return 0;
}
