// Protocol codes shown as display texts and typed or picked texts read back into codes: window kinds,
// exchanges, origins, hotkey actions, reject reasons, order states, sides and the small code tables.
#include "FrontEnd/Zari/core/TextServices.h"

#include <cstring>
#include <strings.h>

#include "msg/base/BaseMsg.h"

namespace {

// One row of a lookup table. Find compares the key; tables whose key is a resource id are walked
// by their callers, which load each text to compare it.
template <class K, class V>
struct Pair {
    K key;
    V value;
};

// Window-type id -> resource id (the four newest kinds have fixed names, below).
constexpr Pair<int, int> kWindowTypeNames[] = {
    {101, 3008}, {102, 3009}, {104, 3014}, {105, 3015}, {106, 3016}, {107, 3018}, {108, 3021}, {109, 3020},
    {111, 3022}, {112, 3023}, {116, 3019}, {118, 3024}, {119, 3025}, {120, 3026}, {121, 3030}, {122, 3027},
    {123, 2623}, {124, 3028}, {125, 3029}, {126, 3032}, {127, 3031}, {129, 3017}, {130, 6605}, {131, 6606},
    {132, 3043}, {133, 3033}, {134, 3035}, {135, 3034}, {136, 3036}, {137, 3037}, {138, 3038}, {139, 3010},
    {141, 3011}, {142, 3039}, {143, 3040}, {145, 3044}, {146, 3045}, {148, 6607}, {150, 633},  {151, 6608},
    {152, 6693}, {153, 6698}, {156, 3012}, {158, 7455}, {159, 7458}};
constexpr Pair<int, const char*> kWindowTypeFixedNames[] = {
    {161, "Scanner"}, {162, "StockChart"}, {163, "Algo Order Entry"}, {164, "Account Values"}};
constexpr int kIdsUnknownWindow = 6535;

// Exchange letter -> name for equities, and for every other instrument.
struct ExchangeName {
    char letter;
    const char* equity;
    const char* other;
};
// Letters are case-sensitive, which is why 'U' and 'u' both have rows. The two names differ for
// some letters only: 'C' is NSX for an equity and CBOE otherwise.
constexpr ExchangeName kExchanges[] = {
    {'A', "AMEX", "AMEX"}, {'B', "NQBX", "NQBX"}, {'C', "NSX", "CBOE"},   {'D', "ADFN", "ADFN"},
    {'E', "EDGO", "EDGO"}, {'H', "GEM", "GEM"},   {'I', "ISE", "ISE"},    {'J', "EDGA", "MCRY"},
    {'K', "EDGX", "EDGX"}, {'M', "CHX", "MIAX"},  {'N', "NYSE", "PSEX"},  {'P', "ARCA", "ARCA"},
    {'Q', "NASD", "NASD"}, {'U', "NASD", "NASD"}, {'u', "NASD", "NASD"},  {'S', "MPRL", "MPRL"},
    {'T', "NASD", "NQBX"}, {'W', "CBOE", "C2"},   {'X', "NQPX", "PHLX"},  {'Y', "BYX", "BYX"},
    {'Z', "BATS", "BATS"}};

constexpr Pair<char, int> kOrigins[] = {{'A', 5735}, {'B', 5736}, {'C', 5737}, {'D', 5738}, {'E', 6576},
                                        {'F', 5739}, {'G', 6577}, {'H', 6578}, {'I', 6579}, {'M', 6606},
                                        {'R', 3120}, {'S', 6605}, {'T', 5740}, {'X', 3119}};
// No letter here is also in kOrigins, so the order in which OriginCodeToString searches the two
// tables does not matter.
constexpr Pair<char, const char*> kOriginFixed[] = {{'J', "iOS"}, {'K', "Android"}, {'W', "Web"}};

// Hotkey action code -> resource id (0: a fixed text, below; code 28 has none).
int HotkeyActionResId(int code) {
    // The four runs share one unbroken block of ids, 6108 to 6154, although the action codes have
    // gaps between them. Code 20 gives 6112 + 4 = 6116, and code 58 gives 6151.
    if (code >= 9 && code <= 12)
        return 6108 + (code - 9);
    if (code >= 16 && code <= 27)
        return 6112 + (code - 16);
    if (code >= 30 && code <= 56)
        return 6124 + (code - 30);
    if (code >= 58 && code <= 61)
        return 6151 + (code - 58);
    switch (code) {
    case 1: return 2709;
    case 2: return 2710;
    case 3: return 2711;
    case 4: return 2906;
    case 5: return 2907;
    case 6: return 2908;
    case 7: return 3230;
    case 8: return 6103;
    case 13: return 3565;
    case 14: return 3564;
    case 15: return 2822;
    case 29: return 3231;
    case 57: return 3232;
    case 62: return 7424;
    case 63: return 7449;
    case 65: return 6101;
    // Codes 28, 64 and 66 end here along with anything out of range; HotkeyActionText answers 64
    // and 66 before asking for an id.
    default: return 0;
    }
}
// The range HotkeyActionCode scans. An action numbered above 66 can be shown but not read back
// until the upper bound is raised.
constexpr int kFirstHotkeyAction = 1, kLastHotkeyAction = 66;

// Reject reasons in the order they are tested, with their texts.
constexpr Pair<int, int> kRejectReasons[] = {
    {1, 3145},  {2, 3146},  {3, 3147},  {4, 3148},  {5, 3149},  {6, 6585},  {7, 6586},  {8, 3150},
    {9, 3151},  {10, 3152}, {11, 3153}, {12, 3154}, {13, 3155}, {14, 2923}, {15, 3156}, {16, 3157},
    {17, 3158}, {18, 3159}, {19, 3160}, {20, 3161}, {21, 3162}, {22, 3163}, {23, 3164}, {24, 3165},
    {29, 3166}, {30, 3167}, {33, 5741}, {34, 3169}, {35, 6591}};
constexpr int kIdsNoRejectReason = 3144;

constexpr Pair<char, int> kSideTexts[] = {{'B', 3752}, {'S', 3753}, {'T', 3754}, {'M', 3798}, {'P', 3799}, {'E', 3800}};
// Read back separately from kSideTexts: 'M', 'P' and 'E' have other ids here than there, and 'T'
// is accepted from two texts, so a change to one table does not carry over to the other.
constexpr Pair<int, char> kSideTextCodes[] = {{3752, 'B'}, {3753, 'S'}, {3754, 'T'}, {3779, 'T'},
                                              {3783, 'M'}, {3780, 'P'}, {3781, 'E'}, {3782, 'C'}};
constexpr Pair<char, const char*> kBlocks[] = {{'B', "Block"}, {'P', "Standard"}, {'T', "Targeted"}};
// The code cannot be computed from the day count: "T+1" to "T+4" are '2' to '5', but "T+5" is '9'.
constexpr Pair<char, const char*> kSettlements[] = {{'0', "Regular"}, {'1', "Cash"}, {'2', "T+1"}, {'3', "T+2"},
                                                    {'4', "T+3"},     {'5', "T+4"},  {'9', "T+5"}};
// Holds the same seven pairs as kInstruments in the opposite direction; a class added to one table
// needs its row in the other to be read back.
constexpr Pair<int, char> kAssetClasses[] = {{3080, 'E'}, {3081, 'F'}, {3082, 'O'}, {3083, 'X'},
                                             {6091, 'B'}, {3084, 'A'}, {3719, 'S'}};
constexpr Pair<char, int> kInstruments[] = {{'A', 3084}, {'B', 6091}, {'E', 3080}, {'F', 3081},
                                            {'O', 3082}, {'S', 3719}, {'X', 3083}};
constexpr Pair<char, int> kFuturesMonths[] = {{'F', 3068}, {'G', 3069}, {'H', 3070}, {'J', 3071},
                                              {'K', 3072}, {'M', 3073}, {'N', 3074}, {'Q', 3075},
                                              {'U', 3076}, {'V', 3077}, {'X', 3078}, {'Z', 3079}};
constexpr Pair<char, const char*> kCrossLimitPrices[] = {{'B', "BID"},  {'F', "FAR"},   {'M', "MID"},
                                                         {'N', "NEAR"}, {'O', "OFFER"}, {'P', "MARKET"}};
constexpr int kIdsUnknown = 2886;

// Returns a pointer into the table, or null when the key is absent, so a caller can tell a missing
// row from a value. K is deduced from both arguments, so the key must have exactly the table's key
// type.
template <class K, class V, std::size_t N>
const V* Find(const Pair<K, V> (&table)[N], K key) {
    for (const auto& p : table)
        if (p.key == key)
            return &p.value;
    return nullptr;
}

int InterestRateResId(int type) {
    // Types 1 to 3 give 6573 to 6575 and types 4 to 12 give 5726 to 5734, so type 5 is 5727. Zero
    // marks a type without a text.
    if (type >= 1 && type <= 3)
        return 6573 + (type - 1);
    if (type >= 4 && type <= 12)
        return 5726 + (type - 4);
    return 0;
}

} // namespace

