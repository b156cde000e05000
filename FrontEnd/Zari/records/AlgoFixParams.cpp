// The custom FIX tag record's table and its writer into the order's Fix1 and Fix2 texts.
#include "FrontEnd/Zari/records/AlgoFixParams.h"

#include <algorithm>

#include "FrontEnd/Zari/records/TagFieldReader.h"
#include "platform/core/Numbers.h"

namespace {

// Carries the tag values between the record and one "tag=value|" text through three tables, each
// entry pairing a tag with a pointer to the member that holds it. Clear, EncodeText and Decode
// walk the same tables, so a member listed there is reset, written and read with no code of its
// own. Tag 6028 stands outside them because its writing hangs on HasTag6028, and each of the three
// handles it by hand. EncodeText builds the whole text and Encode only cuts it in two.
struct IntField {
    int tag;
    std::int32_t CAlgoFixParams::*member;
};
struct RealField {
    int tag;
    double CAlgoFixParams::*member;
    int decimals;
};
struct TextField {
    int tag;
    std::string CAlgoFixParams::*member;
};

constexpr IntField kInts[] = {{6019, &CAlgoFixParams::Tag6019}, {9310, &CAlgoFixParams::Tag9310},
                              {9311, &CAlgoFixParams::Tag9311}, {9313, &CAlgoFixParams::Tag9313},
                              {9144, &CAlgoFixParams::Tag9144}, {9116, &CAlgoFixParams::Tag9116},
                              {9117, &CAlgoFixParams::Tag9117}};
// Written when not 0; 6028 follows them on its own mark.
constexpr RealField kReals[] = {{6035, &CAlgoFixParams::Tag6035, 0}, {6040, &CAlgoFixParams::Tag6040, 2},
                                {6039, &CAlgoFixParams::Tag6039, 2}, {9146, &CAlgoFixParams::Tag9146, 4}};
constexpr TextField kTexts[] = {{6033, &CAlgoFixParams::Tag6033}, {6022, &CAlgoFixParams::Tag6022},
                                {6027, &CAlgoFixParams::Tag6027}, {6029, &CAlgoFixParams::Tag6029},
                                {6021, &CAlgoFixParams::Tag6021}, {6137, &CAlgoFixParams::Tag6137},
                                {6037, &CAlgoFixParams::Tag6037}, {9312, &CAlgoFixParams::Tag9312},
                                {9145, &CAlgoFixParams::Tag9145}};

constexpr std::size_t kMaxText = 1023;  // a 1,024-character buffer with its terminator
constexpr std::size_t kFieldLen = 250;  // each of Fix1 and Fix2
constexpr double kNudge = 1e-15;        // keeps a value just below a rounding edge from rounding down

// Once one pair does not fit, full stays set and later, shorter pairs are refused too, so the text
// ends after a whole pair. With 1,020 characters written, "9310=5|" (7 characters) would reach
// 1,027, so it and all that follow are left out.
void Put(std::string& out, bool& full, int tag, const std::string& value)
{
    if (full)
        return;
    std::string pair = std::to_string(tag) + '=' + value + '|';
    if (out.size() + pair.size() > kMaxText) {
        full = true;
        return;
    }
    out += pair;
}

} // namespace

void CAlgoFixParams::Clear()
{
    HasTag6028 = false;
    for (const auto& f : kInts)
        this->*f.member = 0;
    for (const auto& f : kReals)
        this->*f.member = 0.0;
    Tag6028 = 0.0;
    for (const auto& f : kTexts)
        (this->*f.member).clear();
}

std::string CAlgoFixParams::EncodeText() const
{
    std::string out;
    bool full = false;
    for (const auto& f : kInts)
        if (this->*f.member != 0)
            Put(out, full, f.tag, std::to_string(this->*f.member));
    for (const auto& f : kReals)
        if (this->*f.member != 0.0)
            Put(out, full, f.tag, tvl::DoubleToF(this->*f.member + kNudge, f.decimals));
    // The mark lets a deliberate 0 reach the text. That 0 goes out without the nudge, which only
    // non-zero values get.
    if (HasTag6028)
        Put(out, full, 6028, tvl::DoubleToF(Tag6028 != 0.0 ? Tag6028 + kNudge : 0.0, 2));
    for (const auto& f : kTexts) {
        const std::string& v = this->*f.member;
        // A separator inside a value would let it add or change other tags of the order.
        if (!v.empty() && v.find_first_of("|~") == std::string::npos)
            Put(out, full, f.tag, v);
    }
    return out;
}

void CAlgoFixParams::Encode(std::string& first, std::string& second) const
{
    const std::string text = EncodeText();
    if (text.size() <= kFieldLen) {
        first = text;
        second.clear();
        return;
    }
    // The cut goes by character count and may fall inside a pair: 300 characters give 250 and 50.
    // The two parts can be read back only when joined in order.
    first = text.substr(0, kFieldLen);
    second = text.substr(kFieldLen);
}

bool CAlgoFixParams::Decode(const std::string& text)
{
    // the pairs take the shape of the tagged fields, each closed by "~"
    std::string work = text.substr(0, std::min(text.size(), kMaxText));
    // ReadTagField ends a value at "~", so the separators are swapped first. EncodeText refuses
    // values holding either character, so the swap cannot split a value it wrote.
    for (char& c : work)
        if (c == '|')
            c = '~';
    std::string_view rest(work);
    for (;;) {
        int tag = 0;
        std::string value;
        const int used = tvl::algo::ReadTagField(rest, tag, value);
        // Covers both the end of the text (0) and a malformed pair (-1), such as one with an empty
        // value or one cut off by the length limit.
        if (used <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(used));
        bool known = false;
        for (const auto& f : kInts)
            if (f.tag == tag) {
                this->*f.member = tvl::Atoi(value);
                known = true;
            }
        for (const auto& f : kReals)
            if (f.tag == tag) {
                this->*f.member = tvl::Atof(value);
                known = true;
            }
        if (tag == 6028)
            Tag6028 = tvl::Atof(value);
        // Tags found in no table are skipped without ending the read. When a tag comes twice, the
        // later value wins.
        if (!known)
            for (const auto& f : kTexts)
                if (f.tag == tag)
                    this->*f.member = value;
    }
    return true;
}
