// The walker over a page's value table: loading from the store, the defaults and the write-back
// through the store's writer of single settings.
#include "FrontEnd/Zari/oesettings/core/OesForm.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

namespace {
// Sets the parts common to every builder and leaves the five member pointers null. Each builder
// then fills at most one of them, and the walker uses that pointer to find the store member.
OesField Make(int ctrl, OesKind kind, const char* sec, const char* key, const char* label)
{
    OesField f;
    f.ctrl = ctrl;
    f.kind = kind;
    f.section = sec;
    f.key = key;
    f.label = label;
    return f;
}
// Stands in for a control without a value. Text() returns a reference into it, so it has to
// outlive every call and stay constant.
const OesValue kNone{};
} // namespace

// The default is kept in the numeric slot as 1 or 0, which SetDefaults casts back to int.
OesField Chk(int ctrl, const char* sec, const char* key, bool CGlobalSettings::*m, bool def, const char* label)
{
    OesField f = Make(ctrl, OesKind::Check, sec, key, label);
    f.b = m;
    f.def = def ? 1 : 0;
    return f;
}

// The default and the stored number are positions in the combo, not resource ids; `entries` holds
// the ids.
OesField Idx(int ctrl, const char* sec, const char* key, int CGlobalSettings::*m, int def, std::vector<int> entries,
             const char* label)
{
    OesField f = Make(ctrl, OesKind::Index, sec, key, label);
    f.i = m;
    f.def = def;
    f.entries = std::move(entries);
    return f;
}

OesField Num(int ctrl, const char* sec, const char* key, int CGlobalSettings::*m, int def, const char* label)
{
    OesField f = Make(ctrl, OesKind::Int, sec, key, label);
    f.i = m;
    f.def = def;
    return f;
}

OesField Dbl(int ctrl, const char* sec, const char* key, double CGlobalSettings::*m, double def, const char* label)
{
    OesField f = Make(ctrl, OesKind::Double, sec, key, label);
    f.d = m;
    f.def = def;
    return f;
}

OesField Txt(int ctrl, const char* sec, const char* key, std::string CGlobalSettings::*m, const char* def,
             const char* label)
{
    OesField f = Make(ctrl, OesKind::Text, sec, key, label);
    f.t = m;
    f.defText = def;
    return f;
}

// The colour default travels through a double, which holds any 32-bit value exactly, so the cast
// back in SetDefaults loses nothing.
OesField Clr(int ctrl, const char* sec, const char* key, std::uint32_t CGlobalSettings::*m, std::uint32_t def,
             const char* label)
{
    OesField f = Make(ctrl, OesKind::Color, sec, key, label);
    f.c = m;
    f.def = def;
    return f;
}

// Searches the table in order and returns null for a control the page does not declare. The
// pointer refers into m_fields, so it lives as long as the model.
const OesField* COesFormModel::Field(int ctrl) const
{
    for (const OesField& f : m_fields)
        if (f.ctrl == ctrl)
            return &f;
    return nullptr;
}

// Reads without creating an entry. An unknown control gives 0, which Check() takes as unticked and
// FirstMissingChoice as a valid first entry; a missing choice has to be -1.
int COesFormModel::Int(int ctrl) const
{
    const auto it = m_values.find(ctrl);
    return it == m_values.end() ? 0 : it->second.i;
}

double COesFormModel::Dbl(int ctrl) const
{
    const auto it = m_values.find(ctrl);
    return it == m_values.end() ? 0 : it->second.d;
}

// The reference points into the value map or to kNone. A later SetText on the same control changes
// the text behind it, so copy it if the old text is still needed.
const std::string& COesFormModel::Text(int ctrl) const
{
    const auto it = m_values.find(ctrl);
    return it == m_values.end() ? kNone.t : it->second.t;
}

std::uint32_t COesFormModel::Color(int ctrl) const
{
    const auto it = m_values.find(ctrl);
    return it == m_values.end() ? 0 : it->second.c;
}

// The member pointer that is set decides the slot, not `kind`. A field without a member still gets
// an entry in the map, with its previous or zero value.
void COesFormModel::LoadFrom(const CGlobalSettings& s)
{
    for (const OesField& f : m_fields) {
        OesValue& v = m_values[f.ctrl];
        if (f.b)
            v.i = (s.*f.b) ? 1 : 0;
        else if (f.i)
            v.i = s.*f.i;
        else if (f.d)
            v.d = s.*f.d;
        else if (f.t)
            v.t = s.*f.t;
        else if (f.c)
            v.c = s.*f.c;
    }
}

// Here `kind` picks the slot, so fields without a store member get their default too. Only the
// page's values change; the store sees them at SaveTo.
void COesFormModel::SetDefaults()
{
    for (const OesField& f : m_fields) {
        OesValue& v = m_values[f.ctrl];
        switch (f.kind) {
        case OesKind::Check:
        case OesKind::Index:
        case OesKind::Int: v.i = static_cast<int>(f.def); break;
        case OesKind::Double: v.d = f.def; break;
        // A resource id takes precedence over the literal default text.
        case OesKind::Text: v.t = f.defRes ? HkText(f.defRes) : f.defText; break;
        case OesKind::Color: v.c = static_cast<std::uint32_t>(f.def); break;
        }
    }
}

void COesFormModel::SaveField(CGlobalSettings& s, const OesField& f, const OesValue& v)
{
    // A field lacking a section or key belongs to the page alone, so neither the store nor the
    // file is touched.
    if (!f.section || !f.key)
        return;
    // The member is set before SaveSetting, which receives just the section and key and therefore
    // has no other way to learn the new value from here.
    if (f.b)
        s.*f.b = v.i != 0;
    else if (f.i)
        s.*f.i = v.i;
    else if (f.d)
        s.*f.d = v.d;
    else if (f.t)
        s.*f.t = v.t;
    else if (f.c)
        s.*f.c = v.c;
    if (s.SaveSetting(f.section, f.key))
        return;
    // A key the store does not keep in memory: written as the page holds it.
    std::string text;
    switch (f.kind) {
    case OesKind::Check:
    case OesKind::Index:
    case OesKind::Int: text = Format("%d", v.i); break;
    case OesKind::Double: text = Format("%lg", v.d); break;
    case OesKind::Text: text = v.t; break;
    // The lowest byte is written first: 0x008000 becomes "0 128 0" and 0xFF0000 becomes "0 0 255".
    case OesKind::Color: text = Format("%u %u %u", v.c & 0xFF, (v.c >> 8) & 0xFF, (v.c >> 16) & 0xFF); break;
    }
    WritePrivateProfileString(f.section, f.key, text.c_str(), tvl::settings::kLastIni);
}

// Writes in table order, so moving a row in a page's table also moves its write. A field that
// never got a value is written as zero or empty text.
void COesFormModel::SaveTo(CGlobalSettings& s) const
{
    for (const OesField& f : m_fields) {
        const auto it = m_values.find(f.ctrl);
        SaveField(s, f, it == m_values.end() ? kNone : it->second);
    }
}

// The pairs are tested in the order given and the first negative index wins. The
// default-constructed result means that every listed combo has a choice.
OesCheckFailure FirstMissingChoice(const COesFormModel& m, const std::vector<std::pair<int, int>>& ctrlAndText,
                                   int captionId)
{
    for (const auto& [ctrl, text] : ctrlAndText)
        if (m.Int(ctrl) < 0)
            return {text, captionId, ctrl};
    return {};
}
