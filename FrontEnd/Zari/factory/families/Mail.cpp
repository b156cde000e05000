// Factory rows of the mail messages: a mail, the new-mail notice and the mail list reply; the
// new-mail notice also goes out with its time in the server's form.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/mail/MailMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterMailFamily(CMsgTypeTable& t) {
    t.In<CMailMsg>(MsgTypes::MailMsg, [](CMailMsg& m, const Host& h) { Time(m.Time, h); });
    t.In<CNewMailMsg>(MsgTypes::NewMailMsg, [](CNewMailMsg& m, const Host& h) { Time(m.Time, h); });
    t.In<CMailListRplyMsg>(MsgTypes::MailListRplyMsg, [](CMailListRplyMsg& m, const Host& h) {
        EachItem(m.MailList, [&](CMailItem& i) { Time(i.Time, h); });
    });

    t.Out<CNewMailMsg>(MsgTypes::NewMailMsg, [](CNewMailMsg& m, const Host& h) { TimeOut(m.Time, h); });
}

} // namespace tvl::zari
