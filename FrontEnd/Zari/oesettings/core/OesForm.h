// The shared model of the order-entry settings pages: each page declares its values once (control,
// section, key, kind, store member, default) and one walker loads, defaults and writes them.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"

class CGlobalSettings;

enum class OesKind { Check, Index, Int, Double, Text, Color };

// One value of a page. `entries` are the resource ids of a combo's fixed entries.
struct OesField {
    using S = CGlobalSettings;
    int ctrl = 0;
    OesKind kind = OesKind::Check;
    const char* section = nullptr; // null: a value of the page only, never written by the walker
    const char* key = nullptr;
    bool S::*b = nullptr;
    int S::*i = nullptr;
    double S::*d = nullptr;
    std::string S::*t = nullptr;
    std::uint32_t S::*c = nullptr;
    double def = 0;          // the defaults button's value (numbers, checks, indexes, colours)
    std::string defText;     // the defaults button's text
    int defRes = 0;          // or the defaults button's text by id
    std::vector<int> entries;
    const char* label = "";  // the control's label where the language library has none
};

// Field builders in the style of the store's table.
OesField Chk(int ctrl, const char* sec, const char* key, bool CGlobalSettings::*m, bool def, const char* label = "");
OesField Idx(int ctrl, const char* sec, const char* key, int CGlobalSettings::*m, int def, std::vector<int> entries,
             const char* label = "");
OesField Num(int ctrl, const char* sec, const char* key, int CGlobalSettings::*m, int def, const char* label = "");
OesField Dbl(int ctrl, const char* sec, const char* key, double CGlobalSettings::*m, double def,
             const char* label = "");
OesField Txt(int ctrl, const char* sec, const char* key, std::string CGlobalSettings::*m, const char* def,
             const char* label = "");
OesField Clr(int ctrl, const char* sec, const char* key, std::uint32_t CGlobalSettings::*m, std::uint32_t def,
             const char* label = "");

// A value as the page holds it: checks and indexes in `i` (-1 no choice), numbers in `i` or `d`.
struct OesValue {
    int i = 0;
    double d = 0;
    std::string t;
    std::uint32_t c = 0;
};

class COesFormModel {
public:
    explicit COesFormModel(std::vector<OesField> fields) : m_fields(std::move(fields)) {}
    virtual ~COesFormModel() = default;

    const std::vector<OesField>& Fields() const { return m_fields; }
    const OesField* Field(int ctrl) const;

    int Int(int ctrl) const;
    bool Check(int ctrl) const { return Int(ctrl) != 0; }
    double Dbl(int ctrl) const;
    const std::string& Text(int ctrl) const;
    std::uint32_t Color(int ctrl) const;
    void SetInt(int ctrl, int v) { m_values[ctrl].i = v; }
    void SetDbl(int ctrl, double v) { m_values[ctrl].d = v; }
    void SetText(int ctrl, std::string v) { m_values[ctrl].t = std::move(v); }
    void SetColor(int ctrl, std::uint32_t v) { m_values[ctrl].c = v; }

    // The store's values in (before the sheet is shown).
    virtual void LoadFrom(const CGlobalSettings& s);
    // Writes the page's keys into the store's members and the settings files, in table order.
    virtual void SaveTo(CGlobalSettings& s) const;
    // The defaults button (1278); false when the page has none.
    virtual bool HasDefaults() const { return true; }
    virtual void SetDefaults();
    // The page is shown the first time (rules that change values on showing).
    virtual void OnShow() {}
    // A click on a check box (rules that copy one box into another).
    virtual void OnClick(int /*ctrl*/) {}
    // The checks on leaving the page, in their order.
    virtual OesCheckFailure Validate() { return {}; }
    // Whether a control is enabled under the current values.
    virtual bool Enabled(int /*ctrl*/) const { return true; }

protected:
    // Writes one field (through the store's writer of single settings).
    static void SaveField(CGlobalSettings& s, const OesField& f, const OesValue& v);
    std::vector<OesField> m_fields;
    std::map<int, OesValue> m_values;
};

// The first combo without a choice, as the "no choice" checks of the pages ask: the text id of the
// failure for the first control in `order` whose index is negative.
OesCheckFailure FirstMissingChoice(const COesFormModel& m, const std::vector<std::pair<int, int>>& ctrlAndText,
                                   int captionId);
