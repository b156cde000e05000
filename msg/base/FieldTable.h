// The declaration of a message or item class's fields: one static table per class lists each field
// once (tag, member, kind, default, write and read rule); one encoder and one decoder walk it.
//
// HOW TO ADD A MESSAGE CLASS (docs/message-classes.md has the same guide at more length)
//
//   #include "msg/base/MessageCodec.h"     // brings CBaseMsg, FieldTable, ItemList, the walkers
//
//   class CLegItem {                        // an item class: no base class
//   public:
//       char LegSide = 0;
//       std::string LegSym;
//       double LegStrikePrice = 0.0;
//       virtual ~CLegItem() = default;
//       static const tvl::msg::FieldTable<CLegItem>& Fields();
//       void Clear() { tvl::msg::ResetFields(*this); }
//       int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
//       int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
//   };
//
//   class CSampleMsg : public CBaseMsg {
//   public:
//       std::string Acct;
//       int Display = -1;
//       bool PossDupe = false;
//       double Tilt = 0.0;
//       tvl::msg::ItemList<CLegItem> LegList;   // owns its items; no copy for list classes
//
//       CSampleMsg() : CBaseMsg(MsgTypes::OrderMsg) {}
//       explicit CSampleMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
//       static const tvl::msg::FieldTable<CSampleMsg>& Fields();
//       void Clear() { tvl::msg::ResetFields(*this); }
//       bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
//       bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
//       // Optional hooks, found by name when present (see MessageCodec.h):
//       void BeforeEncode() { if (Object.empty()) Object = Acct; }
//   };
//
//   // In the .cpp, the fields in the order the encoder writes them:
//   const tvl::msg::FieldTable<CSampleMsg>& CSampleMsg::Fields() {
//       using F = tvl::msg::FieldDef<CSampleMsg>;
//       static const tvl::msg::FieldTable<CSampleMsg> table{{
//           F::Text(MsgTags::Acct, &CSampleMsg::Acct),
//           F::Int(MsgTags::Display, &CSampleMsg::Display, -1),          // left out only at -1
//           F::Flag(MsgTags::PossDupe, &CSampleMsg::PossDupe).ReadValueOne(),
//           F::Double(MsgTags::Tilt, &CSampleMsg::Tilt).NoOffset(),
//           F::List<&CSampleMsg::LegList>(ListTypes::OrderLegItem),     // 25=37~ ... 26=37~ per leg
//       }};
//       return table;
//   }
//
// Kinds and their text: Text/Time/Date "%s" (std::string), Int "%d" (int), UInt "%u" (std::uint32_t),
// Int64 "%lld" (std::int64_t), Char "%c" (char), Flag "1"/"0" (bool), Double "%.10lg" of value + 1e-15
// (double; .G12(), .G15(), .F4() (= "%.4lf"), .NoOffset() change that; 0 is never shifted).
// Write rules: a field is written when it differs from its default (texts: when not empty either;
// chars: when not 0 either); .Always() writes it always (a flag as 1 or 0); for Int, UInt, Int64 and
// Double .NonNegative() writes it when >= 0, .Positive() when > 0 and .NonZero() when not 0 (so a
// default of -1 meaning "not set" is written as -1).
// Read rules: by kind (atoi, atof, first character, text as is); flags read .ReadPresence()
// (the default: present means true), .ReadFirstCharOne() or .ReadValueOne() (exactly "1").
// Special fields: F::Hook(tag, encodeFn, decodeFn[, resetFn]) sits in the table at its place in the
// write order; encodeFn(const T&, FieldWriter&) -> bool writes whatever it needs (or nothing),
// decodeFn(T&, std::string_view value) -> bool stores the value (false: malformed, decode fails).
// Lists: F::List<&T::Member>(ListTypes) writes each item between 25=<v>~ and 26=<v>~ and reads one
// item per 25 field; .MatchMarker() takes only 25 fields with that value (the others are skipped),
// .Markers(MsgTags::BeginListItem2, MsgTags::EndListItem2) uses the 656/657 pair, .Reserve(n) reserves
// n characters per item. Table options: {.from = DecodeFrom::FrameStart} decodes from the start of
// the frame; {.compress = true} makes a compressing class (body deflated when Compressed is set).
// Encoders refuse (return false) a text or char value holding '~', NUL or another control character.
#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "msg/base/FieldReader.h"
#include "msg/base/FieldWriter.h"
#include "msg/base/ItemList.h"
#include "utility/enums/ListTypes.h"
#include "utility/enums/MsgTags.h"

