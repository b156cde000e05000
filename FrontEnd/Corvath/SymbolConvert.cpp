// Symbol and exchange conversion rules; pure text functions that hold no state of their own.
#include "FrontEnd/Corvath/SymbolConvert.h"
#include "FrontEnd/Satellite/SymbolSplit.h"

#include <cctype>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"

namespace corvath {
namespace {

constexpr const char* kMonthCodes = "FGHJKMNQUVXZ";

bool IsMonthCode(char c) { return c != 0 && std::strchr(kMonthCodes, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::string BeforeAt(const std::string& s) { return s.substr(0, s.find('@')); }

}  // namespace

bool HasCountrySuffix(const std::string& s) { return tvl::satellite::HasMarketSuffix(s); }

bool IsForexSymbol(const std::string& sym) {
    std::string p = BeforeAt(sym);
    if (p.size() != 7 || p[3] != '/') return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 3 && p[i] >= 'a' && p[i] <= 'z') return false;
    return true;
}

bool IsFutureSymbol(const std::string& sym) {
    std::string p = BeforeAt(sym);
    std::size_t n = p.size();
    if (HasCountrySuffix(p))
        return n >= 7 && IsMonthCode(p[n - 6]) && IsDigit(p[n - 5]) && IsDigit(p[n - 4]);
    return n >= 3 && IsMonthCode(p[n - 2]) && IsDigit(p[n - 1]);
}

static char InstrumentCode(const std::string& sym, char stock) {
    std::string p = BeforeAt(sym);
    if (!HasCountrySuffix(p)) {
        std::size_t o = p.find(".O");
        if (o != std::string::npos && o > 0) return 'O';
        if (IsForexSymbol(p)) return 'X';
        if (IsFutureSymbol(p)) return 'F';
        return stock;
    }
    SplitResult sp = SplitSymbol(p);
    if (sp.exch == "O") return 'O';
    if (IsFutureSymbol(sp.root)) return 'F';
    return stock;
}

char GetInstrumentCode(const std::string& sym) { return InstrumentCode(sym, 'E'); }
char GetSecurityTypeCode(const std::string& sym) { return InstrumentCode(sym, 'S'); }

SplitResult SplitSymbol(const std::string& s) {
    SplitResult r;
    r.found = tvl::satellite::SplitSymbol(s, r.root, r.exch);
    return r;
}

std::string JoinSymbol(char exch, const std::string& root) { return tvl::satellite::AddExchange(root, exch); }

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t f = s.find(from, pos);
        if (f == std::string::npos) break;
        out.append(s, pos, f - pos);
        out += to;
        pos = f + from.size();
    }
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

static bool FirstAfterStart(const std::string& s, const std::string& what) {
    std::size_t f = s.find(what);
    return f != std::string::npos && f > 0;
}

void ToEsignalSymbolForm(std::string& s) {
    if (FirstAfterStart(s, "p")) ReplaceAll(s, "p", "/P");
    else if (FirstAfterStart(s, "w")) ReplaceAll(s, "w", "/I");
    else if (s.size() > 2 && s[s.size() - 2] == '/') ReplaceAll(s, "/", ".");
    else ReplaceAll(s, ".", "=");
}

SuffixTable DefaultSuffixTable() {
    return {{".TO", "-TC"}, {".TV", "-VC"}, {".BR", "-BSP"}, {".LN", "-LON"}, {".JP", "-TSE"}, {".JS", "-JSE"}};
}

void MapSuffixToEsignal(std::string& s, const SuffixTable& table) {
    if (s.size() < 3) return;
    std::string last = s.substr(s.size() - 3);
    auto it = table.find(last);
    if (it != table.end()) ReplaceAll(s, last, it->second);
}

char OptionMonthCode(char right, int m) {
    if (m < 0 || m > 11) return '?';
    return static_cast<char>((right == 'C' ? 'A' : 'M') + m);
}

bool IsStandardExpiry(int day, int year2, int month) {
    std::int64_t t = FromLocalFields(2000 + year2, month, day, 12, 0, 0);
    std::tm tm = LocalFields(t);
    if (tm.tm_wday == 4) return day >= 14 && day <= 20;
    if (tm.tm_wday == 6) return day >= 16 && day <= 22;
    return false;
}

void ToEsignalOptionSymbol(std::string& s) {
    // Root (at most 23 characters) up to the first blank, then YYMMDD, the right and the strike.
    std::size_t blank = s.find(' ');
    std::string root = s.substr(0, std::min<std::size_t>(blank == std::string::npos ? s.size() : blank, 23));
    std::string rest = blank == std::string::npos ? std::string() : s.substr(blank + 1);
    auto two = [&](std::size_t at) {
        if (rest.size() < at + 2 || !IsDigit(rest[at]) || !IsDigit(rest[at + 1])) return 0;
        return (rest[at] - '0') * 10 + (rest[at + 1] - '0');
    };
    int yy = two(0), mm = two(2), dd = two(4);
    char right = rest.size() > 6 ? rest[6] : 0;
    double strike = rest.size() > 7 ? static_cast<double>(tvl::Atoi64(rest.substr(7))) / 1000.0 : 0.0;
    char month = (mm >= 1 && mm <= 12) ? OptionMonthCode(right, mm - 1) : '?';
    if (IsStandardExpiry(dd, yy, mm))
        s = Format("O:%s %02d%c%.2lf", root.c_str(), yy, month, strike);
    else
        s = Format("O:%s %02d%c%.2lfD%d", root.c_str(), yy, month, strike, dd);
}

void ToEsignalForexSymbol(std::string& s) {
    std::size_t slash = s.find('/');
    std::string base = s.substr(0, std::min<std::size_t>(slash == std::string::npos ? s.size() : slash, 11));
    std::string quote;
    if (slash != std::string::npos) {
        quote = s.substr(slash + 1);
        quote = quote.substr(0, std::min<std::size_t>(quote.find(' '), 11));
    }
    if (quote == "USD")
        s = base + " A0-FX";
    else
        s = base + quote + " A0-FX";
}

void SpaceBeforeLastTwo(std::string& s) {
    if (s.size() > 2) s.insert(s.size() - 2, 1, ' ');
}

void ToBaseSymbolForm(std::string& s) {
    if (FirstAfterStart(s, "/P")) ReplaceAll(s, "/P", "p");
    else if (FirstAfterStart(s, "/I")) ReplaceAll(s, "/I", "w");
    else if (FirstAfterStart(s, ".")) ReplaceAll(s, ".", "/");
    else ReplaceAll(s, "=", ".");
}

std::string FormatBaseOptionSymbol(char right, double strike, const std::string& date, const std::string& root) {
    double k = std::trunc(strike * 1000.0);
    long long n = (k > 2e18 || k < -2e18) ? 0 : static_cast<long long>(k);
    std::string out = Format("%s %s%c%lld", root.c_str(), date.c_str(), right ? right : ' ', n);
    if (out.size() > 51) out.resize(51);
    return out;
}

void GetBookExchange(const std::string& src, int& code, int& type) {
    struct E { const char* s; int c, t; };
    static const E kTable[] = {{"NSDQ", 1, 5}, {"NYB", 2, 2}, {"TO", 10, 2},  {"TV", 11, 2},   {"LN", 24, 2},
                               {"JS", 113, 2}, {"JP", 92, 4}, {"ARB", 3, 1},  {"BAB", 86, 1},  {"ATB", 123, 1},
                               {"NOB", 124, 1}, {"BMFB", 79, 1}, {"BR", 79, 1}};
    for (const E& e : kTable)
        if (src == e.s) {
            code = e.c;
            type = e.t;
            return;
        }
}

int BookTypeFromCode(int c) {
    switch (c) {
    case 1: return 5;
    case 2: case 79: return 2;
    case 3: case 86: case 123: case 124: return 1;
    default: return 0;
    }
}

std::string BookSourceFromCode(int c) {
    switch (c) {
    case 2: return "NYB";
    case 3: return "ARB";
    case 10: return "TO";
    case 11: return "TV";
    case 24: return "LN";
    case 79: return "BMFB";
    case 86: return "BAB";
    case 92: return "JP";
    case 113: return "JS";
    case 123: return "ATB";
    case 124: return "NOB";
    default: return {};
    }
}

std::string ToBaseBookSource(const std::string& name) {
    static const std::map<std::string, std::string> kTable = {
        {"ARCA", "ARB"}, {"BATS", "BAB"}, {"EDGA", "ATB"}, {"EDGX", "NOB"}, {"NYSE", "NYB"}, {"LON", "LN"},
        {"TSE", "JP"},   {"JSE", "JS"},   {"TSX", "TO"},   {"CL2", "TV"},   {"BSP", "BMFB"}};
    auto it = kTable.find(name);
    return it == kTable.end() ? name : it->second;
}

}  // namespace corvath
