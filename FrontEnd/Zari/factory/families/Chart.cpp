// Factory rows of the chart messages: the chart request both ways and the chart reply; an outgoing
// request's symbol root goes to the server form, its source after '@' is kept.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/chart/ChartMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterChartFamily(CMsgTypeTable& t) {
    t.In<CChartRqstMsg>(MsgTypes::ChartRqstMsg);
    t.In<CChartRplyMsg>(MsgTypes::ChartRplyMsg, [](CChartRplyMsg& m, const Host& h) { Sym(m.Sym, h); });

    t.Out<CChartRqstMsg>(MsgTypes::ChartRqstMsg, [](CChartRqstMsg& m, const Host& h) { SplitAtToServer(m.Sym, h); });
}

} // namespace tvl::zari