namespace tvl::msg {

enum class Kind : std::uint8_t { Text, Time, Date, Int, UInt, Int64, Char, Flag, Double, Hook, List };
// When a field is written: NotDefault (differs from its default), Always, and for Int, Int64 and
// Double NonNegative (>= 0), Positive (> 0) or NonZero (not 0 whatever the default: a "not set" -1 travels);
// for UInt the same (NonNegative then writes always, NonZero leaves out only 0 whatever the default).
enum class WriteRule : std::uint8_t { NotDefault, Always, NonNegative, Positive, NonZero };
enum class ReadRule : std::uint8_t { ByKind, Presence, FirstCharOne, ValueIsOne };
// What a list or hook entry did with a tag: took it, left it to the next entry, or found it malformed.
enum class HookResult : std::uint8_t { Done, NotMine, Fail };
// Where a message decoder starts: behind "12=1~" (reasons included), or at the frame's first byte
// (header and routing fields then reach TvlDecodeCommonInfo, which ignores all but the common ones).
enum class DecodeFrom : std::uint8_t { BodyOffset, FrameStart };

struct TableOptions {
    DecodeFrom from = DecodeFrom::BodyOffset;
    // A compressing class: when Compressed is set the body is deflated on encode and inflated on decode.
    bool compress = false;
    int compressLevel = 9;
    int maxValueLen = CBaseMsg::kMaxValueLen;
};

template <class T>
struct FieldDef {
    int tag = 0;
    Kind kind = Kind::Text;
    WriteRule write = WriteRule::NotDefault;
    ReadRule read = ReadRule::ByKind;
    DoubleFormat dfmt{};
    long long defInt = 0;
    double defDouble = 0.0;
    const char* defText = "";

    std::string T::*text = nullptr;
    int T::*i32 = nullptr;
    std::uint32_t T::*u32 = nullptr;
    std::int64_t T::*i64 = nullptr;
    char T::*ch = nullptr;
    bool T::*flag = nullptr;
    double T::*dbl = nullptr;

    // Hooks written by a class.
    bool (*hookEncode)(const T&, FieldWriter&) = nullptr;
    bool (*hookDecode)(T&, std::string_view) = nullptr;
    void (*hookReset)(T&) = nullptr;
    // Lists (generated by List<>).
    bool (*listEncode)(const T&, const FieldDef&, FieldWriter&) = nullptr;
    HookResult (*listDecode)(T&, const FieldDef&, FieldReader&, std::string_view) = nullptr;
    void (*listReset)(T&) = nullptr;
    int listType = 0;
    int endTag = 0;
    bool matchMarker = false;
    int reservePerItem = 0;

