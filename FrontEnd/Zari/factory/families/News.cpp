// Factory rows of the news messages: headlines, stories and headline replies in, headline requests
// out; their keys are symbols.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/news/NewsMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterNewsFamily(CMsgTypeTable& t) {
    t.In<CNewsHeadlineMsg>(MsgTypes::NewsHeadlineMsg, [](CNewsHeadlineMsg& m, const Host& h) { EachSym(m.Key, h); });
    t.In<CNewsStoryRplyMsg>(MsgTypes::NewsStoryRplyMsg);
    t.In<CNewsHeadlineRplyMsg>(MsgTypes::NewsHeadlineRplyMsg, [](CNewsHeadlineRplyMsg& m, const Host& h) { Sym(m.Key, h); });

    t.Out<CNewsHeadlineRqstMsg>(MsgTypes::NewsHeadlineRqstMsg, [](CNewsHeadlineRqstMsg& m, const Host& h) { SymOut(m.Key, h); });
}

} // namespace tvl::zari
