// What kind of symbol a text is (market suffixes, currency pairs, futures and their roots), the
// conversions between the servers' and the local symbol form, and the instrument figures of a symbol.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/marketdata/symbol/SymItem.h"

namespace {

// These functions classify a symbol mainly by its last characters and look up its figures in the
// client cache. The country code from the settings links two forms of a symbol: NormalizeSymbol
// and ToLocalSymbol convert between them, and with an empty code both return the text unchanged.
// Many tests take a flag that says whether to normalise first, so a caller must know which form it
// holds. The futures functions build on each other: IsFuturesSymbol decides, GetFuturesRoot cuts
// the contract month off, and FindFuturesRoot fetches the item with the tick figures.
constexpr std::string_view kMonthCodes = "FGHJKMNQUVXZ";

bool IsMonthCode(char c) { return c != 0 && kMonthCodes.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string BeforeFirst(const std::string& s, char c) {
    const auto at = s.find(c);
    return at == std::string::npos ? s : s.substr(0, at);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string CGlobalCore::GetCountryCode() const {
    return m_pGlobalSettings != nullptr ? m_pGlobalSettings->CountryCode : std::string();
}

// Compares exactly the last three characters, so a suffix in the list must be a dot and two
// letters. With normalise set, a bare symbol counts as one of the home market: under country code
// HK, "0005" becomes "0005.HK" and matches ".HK".
bool CGlobalCore::SuffixIs(const std::string& symbol, bool normalise,
                           std::initializer_list<const char*> suffixes) const {
    const std::string s = normalise ? NormalizeSymbol(symbol) : symbol;
    const std::string tail = s.size() <= 3 ? s : s.substr(s.size() - 3);
    for (const char* suffix : suffixes)
        if (tail == suffix)
            return true;
    return false;
}

bool CGlobalCore::IsAustraliaSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".AX"}); }
bool CGlobalCore::IsBrazilSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".BR"}); }
bool CGlobalCore::IsCanadaSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".TO", ".TV"}); }
bool CGlobalCore::IsChinaSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".SH", ".SZ"}); }
bool CGlobalCore::IsHongKongSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".HK"}); }
bool CGlobalCore::IsJapanSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".JP"}); }
bool CGlobalCore::IsHongKongOrChinaSymbol(const std::string& s, bool n) const {
    return SuffixIs(s, n, {".HK", ".SH", ".SZ"});
}
bool CGlobalCore::IsHongKongOrJapanSymbol(const std::string& s, bool n) const {
    return SuffixIs(s, n, {".HK", ".JP"});
}
bool CGlobalCore::IsMcSymbol(const std::string& s, bool n) const { return SuffixIs(s, n, {".MC"}); }

// Needs at least one character before a dot and two capitals. A one-letter class such as "ABC.B"
// therefore does not count as a market suffix.
bool CGlobalCore::IsInternationalSymbol(const std::string& symbol, bool normalise) const {
    const std::string s = normalise ? NormalizeSymbol(symbol) : symbol;
    const std::size_t n = s.size();
    return n > 3 && s[n - 3] == '.' && IsUpper(s[n - 2]) && IsUpper(s[n - 1]);
}