    static constexpr FieldDef Text(MsgTags t, std::string T::*m, const char* def = "") {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Text;
        f.text = m;
        f.defText = def;
        return f;
    }
    // A six-digit "HHMMSS" text (it travels as text; the round-trip test fills it as a time).
    static constexpr FieldDef Time(MsgTags t, std::string T::*m) {
        FieldDef f = Text(t, m);
        f.kind = Kind::Time;
        return f;
    }
    // An eight-digit "YYYYMMDD" text.
    static constexpr FieldDef Date(MsgTags t, std::string T::*m) {
        FieldDef f = Text(t, m);
        f.kind = Kind::Date;
        return f;
    }
    static constexpr FieldDef Int(MsgTags t, int T::*m, int def = 0) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Int;
        f.i32 = m;
        f.defInt = def;
        return f;
    }
    static constexpr FieldDef UInt(MsgTags t, std::uint32_t T::*m, std::uint32_t def = 0) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::UInt;
        f.u32 = m;
        f.defInt = def;
        return f;
    }
    static constexpr FieldDef Int64(MsgTags t, std::int64_t T::*m, std::int64_t def = 0) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Int64;
        f.i64 = m;
        f.defInt = def;
        return f;
    }
    static constexpr FieldDef Char(MsgTags t, char T::*m, char def = 0) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Char;
        f.ch = m;
        f.defInt = def;
        return f;
    }
    static constexpr FieldDef Flag(MsgTags t, bool T::*m, bool def = false) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Flag;
        f.flag = m;
        f.defInt = def ? 1 : 0;
        f.read = ReadRule::Presence;
        return f;
    }
    static constexpr FieldDef Double(MsgTags t, double T::*m, double def = 0.0) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Double;
        f.dbl = m;
        f.defDouble = def;
        return f;
    }
    static constexpr FieldDef Hook(MsgTags t, bool (*enc)(const T&, FieldWriter&), bool (*dec)(T&, std::string_view),
                                   void (*reset)(T&) = nullptr) {
        FieldDef f;
        f.tag = static_cast<int>(t);
        f.kind = Kind::Hook;
        f.hookEncode = enc;
        f.hookDecode = dec;
        f.hookReset = reset;
        return f;
    }
    template <auto Member>
    static constexpr FieldDef List(ListTypes itemType);

    constexpr FieldDef Always() const { return With([](FieldDef& f) { f.write = WriteRule::Always; }); }
    constexpr FieldDef NonNegative() const { return With([](FieldDef& f) { f.write = WriteRule::NonNegative; }); }
    constexpr FieldDef Positive() const { return With([](FieldDef& f) { f.write = WriteRule::Positive; }); }
    constexpr FieldDef NonZero() const { return With([](FieldDef& f) { f.write = WriteRule::NonZero; }); }
    constexpr FieldDef ReadPresence() const { return With([](FieldDef& f) { f.read = ReadRule::Presence; }); }
    constexpr FieldDef ReadFirstCharOne() const { return With([](FieldDef& f) { f.read = ReadRule::FirstCharOne; }); }
    constexpr FieldDef ReadValueOne() const { return With([](FieldDef& f) { f.read = ReadRule::ValueIsOne; }); }
    constexpr FieldDef G12() const { return With([](FieldDef& f) { f.dfmt.digits = 12; }); }
    constexpr FieldDef G15() const { return With([](FieldDef& f) { f.dfmt.digits = 15; }); }
    constexpr FieldDef F4() const {
        return With([](FieldDef& f) {
            f.dfmt.digits = 4;
            f.dfmt.fixed = true;
        });
    }
    constexpr FieldDef NoOffset() const { return With([](FieldDef& f) { f.dfmt.offset = false; }); }
    constexpr FieldDef MatchMarker() const { return With([](FieldDef& f) { f.matchMarker = true; }); }
    constexpr FieldDef Reserve(int perItem) const {
        FieldDef c = *this;
        c.reservePerItem = perItem;
        return c;
    }
    constexpr FieldDef Markers(MsgTags begin, MsgTags end) const {
        FieldDef c = *this;
        c.tag = static_cast<int>(begin);
        c.endTag = static_cast<int>(end);
        return c;
    }

private:
    template <class Fn>
    constexpr FieldDef With(Fn fn) const {
        FieldDef c = *this;
        fn(c);
        return c;
    }
};

