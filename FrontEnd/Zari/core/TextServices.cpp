// The small services of the application object's texts: advanced-order levels, time texts, server
// times, the fixed values of the front end and the pure helpers many windows share.
#include "FrontEnd/Zari/core/TextServices.h"

#include <algorithm>

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

namespace {

// Most functions here turn one text or number into another and keep no state of their own; the
// wording comes from string resources. Level texts work as a pair: LevelToText finds the group of
// a level, and TextToLevel reads a text back by comparing it with each level's text. The list
// names pass through one clean-up that strips, sorts, merges and brackets them. Input that does
// not fit mostly comes back unchanged, empty or as zero rather than as an error.
struct LevelGroup {
    int first, last, id;
};
constexpr LevelGroup kLevels[] = {{1, 3, 3047}, {4, 6, 3048}, {7, 10, 3049}};
constexpr int kIdsDefaultName = 2983, kIdsDefaultNameStored = 3247;
constexpr int kIdsAppTitle = 3248;
constexpr int kMajorVersion = 10, kMinorVersion = 12, kBuildVersion = 0;

} // namespace

bool CGlobalTexts::FindMdxOpenPrices(const std::string&, CMdxOpenPrices&) const { return false; }

void CGlobalTexts::SplitPriceEntry(const std::string& entry, std::string& keyword, double& offset) const {
    // "(Bid) + .05": the keyword before the first blank, the signed number after the second.
    keyword = entry;
    offset = 0.0;
    const std::size_t first = entry.find(' ');
    if (first == std::string::npos)
        return;
    keyword = entry.substr(0, first);
    const std::size_t second = entry.find(' ', first + 1);
    if (second == std::string::npos)
        return;
    offset = tvl::Atof(entry.substr(second + 1));
    // The sign is the character just before the second blank: "(Bid) - .05" reads .05 and then
    // becomes -.05.
    if (entry[second - 1] == '-')
        offset = -offset;
}

double CGlobalTexts::EntryToDouble(const std::string& entry) const { return tvl::Atof(entry); }

bool CGlobalTexts::IsInternationalSymbol(const std::string& s) const {
    const std::size_t n = s.size();
    return n > 3 && s[n - 3] == '.' && s[n - 2] >= 'A' && s[n - 2] <= 'Z' && s[n - 1] >= 'A' && s[n - 1] <= 'Z';
}

std::vector<std::string> CGlobalTexts::MultiListEntries(const CGlobalSettings& settings, char instrument) {
    // Only 'E' and 'O' have lists; other instruments give an empty result.
    const CGlobalSettings::ListMap* lists = instrument == 'E'   ? &settings.m_mapMultiLists
                                            : instrument == 'O' ? &settings.m_mapOptMultiLists
                                                                : nullptr;
    if (lists == nullptr)
        return {};
    std::vector<std::string> names;
    for (const auto& entry : *lists)
        names.push_back(entry.first);
    return MultiListEntries(std::move(names));
}

std::vector<std::string> CGlobalTexts::MultiListEntries(std::vector<std::string> names) {
    // Brackets go before sorting so that "[Tech]" and "Tech" become equal, and sorting must
    // precede unique, which merges only neighbours. "[Tech]", "Auto" and "Tech" end as "[Auto]"
    // and "[Tech]".
    for (auto& n : names)
        n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return c == '[' || c == ']'; }), n.end());
    SortTextList(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (auto& n : names)
        n = "[" + n + "]";
    return names;
}

// Level 5 lies in the group 4 to 6, so it gives that group's text followed by " (5)". A level
// outside 1 to 10 gives an empty text.
std::string CGlobalTexts::LevelToText(int level) const {
    for (const auto& g : kLevels)
        if (level >= g.first && level <= g.last)
            return LoadResString(g.id) + " (" + std::to_string(level) + ")";
    return {};
}

// Going through LevelToText keeps both directions in step when a resource text changes. The number
// in brackets tells levels of one group apart, and 0 means no match.
int CGlobalTexts::TextToLevel(const std::string& text) const {
    for (int level = 1; level <= 10; ++level)
        if (text == LevelToText(level))
            return level;
    return 0;
}

int CGlobalTexts::CodeToLevel(char code) {
    if (code == 'C')
        return 2;
    if (code == 'D')
        return 1;
    return 0;
}

std::string CGlobalTexts::TranslateDefaultName(const std::string& text) const {
    return text == LoadResString(kIdsDefaultNameStored) ? LoadResString(kIdsDefaultName) : text;
}

