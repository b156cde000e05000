// Fuzz entry of the market-data decoders (books, charts, alerts, symbols, top ten, news, scanner):
// the bytes go through the connection layer's steps, then every class decodes them and encodes what
// it read; the packed records decode the raw bytes on their own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/marketdata/topten/TopTenMsgs.h"

namespace {

template <class T>
void Decode(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    auto msg = std::make_unique<T>(&base);
    msg->TvlDecode(nullptr);
    std::string out;
    msg->TvlEncode(out);
    if constexpr (requires { msg->TvlEncode2(out); })
        msg->TvlEncode2(out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string frame(reinterpret_cast<const char*>(data), size);
    Decode<CBookRqstMsg>(frame);
    Decode<CBookRplyMsg>(frame);
    Decode<CBookUpdateMsg>(frame);
    Decode<CChartRqstMsg>(frame);
    Decode<CChartRplyMsg>(frame);
    Decode<CAlert2Msg>(frame);
    Decode<CMdxListRqst2Msg>(frame);
    Decode<CMdxListRply2Msg>(frame);
    Decode<CSymInfoRqstMsg>(frame);
    Decode<CSymInfoRplyMsg>(frame);
    Decode<CSymLookupRqstMsg>(frame);
    Decode<CSymLookupRplyMsg>(frame);
    Decode<CFuturesSymListRqstMsg>(frame);
    Decode<CFuturesSymListRplyMsg>(frame);
    Decode<CTopTenRqstMsg>(frame);
    Decode<CTopTenRplyMsg>(frame);
    Decode<CTopTenMsg>(frame);
    Decode<CEtfUtpListMsg>(frame);
    Decode<CNewsHeadlineMsg>(frame);
    Decode<CNewsHeadlineRqstMsg>(frame);
    Decode<CNewsHeadlineRplyMsg>(frame);
    Decode<CNewsStoryRqstMsg>(frame);
    Decode<CNewsStoryRplyMsg>(frame);
    Decode<CScannerRqstMsg>(frame);
    Decode<CScannerRplyMsg>(frame);
    Decode<CScannerMsg>(frame);
    Decode<CScannerListRqstMsg>(frame);
    Decode<CScannerListRplyMsg>(frame);
    // Packed records straight from the bytes, with a price code taken from the first byte.
    std::string_view bytes(frame);
    int code = bytes.empty() ? 14 : static_cast<unsigned char>(bytes[0]) % 21;
    CBookItem book;
    book.TvlDecode(bytes, code);
    CChartItem bar;
    bar.TvlDecode(bytes, code);
    CMdx2Item mdx;
    mdx.TvlDecode(bytes);
    CScannerItem hit;
    hit.TvlDecode(bytes);
    // Text items read up to the first NUL, as they do inside a frame.
    std::string text(frame.c_str());
    CSymItem sym;
    sym.TvlDecode(text.c_str());
    CNewsHeadlineItem headline;
    headline.TvlDecode(text.c_str());
    return 0;
}
