// The quote message's construction, routing key, tick packing and text form (a binary quote body of
// two presence words behind the routing section and reasons).
#include "msg/marketdata/quote/QuoteMsg.h"

#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsgTables.h"

#include <bit>
#include <cstdlib>
#include <iterator>

namespace {

using namespace tvl::msg;
using namespace tvl::msg::quote;
using C = CQuoteMsg;
using F = BinField<C>;

// The predicates below tell the encoder whether a field is written, and a field left out reads
// back as whatever the receiving object already holds.
bool Always(const C&) { return true; }
template <auto M> bool NonZero(const C& o) { return o.*M != 0; }
template <auto M> bool NonNeg(const C& o) { return o.*M >= 0; }
template <auto M> bool NonEmpty(const C& o) { return !(o.*M).empty(); }
// A price is sent on the strength of its PriceFlags bit and not of its value, so a flagged price
// of 0 or -1 still travels and an unflagged one stays behind.
template <unsigned Mask> bool PFlag(const C& o) { return (o.PriceFlags & Mask) != 0; }

// "US" is the default that ClearTexts restores, so leaving it out saves bytes; an empty code
// differs from it and is sent.
bool NotUS(const C& o) { return o.CountryCode != "US"; }

} // namespace

// A short read returns before the object is touched, so the tick characters keep their earlier
// values.
bool QuoteMsgTables::DecTicks(C& o, ByteReader& r) {
    std::uint16_t v = r.U16();
    if (!r.ok())
        return false;
    o.TakeTickFlags(v);
    return true;
}

bool QuoteMsgTables::DecPriceFlags(C& o, ByteReader& r) {
    // The bytes start from the current flags, low byte first: 0x1041 becomes 0x41, 0x10. Any byte
    // the block leaves alone therefore keeps its present bits.
    std::uint8_t b[2] = {static_cast<std::uint8_t>(o.PriceFlags), static_cast<std::uint8_t>(o.PriceFlags >> 8)};
    if (!DecodeFlagBlock(r, b, 2))
        return false;
    o.PriceFlags = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

namespace {
// The text body's fields, entry i announced by presence bit i (word 1 bits 0-31, then word 2 bit 0);
// the decoder compiles one reader per entry and visits only the announced ones.
constexpr F kTextTable[] = {
    F::Int(0, Wire::IntByte, &C::QuoteEntitlement0, Always),
    F::Int(1, Wire::IntByte, &C::PriceDisplay, [](const C& o) { return o.PriceDisplay != 14; }),
    F::Char(2, &C::QuoteType, NonZero<&C::QuoteType>),
    F::Str(3, Wire::LenString, &C::Sym, NonEmpty<&C::Sym>),
    F::Char(4, &C::Market, NonZero<&C::Market>),
    F::Char(5, &C::LastExch, NonZero<&C::LastExch>),
    F::Dbl(6, Wire::Price, &C::LastPrice, PFlag<C::kLast | C::kClose>),
    F::Int(7, Wire::I32, &C::LastSize, NonNeg<&C::LastSize>),
    F::Char(8, &C::BidExch, NonZero<&C::BidExch>),
    F::Dbl(9, Wire::Price, &C::BidPrice, PFlag<C::kBid>),
    F::Int(10, Wire::I32, &C::BidSize, NonNeg<&C::BidSize>),
    F::Char(11, &C::AskExch, NonZero<&C::AskExch>),
    F::Dbl(12, Wire::Price, &C::AskPrice, PFlag<C::kAsk>),
    F::Int(13, Wire::I32, &C::AskSize, NonNeg<&C::AskSize>),
    F::Str(14, Wire::LenString, &C::Exch, NonEmpty<&C::Exch>),
    F::Dbl(15, Wire::Price, &C::HighPrice, PFlag<C::kHigh>),
    F::Dbl(16, Wire::Price, &C::LowPrice, PFlag<C::kLow>),
    F::Dbl(17, Wire::Price, &C::OpenPrice, PFlag<C::kOpen>),
    F::Int(18, Wire::I32, &C::CumVolume, NonNeg<&C::CumVolume>),
    F::Int(19, Wire::U16, &C::AuxShort1, NonZero<&C::AuxShort1>),
    F::Str(20, Wire::Time3, &C::UpdateTime, NonEmpty<&C::UpdateTime>),
    F::Hook(21, QuoteMsgTables::EncTicks, QuoteMsgTables::DecTicks, Always),
    F::Hook(22, QuoteMsgTables::EncPriceFlags, QuoteMsgTables::DecPriceFlags, Always),
    F::Str(23, Wire::LenString, &C::CountryCode, NotUS),
    F::Int(24, Wire::U16, &C::Level, NonZero<&C::Level>),
    F::Int(25, Wire::U16, &C::AuxShort2, NonZero<&C::AuxShort2>),
    F::Int(26, Wire::I32, &C::AuxInt10, NonNeg<&C::AuxInt10>),
    F::Dbl(27, Wire::RawDouble, &C::TradedValue, PFlag<C::kTradedValue>),
    F::Dbl(28, Wire::RawDouble, &C::AuxDouble1, PFlag<C::kAuxDouble1>),
    F::Dbl(29, Wire::RawDouble, &C::AuxDouble2, PFlag<C::kAuxDouble2>),
    F::Dbl(30, Wire::RawDouble, &C::AuxDouble3, PFlag<C::kAuxDouble3>),
    F::Int(31, Wire::I32, &C::AuxInt2, NonZero<&C::AuxInt2>),
    F::Str(32, Wire::SbString, &C::AuxText3, NonEmpty<&C::AuxText3>),
};

// Checked at compile time: the decoder finds a field by its bit number, so an entry inserted
// without renumbering those after it must break the build.
constexpr bool DenseTable() {
    for (std::size_t i = 0; i < std::size(kTextTable); ++i)
        if (kTextTable[i].index != static_cast<int>(i) || kTextTable[i].wideOnly)
            return false;
    return true;
}
// 64 is what the two 32-bit presence words can announce; the table's 33 entries already reach into
// the second word.
static_assert(DenseTable() && std::size(kTextTable) <= 64);
} // namespace

std::span<const QuoteMsgTables::F> QuoteMsgTables::Text() { return kTextTable; }

CQuoteMsg::CQuoteMsg() : CBaseMsg(MsgTypes::QuoteMsg) { Binary = true; }

CQuoteMsg::CQuoteMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::QuoteMsg) {
    // Base part first, then defaults: Clear touches the quote members alone, so what was
    // transferred survives. The quote body is not decoded here.
    TransferData(received);
    Clear();
}