std::string CGlobalTexts::WindowTypeName(int type) const {
    if (const int* id = Find(kWindowTypeNames, type))
        return LoadResString(*id);
    if (const char* const* name = Find(kWindowTypeFixedNames, type))
        return *name;
    return LoadResString(kIdsUnknownWindow);
}

std::string CGlobalTexts::ExchangeCodeToString(char letter, char instrument) {
    for (const auto& e : kExchanges)
        if (e.letter == letter)
            return instrument == 'E' ? e.equity : e.other;
    // An unlisted letter is shown as itself.
    return std::string(1, letter);
}

std::string CGlobalTexts::OriginCodeToString(char code) const {
    // Tested first because the last line would turn code 0 into a one-character string holding a
    // NUL, which is not an empty text.
    if (code == 0)
        return LoadResString(kIdsUnknownWindow);
    if (const int* id = Find(kOrigins, code))
        return LoadResString(*id);
    if (const char* const* name = Find(kOriginFixed, code))
        return *name;
    return std::string(1, code);
}

std::string CGlobalTexts::HotkeyActionText(int code) const {
    if (code == 64)
        return "Close Quarter";
    if (code == 66)
        return "Cxl All Selected Syms";
    const int id = HotkeyActionResId(code);
    // An action without a text gives an empty string, so zero is never passed on as a resource id.
    return id != 0 ? LoadResString(id) : std::string();
}

