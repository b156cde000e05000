// The ladder's settings section: one table of keys walked by the reader and the writer.
// Colours are "%d %d %d" texts, schemes seven COLORREF integers, lists comma-separated.
#include "FrontEnd/Zari/ladder/model/DomeSettings.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Format.h"
#include "platform/core/Profile.h"

namespace tvl::ladder {
namespace {

// Loads and saves a ladder window's settings as text keys in one profile section. Plain values go
// through kFields, while colours and schemes go through key arrays paired by index with accessor
// functions; the remaining keys are handled one by one. Read marks an absent key, so Load
// overwrites only what the section holds. Save uses the same text forms, so a change to one side's
// format needs the same change on the other. Sections that count as templates do not exchange the
// window keys.
enum class Kind { Bool, Int, Colour, Scheme, Text };
// kind must name the real type of the member that at returns, because Load and Save cast the
// untyped pointer by kind alone.
struct Field {
    const char* key;
    Kind kind;
    void* (*at)(CDomeSettings&);
};

// Taking the member pointer as a template argument gives each setting its own plain function,
// which fits the table's single function-pointer type.
template <auto Member>
void* At(CDomeSettings& s) { return &(s.*Member); }

// The plain keys, in the order they are written.
const Field kFields[] = {
    {"OeBar", Kind::Bool, At<&CDomeSettings::oeBar>},
    {"PosBar", Kind::Bool, At<&CDomeSettings::posBar>},
    {"TradeSound", Kind::Bool, At<&CDomeSettings::tradeSound>},
    {"BrokerCode", Kind::Bool, At<&CDomeSettings::brokerCode>},
    {"BrokerName", Kind::Bool, At<&CDomeSettings::brokerName>},
    {"ShowHeader", Kind::Bool, At<&CDomeSettings::showHeader>},
    {"AutosizeCols", Kind::Int, At<&CDomeSettings::autosizeCols>},
    {"ShowScroll", Kind::Bool, At<&CDomeSettings::showScroll>},
    {"ShowGrid", Kind::Bool, At<&CDomeSettings::showGrid>},
    {"TradeWavFile", Kind::Text, At<&CDomeSettings::tradeWavFile>},
    {"Theme", Kind::Int, At<&CDomeSettings::theme>},
};
// Entry i belongs to kColourKeys[i], so both lists must change together; i must be 0 to 8, as
// nothing checks it.
void* Colour(CDomeSettings& s, int i) {
    std::uint32_t* c[] = {&s.colours.gridBack1, &s.colours.gridText, &s.colours.gridLines, &s.colours.lastBack,
                          &s.colours.lastText,  &s.colours.bidBack,  &s.colours.bidText,   &s.colours.askBack,
                          &s.colours.askText};
    return c[i];
}
const char* kColourKeys[] = {"SkinGridBack1", "SkinGridText", "SkinGridLines", "SkinGridLastBack", "SkinGridLastText",
                             "SkinGridBidBack", "SkinGridBidText", "SkinGridAskBack", "SkinGridAskText"};
// Entry i belongs to kSchemeKeys[i]; a swap in one list alone would load and save colours under
// another scheme's key.
ColourScheme* Scheme(CDomeSettings& s, int i) {
    ColourScheme* c[] = {&s.schemes.classic, &s.schemes.soft,   &s.schemes.dark, &s.schemes.ocean, &s.schemes.storm,
                         &s.schemes.fog,     &s.schemes.copper, &s.schemes.gold, &s.schemes.lava};
    return c[i];
}
const char* kSchemeKeys[] = {"ClassicColors", "SoftColors",   "DarkColors", "OceanColors", "StormColors",
                             "FogColors",     "CopperColors", "GoldColors", "LavaColors"};
// These follow the custom scheme's slots 0 to 6, with the text colour last.
const char* kCustomKeys[] = {"FirstColor", "SecondColor", "ThirdColor", "FourthColor", "FifthColor", "SixthColor", "TextColor"};

// The one-character default stands for an absent key, which keeps it distinct from a key that is
// present but empty. Callers must test the result with Missing before parsing it.
std::string Read(const std::string& section, const char* key, const std::string& file) {
    return GetPrivateProfileString(section.c_str(), key, "\x01", file.c_str());
}
bool Missing(const std::string& v) { return v == "\x01"; }
void Write(const std::string& section, const char* key, const std::string& value, const std::string& file) {
    WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
}
// Red sits in the lowest byte, so 0x00FF8040 is written as "64 128 255".
std::string ColourText(std::uint32_t c) {
    return Format("%u %u %u", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
std::uint32_t ParseColour(const std::string& v) {
    int r = 0, g = 0, b = 0;
    if (std::sscanf(v.c_str(), "%d %d %d", &r, &g, &b) != 3)
        return 0;  // an empty or broken value gives black
    // Each part keeps only its low eight bits, so 256 becomes 0 rather than spilling into the next
    // colour.
    return Rgb(r & 0xFF, g & 0xFF, b & 0xFF);
}
// Schemes are stored as whole colour integers, not as the red, green and blue triples of
// ColourText.
std::string SchemeText(const ColourScheme& s) {
    return Format("%u,%u,%u,%u,%u,%u,%u", s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
}
// Splits on commas and keeps positions: an empty or non-numeric piece becomes 0, so "1,,3" gives
// 1, 0, 3 and "5," gives 5, 0. Only an empty text gives an empty list.
std::vector<int> Ints(const std::string& v) {
    std::vector<int> out;
    std::size_t pos = 0;
    while (pos <= v.size() && !v.empty()) {
        const auto comma = v.find(',', pos);
        out.push_back(std::atoi(v.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos).c_str()));
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return out;
}

} // namespace

// Looks for "-0" anywhere in the name, so "Dome-0" matches while "Dome-10" does not.
bool IsTemplateSection(const std::string& section) { return section.find("-0") != std::string::npos; }

bool CDomeSettings::ParseQtyButtons(const std::string& text) {
    const std::vector<int> v = Ints(text);
    // The length is tested before any assignment, so a short list leaves all presets and the
    // selection as they were.
    if (v.size() < 7)
        return false;
    for (int i = 0; i < 5; ++i)
        presets[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
    // The selected index sits between the fifth and sixth presets in the text, hence the crossed
    // indexes. It is stored without a range check; DefaultOrderQuantity falls back to DefQty for
    // an index outside 0 to 5.
    selectedPreset = v[5];
    presets[5] = v[6];
    return true;
}

std::string CDomeSettings::QtyButtonsText() const {
    return Format("%d,%d,%d,%d,%d,%d,%d", presets[0], presets[1], presets[2], presets[3], presets[4], selectedPreset,
                  presets[5]);
}

// Walks the pieces as a small state machine: a '~' piece opens a button, and the next two fill its
// colours. In "~5,1,2,~7,3,4," the first button gets command 5 with colours 1 and 2, the second
// command 7 with 3 and 4.
void CDomeSettings::ParseHkButtons(const std::string& text) {
    // All entries are cleared first, so buttons the text does not name end up with command 0.
    hotkeys = {};
    std::size_t n = 0, part = 0;
    std::size_t pos = 0;
    // The bound lets the loop go on with n at 12, since the twelfth button's colours come after
    // its command; a thirteenth '~' then ends the parse.
    while (pos < text.size() && n <= 12) {
        const auto comma = text.find(',', pos);
        const std::string piece = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (!piece.empty() && piece[0] == '~') {
            if (n == 12)
                break;
            hotkeys[n++].command = std::atoi(piece.c_str() + 1);
            // part names the colour expected next: 1 for colour1, 2 for colour2, and 0 to skip
            // pieces until another '~'. A '~' that comes early starts a new button and leaves the
            // missing colours at 0.
            part = 1;
        } else if (n > 0 && part == 1) {
            hotkeys[n - 1].colour1 = std::atol(piece.c_str());
            part = 2;
        } else if (n > 0 && part == 2) {
            hotkeys[n - 1].colour2 = std::atol(piece.c_str());
            part = 0;
        }
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
}

std::string CDomeSettings::HkButtonsText() const {
    std::string out;
    // Twelve entries are written even when unused, an empty one as "~0,0,0,", so each button keeps
    // its position on reading back.
    for (std::size_t i = 0; i < 12; ++i)
        AppendFormat(out, "~%d,%ld,%ld,", hotkeys[i].command, hotkeys[i].colour1, hotkeys[i].colour2);
    return out;
}

// Keys that are absent leave the object's current values alone, so loading into a used object
// mixes old and new settings; start from a fresh one to get the defaults.
void CDomeSettings::Load(const std::string& section, const std::string& file) {
    for (int i = 0; i < 9; ++i)
        if (const std::string v = Read(section, kColourKeys[i], file); !Missing(v))
            *static_cast<std::uint32_t*>(Colour(*this, i)) = ParseColour(v);
    // Derive runs after the nine stored colours are in place, so that it sees the loaded values
    // and not the defaults.
    colours.Derive();
    for (const Field& f : kFields) {
        const std::string v = Read(section, f.key, file);
        if (Missing(v))
            continue;
        void* p = f.at(*this);
        switch (f.kind) {
        case Kind::Bool: *static_cast<bool*>(p) = std::atoi(v.c_str()) != 0; break;
        case Kind::Int: *static_cast<int*>(p) = std::atoi(v.c_str()); break;
        // Only the first 512 characters of the text are kept.
        case Kind::Text: *static_cast<std::string*>(p) = v.substr(0, 512); break;
        default: break;
        }
    }
    for (int i = 0; i < 7; ++i)
        if (const std::string v = Read(section, kCustomKeys[i], file); !Missing(v))
            schemes.custom[static_cast<std::size_t>(i)] = ParseColour(v);
    // A scheme is replaced only by a list of exactly seven integers; any other length keeps the
    // scheme already held.
    for (int i = 0; i < 9; ++i)
        if (const std::string v = Read(section, kSchemeKeys[i], file); !Missing(v) && Ints(v).size() == 7)
            *Scheme(*this, i) = ParseScheme(v);
    if (const std::string v = Read(section, "BboHilite", file); !Missing(v)) {
        const auto items = Ints(v);
        // Slots beyond the end of the list are switched off: "1,0,1" sets the first and third and
        // clears the other three.
        for (std::size_t i = 0; i < bboHilite.size(); ++i)
            bboHilite[i] = i < items.size() && items[i] != 0;
    }
    // An empty value is passed over here, whereas an empty HkButtons is parsed and clears the
    // buttons.
    if (const std::string v = Read(section, "QtyButtons", file); !Missing(v) && !v.empty())
        ParseQtyButtons(v);
    if (const std::string v = Read(section, "HkButtons", file); !Missing(v))
        ParseHkButtons(v.substr(0, 4096));
    if (const std::string v = Read(section, "SkinFont", file); !Missing(v))
        font = ParseSkinFont(v);
    // A book grid's stored widths count only when all five are there and none is negative.
    for (auto [key, side] : {std::pair{"BidWidths", &bidWidths}, std::pair{"AskWidths", &askWidths}})
        if (const std::string v = Read(section, key, file); !Missing(v)) {
            const auto w = Ints(v);
            if (w.size() == kBookKinds && std::none_of(w.begin(), w.end(), [](int x) { return x < 0; }))
                std::copy(w.begin(), w.end(), side->begin());
        }
    // Cols gives kinds and order, and Widths is matched to it by position, so the two must be read
    // together.
    const std::string cols = Read(section, "Cols", file), widths = Read(section, "Widths", file);
    if (!Missing(cols) && !cols.empty()) {
        const auto kinds = Ints(cols);
        const auto w = Missing(widths) ? std::vector<int>{} : Ints(widths);
        std::vector<DomeColumn> read;
        // The index counts entries of Cols, not accepted columns, so a skipped entry still uses up
        // its width. If 2 and 5 are valid kinds, Cols "2,2,5" with Widths "40,41" gives kind 2
        // width 40, drops the repeat, and gives kind 5 its default width.
        for (std::size_t i = 0; i < kinds.size() && read.size() < kLadderKinds; ++i)
            if (kinds[i] >= 0 && kinds[i] < kLadderKinds && ColumnOfKind(read, kinds[i]) < 0)
                read.push_back({kinds[i], i < w.size() ? w[i] : kLadderDefaultWidths[static_cast<std::size_t>(kinds[i])]});
        // A list without a valid kind keeps the present columns, so the ladder is not left without
        // any.
        if (!read.empty())
            columns = read;
    }
    // A template stops here, so the keys below keep the values the object already has.
    if (IsTemplateSection(section))
        return;
    // Each entry sets exactly one of the two pointers; the loop below takes the bool path whenever
    // i is null.
    struct WindowKey { const char* key; int* i; bool* b; };
    const WindowKey keys[] = {{"DefQty", &defQty, nullptr},       {"LinkGroup", &linkGroup, nullptr},
                              {"FocusWnd", nullptr, &focusWnd},   {"Tabstop", nullptr, &tabstop},
                              {"Topmost", nullptr, &topmost},     {"SnapParent", nullptr, &snapParent},
                              {"SnapGroup", &snapGroup, nullptr}, {"SnapSide", &snapSide, nullptr}};
    for (const WindowKey& k : keys)
        if (const std::string v = Read(section, k.key, file); !Missing(v)) {
            if (k.i != nullptr)
                *k.i = std::atoi(v.c_str());
            else
                *k.b = std::atoi(v.c_str()) != 0;
        }
}

bool CDomeSettings::Save(const std::string& section, const std::string& file, bool toTemplate) const {
    // The refusal comes before the first write, so a false return leaves the file untouched.
    if (toTemplate && section != "Dome-1")
        return false;
    const std::string target = toTemplate ? "Dome-0" : section;
    // The accessors shared with Load need a non-const object; Save only reads through the pointers
    // they return, and must go on doing so.
    auto& self = const_cast<CDomeSettings&>(*this);
    for (const Field& f : kFields) {
        if (std::string(f.key) == "Theme")
            continue;  // written with the colours below
        void* p = f.at(self);
        switch (f.kind) {
        case Kind::Bool: Write(target, f.key, *static_cast<bool*>(p) ? "1" : "0", file); break;
        case Kind::Int: Write(target, f.key, std::to_string(*static_cast<int*>(p)), file); break;
        case Kind::Text: Write(target, f.key, *static_cast<std::string*>(p), file); break;
        default: break;
        }
    }
    Write(target, "QtyButtons", QtyButtonsText(), file);
    Write(target, "DefQty", std::to_string(defQty), file);
    // Link, focus and snap state belongs to one window, so it is kept out of a template that other
    // windows may start from.
    if (!IsTemplateSection(target)) {
        Write(target, "LinkGroup", std::to_string(linkGroup), file);
        Write(target, "Tabstop", tabstop ? "1" : "0", file);
        Write(target, "Topmost", topmost ? "1" : "0", file);
        Write(target, "FocusWnd", focusWnd ? "1" : "0", file);
        Write(target, "SnapParent", snapParent ? "1" : "0", file);
        Write(target, "SnapGroup", std::to_string(snapGroup), file);
        Write(target, "SnapSide", std::to_string(snapSide), file);
    }
    for (int i = 0; i < 9; ++i)
        Write(target, kColourKeys[i], ColourText(*static_cast<std::uint32_t*>(Colour(self, i))), file);
    Write(target, "Theme", std::to_string(theme), file);
    // The custom scheme is written as one colour triple per key, unlike the nine named schemes,
    // which take one key each. Load expects the same split.
    for (int i = 0; i < 7; ++i)
        Write(target, kCustomKeys[i], ColourText(schemes.custom[static_cast<std::size_t>(i)]), file);
    for (int i = 0; i < 9; ++i)
        Write(target, kSchemeKeys[i], SchemeText(*Scheme(self, i)), file);
    Write(target, "BboHilite",
          Format("%d,%d,%d,%d,%d", bboHilite[0], bboHilite[1], bboHilite[2], bboHilite[3], bboHilite[4]), file);
    Write(target, "HkButtons", HkButtonsText(), file);
    if (font)
        Write(target, "SkinFont", SkinFontText(*font), file);
    std::string cols, widths;
    for (const DomeColumn& c : columns) {
        // Both lists get one entry per column in the same pass, which keeps them aligned by
        // position as Load needs. The comma goes before every entry but the first, because Ints
        // would read a trailing comma as an extra 0.
        AppendFormat(cols, cols.empty() ? "%d" : ",%d", c.kind);
        AppendFormat(widths, widths.empty() ? "%d" : ",%d", c.width);
    }
    Write(target, "Cols", cols, file);
    Write(target, "Widths", widths, file);
    for (auto [colsKey, widthsKey, side] : {std::tuple{"BidCols", "BidWidths", &bidWidths},
                                            std::tuple{"AskCols", "AskWidths", &askWidths}}) {
        std::string kinds, w;
        for (int k = 0; k < kBookKinds; ++k) {
            // The kinds are written as the plain index order, starting at 0; Load reads back only
            // the widths, which rely on that fixed order.
            AppendFormat(kinds, k == 0 ? "%d" : ",%d", k);
            AppendFormat(w, k == 0 ? "%d" : ",%d", (*side)[static_cast<std::size_t>(k)]);
        }
        Write(target, colsKey, kinds, file);
        Write(target, widthsKey, w, file);
    }
    return true;
}

} // namespace tvl::ladder