// Clear alone leaves the private working state standing; a reused object would otherwise keep the
// previous quote's key parts and a stale frameBehind_.
void CQuoteMsg::ResetQuoteMembers() {
    Clear();
    keySym_.clear();
    keySource_ = 0;
    sendLastExch_ = 0;
    frameBehind_ = false;
}

// A null item leaves every quote member at its default. PriceFlags is not copied, because the
// item's 24-bit flags have another layout; it stays 0, and the encoder omits the prices until the
// caller sets the matching bits.
CQuoteMsg::CQuoteMsg(const CQuoteItem* item) : CBaseMsg(MsgTypes::QuoteMsg) {
    if (item == nullptr)
        return;
    const CQuoteItem& i = *item;
    QuoteEntitlement0 = i.QuoteEntitlement0;
    PriceDisplay = i.PriceDisplay;
    QuoteType = i.QuoteType;
    Sym = i.Sym;
    Market = i.Market;
    LastExch = i.LastExch;
    LastPrice = i.LastPrice;
    LastSize = i.LastSize;
    LastTick = i.LastTick;
    LastTradeSide = i.LastTradeSide;
    BidExch = i.BidExch;
    BidPrice = i.BidPrice;
    BidSize = i.BidSize;
    BidTick = i.BidTick;
    AskExch = i.AskExch;
    AskPrice = i.AskPrice;
    AskSize = i.AskSize;
    AskTick = i.AskTick;
    Exch = i.Exch;
    HighPrice = i.HighPrice;
    LowPrice = i.LowPrice;
    OpenPrice = i.OpenPrice;
    CumVolume = i.CumVolume;
    StateDigit = i.StateDigit;
    AuxShort1 = i.AuxShort1;
    CountryCode = i.CountryCode;
    AuxShort2 = i.AuxShort2;
    TradedValue = i.TradedValue;
    AuxDouble1 = i.AuxDouble1;
    AuxDouble2 = i.AuxDouble2;
    AuxDouble3 = i.AuxDouble3;
    AuxInt2 = i.AuxInt2;
    AuxText3 = i.AuxText3;
    ListingExch = i.ListingExch;
    ExtraText4 = i.ExtraText[4];
    ExtraText5 = i.ExtraText[5];
    ExtraText6 = i.ExtraText[6];
    ExtraText7 = i.ExtraText[7];
    AuxInt6 = i.AuxInt6;
    AuxPrice1 = i.AuxPrice1;
    BidBrokerCode = i.BidBrokerCode;
    AskBrokerCode = i.AskBrokerCode;
    // Only the low 16 bits fit: 65537 would arrive as 1.
    TradeFlags = static_cast<std::uint16_t>(i.Flags);
}

