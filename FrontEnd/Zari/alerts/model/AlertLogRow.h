// CAlertLogRow: one firing as the alert log shows it (time, symbol, message, values), made from a
// trigger log line of the cache or from an alert that has just fired.
#pragma once
#include <optional>
#include <string>

class CAlert;

namespace tvl::alerts {

class CAlertLogRow {
public:
    CAlertLogRow() = default;
    virtual ~CAlertLogRow() = default;
    CAlertLogRow(const CAlertLogRow&) = default;
    CAlertLogRow& operator=(const CAlertLogRow&) = default;
    // From an alert that fired: its number, firing time, symbol (the one that fired a scanner
    // alert), message and values.
    explicit CAlertLogRow(const CAlert& alert);
    void Clear() { *this = CAlertLogRow(); }

    int AlertId = 0;
    std::string Time;  // HH:MM:SS
    std::string Symbol;
    std::string Message;
    std::string Values;
};

// A trigger log line "id,time,symbol, message, values". The id, time and symbol are read from the
// left; the values are the trailing run of "L x", "B x", "A x" and "C x" items, so a message with
// commas in it stays whole. Nothing when the line lacks one of the five fields.
std::optional<CAlertLogRow> ParseTriggerLine(const std::string& line);

// A firing time as the log shows it: a 14-character stamp (YYYYMMDDHHMMSS) or a 6-character time
// gives HH:MM:SS; any other length gives an empty text.
std::string ToTimeDisplayGui(const std::string& stamp);

} // namespace tvl::alerts
