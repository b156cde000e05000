// Reading trigger log lines into log rows.
#include "FrontEnd/Zari/alerts/model/AlertLogRow.h"

#include "FrontEnd/Zari/records/Alert.h"
#include "platform/core/Numbers.h"

namespace tvl::alerts {

namespace {

std::string LeftTrimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// At most n characters of UTF-8 text, never cutting a character in two.
std::string Cut(const std::string& s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == n)
            return s.substr(0, i);
    return s;
}

// One item of the trigger values: a price letter, a blank and a number without blanks or commas.
bool IsValueItem(const std::string& s) {
    if (s.size() < 3 || s[1] != ' ' || (s[0] != 'L' && s[0] != 'B' && s[0] != 'A' && s[0] != 'C'))
        return false;
    return s.find_first_of(" ,", 2) == std::string::npos;
}

// Splits " message, L 1, C 2" into its message and its values.
bool SplitMessageAndValues(const std::string& rest, std::string& message, std::string& values) {
    std::size_t valuesAt = std::string::npos;  // where the values begin
    std::size_t end = rest.size();
    for (;;) {
        const std::size_t sep = end < 2 ? std::string::npos : rest.rfind(", ", end - 2);
        if (sep == std::string::npos || sep + 2 > end)
            break;
        if (!IsValueItem(rest.substr(sep + 2, end - sep - 2)))
            break;
        valuesAt = sep + 2;
        end = sep;
    }
    if (valuesAt != std::string::npos) {
        message = rest.substr(0, end);
        values = rest.substr(valuesAt);
        if (message.size() >= 2 && message.compare(message.size() - 2, 2, ", ") == 0) {
            // "message, , C 1": the values' price part was empty
            message.resize(message.size() - 2);
            values = ", " + values;
        }
        return !message.empty() && !values.empty();
    }
    // values of another form: they follow the last ", "
    const std::size_t sep = rest.rfind(", ");
    if (sep == std::string::npos || sep == 0 || sep + 2 >= rest.size())
        return false;
    message = rest.substr(0, sep);
    values = rest.substr(sep + 2);
    return true;
}

} // namespace

CAlertLogRow::CAlertLogRow(const CAlert& a)
    : AlertId(a.AlertId), Time(ToTimeDisplayGui(a.TriggerTime)), Symbol(a.ScannerAlert ? a.TriggerSymbol : a.Symbol),
      Message(a.Message), Values(a.TriggerValues) {}

std::string ToTimeDisplayGui(const std::string& stamp) {
    std::string t;
    if (stamp.size() == 14)
        t = stamp.substr(8, 6);
    else if (stamp.size() == 6)
        t = stamp;
    else
        return {};
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::optional<CAlertLogRow> ParseTriggerLine(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // id, time and symbol: each up to its comma and not empty
    std::size_t at = 0;
    std::string head[3];
    for (std::string& field : head) {
        const std::size_t c = line.find(',', at);
        if (c == std::string::npos || c == at)
            return std::nullopt;
        field = line.substr(at, c - at);
        at = c + 1;
    }
    // the id reads as a number: blanks, a sign and at least one digit
    std::size_t d = head[0].find_first_not_of(' ');
    if (d != std::string::npos && (head[0][d] == '-' || head[0][d] == '+'))
        ++d;
    if (d == std::string::npos || d >= head[0].size() || head[0][d] < '0' || head[0][d] > '9')
        return std::nullopt;
    std::string message, values;
    if (!SplitMessageAndValues(line.substr(at), message, values))
        return std::nullopt;
    CAlertLogRow row;
    row.AlertId = tvl::Atoi(head[0]);
    row.Time = ToTimeDisplayGui(Cut(head[1], 20));
    row.Symbol = LeftTrimmed(Cut(head[2], 50));
    row.Message = LeftTrimmed(Cut(message, 255));
    row.Values = LeftTrimmed(Cut(values, 127));
    return row;
}

} // namespace tvl::alerts
