// Profile helpers of the settings store: integer lists and column layouts as blank-separated
// numbers, fonts as one comma text, and the title section with the caption colours of this run.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/ResFormat.h"
#include "FrontEnd/Zari/settings/TextScan.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"

#include <sys/stat.h>

using namespace tvl::settings;

namespace {

// Stores composite settings as single profile texts: integer lists, column ids and widths, and
// fonts; it also picks the title section and the per-label settings file. Lists are parsed by
// SplitInts and built by JoinInts, while ReadText and WriteText carry the texts through the host's
// translation. Column ids and widths are separate lists matched to columns by position.
// LoadTitleColors settles m_strTitleSection, which GetLastIniPath turns into a file name, so a
// label has to be loaded before that path is asked for.
constexpr std::size_t kListBuffer = 511;
// The face name and then 13 numbers in the order GetProfileFont assigns them, starting with point
// size and bold flag. With fewer numbers a missing key would make the font load fail.
constexpr const char* kDefaultFont = "Microsoft Sans Serif,8,0,0,0,0,0,0,0,1,3,2,1,34";
// Keys holding one font property each; WriteProfileFont deletes them after writing the combined
// text.
const char* const kOldFontKeys[] = {"FontName",        "FontSize",      "FontBold",           "FontItalic",
                                    "FontWidth",       "FontEscapement", "FontOrientation",   "FontUnderline",
                                    "FontStrikeout",   "FontCharSet",   "FontOutPrecision",   "FontClipPrecision",
                                    "FontQuality",     "FontPitchAndFamily"};

// Blank-separated integers; a token without digits reads 0.
int SplitInts(std::string_view text, int* values, int count)
{
    int n = 0;
    // Testing n first means a zero or negative count writes nothing. Slots past the returned
    // number keep what the caller put there; "5 x 7" fills three slots with 5, 0 and 7.
    while (n < count) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const auto end = text.find_first_of(" \t");
        values[n++] = tvl::Atoi(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end);
    }
    return n;
}

// Values that keep rejects leave no gap, so later ones move up: 4, -1, 9 without negatives becomes
// "4 9".
std::string JoinInts(const int* values, int count, bool (*keep)(int))
{
    std::string out;
    for (int i = 0; i < count; ++i)
        if (keep(values[i]))
            out += Format("%d ", values[i]);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
        out.pop_back();
    return out;
}

// Windows MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits because two ints can overflow 32. Rounding works on
    // magnitudes, since integer division truncates: 8 * 96 / 72 is (768 + 36) / 72 = 11, and the
    // sign is put back at the end.
    long long p = static_cast<long long>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    p = p < 0 ? -p : p;
    const long long d = c < 0 ? -static_cast<long long>(c) : c;
    const long long q = (p + d / 2) / d;
    return static_cast<int>(negative ? -q : q);
}

} // namespace

int CGlobalSettings::GetProfileIntArray(const char* section, const char* key, const char* defText, const char* file,
                                        int* values, int count)
{
    std::string text = ReadText(host_, section, key, "", file, kListBuffer);
    // The read uses an empty default so that a key stored empty also falls back to defText, not
    // just a missing one.
    if (text.empty())
        text = defText ? defText : "";
    return SplitInts(text, values, count);
}

// Reports no count, so the caller has to fill values with its defaults first; slots without a
// stored number stay as they were.
void CGlobalSettings::GetProfileIntList(const char* section, const char* key, const char* file, int* values,
                                        int count)
{
    SplitInts(ReadText(host_, section, key, "", file, kListBuffer), values, count);
}

// Negative entries are dropped, so the list can read back shorter and with shifted positions.
// WriteProfileIntList keeps them.
void CGlobalSettings::WriteProfileIntArray(const char* section, const char* key, const char* file, const int* values,
                                           int count)
{
    WriteText(host_, section, key, JoinInts(values, count, [](int v) { return v >= 0; }).c_str(), file);
}

void CGlobalSettings::WriteProfileIntList(const char* section, const char* key, const char* file, const int* values,
                                          int count)
{
    WriteText(host_, section, key, JoinInts(values, count, [](int) { return true; }).c_str(), file);
}