// Joins field groups (std::arrays of entries, e.g. a group function shared by several classes) into
// one array in the order given, for the FieldTable constructor that takes a span.
template <class T, std::size_t... N>
constexpr std::array<FieldDef<T>, (N + ...)> ConcatFields(const std::array<FieldDef<T>, N>&... parts) {
    std::array<FieldDef<T>, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// A cheap first test per entry for the encoder: most fields of a large class stand at their
// defaults, and the encoder finds the others by one masked compare of 8 bytes at each member (a
// text by its length word) before it reads any entry. A match always means "not written"; every
// other entry (and every entry a compare cannot judge: mask 0, pattern 1) takes its full rule.
struct SkipCheck {
    std::uint32_t offset = 0;   // of the bytes read in the object
    std::uint64_t mask = 0;     // of the 8 bytes read at offset
    std::uint64_t pattern = 1;  // the masked bytes of a value that is never written
};

// The skip tests laid out for the machine: the tested bytes of every entry gathered into 16-byte
// blocks of the object, each with its mask and the masked bytes of "never written", so that one
// compare judges all entries of a block (an order's 117 tests take about 60 blocks). A block whose
// bytes differ names the entries whose own bytes differ; those and the entries a compare cannot
// judge are the ones that may be written.
struct SkipBlocks {
    struct alignas(16) Bytes16 {
        std::uint8_t b[16];
    };
    struct Member {
        std::uint16_t index;  // the entry's place in the table
        std::uint16_t bytes;  // its bytes in the block, one bit each
    };
    static constexpr std::size_t kMaxWords = 8;  // tables of up to 512 entries; longer ones test per entry
    bool usable = false;
    std::size_t words = 0;                  // 64-entry words of the table
    std::vector<std::uint32_t> offsets;     // of each block in the object
    std::vector<Bytes16> masks, patterns;   // per block
    std::vector<std::uint32_t> firstMember; // per block and one more: its members in members
    std::vector<Member> members;
    std::vector<std::uint64_t> always;      // entries that always take their full rule
    // A block that would judge one entry alone by a whole word that is never written as zero (a
    // text's length word, most often: texts stand 32 bytes apart, one to a block) is cheaper as a
    // plain word test without a branch; these are listed by entry, two to a pair (one 16-byte
    // compare tests both), per 64-entry word of the table. A pair's bits are the entries' bits in
    // their 64-entry word; an odd word's pair is filled with a word at offset 0 and no bit.
    struct alignas(16) ZeroPair {
        std::uint64_t bits[2];
        std::uint32_t offset[2];  // of the words in the object
    };
    std::vector<ZeroPair> zeroPairs;
    std::vector<std::uint32_t> firstZeroPair;  // per 64-entry word and one more
};

// What the encoder's walk does with an entry whose skip test said "may be written", decided once per
// table: most entries' tests are exact (the test differs exactly when the rule writes), so the walk
// writes them with no rule of its own; the others take their full rule from the entry.
enum class EncodeOpCode : std::uint8_t {
    Text,          // a text, written (tested non-empty, and its default is empty or it is always written)
    Int32,         // an int, written
    UInt32,        // a 32-bit unsigned word, written
    Int64,         // a 64-bit integer, written
    Char,          // a char, written (tested as not 0 and not its default)
    Flag,          // a flag, written as 1 or 0
    Double,        // a double, written when it differs from def (the rule NotDefault or NonZero)
    DoubleAlways,  // a double, written
    Plain,         // any other plain entry: its full rule
    Special,       // a hook or a list
};

// One entry of the walk's plan: the tag's text, its length and what to do in one 16-byte head
// (the writers copy a tag's 16 bytes whole and write over what follows the tag), the member's place
// in the object and the double rules, in one 32-byte line.
struct alignas(32) EncodeOp {
    static constexpr std::size_t kTagMax = 14;
    char head[16];          // "<tag>=" in the first kTagMax, then its length, then the EncodeOpCode
    double def;             // Double: the value not written
    std::uint32_t offset;   // of the member in the object
    DoubleFormat dfmt;
    std::size_t tagLen() const { return static_cast<std::uint8_t>(head[kTagMax]); }
    EncodeOpCode code() const { return static_cast<EncodeOpCode>(head[kTagMax + 1]); }
};
static_assert(sizeof(EncodeOp) == 32);

// Where a std::string keeps its length, found on probes: -1 when no 8-byte word of the object
// holds it (texts are then judged by their full rule).
int StringLengthWordOffset();

// The fields of one class in write order, with a direct index from tag to entries for the decoder.
template <class T>
class FieldTable {
public:
    // A class without fields of its own (a ping) has an empty table.
    FieldTable() : FieldTable(std::span<const FieldDef<T>>{}) {}
    FieldTable(std::initializer_list<FieldDef<T>> defs, TableOptions options = {})
        : FieldTable(std::span<const FieldDef<T>>(defs.begin(), defs.size()), options) {}
    // A table over entries built elsewhere, e.g. field groups joined with ConcatFields.
    explicit FieldTable(std::span<const FieldDef<T>> defs, TableOptions options = {}) : options_(options) {
        // "{{}}" reads as one value-initialised entry; tag 0 is no field, so such entries are dropped.
        for (const auto& d : defs)
            if (d.tag != 0)
                defs_.push_back(d);
        int maxTag = 0;
        for (const auto& d : defs_)
            maxTag = d.tag > maxTag ? d.tag : maxTag;
        first_.assign(static_cast<std::size_t>(maxTag) + 1, -1);
        next_.assign(defs_.size(), -1);
        // Each entry's "<tag>=" made once, for the encoder.
        tagTexts_.resize(defs_.size());
        for (std::size_t i = 0; i < defs_.size(); ++i)
            tagTexts_[i].n = static_cast<std::uint8_t>(TagText(defs_[i].tag, tagTexts_[i].s));
        // Chain entries of one tag in table order (lists of several item kinds share tag 25).
        for (int i = static_cast<int>(defs_.size()) - 1; i >= 0; --i) {
            int t = defs_[i].tag;
            if (t < 0)
                continue;
            next_[i] = first_[t];
            first_[t] = static_cast<std::int16_t>(i);
        }
    }
    std::span<const FieldDef<T>> fields() const { return defs_; }
    // "<tag>=" of entry i.
    std::string_view tagText(std::size_t i) const { return {tagTexts_[i].s, tagTexts_[i].n}; }
    const TableOptions& options() const { return options_; }
    // First entry of a tag, or null; Next gives the following entry of the same tag.
    const FieldDef<T>* Find(int tag) const {
        if (tag < 0 || static_cast<std::size_t>(tag) >= first_.size() || first_[tag] < 0)
            return nullptr;
        return &defs_[first_[tag]];
    }
    const FieldDef<T>* Next(const FieldDef<T>* d) const {
        int n = next_[static_cast<std::size_t>(d - defs_.data())];
        return n < 0 ? nullptr : &defs_[n];
    }
    // The skip test of every entry, in table order; made from the first object encoded (the members'
    // places are the same in every object of the class).
    const SkipCheck* skipChecks(const T& obj) const {
        // A flag read first: std::call_once enters the runtime's once-routine on every call.
        if (!skipsReady_.load(std::memory_order_acquire)) {
            std::call_once(skipOnce_, [&] {
                MakeSkipChecks(obj);
                MakeSkipBlocks();
                MakeEncodeOps(obj);
                skipsReady_.store(true, std::memory_order_release);
            });
        }
        return skips_.data();
    }
    // The same tests in blocks, made with them (after skipChecks).
    const SkipBlocks& skipBlocks() const { return blocks_; }
    // The walk's plan, one op per entry in table order, made with them (after skipChecks).
    const EncodeOp* encodeOps() const { return ops_.data(); }

private:
    // Whether entry i's skip test is taken (a compare that can judge it, not an entry of the "always"
    // bits): only then does "may be written" mean "written" for an exact test.
    bool SkipTested(std::size_t i) const {
        if (skips_[i].mask == 0)
            return false;
        return !blocks_.usable || ((blocks_.always[i / 64] >> (i % 64)) & 1u) == 0;
    }

    void MakeEncodeOps(const T& obj) const {
        ops_.assign(defs_.size(), EncodeOp{});
        const char* base = reinterpret_cast<const char*>(&obj);
        for (std::size_t i = 0; i < defs_.size(); ++i) {
            const FieldDef<T>& d = defs_[i];
            EncodeOp& op = ops_[i];
            std::memcpy(op.head, tagTexts_[i].s, EncodeOp::kTagMax);  // a tag text has at most 13
            op.head[EncodeOp::kTagMax] = static_cast<char>(tagTexts_[i].n);
            op.dfmt = d.dfmt;
            EncodeOpCode code = EncodeOpCode::Plain;
            const bool always = d.write == WriteRule::Always;
            const bool tested = SkipTested(i);
            // A number tested under a sign rule still takes its rule: its test knows only the default.
            const bool exact = tested && d.write != WriteRule::NonNegative && d.write != WriteRule::Positive;
            auto place = [&](const void* at) {
                op.offset = static_cast<std::uint32_t>(static_cast<const char*>(at) - base);
            };
            // An integer is written by its op when its test is exact or it is always written.
            auto integer = [&](const void* at, EncodeOpCode c) {
                place(at);
                if (exact || always)
                    code = c;
            };
            switch (d.kind) {
            case Kind::Text:
            case Kind::Time:
            case Kind::Date:
                place(&(obj.*d.text));
                if (tested && (always || d.defText[0] == '\0'))
                    code = EncodeOpCode::Text;
                break;
            case Kind::Int: integer(&(obj.*d.i32), EncodeOpCode::Int32); break;
            case Kind::UInt: integer(&(obj.*d.u32), EncodeOpCode::UInt32); break;
            case Kind::Int64: integer(&(obj.*d.i64), EncodeOpCode::Int64); break;
            case Kind::Char:
                place(&(obj.*d.ch));
                if (tested && (always || d.defInt == 0))
                    code = EncodeOpCode::Char;
                break;
            case Kind::Flag:
                place(&(obj.*d.flag));
                if (tested || always)
                    code = EncodeOpCode::Flag;
                break;
            case Kind::Double:
                place(&(obj.*d.dbl));
                if (always) {
                    code = EncodeOpCode::DoubleAlways;
                } else if (d.write == WriteRule::NotDefault || d.write == WriteRule::NonZero) {
                    code = EncodeOpCode::Double;
                    op.def = d.write == WriteRule::NonZero ? 0.0 : d.defDouble;
                }
                break;
            case Kind::Hook:
            case Kind::List: code = EncodeOpCode::Special; break;
            }
            op.head[EncodeOp::kTagMax + 1] = static_cast<char>(code);
        }
    }

    void MakeSkipBlocks() const {
        SkipBlocks& b = blocks_;
        const std::size_t n = skips_.size();
        b.words = (n + 63) / 64;
        b.always.assign(b.words, 0);
        b.firstMember.assign(1, 0);
        b.firstZeroPair.assign(b.words + 1, 0);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> zeroWords;  // (entry, offset)
        if (sizeof(T) < 16 || b.words > SkipBlocks::kMaxWords)
            return;  // the per-entry tests decide
        struct Range {
            std::size_t index, offset, width;
        };
        std::vector<Range> ranges;
        for (std::size_t i = 0; i < n; ++i) {
            const SkipCheck& c = skips_[i];
            if (defs_[i].kind == Kind::Hook && defs_[i].hookEncode == nullptr)
                continue;  // a hook that only reads never writes
            if (c.mask == 0) {
                b.always[i / 64] |= 1ull << (i % 64);
                continue;
            }
            // Masks are 1, 4 or 8 low bytes: the first bytes of the member in memory.
            ranges.push_back({i, c.offset, static_cast<std::size_t>(std::popcount(c.mask)) / 8});
        }
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const Range& x, const Range& y) { return x.offset < y.offset; });
        for (std::size_t r = 0; r < ranges.size();) {
            const std::size_t start = std::min(ranges[r].offset, sizeof(T) - 16);
            SkipBlocks::Bytes16 mask{}, pattern{};
            for (; r < ranges.size() && ranges[r].offset + ranges[r].width <= start + 16; ++r) {
                const Range& e = ranges[r];
                const std::size_t at = e.offset - start;
                std::uint8_t want[8];
                std::memcpy(want, &skips_[e.index].pattern, sizeof want);
                bool clash = false;  // two entries of one member with different "never written" bytes
                for (std::size_t k = 0; k < e.width; ++k)
                    clash = clash || (mask.b[at + k] != 0 && pattern.b[at + k] != want[k]);
                if (clash) {
                    b.always[e.index / 64] |= 1ull << (e.index % 64);
                    continue;
                }
                for (std::size_t k = 0; k < e.width; ++k) {
                    mask.b[at + k] = 0xFF;
                    pattern.b[at + k] = want[k];
                }
                b.members.push_back({static_cast<std::uint16_t>(e.index),
                                     static_cast<std::uint16_t>(((1u << e.width) - 1) << at)});
            }
            const std::size_t first = b.firstMember.back();
            if (b.members.size() == first + 1) {
                const std::size_t i = b.members[first].index;
                if (skips_[i].mask == ~0ull && skips_[i].pattern == 0) {
                    b.members.pop_back();
                    zeroWords.emplace_back(static_cast<std::uint32_t>(i), skips_[i].offset);
                    continue;
                }
            }
            b.offsets.push_back(static_cast<std::uint32_t>(start));
            b.masks.push_back(mask);
            b.patterns.push_back(pattern);
            b.firstMember.push_back(static_cast<std::uint32_t>(b.members.size()));
        }
        // In entry order, in pairs within each of the table's 64-entry words.
        std::sort(zeroWords.begin(), zeroWords.end());
        for (std::size_t j = 0, k = 0; k < b.words; ++k) {
            for (std::size_t half = 0; j < zeroWords.size() && zeroWords[j].first / 64 == k; ++j, half ^= 1) {
                if (half == 0)
                    b.zeroPairs.push_back({});
                b.zeroPairs.back().bits[half] = 1ull << (zeroWords[j].first % 64);
                b.zeroPairs.back().offset[half] = zeroWords[j].second;
            }
            b.firstZeroPair[k + 1] = static_cast<std::uint32_t>(b.zeroPairs.size());
        }
        b.usable = true;
    }

    void MakeSkipChecks(const T& obj) const {
        skips_.resize(defs_.size());
        const char* base = reinterpret_cast<const char*>(&obj);
        static const int lengthWord = StringLengthWordOffset();
        for (std::size_t i = 0; i < defs_.size(); ++i) {
            const FieldDef<T>& d = defs_[i];
            SkipCheck& c = skips_[i];
            auto word = [&](const void* at, std::size_t size, std::uint64_t value) {
                const std::size_t off = static_cast<std::size_t>(static_cast<const char*>(at) - base);
                if (off + 8 > sizeof(T))
                    return;  // an 8-byte read would leave the object: the full rule decides
                c.offset = static_cast<std::uint32_t>(off);
                c.mask = size >= 8 ? ~0ull : ((1ull << (8 * size)) - 1);
                c.pattern = value & c.mask;
            };
            const bool notDefault = d.write == WriteRule::NotDefault;
            const bool nonZero = d.write == WriteRule::NonZero;
            // A sign rule whose default it never writes (a "not set" -1 under NonNegative, 0 under
            // Positive): the default's bytes mean "not written" too; any other value takes the rule.
            const bool signRule = d.write == WriteRule::NonNegative || d.write == WriteRule::Positive;
            auto signSkips = [&](auto def) {
                return signRule && (d.write == WriteRule::NonNegative ? !(def >= 0) : !(def > 0));
            };
            switch (d.kind) {
            case Kind::Text:
            case Kind::Time:
            case Kind::Date:
                // An empty text is never written, whatever the rule.
                if (lengthWord >= 0)
                    word(reinterpret_cast<const char*>(&(obj.*d.text)) + lengthWord, 8, 0);
                break;
            case Kind::Int:
                if (notDefault || nonZero || signSkips(d.defInt))
                    word(&(obj.*d.i32), 4, static_cast<std::uint32_t>(nonZero ? 0 : static_cast<int>(d.defInt)));
                break;
            case Kind::UInt:
                if (nonZero || (notDefault && d.defInt >= 0 && d.defInt <= 0xFFFFFFFFll))
                    word(&(obj.*d.u32), 4, nonZero ? 0 : static_cast<std::uint64_t>(d.defInt));
                break;
            case Kind::Int64:
                if (notDefault || nonZero || signSkips(d.defInt))
                    word(&(obj.*d.i64), 8, nonZero ? 0 : static_cast<std::uint64_t>(d.defInt));
                break;
            case Kind::Char:
                // 0 is never written; a char at its default is not written unless always.
                word(&(obj.*d.ch), 1,
                     d.write == WriteRule::Always ? 0 : static_cast<std::uint8_t>(static_cast<char>(d.defInt)));
                break;
            case Kind::Flag:
                if (notDefault)
                    word(&(obj.*d.flag), 1, d.defInt != 0 ? 1 : 0);
                break;
            case Kind::Double:
                if (nonZero || ((notDefault || signSkips(d.defDouble)) && d.defDouble == d.defDouble)) {
                    const double def = nonZero ? 0.0 : d.defDouble;
                    std::uint64_t bits = 0;
                    std::memcpy(&bits, &def, sizeof bits);
                    word(&(obj.*d.dbl), 8, bits);
                }
                break;
            case Kind::Hook:
            case Kind::List: break;
            }
        }
    }

    std::vector<FieldDef<T>> defs_;
    TableOptions options_;
    std::vector<std::int16_t> first_;
    std::vector<std::int16_t> next_;
    struct TagChars {
        char s[16];
        std::uint8_t n;
    };
    std::vector<TagChars> tagTexts_;
    mutable std::once_flag skipOnce_;
    mutable std::atomic<bool> skipsReady_{false};
    mutable std::vector<SkipCheck> skips_;
    mutable SkipBlocks blocks_;
    mutable std::vector<EncodeOp> ops_;
};

} // namespace tvl::msg