int CGlobalTexts::HotkeyActionCode(const std::string& text) const {
    // An empty text would otherwise equal the text of any action that has none.
    if (text.empty())
        return 0;
    // Reads a text back by producing each action's text and comparing, so both directions stay in
    // step without a second table. If two actions share a text, the lower code wins.
    for (int code = kFirstHotkeyAction; code <= kLastHotkeyAction; ++code) {
        if (code == 28)
            continue;
        if (HotkeyActionText(code) == text)
            return code;
    }
    return 0;
}

std::string CGlobalTexts::RejectReasonText(const CBaseMsg& msg) const {
    // The first row that matches decides: if the message answers yes to both 3 and 14, the text is
    // that of 3.
    for (const auto& r : kRejectReasons)
        if (msg.IsRejectReason(static_cast<MsgRejectReasons>(r.key)))
            return LoadResString(r.value);
    return LoadResString(kIdsNoRejectReason);
}

int OrderStatusTextId(int status, int flags, int flags2) {
    // Stays in force for a status without a case; it is the same id as kIdsUnknownWindow.
    int id = 6535;
    switch (status) {
    // The lowest bit of flags2 chooses between two texts for this one status.
    case 1: id = (flags2 & 1) != 0 ? 6584 : 6585; break;
    case 2: id = 6586; break;
    case 3: id = 3140; break;
    case 4: id = 3141; break;
    case 5: id = 6587; break;
    case 6: id = 6589; break;
    case 7: id = 5725; break;
    case 8: id = 6590; break;
    case 9: id = 3142; break;
    case 10: id = 6588; break;
    case 11: id = 3136; break;
    case 12: id = 3137; break;
    case 13:
        // Each mask pairs one bit with bit 8 and asks for the first set and 8 clear, so bit 8
        // always leads to 6583. The order matters when several are set: flags 0x204 gives 6580,
        // not 6581, and 0x20C gives 6583.
        if ((flags & 0xC) == 4)
            id = 6580;
        else if ((flags & 0x208) == 0x200)
            id = 6581;
        else if ((flags & 0x20008) == 0x20000)
            id = 6582;
        else
            id = 6583;
        break;
    case 14: id = 6583; break;
    case 15: id = 3143; break;
    case 16: id = 3139; break;
    case 17: id = 3138; break;
    default: break;
    }
    return id;
}

std::string CGlobalTexts::OrderStatusText(int status, int flags, int flags2) const {
    return LoadResString(OrderStatusTextId(status, flags, flags2));
}

std::string CGlobalTexts::SideCharToText(char side) const {
    const int* id = Find(kSideTexts, side);
    // A side without a row, 'C' among them, shows the text of resource 3535.
    return LoadResString(id != nullptr ? *id : 3535);
}

char CGlobalTexts::SideTextToChar(const std::string& text) const {
    // Compares with the texts as loaded, exactly and in table order; a text that matches no row
    // gives 0.
    for (const auto& p : kSideTextCodes)
        if (text == LoadResString(p.key))
            return p.value;
    return 0;
}

char CGlobalTexts::SideCodeToChar(int side) {
    switch (side) {
    case 1: return 'B';
    case 2: return 'S';
    case 3: return 'T';
    case 4: return 'M';
    case 5: return 'P';
    case 6: return 'E';
    // The one side code outside the run 1 to 6.
    case 57: return 'C';
    default: return 0;
    }
}

std::string CGlobalTexts::BlockCodeToString(char code) {
    if (const char* const* name = Find(kBlocks, code))
        return *name;
    return std::string(1, code);
}

char CGlobalTexts::BlockStringToCode(const std::string& text) {
    for (const auto& p : kBlocks)
        if (text == p.value)
            return p.key;
    // Unknown text falls back to its first character, so a bare code reads as itself: "Targeted"
    // and "T" both give 'T'. That mirrors BlockCodeToString, which shows an unlisted code as its
    // own letter.
    return text.empty() ? 0 : text[0];
}

