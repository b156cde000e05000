// The trade maintenance contra lists, the one reader of the contra file and of key Contra, and the
// two saved default records (ContraDefauts, OtherDefauts) with their bounded readers and writers.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::maintenance {

// Longest line of the contra file, longest code or name of a two-field line, longest field of a
// saved default record, and the most entries a contra list keeps.
inline constexpr std::size_t kContraLineMax = 255;
inline constexpr std::size_t kContraFieldMax = 127;
inline constexpr std::size_t kDefaultFieldMax = 51;
inline constexpr std::size_t kContraListMax = 500;

// The contra list: names listed, and the code per name when the file holds code and name pairs.
struct ContraList {
    std::vector<std::string> names;
    std::map<std::string, std::string> codes;
    bool twoFields = false;
};

// Lines of the contra file, each upper-cased; blank lines, lines over 255 characters and (two
// fields) lines without a code, without a name or with a part over 127 characters are skipped.
// A later line naming the same contra replaces its code.
ContraList ParseContraLines(const std::vector<std::string>& lines, bool oneField);
// The comma-separated list of a settings key; empty entries skipped, at most 500 kept.
ContraList ParseContraKey(const std::string& key);
// The lines of a UTF-16LE contra file (with or without its byte-order mark) as UTF-8.
std::vector<std::string> ContraFileLines(std::string_view bytes);
// What a chosen contra sends: the code of a paired name, the trade's own contra for a name
// without a code, and the text itself otherwise.
std::string ContraToSend(const ContraList& list, const std::string& chosen, const std::string& tradeContra);

// The contra settings of [TradeMaint] in the window settings file.
struct ContraSettings {
    bool loadContra = false;
    bool fileOneField = false;
    std::string contraFile;
};
ContraSettings ReadContraSettings(const std::string& settingsFile);
void WriteContraSettings(const ContraSettings& s, const std::string& settingsFile);
// The contra list the trader chose: the contra file when LoadContra is on (empty when it cannot
// be read), else key Contra of the global settings file.
ContraList LoadContraList(const std::string& settingsFile, const std::string& globalFile);

// A list of the four combos after a text was used: moved (or added) to the top, the oldest
// entries beyond 500 dropped; an empty text changes nothing.
void MoveToTop(std::vector<std::string>& list, const std::string& text);
// Every entry followed by a comma, the last one too.
std::string JoinContraList(const std::vector<std::string>& list);

// Contra, firm, badge and acknowledgement: key ContraDefauts and a trade's Contra field.
struct ContraParts {
    std::string contra, firm, badge, ack;
    bool operator==(const ContraParts&) const = default;
};
// "%s,%s,%s,%s" with an empty part written as one blank.
std::string WriteContraParts(const ContraParts& p);
// Up to four comma-separated parts, each at most 51 characters and trimmed on the left.
ContraParts ReadContraParts(const std::string& record);

// Key OtherDefauts: the trade form's other fields (the six dates and times are written as the
// record holds them and never read back).
struct OtherDefaults {
    int action = 0;
    std::string acct, station;
    int seqNo = 0, side = -1, qty = 0;
    std::string sym, price, dest;
    int coverQty = 0;
    std::string commName, liquidity, orderDate, orderTime, tradeDate, tradeTime, acronym, locateBroker, assetClass,
        openClose, coverUncover, thirdDate, thirdTime, currency, settCurrency;
};
// The record; the price is written with a decimal point whatever separator it was typed with.
// Fails, naming the field's position (1 to 25) in badField, when a text holds a comma: it would
// shift every later field when read back.
bool WriteOtherDefaults(const OtherDefaults& d, std::string& record, int& badField);
OtherDefaults ReadOtherDefaults(const std::string& record);
// The first of the four parts holding a comma (1 to 4), 0 when none does.
int ContraPartWithComma(const ContraParts& p);

} // namespace tvl::maintenance
