// CBaseMsg in the text form: construction and copying, the base part's encoder and final header,
// field appending, header and routing decoding, and the reason lists.
#include "msg/base/BaseMsg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "msg/base/MessageCodec.h"
#include "platform/core/Numbers.h"

const std::string HeaderPlaceholder(16, ' ');

namespace {

constexpr int kTagBodyLen = 1;
constexpr int kTagMsgType = 2;
constexpr int kTagReason = 27;
constexpr int kTagRejectReason = 28;
constexpr int kPingMsg = 1;

// "%d=%06d~%d=%04d~" (and "%d=%010d~" of tag 267 for a compressed body), written over a text.
// Whether v has exactly `width` digits with leading zeros.
bool FitsZeroPadded(long long v, int width) {
    static constexpr long long kLimit[] = {1,         10,         100,         1000,        10000, 100000,
                                           1000000,   10000000,   100000000,   1000000000,  10000000000LL};
    return v >= 0 && width >= 1 && width <= 10 && v < kLimit[width];
}

// v in exactly `width` digits (FitsZeroPadded), two digits a step from the last.
void PutZeroPadded(char* p, long long v, int width) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    auto x = static_cast<unsigned long long>(v);
    int i = width;
    for (; i >= 2; i -= 2) {
        std::memcpy(p + i - 2, kPairs + 2 * (x % 100), 2);
        x /= 100;
    }
    if (i == 1)
        p[0] = static_cast<char>('0' + x);
}

// Whether the header's numbers fit the widths PutHeader writes them in.
bool HeaderFits(int bodyLen, int type, bool compressed, int origBodyLen) {
    return FitsZeroPadded(bodyLen, 6) && FitsZeroPadded(type, 4) && (!compressed || FitsZeroPadded(origBodyLen, 10));
}

// Writes the header (HeaderFits) over the first characters of text, which has room for it, without
// a format call: the common case of every frame. Written in place: a header built aside and copied
// over would be read back from its small stores, which the store buffer cannot forward.
void PutHeader(char* p, int bodyLen, int type, bool compressed, int origBodyLen) {
    std::memcpy(p, "1=", 2);
    std::memcpy(p + 8, "~2=", 3);
    p[15] = '~';
    PutZeroPadded(p + 2, bodyLen, 6);
    PutZeroPadded(p + 11, type, 4);
    if (compressed) {
        std::memcpy(p + 16, "267=", 4);
        p[30] = '~';
        PutZeroPadded(p + 20, origBodyLen, 10);
    }
}

std::string Header(int bodyLen, int type, bool compressed, int origBodyLen) {
    char buf[48];
    int n = compressed ? std::snprintf(buf, sizeof buf, "1=%06d~2=%04d~267=%010d~", bodyLen, type, origBodyLen)
                       : std::snprintf(buf, sizeof buf, "1=%06d~2=%04d~", bodyLen, type);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// The header as every encoder writes it, "1=dddddd~2=dddd~": its two numbers, or false for any
// other spelling (left to the field parser).
bool ReadPlainTextHeader(const char* p, int& bodyLen, int& type) {
    if (p[0] != '1' || p[1] != '=' || p[8] != '~' || p[9] != '2' || p[10] != '=' || p[15] != '~')
        return false;
    int len = 0;
    int t = 0;
    using tvl::msg::detail::ReadPlainDecimal;
    if (!ReadPlainDecimal<int, 9, false>({p + 2, 6}, len) || !ReadPlainDecimal<int, 9, false>({p + 11, 4}, t))
        return false;
    bodyLen = len;
    type = t;
    return true;
}

} // namespace

CBaseMsg::CBaseMsg(MsgTypes type) : MsgType(static_cast<std::int32_t>(type)) {}

CBaseMsg::CBaseMsg(CBaseMsg* received, MsgTypes type) : MsgType(static_cast<std::int32_t>(type)) {
    TransferData(received);
}

CBaseMsg::CBaseMsg(const CBaseMsg& other) { *this = other; }