// A key already present is kept, so an object reused for another symbol needs its Object emptied
// first; Clear does not do that.
void CQuoteMsg::FillKey() {
    if (!Object.empty())
        return;
    // With Sym "ABC", QuoteType 'B' gives "ABC@2", while another type with Market 'N' gives
    // "ABC@N". IsMergeableLevel1 reads the character after the last '@'.
    Object = Sym;
    if (QuoteType == '2' || QuoteType == 'B') {
        Object += "@2";
    } else {
        // Without a market character the key ends at '@' (a zero byte could not travel).
        Object += '@';
        if (Market != 0)
            Object += Market;
    }
}

// TickFlags is derived from the characters, so it must be repacked after they change and before it
// is written. The ticks sit at bits 0, 2 and 4, the side from bit 6 and the state from bit 8.
void CQuoteMsg::UpdateTickFlags() {
    SetTickBits(TickFlags, 0, LastTick);
    SetSideBits(TickFlags, LastTradeSide);
    SetTickBits(TickFlags, 2, BidTick);
    SetTickBits(TickFlags, 4, AskTick);
    SetStateBits(TickFlags, StateDigit);
}

void CQuoteMsg::TakeTickFlags(std::uint16_t flags) {
    TickFlags = flags;
    LastTick = TickChar(flags);
    BidTick = TickChar(flags >> 2);
    AskTick = TickChar(flags >> 4);
    // A side that decodes to zero means none was given, and the earlier LastTradeSide stands.
    if (char side = SideChar(flags >> 6))
        LastTradeSide = side;
    // Three bits give '0' to '7'; flags of 0x0300 yield '3'.
    StateDigit = static_cast<char>('0' + ((flags >> 8) & 7));
}

// The key and the tick bits must be settled before anything is written. The frame grows in a local
// string, so a failure leaves out as it was.
bool CQuoteMsg::TvlEncode(std::string& out) {
    FillKey();
    UpdateTickFlags();
    std::string text;
    if (!CBaseMsg::TvlEncode(text))
        return false;
    // These fields have to stand between the base part and the body, where DecodeTextBody looks
    // for leading tagged fields.
    if (!AppendBrokerFields(text))
        return false;
    const std::size_t head = text.size();
    // Room for the count byte and two presence words, filled in afterwards because the words are
    // known only once the fields have been written.
    text.append(9, '\0');
    ByteWriter w(text);
    std::uint32_t words[2] = {0, 0};
    // Bit i goes to word i / 32: AuxText3, index 32, sets bit 0 of the second word.
    EncodeBinFields<C>(*this, QuoteMsgTables::Text(), w, true, [&](int i) { words[i / 32] |= 1u << (i % 32); });
    w.PutU8At(head, 8);
    w.PutU32At(head + 1, words[0]);
    w.PutU32At(head + 5, words[1]);
    if (!TvlFinalEncode(text))
        return false;
    out = std::move(text);
    return true;
}

namespace {
// A tagged value must not hold the field end or a control character: it would not read back.
bool TextCanTravel(const std::string& v) {
    // Read as unsigned, so that bytes from 0x80 up do not turn negative and fail the control
    // character test.
    for (unsigned char ch : v)
        if (ch == '~' || ch < 0x20)
            return false;
    return true;
}
} // namespace

