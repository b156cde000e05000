// The book update's two records (text-form packed record, compact class section) and its coders.
#include "msg/marketdata/book/BookUpdateMsg.h"

#include <charconv>

#include "msg/base/BinaryBody.h"
#include "platform/core/Numbers.h"

namespace {

using namespace tvl::msg::packed;
using tvl::msg::ByteReader;
using tvl::msg::ByteWriter;
using C = CBookUpdateMsg;
using D = Def<C>;

// The one-byte key number: only values that read back unchanged as a signed byte.
bool KeyNoFitsByte(const C& m) {
    return m.KeyNo > 0 && m.KeyNo < 128;
}

constexpr Field<C> kText[] = {
    D::Byte<&C::Action>(0, NotZero<&C::Action>),
    D::SByte<&C::PriceDisplay>(1, [](const C& m) { return m.PriceDisplay != 14; }),
    D::ShortText<&C::Sym>(2, NotEmpty<&C::Sym>),
    D::Byte<&C::Side>(3, NotZero<&C::Side>),
    D::I32<&C::Size>(4, NotZero<&C::Size>),
    D::OwnPrice<&C::Price>(5, NotZero<&C::Price>),
    D::Time3<&C::Time>(6, NotEmpty<&C::Time>),
    D::ShortText<&C::MarketMakerId>(7, NotEmpty<&C::MarketMakerId>),
    D::SByte<&C::KeyNo>(8, KeyNoFitsByte),
    D::SByte<&C::QuoteEntitlement0>(9, Always),
    D::ShortText<&C::EntryId>(10, NotEmpty<&C::EntryId>),
};

constexpr Field<C> kCompact[] = {
    D::Byte<&C::Action>(0, [](const C& m) { return m.Action != 'C'; }),
    D::Byte<&C::PriceDisplay>(1, [](const C& m) { return m.PriceDisplay != 14; }),
    D::SbString<&C::Sym>(2, [](const C& m) { return !m.KeyInObject && !m.Sym.empty(); }),
    D::Byte<&C::Side>(3, [](const C& m) { return m.Side != 'B'; }),
    D::SbInt<&C::Size>(4, NotZero<&C::Size>),
    D::SbOwnPrice<&C::Price>(5, NotZero<&C::Price>),
    D::Time3<&C::Time>(6, NotEmpty<&C::Time>),
    D::SbString<&C::MarketMakerId>(7, [](const C& m) { return !m.KeyInObject && !m.MarketMakerId.empty(); }),
    D::Byte<&C::KeyNo>(8, [](const C& m) { return !m.KeyInObject && KeyNoFitsByte(m); }),
    D::Byte<&C::QuoteEntitlement0>(9, [](const C& m) { return m.QuoteEntitlement0 != 127; }),
    D::SbString<&C::EntryId>(10, NotEmpty<&C::EntryId>),
    D::SbInt<&C::ExtraNo>(11, NonNegative<&C::ExtraNo>),
};

constexpr int kCompactPresenceBytes = 2;

} // namespace

std::span<const Field<CBookUpdateMsg>> CBookUpdateMsg::TextRecord() {
    return kText;
}
std::span<const Field<CBookUpdateMsg>> CBookUpdateMsg::CompactRecord() {
    return kCompact;
}

void CBookUpdateMsg::Clear() {
    QuoteEntitlement0 = 127;
    Action = 0;
    Sym.clear();
    Side = 0;
    Size = 0;
    Price = 0.0;
    Time.clear();
    MarketMakerId.clear();
    PriceDisplay = 14;
    KeyNo = 0;
    EntryId.clear();
    ExtraNo = -1;
    KeyInObject = true;
    PresenceBytes = {};
}

std::string CBookUpdateMsg::EntryKey() const {
    return Sym + "@" + MarketMakerId + "-" + std::to_string(KeyNo);
}

void CBookUpdateMsg::DefaultObject() {
    if (Object.empty())
        Object = EntryKey();
}

void CBookUpdateMsg::RestoreFromObject(bool restoreAll) {
    std::string_view key = Object;
    std::size_t at = key.find('@');
    if (at == std::string_view::npos)
        return;
    std::size_t dash = key.find('-', at + 1);
    if (restoreAll) {
        if (Sym.empty())
            Sym.assign(key.substr(0, at));
        if (MarketMakerId.empty())
            MarketMakerId.assign(key.substr(at + 1, dash == std::string_view::npos ? std::string_view::npos : dash - at - 1));
    }
    if (dash != std::string_view::npos)
        KeyNo = tvl::Atoi(key.substr(dash + 1));
}

bool CBookUpdateMsg::TvlEncode(std::string& out) {
    DefaultObject();
    std::string body;
    ByteWriter w(body);
    EncodeBody(*this, TextRecord(), w, 2, PriceDisplay);
    return tvl::msg::EncodeBinaryMessage(*this, body, false, out);
}

bool CBookUpdateMsg::TvlDecode(const char*) {
    std::string_view raw = RawView();
    if (!raw.empty() && raw[0] == '2')
        return TvlDecode2();
    std::string storage;
    std::string_view body;
    if (!tvl::msg::ReceivedBinaryBody(*this, false, storage, body))
        return false;
    KeyNo = 0;
    ByteReader r(body);
    bool ok = DecodeBody(*this, TextRecord(), r, PriceDisplay);
    // A key number that did not travel as a byte (or came as a negative one from a sender that
    // wrapped it) is the one of the Object.
    if (KeyNo <= 0)
        RestoreFromObject(false);
    return ok;
}

int CBookUpdateMsg::TvlEncode2(std::string& out) {
    DefaultObject();
    std::string frame;
    if (CBaseMsg::TvlEncode2(frame) == 0)
        return 0;
    ByteWriter w(frame);
    std::size_t at = w.size();
    for (int i = 0; i < kCompactPresenceBytes; ++i)
        w.U8(0);
    std::uint64_t mask = EncodeFields(*this, CompactRecord(), w, PriceDisplay);
    PutCompactPresence(w, at, mask, kCompactPresenceBytes);
    PresenceBytes = {static_cast<std::uint8_t>(frame[at]), static_cast<std::uint8_t>(frame[at + 1])};
    if (!TvlFinalEncode2(frame))
        return 0;
    out = std::move(frame);
    return static_cast<int>(out.size());
}

bool CBookUpdateMsg::TvlDecode2() {
    std::string_view all = RawView();
    if (BodyOffset < 0 || static_cast<std::size_t>(BodyOffset) > all.size())
        return false;
    ByteReader r(all.substr(static_cast<std::size_t>(BodyOffset)));
    std::size_t kept = 0;
    PresenceBytes = {};
    if (!tvl::msg::DecodeStopBitBytes(r, PresenceBytes.data(), PresenceBytes.size(), kept))
        return false;
    std::uint64_t mask = CompactMask(PresenceBytes.data(), kept);
    bool ok = DecodeFields(*this, CompactRecord(), r, mask, PriceDisplay);
    if (Action == 0)
        Action = 'C';
    if (Side == 0)
        Side = 'B';
    if (Sym.empty())
        RestoreFromObject(true);
    else if ((mask >> 8 & 1) == 0)
        RestoreFromObject(false);
    return ok;
}
