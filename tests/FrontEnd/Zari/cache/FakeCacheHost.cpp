// The scripted shell of the cache tests.
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Format.h"

namespace tvltest {

void FakeCacheHost::SendToServer(CBaseMsg& msg) {
    if (auto* p = dynamic_cast<CPositionRqstMsg*>(&msg))
        sentToServer.push_back(Format("pos %s %d %d %c", p->Station.c_str(), p->RecordId, p->RecordCnt, p->RqstType));
    else
        sentToServer.push_back(Format("type %d", msg.MsgType));
}

void FakeCacheHost::SendToClients(CBaseMsg& msg) {
    if (auto* g = dynamic_cast<CGeneralMsg*>(&msg))
        sentToClients.push_back(Format("%d:%s", g->Action, g->Value.c_str()));
    else
        sentToClients.push_back(Format("type %d", msg.MsgType));
}

void FakeCacheHost::RequestQuote(CQuoteRqstMsg& rqst) {
    std::string syms;
    for (const auto& s : rqst.SymList)
        syms += (syms.empty() ? "" : " ") + s;
    quoteRequests.push_back(syms);
}

void FakeCacheHost::RequestBook(CBookRqstMsg& r) {
    bookRequests.push_back(Format("%s %s %s %d %d", r.Sym.c_str(), r.Origin.c_str(), r.Object.c_str(), r.DisplayType,
                                  r.Registering));
}

bool FakeCacheHost::SendCancel(const COrderUpdateItem& order) {
    cancels.push_back(order.RecordId);
    return true;
}

std::string FakeCacheHost::LoadResString(int id) const {
    switch (id) {
    case 2935: return "Cannot create %s";
    case 6657: return "min %s ";
    case 6658: return "max %s ";
    case 6659: return "add %s";
    case 2953: return "BookA";
    case 3452: return "BookA2";
    case 2955: return "BookB";
    case 2964: return "BookB2";
    case 2947: return "Depth";
    case 2948: return "DEPTHRQ";
    case 2949: return "Arca Book";
    case 2950: return "Arca";
    case 2951: return "ARB";
    case 2952: return "Book A";
    case 2975: return "-DEPTH-";
    default: return Format("res%d", id);
    }
}

std::string FakeCacheHost::GetGlobalSetting(const std::string& section, const std::string& key,
                                            const std::string& def) const {
    auto it = settings.find(section + "/" + key);
    return it == settings.end() ? def : it->second;
}

} // namespace tvltest
