// Field tables of the top-ten messages and the packed body of the ETF/UTP symbol list.
#include "msg/marketdata/topten/TopTenMsgs.h"

#include "msg/base/StopBit.h"
#include "msg/base/BinaryBody.h"
#include "msg/base/TextListField.h"

// Supplies the field tables through which the top-ten messages are written, read and cleared, and
// hand-codes the body of the ETF/UTP list. That body opens with a presence mask, then has a count
// and the symbols, so its encoder and decoder must change together.
const tvl::msg::FieldTable<CTopTenRqstMsg>& CTopTenRqstMsg::Fields() {
    using C = CTopTenRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::Registering, &C::Registering, 2),
        F::Flag(MsgTags::SnapQuote, &C::SnapQuote),
    }};
    return table;
}

template <MsgTypes Type>
const tvl::msg::FieldTable<CTopTenListMsg<Type>>& CTopTenListMsg<Type>::Fields() {
    using C = CTopTenListMsg<Type>;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Sym, &C::Sym),
        F::Char(MsgTags::Exch, &C::Exch),
        tvl::msg::TextListField<C, MsgTags::SymList, &C::SymList, tvl::msg::EmptyText::Skip>(),
    }};
    return table;
}

// The template's Fields() is defined in this source file, so each message type in use has to be
// instantiated here or it will not link.
template class CTopTenListMsg<MsgTypes::TopTenRplyMsg>;
template class CTopTenListMsg<MsgTypes::TopTenMsg>;

bool CEtfUtpListMsg::TvlEncode(std::string& out) {
    if (SymList.size() > kMaxSymbols)
        return false;
    std::string body;
    tvl::msg::ByteWriter w(body);
    // The body starts with the mask's length and the mask, whose bit 0 says that a list follows.
    // Two symbols give 1, 1, the count 2 and two strings; an empty list gives just 1, 0.
    w.U8(1);
    w.U8(SymList.empty() ? 0 : 1);
    if (!SymList.empty()) {
        w.U16(static_cast<std::uint16_t>(SymList.size()));
        for (const auto& s : SymList)
            tvl::msg::EncodeLenString(w, s);
    }
    return tvl::msg::EncodeBinaryMessage(*this, body, true, out);
}

bool CEtfUtpListMsg::TvlDecode(const char*) {
    // The body is only a view and may point into storage, so storage has to live until reading
    // ends.
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, true, storage, body))
        return false;
    tvl::msg::ByteReader r(body);
    // The mask's length is read, not assumed, so a longer mask is consumed whole and only bit 0 of
    // its first byte matters.
    std::uint8_t m = r.U8();
    std::string_view bits = r.Bytes(m);
    if (!r.ok())
        return false;
    // The length is tested first because an empty mask has no byte to look at. No list is a valid
    // message.
    if (m == 0 || (bits[0] & 1) == 0)
        return true;
    std::uint16_t n = r.U16();
    for (std::uint16_t i = 0; i < n && r.ok(); ++i) {
        std::string s;
        if (!tvl::msg::DecodeLenString(r, s))
            return false;
        // Symbols are appended to what SymList holds, and those read before a failure stay.
        SymList.push_back(std::move(s));
    }
    return r.ok();
}
