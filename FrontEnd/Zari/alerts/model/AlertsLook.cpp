// Reading and writing the alerts window's look.
#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

#include <cstdio>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

namespace tvl::alerts {

namespace {

// Carries the window's look between its structs and the keys of an INI file. Each Load reads a key
// as text or as an integer, splits lists with Numbers and brings them to the length of the target
// array; the matching Save writes the values back in a form that Load accepts. The alert list, the
// log pane and the frame share one section but use different keys, so their loads and saves can
// run in any order, while a log dialog is given its section by the caller. The structs keep no
// link to the file.
std::string Read(const std::string& section, const char* key, const std::string& file, const char* def = "") {
    return GetPrivateProfileString(section.c_str(), key, def, file.c_str());
}
void Write(const std::string& section, const char* key, const std::string& value, const std::string& file) {
    WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
}
void WriteInt(const std::string& section, const char* key, int value, const std::string& file) {
    Write(section, key, std::to_string(value), file);
}
int ReadInt(const std::string& section, const char* key, int def, const std::string& file) {
    return GetPrivateProfileInt(section.c_str(), key, def, file.c_str());
}

// Numbers separated by blanks or commas (leniently: a field without digits reads 0).
std::vector<int> Numbers(const std::string& text, char sep) {
    std::vector<int> out;
    std::string field;
    std::istringstream in(text);
    // Blank mode skips runs of whitespace, while the other mode keeps empty fields in their place:
    // "1,,3" gives three numbers. A trailing separator adds no number.
    if (sep == ' ') {
        while (in >> field)
            out.push_back(tvl::Atoi(field));
    } else {
        while (std::getline(in, field, sep))
            out.push_back(tvl::Atoi(field));
    }
    return out;
}

// "r g b"; missing numbers count as 0, a missing key gives the default.
Colour ReadColour(const std::string& section, const char* key, Colour def, const std::string& file) {
    const std::string text = Read(section, key, file);
    // A key that is there with an empty value also ends here, because both cases read as empty
    // text.
    if (text.empty())
        return def;
    std::vector<int> v = Numbers(text, ' ');
    v.resize(3, 0);
    // Rgb keeps the low eight bits of each number and does not clamp, so a stored 300 becomes 44.
    return Rgb(v[0], v[1], v[2]);
}
void WriteColour(const std::string& section, const char* key, Colour c, const std::string& file) {
    Write(section, key, Format("%d %d %d", RedOf(c), GreenOf(c), BlueOf(c)), file);
}

// A display order of n columns with the filler last: the numbers read (at most n - 1), the missing
// positions given their own index; an order that is not a permutation falls back to the natural one.
template <std::size_t N>
void ReadOrder(const std::string& section, const char* key, const std::string& file, std::array<int, N>& order) {
    std::vector<int> v = Numbers(Read(section, key, file), ' ');
    if (v.size() > N - 1)
        v.resize(N - 1);
    // With N = 4, "1 0" becomes 1 0 2 3. "2 0" becomes 2 0 2 3, which has 2 twice, so the natural
    // order 0 1 2 3 replaces it.
    for (std::size_t i = 0; i < N; ++i)
        order[i] = i < v.size() ? v[i] : static_cast<int>(i);
    order[N - 1] = static_cast<int>(N - 1);
    std::array<bool, N> seen{};
    for (int o : order) {
        // N numbers in range without a repeat are a permutation, so these tests are enough. The
        // range tests must come first, as they guard the index into seen.
        if (o < 0 || o >= static_cast<int>(N) || seen[static_cast<std::size_t>(o)]) {
            for (std::size_t i = 0; i < N; ++i)
                order[i] = static_cast<int>(i);
            return;
        }
        seen[static_cast<std::size_t>(o)] = true;
    }
}
template <std::size_t N>
void WriteOrder(const std::string& section, const char* key, const std::string& file, const std::array<int, N>& order) {
    std::string text;
    // The filler is left out of the text; ReadOrder puts it back in last place.
    for (std::size_t i = 0; i + 1 < N; ++i)
        text += (i ? " " : "") + std::to_string(order[i]);
    Write(section, key, text, file);
}

// Widths of the columns before the filler; missing or negative ones take the default.
template <std::size_t N>
void ReadWidths(const std::string& section, const char* key, const std::string& file, std::array<int, N>& widths,
                const std::array<int, N>& defaults) {
    const std::vector<int> v = Numbers(Read(section, key, file), ' ');
    // A stored 0 is kept and not replaced by the default, because width 0 is how ApplyColumnFlags
    // marks a hidden column.
    for (std::size_t i = 0; i + 1 < N; ++i)
        widths[i] = i < v.size() && v[i] >= 0 ? v[i] : defaults[i];
    widths[N - 1] = defaults[N - 1];
}
template <std::size_t N>
void WriteWidths(const std::string& section, const char* key, const std::string& file, const std::array<int, N>& widths) {
    std::string text;
    for (std::size_t i = 0; i + 1 < N; ++i)
        text += (i ? " " : "") + std::to_string(widths[i]);
    Write(section, key, text, file);
}

} // namespace

// Built on the first call and handed out by reference from then on. An entry's stored index is not
// its position: index 11 stands at position 2. The zeros of the custom entry are fillers and do
// not mean black.
const std::vector<AlertScheme>& AlertSchemes() {
    static const std::vector<AlertScheme> schemes = {
        {2681, 0, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(80, 80, 80), Rgb(255, 255, 255)},
        {3490, 100, Rgb(12, 12, 12), Rgb(24, 24, 24), Rgb(45, 45, 45), Rgb(230, 230, 230)},
        {2682, 11, Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(0, 0, 0)},
        {2683, 7, Rgb(255, 255, 255), Rgb(224, 224, 224), Rgb(192, 192, 192), Rgb(0, 0, 0)},
        {2684, 9, Rgb(0, 0, 64), Rgb(0, 0, 0), Rgb(80, 80, 80), Rgb(255, 255, 255)},
        {2685, 1, Rgb(58, 110, 165), Rgb(35, 66, 101), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {2686, 2, Rgb(0, 0, 204), Rgb(0, 0, 148), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {2687, 6, Rgb(0, 64, 0), Rgb(0, 0, 0), Rgb(80, 80, 80), Rgb(255, 255, 255)},
        {2688, 5, Rgb(58, 112, 58), Rgb(33, 63, 33), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {2689, 8, Rgb(64, 0, 0), Rgb(0, 0, 0), Rgb(80, 80, 80), Rgb(255, 255, 255)},
        {2690, 4, Rgb(150, 130, 92), Rgb(101, 87, 63), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {2691, 3, Rgb(88, 128, 120), Rgb(131, 75, 131), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {2692, kCustomScheme, 0, 0, 0, 0},
    };
    return schemes;
}

int SchemePosOfIndex(int index) {
    const auto& s = AlertSchemes();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].Index == index)
            return static_cast<int>(i);
    // Position 1 holds the entry with index 100, which is kDefaultScheme. Reordering the table
    // means changing this number too.
    return 1;
}

std::optional<AlertFont> AlertFont::Parse(const std::string& text) {
    const auto comma = text.find(',');
    // A comma at position 0 means an empty face, and no comma means that no numbers follow.
    if (comma == 0 || comma == std::string::npos)
        return std::nullopt;
    const std::vector<int> v = Numbers(text.substr(comma + 1), ',');
    // Thirteen numbers must follow the face. The first three are size, bold and italic; the other
    // ten have to be there but their values are not kept.
    if (v.size() < 13 || v[0] <= 0)
        return std::nullopt;
    AlertFont f;
    f.Face = text.substr(0, comma);
    f.Points = v[0];
    f.Bold = v[1] != 0;
    f.Italic = v[2] != 0;
    return f;
}

// Parse counts the ten trailing numbers, so they must be written even though they carry nothing. A
// font that is read and saved again gets zeros there, whatever the file held before.
std::string AlertFont::Text() const {
    // the further numbers as a default font has them
    return Format("%s,%d,%d,%d,0,0,0,0,0,0,0,0,0,0", Face.c_str(), Points, Bold ? 1 : 0, Italic ? 1 : 0);
}

std::optional<AlertFont> ReadAlertFont(const std::string& section, const std::string& file) {
    return AlertFont::Parse(Read(section, "SkinFont", file));
}

void WriteAlertFont(const std::string& section, const std::string& file, const AlertFont& font) {
    Write(section, "SkinFont", font.Text(), file);
}

std::optional<ScreenRect> ParseRect(const std::string& text) {
    ScreenRect r;
    // sscanf returns how many numbers it converted. With "10 20 30" it returns 3, and the partly
    // filled rectangle is thrown away. Text after the fourth number is ignored.
    if (std::sscanf(text.c_str(), "%d %d %d %d", &r.Left, &r.Top, &r.Right, &r.Bottom) != 4)
        return std::nullopt;
    return r;
}

std::string RectText(const ScreenRect& r) { return Format("%d %d %d %d", r.Left, r.Top, r.Right, r.Bottom); }

// The defaults given here match the member initialisers, so missing keys reset an object that was
// already changed to the look of a new one. Change both places together.
void AlertListLook::Load(const std::string& file) {
    const std::string s = kAlertsSection;
    // The scheme index and the colours are separate keys. Reading an index applies none of that
    // scheme's colours, so whoever picks a scheme must set the colours as well.
    Theme = ReadInt(s, "SkinTheme", kDefaultScheme, file);
    Back = ReadColour(s, "SkinAlertsBack", Rgb(12, 12, 12), file);
    BackTwo = ReadColour(s, "SkinAlertsBackTwo", Rgb(24, 24, 24), file);
    Text = ReadColour(s, "SkinAlertsText", Rgb(230, 230, 230), file);
    Grid = ReadColour(s, "SkinAlertsGrid", Rgb(45, 45, 45), file);
    GridLines = ReadInt(s, "SkinGridLines", 1, file) != 0;
    ReadWidths(s, "AlertsWidths", file, Widths, kDefaultWidths);
    ReadOrder(s, "AlertsColumns", file, Order);
}

void AlertListLook::Save(const std::string& file) const {
    const std::string s = kAlertsSection;
    WriteInt(s, "SkinTheme", Theme, file);
    WriteColour(s, "SkinAlertsBack", Back, file);
    WriteColour(s, "SkinAlertsBackTwo", BackTwo, file);
    WriteColour(s, "SkinAlertsText", Text, file);
    WriteColour(s, "SkinAlertsGrid", Grid, file);
    WriteInt(s, "SkinGridLines", GridLines ? 1 : 0, file);
    WriteOrder(s, "AlertsColumns", file, Order);
    WriteWidths(s, "AlertsWidths", file, Widths);
}

// As with the list, the fallbacks repeat the member initialisers and must stay equal to them.
void AlertLogLook::Load(const std::string& file) {
    const std::string s = kAlertsSection;
    Back = ReadColour(s, "SkinLogBack", Rgb(24, 24, 24), file);
    Text = ReadColour(s, "SkinLogText", Rgb(230, 230, 230), file);
    NewAtBottom = ReadInt(s, "NewAtBottom", 0, file) != 0;
    ReadWidths(s, "LogWidths", file, Widths, kDefaultWidths);
    ReadOrder(s, "LogColumns", file, Order);
}

void AlertLogLook::Save(const std::string& file) const {
    const std::string s = kAlertsSection;
    WriteColour(s, "SkinLogBack", Back, file);
    WriteColour(s, "SkinLogText", Text, file);
    WriteInt(s, "NewAtBottom", NewAtBottom ? 1 : 0, file);
    WriteOrder(s, "LogColumns", file, Order);
    WriteWidths(s, "LogWidths", file, Widths);
}

void AlertLogDlgLook::Load(const std::string& section, const std::string& file) {
    std::vector<int> c = Numbers(Read(section, "SkinColors", file, "24,24,24,230,230,230"), ',');
    // Guarantees the six elements used below. A short list such as "10,20,30" sets the background
    // and leaves the text colour at 0,0,0.
    c.resize(6, 0);
    Back = Rgb(c[0], c[1], c[2]);
    Text = Rgb(c[3], c[4], c[5]);
    // Four integers with signs and blanks take at most 47 characters, so the cut at 80 never
    // shortens a rectangle written by RectText.
    const std::string pos = Read(section, "WindowPos", file).substr(0, 80);
    Pos = pos.empty() ? std::nullopt : ParseRect(pos);
    // Worked out at each load and not stored by Save. The comparison is by content, as section is
    // a std::string.
    Centre = pos.empty() || section == kLogDefaultsSection;
    Font = ReadAlertFont(section, file);
    ReadWidths(section, "Widths", file, Widths, kDefaultWidths);
    ReadOrder(section, "Columns", file, Order);
}

void AlertLogDlgLook::Save(const std::string& section, const std::string& file, int alertId) const {
    // A dialog without a place leaves any stored WindowPos as it was; the key is not deleted. The
    // font below is treated the same way.
    if (Pos)
        Write(section, "WindowPos", RectText(*Pos), file);
    WriteOrder(section, "Columns", file, Order);
    WriteWidths(section, "Widths", file, Widths);
    Write(section, "SkinColors",
          Format("%d,%d,%d,%d,%d,%d", RedOf(Back), GreenOf(Back), BlueOf(Back), RedOf(Text), GreenOf(Text),
                 BlueOf(Text)),
          file);
    if (Font)
        WriteAlertFont(section, file, *Font);
    if (section != kLogDefaultsSection)
        WriteInt(section, "AlertID", alertId, file);
}

void AlertsFrameKeys::Load(const std::string& file) {
    const std::string s = kAlertsSection;
    WindowPos = ParseRect(Read(s, "WindowPos", file));
    const std::vector<int> bars = Numbers(Read(s, "ControlBars", file), ',');
    // The list holds title, menu, an entry that is not read, and status: "1,0,0,1" shows title and
    // status and hides the menu. With fewer than four numbers the separate Show keys decide.
    if (bars.size() >= 4) {
        Title = bars[0] != 0;
        Menu = bars[1] != 0;
        Status = bars[3] != 0;
    } else {
        Title = ReadInt(s, "ShowTitle", 1, file) != 0;
        Menu = ReadInt(s, "ShowMenu", 1, file) != 0;
        Status = ReadInt(s, "ShowStatus", 0, file) != 0;
    }
    // std::pair deduces int* from the arrays, so size points at the member itself and the
    // assignments below change this object, although the pair is a copy.
    for (auto [key, size] : {std::pair{"AlertsSize", AlertsSize}, std::pair{"LogSize", LogSize}}) {
        const std::vector<int> v = Numbers(Read(s, key, file), ' ');
        // With fewer than two numbers the size keeps its present value, unlike the integer keys
        // below, which fall back to a fixed default.
        if (v.size() >= 2) {
            size[0] = v[0];
            size[1] = v[1];
        }
    }
    Tabstop = ReadInt(s, "Tabstop", 0, file) != 0;
    Topmost = ReadInt(s, "Topmost", 0, file) != 0;
    SnapParent = ReadInt(s, "SnapParent", 0, file) != 0;
    SnapGroup = ReadInt(s, "SnapGroup", 0, file);
    SnapSide = ReadInt(s, "SnapSide", 0, file);
    LogDlgs = ReadInt(s, "LogDlgs", 0, file);
    Font = ReadAlertFont(s, file);
}

void AlertsFrameKeys::Save(const std::string& file, bool withPlace) const {
    const std::string s = kAlertsSection;
    // The third number is a constant 0 that keeps status in fourth place, where Load looks for it.
    Write(s, "ControlBars", Format("%d,%d,0,%d", Title ? 1 : 0, Menu ? 1 : 0, Status ? 1 : 0), file);
    WriteInt(s, "Tabstop", Tabstop ? 1 : 0, file);
    WriteInt(s, "Topmost", Topmost ? 1 : 0, file);
    WriteInt(s, "SnapParent", SnapParent ? 1 : 0, file);
    WriteInt(s, "SnapGroup", SnapGroup, file);
    WriteInt(s, "SnapSide", SnapSide, file);
    if (Font)
        WriteAlertFont(s, file, *Font);
    // The two pane sizes are written only together with the window's place, so a save without a
    // place leaves all three keys untouched.
    if (withPlace && WindowPos) {
        Write(s, "WindowPos", RectText(*WindowPos), file);
        Write(s, "AlertsSize", Format("%d %d", AlertsSize[0], AlertsSize[1]), file);
        Write(s, "LogSize", Format("%d %d", LogSize[0], LogSize[1]), file);
    }
    WriteInt(s, "LogDlgs", LogDlgs, file);
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(s.c_str(), old, nullptr, file.c_str());
}

// Changes widths in place; both arrays need at least count entries. Widths 60, 0, 180 with ticks
// off, on, on become 0, 70, 180. The 60 is lost, so that column returns at 70 when ticked again.
void ApplyColumnFlags(int* widths, const bool* shown, int count) {
    for (int i = 0; i < count; ++i) {
        if (!shown[i])
            widths[i] = 0;
        else if (widths[i] == 0)
            widths[i] = 70;
    }
}

// For n = 0 this gives the same name as kLogDefaultsSection, so numbers of real dialogs start
// above 0.
std::string LogDialogSection(int n) { return Format("AlertLog-%d", n); }

int SavedLogDialogAlert(const std::string& file, int n) {
    return ReadInt(LogDialogSection(n), "AlertID", -1, file);
}

} // namespace tvl::alerts