std::string CGlobalTexts::AlgoStyleText(char style) {
    switch (style) {
    case 'M': return "Momentum";
    case 'N': return "Neutral";
    case 'R': return "Reversion";
    default: return {};
    }
}

std::string CGlobalTexts::SettlementCodeToText(char code) {
    if (const char* const* name = Find(kSettlements, code))
        return *name;
    // An unlisted code is shown as the character itself, and SettlementTextToCode turns that
    // one-character text back into the same code.
    return std::string(1, code);
}

char CGlobalTexts::SettlementTextToCode(const std::string& text) {
    for (const auto& p : kSettlements)
        if (text == p.value)
            return p.key;
    // The whole text is tried first because the first letter would not do: "T+1" must give '2',
    // while an unlisted "T+9" ends here as 'T'.
    return text.empty() ? 0 : text[0];
}

std::string CGlobalTexts::InterestRateTypeText(int type) const {
    const int id = InterestRateResId(type);
    return LoadResString(id != 0 ? id : kIdsUnknown);
}

int CGlobalTexts::InterestRateTypeCode(const std::string& text) const {
    // Ignores case, unlike the other text lookups here. Types 1 to 12 all have an id, so the loop
    // never loads resource 0.
    for (int type = 1; type <= 12; ++type)
        if (strcasecmp(text.c_str(), LoadResString(InterestRateResId(type)).c_str()) == 0)
            return type;
    return 0;
}

char CGlobalTexts::AssetClassTextToChar(const std::string& text) const {
    for (const auto& p : kAssetClasses)
        if (text == LoadResString(p.key))
            return p.value;
    return 0;
}

int CGlobalTexts::UrgencyTextToLevel(const std::string& text) const {
    if (text == LoadResString(2839))
        return 1;
    if (text == LoadResString(3050))
        return 5;
    // Two different texts stand for the highest level; a text that matches none of the four gives
    // 0.
    if (text == LoadResString(2838) || text == LoadResString(3051))
        return 10;
    return 0;
}

std::string CGlobalTexts::OpenCloseText(char code) const {
    if (code == 'O')
        return LoadResString(6542);
    if (code == 'C')
        return LoadResString(6543);
    // Any other code gives an empty text, not an "unknown" one as the instrument and month lookups
    // below do.
    return {};
}

std::string CGlobalTexts::InstrumentCodeToString(char code) const {
    const int* id = Find(kInstruments, code);
    return LoadResString(id != nullptr ? *id : kIdsUnknown);
}

std::string CGlobalTexts::FuturesMonthText(char code) const {
    // The table has capitals only, so a lower-case month letter is raised first: 'h' becomes 'H'
    // and finds 3070. Other characters pass unchanged.
    const char upper = (code >= 'a' && code <= 'z') ? static_cast<char>(code - 'a' + 'A') : code;
    const int* id = Find(kFuturesMonths, upper);
    return LoadResString(id != nullptr ? *id : kIdsUnknown);
}

std::string CGlobalTexts::CrossLimitPriceText(char code) const {
    const char* const* name = Find(kCrossLimitPrices, code);
    return name != nullptr ? *name : std::string();
}

// All three outputs are written on every call, as 0 or 1, so the caller need not clear them. A
// letter counts wherever it stands in the text.
void CGlobalTexts::ExecInstLetterFlags(const std::string& execInst, int& gFlag, int& fFlag, int& eFlag) {
    gFlag = execInst.find('G') != std::string::npos ? 1 : 0;
    fFlag = execInst.find('F') != std::string::npos ? 1 : 0;
    eFlag = execInst.find('E') != std::string::npos ? 1 : 0;
}

// Always writes the order E, F, G, whatever order the flags were read from, and other letters of
// the original text are not restored. Flags F and G give "F G".
std::string CGlobalTexts::ExecInstFromFlags(int gFlag, int fFlag, int eFlag) {
    std::string text;
    if (eFlag)
        text += "E ";
    if (fFlag)
        text += "F ";
    if (gFlag)
        text += "G";
    // Removes the separator left behind when G is absent: E alone builds "E " and returns "E".
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string CGlobalTexts::ExecInstPegText(const std::string& execInst) const {
    // Row order is the priority when several letters are present: "M R" gives the text of 'R',
    // whatever their order in the string.
    constexpr Pair<char, int> pegs[] = {{'R', 6538}, {'P', 6539}, {'M', 6540}, {'T', 6541}};
    for (const auto& p : pegs)
        if (execInst.find(p.key) != std::string::npos)
            return LoadResString(p.value);
    return {};
}
