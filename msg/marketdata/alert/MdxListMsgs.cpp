// The packed bodies of the market-status list request and reply.
#include "msg/marketdata/alert/MdxListMsgs.h"

#include <memory>

#include "msg/base/BinaryBody.h"
#include "msg/base/PackedRecord.h"

namespace {

using namespace tvl::msg::packed;
using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;

using Q = CMdxListRqst2Msg;
using DQ = Def<Q>;

void EncodeSymList(const Q& m, ByteWriter& w, int) {
    w.U16(static_cast<std::uint16_t>(m.SymList.size()));
    for (const auto& s : m.SymList)
        tvl::msg::EncodeLenString(w, s);
}
bool DecodeSymList(Q& m, ByteReader& r, int) {
    std::uint16_t n = r.U16();
    for (std::uint16_t i = 0; i < n && r.ok(); ++i) {
        std::string s;
        if (!tvl::msg::DecodeLenString(r, s))
            return false;
        m.SymList.push_back(std::move(s));
    }
    return r.ok();
}
void EncodeSnapshot(const Q& m, ByteWriter& w, int) {
    w.U8(m.Snapshot ? '1' : '0');
}
bool DecodeSnapshot(Q& m, ByteReader& r, int) {
    m.Snapshot = r.U8() == '1';
    return r.ok();
}

constexpr Field<Q> kRqst[] = {
    DQ::Hook(0, [](const Q& m) { return !m.SymList.empty(); }, EncodeSymList, DecodeSymList),
    DQ::ByteBlock<&Q::Selector>(1, Always),
    DQ::Hook(2, Always, EncodeSnapshot, DecodeSnapshot),
    DQ::Byte<&Q::RegisterMode>(3, Always),
};

using P = CMdxListRply2Msg;
using DP = Def<P>;

void EncodeItems(const P& m, ByteWriter& w, int) {
    w.U32(static_cast<std::uint32_t>(m.GetMdxItemCount()));
    for (const auto& item : m.MdxItemList)
        item->TvlEncode(w.out());  // sizes are checked before the body is built
}
bool DecodeItems(P& m, ByteReader& r, int) {
    std::uint32_t n = r.U32();
    if (!r.ok())
        return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        auto item = std::make_unique<CMdx2Item>();
        int len = item->TvlDecode(std::string_view(reinterpret_cast<const char*>(r.pos()), r.remaining()));
        if (len <= 0)
            return false;
        r.Skip(static_cast<std::size_t>(len));
        m.MdxItemList.Add(std::move(item));
    }
    return r.ok();
}

constexpr Field<P> kRply[] = {
    DP::ByteBlock<&P::Selector>(0, Always),
    DP::Hook(1, [](const P& m) { return !m.MdxItemList.empty(); }, EncodeItems, DecodeItems),
    DP::ShortText<&P::Source>(2, NotEmpty<&P::Source>),
    DP::Byte<&P::QuoteEntitlement0>(3, [](const P& m) { return m.QuoteEntitlement0 != 127; }),
};

} // namespace

void CMdxListRqst2Msg::Clear() {
    SymList.clear();
    Snapshot = false;
    RegisterMode = 2;
    Selector = 0;
}

bool CMdxListRqst2Msg::TvlEncode(std::string& out) {
    if (SymList.size() > kMaxSymbols)
        return false;
    if (Object.empty())
        Object = "-ALERT-";
    std::string body;
    ByteWriter w(body);
    EncodeBody(*this, std::span<const Field<Q>>(kRqst), w, 1, 14);
    return tvl::msg::EncodeBinaryMessage(*this, body, false, out);
}

bool CMdxListRqst2Msg::TvlDecode(const char*) {
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, false, storage, body))
        return false;
    ByteReader r(body);
    return DecodeBody(*this, std::span<const Field<Q>>(kRqst), r, 14);
}

void CMdxListRply2Msg::Clear() {
    Source.clear();
    QuoteEntitlement0 = 127;
    Selector = 0;
    MdxItemList.Clear();
}

bool CMdxListRply2Msg::TvlEncode(std::string& out) {
    std::string probe;
    for (const auto& item : MdxItemList) {
        probe.clear();
        if (item->TvlEncode(probe) < 0)
            return false;
    }
    std::string body;
    ByteWriter w(body);
    EncodeBody(*this, std::span<const Field<P>>(kRply), w, 1, 14);
    return tvl::msg::EncodeBinaryMessage(*this, body, true, out);
}

bool CMdxListRply2Msg::TvlDecode(const char*) {
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, true, storage, body))
        return false;
    ByteReader r(body);
    return DecodeBody(*this, std::span<const Field<P>>(kRply), r, 14);
}
