// CBaseMsg: what every message of the wire protocol carries (header, routing section, reason lists,
// common flags, the raw frame) and the text and compact framing of that base part.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utility/enums/MsgReasons.h"
#include "utility/enums/MsgRejectReasons.h"
#include "utility/enums/MsgTags.h"
#include "utility/enums/MsgTypes.h"

namespace tvl::msg {
class FieldWriter;
class ByteWriter;
}

// The 16 blanks every text encoding starts from; the final header is written over them.
extern const std::string HeaderPlaceholder;

class CBaseMsg {
public:
    // Largest body the six-digit header can announce; the encoder refuses a longer one.
    static constexpr int kMaxTextBodyLen = 999999;
    // Largest compact frame: 3 header bytes and a body of at most 255 bytes.
    static constexpr int kMaxCompactFrameLen = 258;
    // Default value limit of TvlFieldParse.
    static constexpr int kMaxValueLen = 1024;

    explicit CBaseMsg(MsgTypes type = MsgTypes::Unknown);
    // The received form's base: takes a received message over (TransferData) before the class's own
    // members are built, so that nothing can throw after them and their construction needs no
    // clean-up path (the large classes build 60 to 150 members per frame). Null: nothing taken.
    CBaseMsg(CBaseMsg* received, MsgTypes type);
    CBaseMsg(const CBaseMsg& other);
    CBaseMsg& operator=(const CBaseMsg& other);
    virtual ~CBaseMsg();

    // Replaces out by the base part (placeholder header, routing section, reasons). False when a
    // routing text holds '~' or a control character: the frame would not read back.
    virtual bool TvlEncode(std::string& out);
    // The base part (header placeholder, routing fields, "12=1~", reasons) written into area, whose
    // capacity is kept: the class encoders reserve it once for the whole frame. False (area then
    // undefined) when a routing value cannot travel.
    bool TvlEncodeBaseInto(std::string& area);
    // The same base part written through w, staged with the fields that follow it, so that the
    // whole frame reaches its text in one copy. False when a routing value cannot travel.
    bool TvlEncodeBase(tvl::msg::FieldWriter& w);
    // Parses a whole text frame and takes its header (tags 1 and 2) from it.
    virtual bool TvlDecode(const char* text);

    // Writes the final header over the start of a finished text. False (text unchanged) when the
    // body is longer than the six-digit header can say.
    bool TvlFinalEncode(std::string& text);
    // Appends a ready-made field to RawMsg and rewrites the body length in its header. False when
    // there is no RawMsg, the field is not one well-formed field, or the body would grow too long.
    bool AppendField(std::string_view field);
    bool AppendTagValue(MsgTags tag, std::string_view value);
    bool AppendTagValue(MsgTags tag, int value);
    bool AppendTagValue(MsgTags tag, double value);
    bool AppendTagValue(MsgTags tag, MsgRejectReasons value);

    // One field at p: returns the characters consumed through its '~', 0 at the end of the text, -1
    // when malformed (tag 0 and an empty value then). The view overload never reads past text.
    static int TvlFieldParse(const char* p, MsgTags& tag, std::string& value, int maxLen);
    static int TvlFieldParse(std::string_view text, int& tag, std::string_view& value, int maxLen);

    // Decodes the routing section of RawMsg up to "12=1~" and sets BodyOffset behind it.
    bool TvlDecodeRoutingInfo();
    // The reasons and the common fields (239, 487, 492, 690); false (nothing done) for other tags.
    bool TvlDecodeCommonInfo(int tag, std::string_view value);
    bool TvlDecodeCommonInfo(MsgTags tag, std::string_view value) {
        return TvlDecodeCommonInfo(static_cast<int>(tag), value);
    }
    // The value after the first "~3=" of a raw text (searched in its first cut characters when cut > 0).
    static bool TvlDecodeObject(std::string_view text, std::string& out, int cut = 0);
    static bool TvlDecodeObject(const char* text, std::string& out, int cut = 0) {
        if (text == nullptr) {
            out.clear();
            return false;
        }
        return TvlDecodeObject(std::string_view(text), out, cut);
    }