CBaseMsg::~CBaseMsg() = default;

namespace {

// a = b, without the library call when both are empty (most routing texts of a received frame,
// copied into a message just built).
template <class V>
void AssignUnlessBothEmpty(V& a, const V& b) {
    if (!(a.empty() && b.empty()))
        a = b;
}

} // namespace

void CBaseMsg::CopyCommon(const CBaseMsg& o) {
    MsgLen = o.MsgLen;
    MsgBodyLen = o.MsgBodyLen;
    MsgType = o.MsgType;
    AssignUnlessBothEmpty(Object, o.Object);
    AssignUnlessBothEmpty(SourceHostName, o.SourceHostName);
    AssignUnlessBothEmpty(SourceIp, o.SourceIp);
    SourcePort = o.SourcePort;
    SourceThreadId = o.SourceThreadId;
    AssignUnlessBothEmpty(DestHostName, o.DestHostName);
    AssignUnlessBothEmpty(DestIp, o.DestIp);
    DestPort = o.DestPort;
    DestThreadId = o.DestThreadId;
    Compressed = o.Compressed;
    OrigBodyLen = o.OrigBodyLen;
    Binary = o.Binary;
    Instrument = o.Instrument;
    MsgVersion = o.MsgVersion;
    BaseFlags = o.BaseFlags;
    DbsNo = o.DbsNo;
    Encoding = o.Encoding;
    BaseLen = o.BaseLen;
    PresenceBits = o.PresenceBits;
    RoutingSeen = o.RoutingSeen;
    AssignUnlessBothEmpty(ReasonList, o.ReasonList);
    AssignUnlessBothEmpty(RejectReasonList, o.RejectReasonList);
}

CBaseMsg& CBaseMsg::operator=(const CBaseMsg& other) {
    if (this == &other)
        return *this;
    CopyCommon(other);
    // The whole frame is copied, bytes after a NUL included: compressed and binary bodies hold them.
    RawMsg = other.RawMsg;
    BodyOffset = 16;
    return *this;
}

void CBaseMsg::TransferData(CBaseMsg* src) {
    if (src == nullptr || src == this)
        return;
    CopyCommon(*src);
    RawMsg = std::move(src->RawMsg);
    src->RawMsg.reset();
    BodyOffset = src->BodyOffset;
}

void CBaseMsg::Clear(bool freeRaw) {
    MsgLen = MsgBodyLen = MsgType = 0;
    Object.clear();
    SourceHostName.clear();
    SourceIp.clear();
    SourcePort = SourceThreadId = 0;
    DestHostName.clear();
    DestIp.clear();
    DestPort = DestThreadId = 0;
    ReasonList.clear();
    RejectReasonList.clear();
    if (freeRaw)
        RawMsg.reset();
    Compressed = false;
    OrigBodyLen = 0;
    Binary = false;
    MsgVersion = BaseFlags = DbsNo = 0;
    RoutingSeen = 0;
    BaseLen = 0;
    BodyOffset = 16;
    Instrument = 'E';
    Encoding = '1';
    PresenceBits = 0;
}

