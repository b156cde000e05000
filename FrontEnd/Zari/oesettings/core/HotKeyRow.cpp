// The hotkey line: one declaration of every field (tag, member, kind) drives Parse and Format, so
// the file's field order and the reader never drift apart.
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "gui/format/FieldParse.h"
#include "gui/format/ResText.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"


namespace {

constexpr int kKeepMarker = 6101, kDefaultMarker = 2600;

enum class FieldKind { Bool, U16, Int, Price, Text };

struct FieldDef {
    int tag;
    FieldKind kind;
    bool CHotKeyRow::*b = nullptr;
    std::uint16_t CHotKeyRow::*u = nullptr;
    std::int32_t CHotKeyRow::*i = nullptr;
    double CHotKeyRow::*d = nullptr;
    std::string CHotKeyRow::*s = nullptr;
};

FieldDef B(int tag, bool CHotKeyRow::*m) { return {tag, FieldKind::Bool, m}; }
FieldDef U(int tag, std::uint16_t CHotKeyRow::*m) { return {tag, FieldKind::U16, nullptr, m}; }
FieldDef I(int tag, std::int32_t CHotKeyRow::*m) { return {tag, FieldKind::Int, nullptr, nullptr, m}; }
FieldDef P(int tag, double CHotKeyRow::*m) { return {tag, FieldKind::Price, nullptr, nullptr, nullptr, m}; }
FieldDef T(int tag, std::string CHotKeyRow::*m)
{
    return {tag, FieldKind::Text, nullptr, nullptr, nullptr, nullptr, m};
}

using R = CHotKeyRow;
// In the order the line is written; the text fields only when not empty.
const FieldDef kFields[] = {
    B(24, &R::Version1),   B(25, &R::IsAlgo),     U(1, &R::CommandId),    U(2, &R::VirtualKey),
    U(3, &R::Modifiers),   I(4, &R::Action),      I(5, &R::Quantity),     I(13, &R::Kind),
    I(14, &R::Route),      I(9, &R::OrderType),   P(8, &R::LimitOffset),  P(19, &R::StopOffset),
    I(16, &R::Reserved16), I(17, &R::SecondQty),  P(20, &R::PriceStep),   I(22, &R::RepeatCount),
    T(6, &R::Symbol),      T(7, &R::LimitBase),   T(18, &R::StopBase),    T(11, &R::Destination),
    T(10, &R::Account),    T(12, &R::Tif),        T(23, &R::Currency),    T(15, &R::Strategy),
    T(21, &R::Name),
};

const FieldDef* FindTag(int tag)
{
    for (const FieldDef& f : kFields)
        if (f.tag == tag)
            return &f;
    return nullptr;
}

std::string TrimBlanks(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

// Order-type codes with their text ids, in the order OrderTypeFromText compares them.
constexpr struct {
    int code;
    int id;
} kOrderTypes[] = {{1, 2823}, {2, 2824}, {3, 2712}, {4, 2713}, {5, 2714},
                   {10, 3064}, {6, 6538}, {7, 6539}, {8, 6540}, {9, 6541}};

} // namespace

void CHotKeyRow::Reset()
{
    Version1 = IsAlgo = false;
    CommandId = VirtualKey = Modifiers = 0;
    Quantity = Kind = Action = Route = Reserved16 = OrderType = 0;
    SecondQty = -2;
    RepeatCount = 0;
    LimitOffset = StopOffset = PriceStep = 0.0;
    Symbol.clear();
    LimitBase.clear();
    StopBase.clear();
    Destination.clear();
    Account.clear();
    Tif.clear();
    Currency.clear();
    Strategy.clear();
    Name.clear();
}

void CHotKeyRow::Parse(const std::string& line)
{
    std::string_view rest(line);
    int tag = 0;
    std::string value;
    for (;;) {
        const int used = TvlGuiFieldParse(rest, tag, value, 1024);
        if (used <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(used));
        const FieldDef* f = FindTag(tag);
        if (!f)
            continue;
        switch (f->kind) {
        case FieldKind::Bool: this->*f->b = tvl::Atoi(value) != 0; break;
        case FieldKind::U16: this->*f->u = static_cast<std::uint16_t>(tvl::Atoi(value)); break;
        case FieldKind::Int: this->*f->i = tvl::Atoi(value); break;
        case FieldKind::Price: this->*f->d = tvl::Atof(value); break;
        case FieldKind::Text: this->*f->s = value; break;
        }
    }
    if (RepeatCount < 2)
        RepeatCount = 1;
    Symbol = TrimBlanks(Symbol);
    // The file keeps the marker words in the language the row was saved in; the windows compare a
    // row's fields with the loaded language's words, so a marker of any language reads as this one's.
    for (std::string* field : {&Symbol, &LimitBase, &StopBase, &Destination, &Account, &Tif, &Currency})
        for (int id : {kKeepMarker, kDefaultMarker})
            *field = GuiResTextInUserLanguage(id, *field, "");
    if (Symbol.empty() && !Version1)
        Symbol = HkText(kKeepMarker);
}

std::string CHotKeyRow::Format()
{
    Symbol = TrimBlanks(Symbol);
    std::string out;
    for (const FieldDef& f : kFields) {
        switch (f.kind) {
        case FieldKind::Bool:
            // a written line always carries the version field
            AppendFormat(out, "%d=%d~", f.tag, f.b == &R::Version1 || this->*f.b ? 1 : 0);
            break;
        case FieldKind::U16: // "%hd": the file has always held these as signed 16-bit numbers
            AppendFormat(out, "%d=%hd~", f.tag, static_cast<short>(this->*f.u));
            break;
        case FieldKind::Int:
            AppendFormat(out, "%d=%d~", f.tag, this->*f.i);
            break;
        case FieldKind::Price: {
            double v = this->*f.d;
            if (v != 0.0)
                v += 1e-15;
            AppendFormat(out, "%d=%.4f~", f.tag, v);
            break;
        }
        case FieldKind::Text: {
            const std::string& s = this->*f.s;
            if (!s.empty())
                AppendFormat(out, "%d=%s~", f.tag, s.c_str());
            break;
        }
        }
    }
    return out;
}

std::string CHotKeyRow::OrderTypeText(int code)
{
    for (const auto& t : kOrderTypes)
        if (t.code == code)
            return HkText(t.id);
    return {};
}

int CHotKeyRow::OrderTypeFromText(const std::string& text)
{
    for (const auto& t : kOrderTypes)
        if (text == HkText(t.id))
            return t.code;
    return 0;
}