    // Replies: destination from source, source cleared; or addressed to a request's sender.
    void GetDestFromSource();
    void GetDestFromSource(const CBaseMsg* request);

    // Hands a received message over: header, routing, common members, reasons, and the raw frame
    // itself (src no longer owns it).
    void TransferData(CBaseMsg* src);
    void Clear(bool freeRaw);

    void AddReason(MsgReasons v);
    void RemoveReason(MsgReasons v);
    void SetReason(MsgReasons v);
    void ClearReason();
    bool IsReason(MsgReasons v) const;
    void AddRejectReason(MsgRejectReasons v);
    void RemoveRejectReason(MsgRejectReasons v);
    void SetRejectReason(MsgRejectReasons v);
    void ClearRejectReason();
    bool IsRejectReason(MsgRejectReasons v) const;
    bool IsReject() const { return !RejectReasonList.empty(); }
    // "*Create*Cancel*"; empty for an empty list.
    std::string GetReasonString() const;
    std::string GetRejectReasonString() const;

    // Compact form. TvlEncode2 replaces out by the header and base section and returns its length;
    // 0 when Object cannot travel as a stop-bit string (a byte with bit 7 set or a control character
    // would end it early or corrupt it): the class encoder then returns 0 too.
    int TvlEncode2(std::string& out);
    // The same bytes into a writer that holds nothing yet (a frame built in a buffer); 0 (nothing
    // written) when Object cannot travel.
    int TvlEncode2(tvl::msg::ByteWriter& w);
    // Writes the body length into byte 1; false when the frame is longer than 258 bytes.
    bool TvlFinalEncode2(std::string& out);
    // The same over a frame of size bytes in a buffer.
    bool TvlFinalEncode2(std::uint8_t* frame, std::size_t size);
    // 2: not a compact frame; 1: fewer than 3 bytes; 0: header taken.
    int TvlDecodeHeader2(const char* p, std::size_t available);
    // Decodes the base section of RawMsg; false when it runs past the frame.
    bool TvlDecodeBase2();
    // Reads BaseLen and PresenceBits from a base section and its Object, when there is one.
    bool TvlDecodeObject2(const char* base, std::size_t available, std::string& out);

    // The raw frame as bytes (empty view when there is none).
    std::string_view RawView() const { return RawMsg ? std::string_view(*RawMsg) : std::string_view(); }

    std::int32_t MsgLen = 0;
    std::int32_t MsgBodyLen = 0;
    std::int32_t MsgType = 0;
    std::string Object;
    std::string SourceHostName;
    std::string SourceIp;
    std::int32_t SourcePort = 0;
    std::int32_t SourceThreadId = 0;
    std::string DestHostName;
    std::string DestIp;
    std::int32_t DestPort = 0;
    std::int32_t DestThreadId = 0;
    std::vector<MsgReasons> ReasonList;
    std::vector<MsgRejectReasons> RejectReasonList;
    // The frame as received or decoded: every byte, NUL bytes of binary bodies included.
    std::optional<std::string> RawMsg;
    std::int32_t BodyOffset = 16;
    bool Compressed = false;
    std::int32_t OrigBodyLen = 0;
    bool Binary = false;
    char Instrument = 'E';
    std::int32_t MsgVersion = 0;
    std::int32_t BaseFlags = 0;
    std::int32_t DbsNo = 0;
    char Encoding = '1';
    std::uint8_t BaseLen = 0;
    std::uint8_t PresenceBits = 0;
    // Which fields of the routing table the routing section carried (bit i: the table's entry i), so
    // a decoder that reads from the frame's first byte can take them from here instead of again.
    std::uint32_t RoutingSeen = 0;

private:
    void CopyCommon(const CBaseMsg& other);
};

// What the connection layer does with one received frame: keeps it as RawMsg of a bare message,
// reads the header and decodes the routing section (text) or the base section (compact). False for
// a frame that is broken: wrong length, malformed header, no end of routing section.
bool BaseMsgFromFrame(std::string frame, CBaseMsg& msg);

// Hands the buffer of a frame that has been sent back to this thread's text encoder, which builds
// its next frame in it: a connection that sends frame after frame then allocates none for them.
void RecycleFrameBuffer(std::string& sent);