namespace {

// "267=0000000000~266=1~" for a compressed body: TvlFinalEncode fills the ten digits in.
bool EncodeCompressedPlaceholder(const CBaseMsg& m, tvl::msg::FieldWriter& w) {
    if (m.Compressed)
        w.Raw("267=0000000000~266=1~");
    return true;
}
bool DecodeOrigBodyLen(CBaseMsg& m, std::string_view v) {
    m.OrigBodyLen = tvl::Atoi(v);
    return true;
}
bool DecodeCompressed(CBaseMsg& m, std::string_view) {
    m.Compressed = true;  // whatever the value
    return true;
}

// The routing section in the order it is written; "12=1~" ends it.
const tvl::msg::FieldTable<CBaseMsg>& RoutingFields() {
    using F = tvl::msg::FieldDef<CBaseMsg>;
    static const tvl::msg::FieldTable<CBaseMsg> table{{
        F::Hook(MsgTags::OrigBodyLen, EncodeCompressedPlaceholder, DecodeOrigBodyLen),
        F::Hook(MsgTags::Compressed, nullptr, DecodeCompressed),
        F::Flag(MsgTags::Binary, &CBaseMsg::Binary),
        F::Text(MsgTags::Object, &CBaseMsg::Object),
        F::Text(MsgTags::SourceHostName, &CBaseMsg::SourceHostName),
        F::Text(MsgTags::SourceIp, &CBaseMsg::SourceIp),
        F::Int(MsgTags::SourcePort, &CBaseMsg::SourcePort),
        F::Int(MsgTags::SourceThreadId, &CBaseMsg::SourceThreadId),
        F::Text(MsgTags::DestHostName, &CBaseMsg::DestHostName),
        F::Text(MsgTags::DestIp, &CBaseMsg::DestIp),
        F::Int(MsgTags::DestPort, &CBaseMsg::DestPort),
        F::Int(MsgTags::DestThreadId, &CBaseMsg::DestThreadId),
        F::Char(MsgTags::Instrument, &CBaseMsg::Instrument, 'E'),
        F::Char(MsgTags::Encoding, &CBaseMsg::Encoding, '1'),
        F::Int(MsgTags::MsgVersion, &CBaseMsg::MsgVersion),
        F::Int(MsgTags::BaseFlags, &CBaseMsg::BaseFlags),
        F::Int(MsgTags::DbsNo, &CBaseMsg::DbsNo),
    }};
    return table;
}

} // namespace

const tvl::msg::FieldTable<CBaseMsg>& tvl::msg::detail::RoutingFieldTable() { return RoutingFields(); }

bool CBaseMsg::TvlEncode(std::string& out) {
    if (MsgType == kPingMsg) {
        out = HeaderPlaceholder;
        BodyOffset = 16;
        return true;
    }
    std::string area;
    area.reserve(128);
    if (!TvlEncodeBaseInto(area))
        return false;
    out = std::move(area);
    return true;
}

bool CBaseMsg::TvlEncodeBaseInto(std::string& area) {
    area.clear();
    tvl::msg::FieldWriter w(area);
    const bool ok = TvlEncodeBase(w);
    w.EndStage();
    return ok;
}

namespace {

// The tag texts of the routing entries a usual section writes, from the routing table itself.
struct UsualRoutingTags {
    std::string_view object, baseFlags, dbsNo;
};
const UsualRoutingTags& UsualTags() {
    static const UsualRoutingTags tags = [] {
        const auto& t = RoutingFields();
        auto text = [&t](MsgTags tag) {
            return t.tagText(static_cast<std::size_t>(t.Find(static_cast<int>(tag)) - t.fields().data()));
        };
        return UsualRoutingTags{text(MsgTags::Object), text(MsgTags::BaseFlags), text(MsgTags::DbsNo)};
    }();
    return tags;
}

// True when the routing table would write Object, BaseFlags and DbsNo at most: every other entry
// holds its default (empty texts, zero numbers, no flag, Instrument 'E', Encoding '1'), which is the
// section of nearly every frame a desk sends. One pass of or-ed words, no branch per member.
bool OnlyUsualRouting(const CBaseMsg& m) {
    const std::size_t texts = m.SourceHostName.size() | m.SourceIp.size() | m.DestHostName.size() | m.DestIp.size();
    const std::int32_t words = m.SourcePort | m.SourceThreadId | m.DestPort | m.DestThreadId | m.MsgVersion;
    const bool flags = m.Compressed | m.Binary;
    return (texts == 0) & (words == 0) & !flags & (m.Instrument == 'E') & (m.Encoding == '1');
}

} // namespace

bool tvl::msg::detail::EncodeRoutingByTable(const CBaseMsg& m, FieldWriter& w) {
    return EncodeFields(m, RoutingFields(), w);
}