int CGlobalSettings::GetProfileColumns(const char* section, const char* key, const char* defText, const char* file,
                                       CTvlColumn* columns, int count)
{
    // A negative count would turn into a huge size here; it becomes an empty vector, and SplitInts
    // then reads nothing.
    std::vector<int> ids(static_cast<std::size_t>(count > 0 ? count : 0));
    const int n = GetProfileIntArray(section, key, defText, file, ids.data(), count);
    for (int i = 0; i < n; ++i)
        columns[i].Id = ids[static_cast<std::size_t>(i)];
    return n;
}

// The first stored width goes to the first column and so on; columns beyond the stored list keep
// their Width.
void CGlobalSettings::GetProfileColumnWidths(const char* section, const char* key, const char* file,
                                             CTvlColumn* columns, int count)
{
    std::vector<int> widths(static_cast<std::size_t>(count > 0 ? count : 0));
    const int n = SplitInts(ReadText(host_, section, key, "", file, kListBuffer), widths.data(), count);
    for (int i = 0; i < n; ++i)
        columns[i].Width = widths[static_cast<std::size_t>(i)];
}

void CGlobalSettings::WriteProfileColumns(const char* section, const char* key, const char* file,
                                          const CTvlColumn* columns, int count)
{
    std::vector<int> ids;
    // An Id of -1 marks a slot to leave out; other negative ids are written.
    for (int i = 0; i < count; ++i)
        if (columns[i].Id != -1)
            ids.push_back(columns[i].Id);
    WriteText(host_, section, key, JoinInts(ids.data(), static_cast<int>(ids.size()), [](int) { return true; }).c_str(),
              file);
}

void CGlobalSettings::WriteProfileColumnWidths(const char* section, const char* key, const char* file,
                                               const CTvlColumn* columns, int count, bool keepAll)
{
    std::vector<int> widths;
    // Without keepAll, widths 60, 0, 80 are stored as "60 80" and read back into the first two
    // columns. With keepAll each width holds its position.
    for (int i = 0; i < count; ++i)
        if (keepAll || columns[i].Width > 0)
            widths.push_back(columns[i].Width);
    WriteText(host_, section, key,
              JoinInts(widths.data(), static_cast<int>(widths.size()), [](int) { return true; }).c_str(), file);
}

bool CGlobalSettings::GetProfileFont(const char* section, const char* file, LogFont& font, int logPixelsY,
                                     const char* prefix)
{
    const std::string key = std::string(prefix ? prefix : "") + "SkinFont";
    const std::string text = ReadText(host_, section, key.c_str(), kDefaultFont, file, 511);
    const auto comma = text.find(',');
    // A face name and at least one comma are required. These checks and the next come before the
    // first assignment, so font is unchanged when the result is false.
    if (text.empty() || comma == 0 || comma == std::string::npos)
        return false;
    int f[13];
    if (ScanInts(std::string_view(text).substr(comma + 1), ',', f, 13) < 13 || f[0] <= 0)
        return false;
    font.lfFaceName = text.substr(0, comma);
    // Points become pixels, and the negative sign tells Windows that the height is the character
    // height, not the cell height. 8 points at 96 pixels per inch give -11.
    font.lfHeight = -MulDiv(f[0], logPixelsY, 72);
    font.lfWeight = f[1] != 0 ? 700 : 400;
    font.lfItalic = static_cast<std::uint8_t>(f[2]);
    font.lfWidth = f[3];
    font.lfEscapement = f[4];
    font.lfOrientation = f[5];
    font.lfUnderline = static_cast<std::uint8_t>(f[6]);
    font.lfStrikeOut = static_cast<std::uint8_t>(f[7]);
    font.lfCharSet = static_cast<std::uint8_t>(f[8]);
    font.lfOutPrecision = static_cast<std::uint8_t>(f[9]);
    font.lfClipPrecision = static_cast<std::uint8_t>(f[10]);
    font.lfQuality = static_cast<std::uint8_t>(f[11]);
    font.lfPitchAndFamily = static_cast<std::uint8_t>(f[12]);
    return true;
}