bool CGlobalCore::IsCurrencyPair(const std::string& symbol, bool normalise) const {
    const std::string s = BeforeFirst(normalise ? NormalizeSymbol(symbol) : symbol, '@');
    if (s.size() != 7 || s[3] != '/')
        return false;
    // When there is a client cache, its currency map alone decides, even if it is empty. The fixed
    // list serves only while there is no cache.
    auto known = [this](const std::string& code) {
        if (m_pClientCache != nullptr)
            return m_pClientCache->m_mapCurrencies.Contains(code);
        for (const char* c : {"USD", "CAD", "GBP", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"})
            if (code == c)
                return true;
        return false;
    };
    return known(s.substr(0, 3)) && known(s.substr(4, 3));
}

bool CGlobalCore::IsFuturesSymbol(const std::string& symbol, bool normalise) const {
    std::string s = BeforeFirst(symbol, '@');
    if (normalise)
        s = NormalizeSymbol(s);
    // A filled root map decides alone, and the shape tests below are then not reached. Its keys
    // are in the local form, so a symbol normalised above is converted back for the lookup.
    if (m_pClientCache != nullptr && !m_pClientCache->m_mapFutureRoots.empty())
        return m_pClientCache->m_mapFutureRoots.Contains(ToLocalSymbol(s));
    const std::size_t n = s.size();
    // With a market suffix the year has two digits: in "ABCZ25.HK" the month code Z stands six
    // from the end. Without a suffix it has one, as in "ABCZ5". The length checks leave at least
    // one character for the root.
    if (IsInternationalSymbol(s, false))
        return n > 6 && IsMonthCode(s[n - 6]) && IsDigit(s[n - 5]) && IsDigit(s[n - 4]);
    return n > 2 && IsMonthCode(s[n - 2]) && IsDigit(s[n - 1]);
}

// A spread names two contract months after its root, each a month code and two digits, as in
// "ABCZ24H25". Anything from the first dot on is ignored.
bool CGlobalCore::IsFuturesSpreadSymbol(const std::string& symbol) {
    const std::string s = BeforeFirst(symbol, '.');
    const std::size_t n = s.size();
    if (n < 7)
        return false;
    return IsMonthCode(s[n - 6]) && IsDigit(s[n - 5]) && IsDigit(s[n - 4]) && IsMonthCode(s[n - 3]) &&
           IsDigit(s[n - 2]) && IsDigit(s[n - 1]);
}

// Gives the root with its market suffix kept: "ABCZ25.HK" becomes "ABC.HK" and, where no country
// code is set, "ABCZ5" becomes "ABC". For a symbol that is no future, root is the whole symbol and
// the result is false, which GetPriceIncrement relies on.
bool CGlobalCore::GetFuturesRoot(const std::string& symbol, std::string& root) const {
    root = symbol;
    if (!IsFuturesSymbol(symbol, true))
        return false;
    const auto lastDot = symbol.rfind('.');
    const std::string suffix = lastDot == std::string::npos ? std::string() : symbol.substr(lastDot);
    const std::string cut = BeforeFirst(symbol, '.');
    std::size_t drop = 0;
    // The spread test must come first: "ABCZ24H25.HK" also passes the international test, which
    // would cut only three characters and leave "ABCZ24" instead of "ABC".
    if (IsFuturesSpreadSymbol(cut) && cut.size() > 6)
        drop = 6;
    else if (IsInternationalSymbol(symbol, true) && cut.size() > 3)
        drop = 3;
    else if (cut.size() > 2)
        drop = 2;
    if (drop == 0) {
        root = cut;
        return false;
    }
    root = cut.substr(0, cut.size() - drop) + suffix;
    return true;
}

// The item stays owned by the cache, so the pointer is for immediate use. Null means that there is
// no cache or that the root is not in it.
const CSymItem* CGlobalCore::FindFuturesRoot(const std::string& root) const {
    if (m_pClientCache == nullptr)
        return nullptr;
    const auto* slot = m_pClientCache->m_mapFutureSymItems.Find(root);
    return slot != nullptr ? slot->get() : nullptr;
}

double CGlobalCore::GetPriceIncrement(const std::string& symbol) const {
    std::string root;
    // The result is ignored on purpose of the lookup below: a symbol that is no future is searched
    // under its full text, and if nothing is found the general increment from the settings
    // applies.
    GetFuturesRoot(symbol, root);
    if (const CSymItem* item = FindFuturesRoot(root))
        return item->TickInc;
    return m_pGlobalSettings != nullptr ? m_pGlobalSettings->PriceInc : 0.0;
}

void CGlobalCore::GetFuturesTickInfo(const std::string& symbol, double& tickInc, int& decimals) const {
    tickInc = 0.0;
    decimals = 0;
    std::string root;
    if (!GetFuturesRoot(symbol, root))
        return;
    if (const CSymItem* item = FindFuturesRoot(root)) {
        tickInc = item->TickInc;
        decimals = item->Decimals;
    }
}

// Reverses NormalizeSymbol. Under country code HK, "0005.HK" becomes "0005", "ABC" becomes
// "ABC.US" and "7203.JP" stays. The cut of three characters presumes a country code of two
// letters.
std::string CGlobalCore::ToLocalSymbol(const std::string& symbol) const {
    const std::string cc = GetCountryCode();
    if (cc.empty())
        return symbol;
    if (symbol.size() > 3 && EndsWith(symbol, "." + cc))
        return symbol.substr(0, symbol.size() - 3);
    if (!symbol.empty() && !IsInternationalSymbol(symbol, false))
        return symbol + ".US";
    return symbol;
}

// Apply this once only, because a second pass changes the result: under country code HK, "ABC.US"
// becomes "ABC", and normalising that again gives "ABC.HK".
std::string CGlobalCore::NormalizeSymbol(const std::string& symbol) const {
    const std::string cc = GetCountryCode();
    if (cc.empty())
        return symbol;
    if (!symbol.empty() && !IsInternationalSymbol(symbol, false))
        return symbol + "." + cc;
    // Only the home market's suffix goes: a class suffix before it (BRK.B.US) stays.
    if (symbol.size() > 3 && EndsWith(symbol, ".US"))
        return symbol.substr(0, symbol.size() - 3);
    return symbol;
}

// Splits off a one-letter class and keeps the market suffix on the root: "ABC.B" gives "ABC" and
// "B", "ABC.B.TO" gives "ABC.TO" and "B". Without a class the root is the whole symbol, the class
// is "*" and the result is false.
bool CGlobalCore::SplitSymbol(const std::string& symbol, std::string& root, std::string& symbolClass) const {
    root = symbol;
    symbolClass = "*";
    const std::size_t n = symbol.size();
    const auto lastDot = symbol.rfind('.');
    if (lastDot != std::string::npos && lastDot + 2 == n && symbol[0] != '=') {
        root = symbol.substr(0, lastDot);
        symbolClass = symbol.substr(lastDot + 1);
        return true;
    }
    if (IsInternationalSymbol(symbol, false) && n > 5 && symbol[n - 5] == '.') {
        root = symbol.substr(0, n - 5) + symbol.substr(n - 3);
        symbolClass = symbol.substr(n - 4, 1);
        return true;
    }
    return false;
}

std::string CGlobalCore::GetOptionRoot(const std::string& symbol) const {
    const auto blank = symbol.find(' ');
    if (blank != std::string::npos)
        return symbol.substr(0, blank);
    const std::string cut = BeforeFirst(symbol, '.');
    // The test needs the full symbol, since cut has already lost the suffix. Other symbols lose
    // their last three characters, and a text of three or fewer gives an empty root.
    if (IsBrazilSymbol(symbol, false))
        return cut;
    return cut.size() > 3 ? cut.substr(0, cut.size() - 3) : std::string();
}

int CGlobalCore::MarketOfSymbol(const std::string& symbol) const {
    if ((m_TraderEntitlement[0] & 0x4000) == 0)
        return 255;
    if (IsCanadaSymbol(symbol, false))
        return 1;
    if (IsBrazilSymbol(symbol, false))
        return 3;
    if (IsJapanSymbol(symbol, false))
        return 4;
    if (IsAustraliaSymbol(symbol, false))
        return 5;
    if (IsHongKongSymbol(symbol, false))
        return 6;
    if (IsChinaSymbol(symbol, false))
        return 7;
    if (IsMcSymbol(symbol, false))
        return 8;
    // This general test must stay last, as it also matches each suffix tested above. 2 thus means
    // some other market suffix, and 0 none.
    return IsInternationalSymbol(symbol, false) ? 2 : 0;
}

char CGlobalCore::GuessInstrument(const std::string& symbol, char instrument) const {
    if (instrument == 'B' || instrument == 'F' || instrument == 'O' || instrument == 'X')
        return instrument;
    // The symbol is normalised here, whereas GetInstrumentType tests it as it stands. Use the one
    // that fits the form of the symbol at hand.
    if (IsFuturesSymbol(symbol, true))
        return 'F';
    if (IsCurrencyPair(symbol, true))
        return 'X';
    return 'E';
}

double CGlobalCore::GetTickSize(const std::string& symbol, double defaultTick) const {
    if (m_pClientCache == nullptr)
        return defaultTick;
    const auto* record = m_pClientCache->m_mapQuotes.Find(symbol);
    if (record == nullptr || !*record)
        return defaultTick;
    std::string market = "US";
    if (IsInternationalSymbol(symbol, false)) {
        const std::string normal = NormalizeSymbol(symbol);
        market = normal.substr(normal.size() - 2);
    }
    const auto* rows = m_pClientCache->m_mapTickSizes.Find(market);
    if (rows == nullptr)
        return defaultTick;
    const double close = (*record)->ClosePrice;
    // The first row that fits wins, so rows must be in ascending order of Bound; a negative Bound
    // has no upper end. With rows (1.0, 0.001) and (-1, 0.01), a close of 1.0 gives 0.001 and a
    // close of 5 gives 0.01. The 1e-10 keeps a close that rounding put just above a bound in that
    // bound's row.
    for (const CTickSizeRow& row : *rows)
        if (row.Bound < 0 || row.Bound >= close - 1e-10)
            return row.Tick;
    return defaultTick;
}

char CGlobalCore::GetInstrumentType(const std::string& symbol, char type) const {
    if (type == 'B' || type == 'F' || type == 'O' || type == 'X')
        return type;
    if (IsFuturesSymbol(symbol, false))
        return 'F';
    return IsCurrencyPair(symbol, false) ? 'X' : 'E';
}

int CGlobalCore::GetBoardLot(const std::string& symbol) const {
    if (m_pClientCache == nullptr)
        return 0;
    const auto* record = m_pClientCache->m_mapQuotes.Find(m_pClientCache->GetCacheSymbol(symbol, 'E'));
    return record != nullptr && *record ? (*record)->BoardLot() : 0;
}

// Only futures and options have their multiplier looked up. The neutral 1.0 otherwise lets a
// caller multiply without a special case.
double CGlobalCore::GetMultiplier(const std::string& symbol, const std::string& instrument) const {
    if ((instrument != "F" && instrument != "O") || m_pClientCache == nullptr)
        return 1.0;
    const auto* record = m_pClientCache->m_mapQuotes.Find(m_pClientCache->GetCacheSymbol(symbol, instrument[0]));
    return record != nullptr && *record ? (*record)->ContractMultiplier : 1.0;
}

int CGlobalCore::DecimalsOfPriceCode(int code) {
    if (code == 9)
        return 0;
    // Code 12 means two decimals. Codes outside the handled ones, 10 included, give four.
    if (code >= 11 && code <= 19)
        return code - 10;
    return 4;
}
