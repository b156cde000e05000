// Factory rows of the scanner messages: the scanner reply, the scanner names reply and the compact
// scanner message, which is decoded by its compact decoder.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

namespace tvl::zari {

using namespace conv;

void RegisterScannerFamily(CMsgTypeTable& t) {
    t.In<CScannerRplyMsg>(MsgTypes::ScannerRplyMsg, [](CScannerRplyMsg& m, const Host& h) {
        EachItem(m.ScannerItemList, [&](CScannerItem& i) { Sym(i.Sym, h); });
    });
    // The names of the defined scanners, for the alerts window's add and edit dialog.
    t.In<CScannerListRplyMsg>(MsgTypes::ScannerListRplyMsg, [](CScannerListRplyMsg&, const Host&) {});
    t.In<CScannerMsg>(
        MsgTypes::ScannerMsg, [](CScannerMsg& m, const Host& h) { Sym(m.Sym, h); },
        [](CScannerMsg& m) { return m.TvlDecode2(); });
}

} // namespace tvl::zari