// The reverse of GetProfileFont: a height of -11 at 96 pixels per inch is stored as 8 points.
// lfHeight has to be negative, because a positive one gives a size that GetProfileFont rejects.
// Only a weight of exactly 700 is stored as bold; any other reads back as 400.
void CGlobalSettings::WriteProfileFont(const char* section, const char* file, const LogFont& font, int logPixelsY,
                                       const char* prefix)
{
    const std::string pre = prefix ? prefix : "";
    const std::string text =
        Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", font.lfFaceName.c_str(), -MulDiv(72, font.lfHeight, logPixelsY),
               font.lfWeight == 700 ? 1 : 0, font.lfItalic, font.lfWidth, font.lfEscapement, font.lfOrientation,
               font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision,
               font.lfQuality, font.lfPitchAndFamily);
    WriteText(host_, section, (pre + "SkinFont").c_str(), text.c_str(), file);
    // The single keys go after the combined text is written. FontName stands for the whole set, so
    // once it is gone later writes skip the deletions.
    if (!ReadText(host_, section, (pre + "FontName").c_str(), "", file, 51).empty())
        for (const char* old : kOldFontKeys)
            WritePrivateProfileString(section, (pre + old).c_str(), nullptr, file);
}

void CGlobalSettings::LoadTitleColors()
{
    m_strTitleSection = host_.LabelText();
    // With the flag off the label is still taken over, but both colours keep their values.
    if (!host_.LabelProfileFlag())
        return;
    if (m_strTitleSection.empty()) {
        // Without a label the server's own section may name one under TitleLabel; failing that,
        // the section name itself, such as "CS,host,7000", serves as the title section.
        const std::string serverSection = Format("CS,%s,%u", m_strDirectorHost.c_str(), m_nDirectorPort);
        m_strTitleSection = ReadText(host_, serverSection.c_str(), "TitleLabel", "", kValuesIni);
        if (m_strTitleSection.empty())
            m_strTitleSection = serverSection;
    }
    // An empty title section is filled from the first section whose TitleLabel names it. This has
    // to precede the colour reads, which then find the copied values. Once the section has
    // entries, the copy is not repeated.
    if (GetPrivateProfileSection(m_strTitleSection.c_str(), kValuesIni).empty()) {
        for (const std::string& name : GetPrivateProfileSectionNames(kValuesIni)) {
            if (ReadText(host_, name.c_str(), "TitleLabel", "", kValuesIni) != m_strTitleSection)
                continue;
            for (const auto& [key, value] : GetPrivateProfileSection(name.c_str(), kValuesIni))
                if (!key.empty())
                    WritePrivateProfileString(m_strTitleSection.c_str(), key.c_str(), value.c_str(), kValuesIni);
            break;
        }
    }
    // The system caption colour is passed as text because ReadColor parses default and stored
    // value alike.
    ActiveColor = ReadColor(m_strTitleSection.c_str(), "ActiveColor", ColorToString(host_.SystemCaptionColor(true)),
                            kValuesIni);
    InactiveColor = ReadColor(m_strTitleSection.c_str(), "InactiveColor",
                              ColorToString(host_.SystemCaptionColor(false)), kValuesIni);
}

std::string CGlobalSettings::GetLastIniPath(const std::string& sourceFile)
{
    // Without the flag or a label the common file is used.
    if (!host_.LabelProfileFlag() || m_strTitleSection.empty())
        return kLastIni;
    // The label comes from the command line or a server's section: it names a file only when it
    // is one plain file name, so the per-label file always stays in the working folder.
    if (!tvl::IsPlainFileName(m_strTitleSection) || m_strTitleSection.find_first_of("\\:") != std::string::npos) {
        host_.WriteLog("The label \"" + m_strTitleSection + "\" cannot name a settings file; using " + kLastIni);
        return kLastIni;
    }
    const std::string pattern = host_.LoadResString(3408);
    // A pattern without the placeholder would give each label the same file name.
    if (pattern.find("%s") == std::string::npos)
        return kLastIni;
    const std::string name = FillPlaceholder(pattern, m_strTitleSection);
    const std::string target = tvl::MapPath(name);
    struct stat st {};
    // The label's file is seeded from sourceFile only while it does not exist, so later calls keep
    // its contents. If the source cannot be read, nothing is created, but the name is still
    // returned, without the mapping to a path.
    if (stat(target.c_str(), &st) != 0) {
        std::string bytes;
        if (tvl::ReadWholeFile(tvl::MapPath(sourceFile), bytes, nullptr) == tvl::ReadResult::Ok)
            tvl::WriteFileAtomically(target, bytes, nullptr);
    }
    return name;
}
