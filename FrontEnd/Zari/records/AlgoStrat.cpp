// The algo default record's field table and its text form: one declaration per field, read by
// both the decoder and the encoder.
#include "FrontEnd/Zari/records/AlgoStrat.h"

#include "FrontEnd/Zari/records/TagFieldReader.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

namespace {

// Turns the record into "tag=value~" text and back through five tables, one for each member type,
// that pair a local tag with a member pointer. Decode cuts off one field at a time with
// ReadTagField, and Find picks the member that takes its value. Encode walks the tables in a fixed
// order, and SetDefaults resets the numbers, texts and flags through them. No tag stands in two
// tables, so the order of the searches in Decode does not affect the result.
template <class T>
struct Field {
    int tag;
    T CAlgoStrat::*member;
};

// Each kind in the order the text form writes it.
constexpr Field<CTime> kTimes[] = {{21, &CAlgoStrat::StartTime}, {22, &CAlgoStrat::EndTime}};
// These are the record's own tags, not the numbers in the member names: Fix6019 travels here as
// 100, while CAlgoFixParams writes its Tag6019 as 6019.
constexpr Field<std::int32_t> kInts[] = {
    {6, &CAlgoStrat::MinPctVolume}, {7, &CAlgoStrat::MaxPctVolume}, {8, &CAlgoStrat::Display},
    {71, &CAlgoStrat::MinCrossQty}, {67, &CAlgoStrat::MinQty},      {100, &CAlgoStrat::Fix6019},
    {38, &CAlgoStrat::OrderCompletion}, {106, &CAlgoStrat::Fix9310}, {107, &CAlgoStrat::Fix9311},
    {111, &CAlgoStrat::Fix9313}, {112, &CAlgoStrat::Fix9144}, {113, &CAlgoStrat::Fix9116},
    {114, &CAlgoStrat::Fix9117}};
constexpr Field<double> kReals[] = {
    {44, &CAlgoStrat::TargetPctVolume}, {88, &CAlgoStrat::PctPerSlice}, {89, &CAlgoStrat::SizeLow},
    {90, &CAlgoStrat::SizeMax}, {68, &CAlgoStrat::PegDiff}, {69, &CAlgoStrat::Discretion},
    {72, &CAlgoStrat::SpeedPrice}, {73, &CAlgoStrat::SpeedTarget}, {74, &CAlgoStrat::GetDonePrice},
    {95, &CAlgoStrat::Fix6035}, {86, &CAlgoStrat::MaxLowPctDeviation}, {87, &CAlgoStrat::MaxHighPctDeviation},
    {99, &CAlgoStrat::Fix6028}, {104, &CAlgoStrat::Fix6040}, {105, &CAlgoStrat::Fix6039},
    {110, &CAlgoStrat::Fix9146}};
constexpr Field<std::string> kTexts[] = {
    {23, &CAlgoStrat::Text23}, {29, &CAlgoStrat::User}, {63, &CAlgoStrat::Urgency},
    {75, &CAlgoStrat::Scaling}, {76, &CAlgoStrat::CrossLmtPrice}, {24, &CAlgoStrat::Mode},
    {77, &CAlgoStrat::Text77}, {81, &CAlgoStrat::ExecBroker}, {82, &CAlgoStrat::Settlement},
    {53, &CAlgoStrat::Text53}, {54, &CAlgoStrat::Text54}, {91, &CAlgoStrat::Text91},
    {94, &CAlgoStrat::Fix6033}, {96, &CAlgoStrat::Fix6022}, {97, &CAlgoStrat::Fix6027},
    {98, &CAlgoStrat::Fix6029}, {101, &CAlgoStrat::Fix6021}, {102, &CAlgoStrat::Fix6137},
    {103, &CAlgoStrat::Fix6037}, {108, &CAlgoStrat::Fix9312}, {109, &CAlgoStrat::Fix9145}};
constexpr Field<bool> kFlags[] = {
    {78, &CAlgoStrat::Flag78}, {79, &CAlgoStrat::Flag79}, {80, &CAlgoStrat::Flag80}, {83, &CAlgoStrat::Flag83},
    {84, &CAlgoStrat::Flag84}, {85, &CAlgoStrat::Flag85}, {92, &CAlgoStrat::Flag92}, {93, &CAlgoStrat::Flag93}};

// The text form must fit a 1,024-character buffer with its terminator.
constexpr std::size_t kMaxText = 1023;

// The table's type fixes the type of the returned pointer, so Decode can assign through it without
// a cast. Null means the tag belongs to another table or to none.
template <class T, std::size_t N>
T* Find(CAlgoStrat& s, const Field<T> (&table)[N], int tag)
{
    for (const auto& f : table)
        if (f.tag == tag)
            return &(s.*f.member);
    return nullptr;
}

// Five characters or fewer, such as "9:30", give a default CTime instead of being parsed. "093000"
// has six and goes to ToTimeCTime.
CTime TimeOf(std::string_view text) { return text.size() <= 5 ? CTime() : ToTimeCTime(text); }

// Appends one field unless it would overrun the buffer; later fields are then left out too.
void Put(std::string& out, bool& full, int tag, std::string_view value)
{
    if (full)
        return;
    std::string field = std::to_string(tag);
    field += '=';
    field += value;
    field += '~';
    // "78=1~" takes 5 characters: after 1,018 it just fits, after 1,019 it closes the text. Flags
    // are written last, so they are the first to be lost when the texts are long.
    if (out.size() + field.size() > kMaxText) {
        full = true;
        return;
    }
    out += field;
}

} // namespace