bool CBaseMsg::TvlEncodeBase(tvl::msg::FieldWriter& w) {
    w.BeginStage();
    w.StageRaw(HeaderPlaceholder);
    if (MsgType == kPingMsg) {
        BodyOffset = 16;
        return true;
    }
    BaseFlags |= 1;
    if (OnlyUsualRouting(*this)) {
        // The same entry writers and tag texts as the table's walk, so the same bytes.
        const UsualRoutingTags& tags = UsualTags();
        if (!Object.empty())
            w.EntryText(tags.object, Object);
        w.EntryInt32(tags.baseFlags, BaseFlags);
        if (DbsNo != 0)
            w.EntryInt32(tags.dbsNo, DbsNo);
    } else if (!tvl::msg::detail::EncodeRoutingByTable(*this, w)) {
        return false;
    }
    if (!w.ok())
        return false;
    w.BeginStage();
    w.StageRaw("12=1~");
    BodyOffset = static_cast<std::int32_t>(w.size());
    // The tags' texts kept in 16 bytes each, as a table keeps its own, for the entry writer.
    static constexpr char kReasonTag[16] = "27=";
    static constexpr char kRejectReasonTag[16] = "28=";
    static_assert(kTagReason == 27 && kTagRejectReason == 28);
    for (MsgReasons r : ReasonList)
        w.EntryInt(std::string_view(kReasonTag, 3), static_cast<int>(r));
    for (MsgRejectReasons r : RejectReasonList)
        w.EntryInt(std::string_view(kRejectReasonTag, 3), static_cast<int>(r));
    return true;
}

bool CBaseMsg::TvlFinalEncode(std::string& text) {
    if (text.size() < 16 || text.size() - 16 > static_cast<std::size_t>(kMaxTextBodyLen))
        return false;
    MsgBodyLen = static_cast<std::int32_t>(text.size() - 16);
    const std::size_t fastLen = Compressed ? 31 : 16;
    if (text.size() >= fastLen && HeaderFits(MsgBodyLen, MsgType, Compressed, OrigBodyLen)) {
        PutHeader(text.data(), MsgBodyLen, MsgType, Compressed, OrigBodyLen);  // over the placeholder
        return true;
    }
    std::string h = Header(MsgBodyLen, MsgType, Compressed, OrigBodyLen);
    if (text.size() < h.size())
        return false;
    text.replace(0, h.size(), h);
    return true;
}

bool CBaseMsg::AppendField(std::string_view field) {
    if (!RawMsg || RawMsg->size() < 16)
        return false;
    int tag = 0;
    std::string_view value;
    if (CBaseMsg::TvlFieldParse(field, tag, value, -1) != static_cast<int>(field.size()) ||
        !tvl::msg::IsValidFieldValue(value))
        return false;
    if (RawMsg->size() - 16 + field.size() > static_cast<std::size_t>(kMaxTextBodyLen))
        return false;
    RawMsg->append(field);
    MsgBodyLen = static_cast<std::int32_t>(RawMsg->size() - 16);
    char buf[16];
    std::snprintf(buf, sizeof buf, "1=%06d~", MsgBodyLen);
    RawMsg->replace(0, 9, buf, 9);
    return true;
}

bool CBaseMsg::AppendTagValue(MsgTags tag, std::string_view value) {
    if (!RawMsg)
        return false;
    std::string f;
    tvl::msg::FieldWriter w(f);
    w.Text(static_cast<int>(tag), value);
    return w.ok() && AppendField(f);
}

bool CBaseMsg::AppendTagValue(MsgTags tag, int value) {
    if (!RawMsg)
        return false;
    std::string f;
    tvl::msg::FieldWriter(f).Int(static_cast<int>(tag), value);
    return AppendField(f);
}

bool CBaseMsg::AppendTagValue(MsgTags tag, double value) {
    if (!RawMsg)
        return false;
    std::string f;
    tvl::msg::FieldWriter(f).Double(static_cast<int>(tag), value);
    return AppendField(f);
}

bool CBaseMsg::AppendTagValue(MsgTags tag, MsgRejectReasons value) {
    return AppendTagValue(tag, static_cast<int>(value));
}