// Takes the last six characters, so a stamp with a date works as well: "20250321093005" gives
// "09:30:05". Other lengths are returned as they are.
std::string CGlobalTexts::FormatTimeText(const std::string& text) {
    if (text.size() != 6 && text.size() != 14)
        return text;
    const std::string t = text.substr(text.size() - 6);
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::string CGlobalTexts::ShiftTimeText(const std::string& text, std::int64_t seconds) {
    // Without an offset every stamp stays exactly as the server wrote it.
    if (seconds == 0)
        return text;
    if (text.size() == 14) {
        // An all-zero stamp means "no time"; the reader would make a date of it.
        if (text.find_first_not_of('0') == std::string::npos)
            return text;
        const CTime t = ToDateTimeCTime(text);
        if (t.IsZero())
            return text;
        return ToDateTimeString(CTime(t.GetTime() + seconds));
    }
    // Six zeros are left alone here, as the all-zero long stamp is above; texts of other lengths
    // also fall through unchanged.
    if (text.size() == 6 && text != "000000") {
        const CTime t = ToTimeCTime(text);
        return ToTimeString(CTime(t.GetTime() + seconds));
    }
    return text;
}

std::string CGlobalTexts::GetAppTitle() const { return LoadResString(kIdsAppTitle); }

std::string CGlobalTexts::GetVersionText(bool full) {
    return full ? Format("%d.%d.%d", kMajorVersion, kMinorVersion, kBuildVersion)
                : Format("%d.%d", kMajorVersion, kMinorVersion);
}

int CGlobalTexts::GetDialogBitmapId(bool sungardStation, bool velmoraSwitch) {
    if (sungardStation)
        return 682;
    return velmoraSwitch ? 615 : 681;
}

// "20250321" passes month 3 on and ends in "-25". A text too short for a month passes 0, and one
// too short for a year leaves nothing after the dash.
std::string CGlobalTexts::FormatExpiryText(const std::string& date) const {
    if (date.empty())
        return {};
    const int month = date.size() >= 6 ? tvl::Atoi(date.substr(4, 2)) : 0;
    const std::string year = date.size() >= 4 ? date.substr(2, 2) : std::string();
    return InterestRateTypeText(month) + "-" + year;
}

// Checks length and ranges only, not the calendar: "20250231" passes, and the year is not looked
// at.
bool CGlobalTexts::IsValidDateText(const std::string& text) {
    if (text.size() < 8)
        return false;
    const int month = tvl::Atoi(text.substr(4, 2));
    const int day = tvl::Atoi(text.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

int CGlobalTexts::CountNonPositive(int a, int b, int c) { return (a <= 0) + (b <= 0) + (c <= 0); }

// Takes amount off the three channels in equal shares, and what a channel cannot give is spread
// over the others in the next round. Channels 10, 100, 100 with amount 90 lose 10, 30, 30; the
// remaining 20 takes 10 from each of the other two, leaving 0, 60, 60. The top byte of the colour
// is dropped.
std::uint32_t CGlobalTexts::DarkenColor(std::uint32_t colour, int amount) {
    int ch[3] = {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                 static_cast<int>((colour >> 16) & 0xFF)};
    // Stopping at three empty channels also keeps the division below from dividing by zero.
    for (int zero = CountNonPositive(ch[0], ch[1], ch[2]); zero < 3 && amount > 0;
         zero = CountNonPositive(ch[0], ch[1], ch[2])) {
        const int share = amount / (3 - zero);
        // An amount smaller than the number of channels left gives a share of 0. Without this exit
        // the loop would never end; the small rest is dropped.
        if (share <= 0)
            break;
        for (int& c : ch) {
            if (c <= 0)
                continue;
            const int taken = std::min(c, share);
            c -= taken;
            amount -= taken;
        }
    }
    return static_cast<std::uint32_t>(ch[0]) | (static_cast<std::uint32_t>(ch[1]) << 8) |
           (static_cast<std::uint32_t>(ch[2]) << 16);
}

void CGlobalTexts::SetCharInText(std::string& text, char c, bool on) {
    if (on) {
        if (text.find(c) == std::string::npos) {
            text += ' ';
            text += c;
        }
    } else {
        text.erase(std::remove(text.begin(), text.end(), c), text.end());
    }
    // Trims the outer blanks, among them the one put before a character added to an empty text.
    // Blanks inside stay, so removing B from "A B C" leaves two between A and C.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool CGlobalTexts::IsOpenOrderStatus(int status) {
    switch (status) {
    case 2: case 4: case 6: case 7: case 10: case 11: case 13: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

bool CGlobalTexts::IsOrderEntryWindowType(int type) {
    switch (type) {
    case 101: case 102: case 124: case 132: case 135: case 136: case 141:
        return true;
    default:
        return false;
    }
}

bool CGlobalTexts::IsCountedTrade(int condition, char instrument) {
    // Conditions 70 and 78 are left out only for instruments other than options; for an option
    // each positive condition counts.
    if (instrument == 'O')
        return condition > 0;
    return condition > 0 && condition != 70 && condition != 78;
}

bool CGlobalTexts::HasOrderFlags2Bit4(const COrderUpdateItem* order) {
    return order != nullptr && (order->OrderFlags2 & 0x10) != 0;
}

bool CGlobalTexts::IsOptionOrderFlags2Bit3(const COrderUpdateItem* order) {
    return order != nullptr && order->Instrument == 'O' && (order->OrderFlags2 & 0x08) != 0;
}

void CGlobalTexts::SortTextList(std::vector<std::string>& list) { std::sort(list.begin(), list.end()); }

bool CGlobalTexts::IsSungardStation(std::uint32_t features3, std::uint32_t features4) {
    // One set bit from either mask is enough.
    return (features3 & 0x40000000u) != 0 || (features4 & 0xAC0FDF9u) != 0;
}