CAlgoStrat::CAlgoStrat() { SetDefaults(); }

void CAlgoStrat::SetDefaults()
{
    StartTime = TimeOf("093000");
    EndTime = TimeOf("160000");
    for (const auto& f : kInts)
        this->*f.member = 0;
    for (const auto& f : kReals)
        this->*f.member = 0.0;
    for (const auto& f : kTexts)
        (this->*f.member).clear();
    for (const auto& f : kFlags)
        this->*f.member = false;
}

bool CAlgoStrat::Decode(std::string_view text)
{
    int tag = 0;
    std::string value;
    while (!text.empty()) {
        const int used = tvl::algo::ReadTagField(text, tag, value);
        // A malformed field ends the read, but the fields before it have already been stored and
        // stay so.
        if (used <= 0)
            break;
        text.remove_prefix(static_cast<std::size_t>(used));
        // A tag that no table knows falls through the whole chain. Its field has already been
        // removed from the view, so the loop goes on with the next one.
        if (auto* t = Find(*this, kTimes, tag))
            *t = TimeOf(value);
        else if (auto* i = Find(*this, kInts, tag))
            *i = tvl::Atoi(value);
        else if (auto* r = Find(*this, kReals, tag))
            *r = tvl::Atof(value);
        else if (auto* s = Find(*this, kTexts, tag))
            *s = value;
        else if (auto* b = Find(*this, kFlags, tag))
            *b = tvl::Atoi(value) != 0;
    }
    return true;
}

std::string CAlgoStrat::Encode() const
{
    std::string out;
    bool full = false;
    for (const auto& f : kTimes)
        if (!(this->*f.member).IsZero())
            Put(out, full, f.tag, ToTimeString(this->*f.member));
    // A whole number of 0 is left out, and Decode then keeps what the target record holds. The 0
    // comes back only if the target was reset first.
    for (const auto& f : kInts)
        if (this->*f.member != 0)
            Put(out, full, f.tag, std::to_string(this->*f.member));
    // Reals are written even at 0, with four decimals, so decoding over a used record replaces its
    // old values.
    for (const auto& f : kReals)
        Put(out, full, f.tag, tvl::DoubleToF(this->*f.member, 4));
    for (const auto& f : kTexts) {
        const std::string& v = this->*f.member;
        // A "~" inside a value would end the field early and turn the rest into fields of its own.
        if (!v.empty() && v.find('~') == std::string::npos)
            Put(out, full, f.tag, v);
    }
    // Both states are written, so a decoded text can switch a flag off as well as on.
    for (const auto& f : kFlags)
        Put(out, full, f.tag, this->*f.member ? "1" : "0");
    return out;
}