bool CBaseMsg::TvlDecode(const char* text) {
    if (text == nullptr || *text == '\0')
        return false;
    std::string_view all(text);
    std::size_t pos = 0;
    bool haveLen = false, haveType = false;
    int bodyLen = 0, type = 0;
    for (;;) {
        int tag = 0;
        std::string_view value;
        int n = TvlFieldParse(all.substr(pos), tag, value, kMaxValueLen);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        pos += static_cast<std::size_t>(n);
        if (tag == kTagBodyLen) {
            long long v = tvl::Atoi64(value);
            if (v < 0 || v > kMaxTextBodyLen)
                return false;
            bodyLen = static_cast<int>(v);
            haveLen = true;
        } else if (tag == kTagMsgType) {
            type = tvl::Atoi(value);
            haveType = true;
        }
    }
    if (!haveLen || !haveType)
        return false;
    MsgBodyLen = bodyLen;
    MsgLen = bodyLen + 16;
    MsgType = type;
    BodyOffset = static_cast<std::int32_t>(pos);
    return true;
}

bool CBaseMsg::TvlDecodeCommonInfo(int tag, std::string_view value) {
    switch (tag) {
    case kTagReason:
        ReasonList.push_back(static_cast<MsgReasons>(tvl::msg::ReadInt(value)));
        return true;
    case kTagRejectReason:
        RejectReasonList.push_back(static_cast<MsgRejectReasons>(tvl::msg::ReadInt(value)));
        return true;
    case static_cast<int>(MsgTags::DbsNo):
        DbsNo = tvl::msg::ReadInt(value);
        return true;
    case static_cast<int>(MsgTags::Encoding):
        Encoding = value.empty() ? 0 : value[0];
        return true;
    case static_cast<int>(MsgTags::MsgVersion):
        MsgVersion = tvl::msg::ReadInt(value);
        return true;
    case static_cast<int>(MsgTags::BaseFlags):
        BaseFlags = tvl::msg::ReadInt(value);
        return true;
    default:
        return false;
    }
}

bool CBaseMsg::TvlDecodeRoutingInfo() {
    if (!RawMsg)
        return true;
    std::string_view all = *RawMsg;
    if (all.size() < 16)
        return false;
    // In a compressed frame the first field met here is the 267 of the longer header. The text
    // runs to RawMsg's end, whose NUL ends the field scans.
    tvl::msg::FieldReader rd(all.substr(16));
    const auto& table = RoutingFields();
    for (;;) {
        int tag = 0;
        std::string_view value;
        if (rd.Next<true>(tag, value) <= 0)
            return false;
        if (tag == static_cast<int>(MsgTags::EndOfRoutingInfo)) {
            BodyOffset = static_cast<std::int32_t>(16 + rd.consumed());
            return true;
        }
        // One look-up per field; the entries of the routing table have one tag each.
        const auto* d = table.Find(tag);
        if (d == nullptr) {
            TvlDecodeCommonInfo(tag, value);
            continue;
        }
        if (d - table.fields().data() < 32)
            RoutingSeen |= 1u << (d - table.fields().data());
        // The routing table's kinds, stored here without the general entry decoder's call.
        switch (d->kind) {
        case tvl::msg::Kind::Text: this->*(d->text) = value; break;
        case tvl::msg::Kind::Int: this->*(d->i32) = tvl::msg::ReadInt(value); break;
        case tvl::msg::Kind::Char: this->*(d->ch) = value.empty() ? 0 : value[0]; break;
        default:
            if (tvl::msg::detail::DecodeEntry(*this, *d, rd, value) == tvl::msg::HookResult::NotMine)
                TvlDecodeCommonInfo(tag, value);
            break;
        }
    }
}

void CBaseMsg::GetDestFromSource() {
    DestHostName = std::move(SourceHostName);
    DestIp = std::move(SourceIp);
    DestPort = SourcePort;
    DestThreadId = SourceThreadId;
    SourceHostName.clear();
    SourceIp.clear();
    SourcePort = 0;
    SourceThreadId = 0;
}

