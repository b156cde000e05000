// The event-log converter: a coded log (UTF-16LE lines "seconds,code,text") becomes a readable one
// ("HH:MM:SS,code text,text") beside it, named with "_con.txt" (free of Qt).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tvl::windows {

// The display text of a resource id.
using TextSource = std::function<std::string(int)>;

// The resource id of an event code's display text (2886 for a code without one).
int EventCodeTextId(int code);
// The local clock time "HH:MM:SS" of seconds since 1970 (UTC); empty for 0.
std::string EventClockTime(std::int64_t seconds);
// One line converted; a field that cannot be read stays 0 or empty.
std::string ConvertEventLogLine(const std::string& line, const TextSource& texts);

struct EventLogResult {
    enum Kind { Nothing, Refused, Converted } Result = Nothing;
    std::string OutputPath;
    std::string Text;    // the message to show (empty for Nothing)
    std::string Caption;
};
// Converts the file; Nothing when the path is empty or a file cannot be opened (no message),
// Refused when the output would be the input itself.
EventLogResult ConvertEventLog(const std::string& path, const TextSource& texts);

// UTF-16LE (a leading byte-order mark skipped) to UTF-8 and back (with the mark).
std::string Utf16LeToUtf8(const std::string& bytes);
std::string Utf8ToUtf16Le(const std::string& text, bool withMark);

} // namespace tvl::windows