bool CQuoteMsg::AppendBrokerFields(std::string& text) const {
    // Both texts are checked before either is appended, and one bad text fails the whole encode. A
    // code "ABC" is written as 617=ABC~.
    if (!TextCanTravel(BidBrokerCode) || !TextCanTravel(AskBrokerCode))
        return false;
    if (!BidBrokerCode.empty())
        text += std::to_string(static_cast<int>(MsgTags::BidBrokerCode)) + '=' + BidBrokerCode + '~';
    if (!AskBrokerCode.empty())
        text += std::to_string(static_cast<int>(MsgTags::AskBrokerCode)) + '=' + AskBrokerCode + '~';
    if (TradeFlags != 0)
        text += std::to_string(static_cast<int>(MsgTags::Flags)) + '=' + std::to_string(TradeFlags) + '~';
    return true;
}

// False hands the tag back to the caller, which then offers it to the base part's common fields.
bool CQuoteMsg::TakeBrokerField(int tag, std::string_view value) {
    switch (static_cast<MsgTags>(tag)) {
    case MsgTags::BidBrokerCode: BidBrokerCode.assign(value); return true;
    case MsgTags::AskBrokerCode: AskBrokerCode.assign(value); return true;
    // The view need not end in a zero byte, hence the string copy for strtoul. Text without a
    // leading number gives 0, and the cast keeps the low 16 bits.
    case MsgTags::Flags: TradeFlags = static_cast<std::uint16_t>(std::strtoul(std::string(value).c_str(), nullptr, 10)); return true;
    default: return false;
    }
}

// The argument is ignored: the frame comes from RawMsg, and its first byte chooses the form.
bool CQuoteMsg::TvlDecode(const char*) {
    if (!RawMsg)
        return false;
    // A folded state's frame says less than its values: decoded as it was, it would undo the fold.
    if (frameBehind_)
        RewriteFrame();
    if (!RawMsg->empty() && (*RawMsg)[0] == '2')
        return TvlDecode2();
    return DecodeTextBody();
}

// Relies on BodyOffset already marking the end of the routing section. Nothing is cleared here, so
// fields the frame does not announce keep the object's earlier values; reset a reused object
// first.
bool CQuoteMsg::DecodeTextBody() {
    std::string_view all = RawView();
    if (BodyOffset < 0 || static_cast<std::size_t>(BodyOffset) > all.size())
        return false;
    std::string_view rest = all.substr(static_cast<std::size_t>(BodyOffset));
    // Reasons stand between the end of the routing section and the body; the body's first byte
    // (its presence byte count) is never a digit, so every leading field is a reason.
    while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
        int tag = 0;
        std::string_view value;
        int n = CBaseMsg::TvlFieldParse(rest, tag, value, kMaxValueLen);
        // A length of zero or less means a malformed field, and stopping here also keeps the loop
        // from standing still.
        if (n <= 0)
            return false;
        if (!TakeBrokerField(tag, value))
            TvlDecodeCommonInfo(tag, value);
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ByteReader head(rest);
    std::size_t n = head.U8();
    std::uint32_t words[2] = {0, 0};
    words[0] = head.U32();
    // A count of 4 to 7 carries only the first word in use, and the second stays zero.
    if (n >= 8)
        words[1] = head.U32();
    if (!head.ok() || n < 4 || 1 + n > rest.size())
        return false;
    // Fields start after the announced count, not after the words read, so a longer presence block
    // is stepped over.
    ByteReader r(rest.data() + 1 + n, rest.size() - 1 - n);
    // In table order, which is bit order; bits past the table announce nothing this class knows.
    constexpr std::size_t kFields = std::size(kTextTable);
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for a full table; 33
    // fields give 0x1FFFFFFFF.
    constexpr std::uint64_t kKnown = kFields == 64 ? ~0ull : (1ull << kFields) - 1;
    return DecodeAnnouncedEntries<C, kTextTable>(*this, r,
                                                 (words[0] | static_cast<std::uint64_t>(words[1]) << 32) & kKnown);
}
