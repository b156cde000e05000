// The spellings of symbols, exchanges and book sources between the workstation and the data
// service: classification of a workstation symbol, and the conversions both ways.
#pragma once
#include <map>
#include <string>

namespace corvath {

// Classification (the last three look only at the part before the first '@').
bool HasCountrySuffix(const std::string& sym);
bool IsForexSymbol(const std::string& sym);
bool IsFutureSymbol(const std::string& sym);
char GetInstrumentCode(const std::string& sym);
char GetSecurityTypeCode(const std::string& sym);

struct SplitResult {
    std::string root;
    std::string exch;  // one letter, or "*" when none was found
    bool found = false;
};
SplitResult SplitSymbol(const std::string& sym);
std::string JoinSymbol(char exch, const std::string& root);

// Replaces every occurrence of from by to, left to right, without looking again at replaced text.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to);

// Workstation to service (in place).
void ToEsignalSymbolForm(std::string& sym);
// The suffix table: workstation country suffix to the service's.
using SuffixTable = std::map<std::string, std::string>;
SuffixTable DefaultSuffixTable();
void MapSuffixToEsignal(std::string& sym, const SuffixTable& table);
void ToEsignalOptionSymbol(std::string& sym);
char OptionMonthCode(char right, int monthIndex);
bool IsStandardExpiry(int day, int year2, int month);
void ToEsignalForexSymbol(std::string& sym);
void SpaceBeforeLastTwo(std::string& sym);

// Service to workstation.
void ToBaseSymbolForm(std::string& sym);
std::string FormatBaseOptionSymbol(char right, double strike, const std::string& date, const std::string& root);

// Books and exchanges.
void GetBookExchange(const std::string& source, int& exchangeCode, int& bookType);
int BookTypeFromCode(int code);
std::string BookSourceFromCode(int code);
std::string ToBaseBookSource(const std::string& name);

}  // namespace corvath
