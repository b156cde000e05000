// Factory rows of the server log messages: one log record and the log list reply.
// Their time stamps come in the server's time and are moved to local time.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/log/LogMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterLogFamily(CMsgTypeTable& t) {
    t.In<CLogMsg>(MsgTypes::LogMsg, [](CLogMsg& m, const Host& h) { Time(m.Time, h); });
    t.In<CLogListRplyMsg>(MsgTypes::LogListRplyMsg, [](CLogListRplyMsg& m, const Host& h) {
        EachItem(m.LogList, [&](CLogItem& i) { Time(i.Time, h); });
    });
}

} // namespace tvl::zari