void CBaseMsg::GetDestFromSource(const CBaseMsg* request) {
    if (request == nullptr)
        return;
    DestHostName = request->SourceHostName;
    DestIp = request->SourceIp;
    DestPort = request->SourcePort;
    DestThreadId = request->SourceThreadId;
}

namespace {

template <class V>
void RemoveFirst(std::vector<V>& list, V v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it != list.end())
        list.erase(it);
}

template <class V>
std::string Starred(const std::vector<V>& list) {
    if (list.empty())
        return {};
    std::string s = "*";
    for (V v : list) {
        s += ToString(v);
        s += '*';
    }
    return s;
}

} // namespace

void CBaseMsg::AddReason(MsgReasons v) { ReasonList.push_back(v); }
void CBaseMsg::RemoveReason(MsgReasons v) { RemoveFirst(ReasonList, v); }
void CBaseMsg::SetReason(MsgReasons v) { ReasonList.assign(1, v); }
void CBaseMsg::ClearReason() { ReasonList.clear(); }
bool CBaseMsg::IsReason(MsgReasons v) const {
    return std::find(ReasonList.begin(), ReasonList.end(), v) != ReasonList.end();
}
void CBaseMsg::AddRejectReason(MsgRejectReasons v) { RejectReasonList.push_back(v); }
void CBaseMsg::RemoveRejectReason(MsgRejectReasons v) { RemoveFirst(RejectReasonList, v); }
void CBaseMsg::SetRejectReason(MsgRejectReasons v) { RejectReasonList.assign(1, v); }
void CBaseMsg::ClearRejectReason() { RejectReasonList.clear(); }
bool CBaseMsg::IsRejectReason(MsgRejectReasons v) const {
    return std::find(RejectReasonList.begin(), RejectReasonList.end(), v) != RejectReasonList.end();
}
std::string CBaseMsg::GetReasonString() const { return Starred(ReasonList); }
std::string CBaseMsg::GetRejectReasonString() const { return Starred(RejectReasonList); }

bool BaseMsgFromFrame(std::string frame, CBaseMsg& msg) {
    msg.Clear(true);
    if (frame.empty())
        return false;
    if (frame[0] == '2') {
        if (msg.TvlDecodeHeader2(frame.data(), frame.size()) != 0 ||
            static_cast<std::size_t>(msg.MsgLen) != frame.size())
            return false;
        msg.RawMsg = std::move(frame);
        return msg.TvlDecodeBase2();
    }
    // Text header: exactly "1=dddddd~2=dddd~" in its first 16 characters.
    std::string_view v = frame;
    if (v.size() < 16)
        return false;
    int bodyLen = 0, type = 0;
    if (!ReadPlainTextHeader(v.data(), bodyLen, type)) {
        // Any other spelling the field syntax takes ("01=12345~", a type of fewer digits).
        int tag1 = 0, tag2 = 0;
        std::string_view len, typeText;
        if (CBaseMsg::TvlFieldParse(v.substr(0, 16), tag1, len, 6) != 9 || tag1 != kTagBodyLen ||
            CBaseMsg::TvlFieldParse(v.substr(9, 7), tag2, typeText, 4) != 7 || tag2 != kTagMsgType)
            return false;
        for (char c : len)
            if (c < '0' || c > '9')
                return false;
        bodyLen = tvl::Atoi(len);
        type = tvl::Atoi(typeText);
    }
    if (static_cast<std::size_t>(bodyLen) + 16 != frame.size())
        return false;
    msg.MsgBodyLen = bodyLen;
    msg.MsgLen = bodyLen + 16;
    msg.MsgType = type;
    msg.Encoding = '1';
    msg.BodyOffset = 16;
    msg.RawMsg = std::move(frame);
    return bodyLen == 0 || msg.TvlDecodeRoutingInfo();
}

void RecycleFrameBuffer(std::string& sent) { tvl::msg::detail::KeepSpareFrameBuffer(sent); }
