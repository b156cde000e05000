// Conversion of the coded event log, lines of any length.
#include "FrontEnd/Zari/shell/windows/EventLogConverter.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/ResFormat.h"
#include "platform/core/Utf16.h"

#include <cctype>
#include <ctime>

namespace tvl::windows {

namespace {
// Turns a coded UTF-16LE event log into a readable one. ConvertEventLog reads the whole file,
// derives the output name, converts the text to UTF-8 and passes each non-empty line to
// ConvertEventLogLine, which reads two numbers with ReadInt and replaces them with a clock time
// and a text. The result goes back to UTF-16LE and is written in one step at the end, so a failure
// before that leaves no partial output. Wording comes through the TextSource callback.
constexpr int kUnknownCodeText = 2886;
constexpr int kInputSuffixText = 2755;
constexpr int kConvertedText = 3188;
constexpr int kConvertedCaption = 3189;

// A decimal number as "%d" reads it: blanks, a sign, digits; false when no digit stands there.
bool ReadInt(const std::string& s, size_t& at, int& value)
{
    // Works on a copy of the position, so on failure both the position and the value stay as they
    // were.
    size_t i = at;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const size_t digits = i;
    std::int64_t v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        // Stops adding digits once the value reaches 2^40, which keeps the 64-bit sum from
        // overflowing; the remaining digits are still consumed.
        if (v < (std::int64_t(1) << 40))
            v = v * 10 + (s[i] - '0');
        ++i;
    }
    if (i == digits)
        return false;
    // Keeps the low 32 bits, so 4294967297 reads as 1.
    value = static_cast<int>(static_cast<std::int32_t>(negative ? -v : v));
    at = i;
    return true;
}
} // namespace

std::string Utf16LeToUtf8(const std::string& bytes)
{
    const bool mark = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                      static_cast<unsigned char>(bytes[1]) == 0xFE;
    std::string_view body(bytes);
    body.remove_prefix(mark ? 2 : 0);
    // Rounds down to whole 16-bit units: a body of 7 bytes is converted as 6.
    return tvl::Utf16LeToUtf8(body.substr(0, body.size() / 2 * 2));
}

std::string Utf8ToUtf16Le(const std::string& text, bool withMark)
{
    return (withMark ? std::string("\xFF\xFE") : std::string()) + tvl::Utf8ToUtf16Le(text);
}

// The three ranges map onto adjoining ids: 1 to 3 give 3190 to 3192, 101 to 116 give 3193 to 3208,
// and 201 to 216 give 3209 to 3224. Code 102 thus gives 3194, and code 50 the unknown text.
int EventCodeTextId(int code)
{
    if (code >= 1 && code <= 3)
        return 3190 + code - 1;
    if (code >= 101 && code <= 116)
        return 3193 + code - 101;
    if (code >= 201 && code <= 216)
        return 3209 + code - 201;
    return kUnknownCodeText;
}

std::string EventClockTime(std::int64_t seconds)
{
    if (seconds == 0)
        return {};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// Only the first two commas separate fields, so the free text may hold commas of its own. In
// "5,abc,x" the seconds are kept, but the code stays 0 and the text is dropped; a line with no
// number at all yields an empty time and the unknown text.
std::string ConvertEventLogLine(const std::string& line, const TextSource& texts)
{
    int seconds = 0, code = 0;
    std::string free;
    size_t at = 0;
    if (ReadInt(line, at, seconds) && at < line.size() && line[at] == ',') {
        ++at;
        if (ReadInt(line, at, code) && at < line.size() && line[at] == ',')
            free = line.substr(at + 1);
    }
    return EventClockTime(seconds) + "," + texts(EventCodeTextId(code)) + "," + free;
}

EventLogResult ConvertEventLog(const std::string& path, const TextSource& texts)
{
    EventLogResult result;
    if (path.empty())
        return result;
    std::string bytes;
    if (tvl::ReadWholeFile(path, bytes, nullptr) != tvl::ReadResult::Ok)
        return result;
    const std::string suffix = texts(kInputSuffixText);
    std::string out = path;
    // An empty suffix would match everywhere, so it is skipped and the unchanged name is refused
    // below. The search resumes 8 characters on, the length of "_con.txt", so inserted text is not
    // scanned again.
    if (!suffix.empty())
        for (size_t at = out.find(suffix); at != std::string::npos; at = out.find(suffix, at + 8))
            out.replace(at, suffix.size(), "_con.txt");
    result.OutputPath = out;
    result.Caption = texts(kConvertedCaption);
    if (out == path) {
        // Writing the output would destroy the log being read.
        result.Result = EventLogResult::Refused;
        result.Text = "The converted log would overwrite " + path + "; the file name must end in " + suffix + ".";
        return result;
    }
    const std::string text = Utf16LeToUtf8(bytes);
    std::string converted;
    for (size_t from = 0; from < text.size();) {
        size_t nl = text.find('\n', from);
        // A last line without a line break ends at the end of the text.
        if (nl == std::string::npos)
            nl = text.size();
        std::string line = text.substr(from, nl - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            converted += ConvertEventLogLine(line, texts) + "\r\n";
        from = nl + 1;
    }
    // Returns a fresh result, so the caption set earlier is not carried into a failure that shows
    // no message.
    if (!tvl::WriteFileAtomically(out, Utf8ToUtf16Le(converted, true), nullptr))
        return EventLogResult{EventLogResult::Nothing, out, {}, {}};
    result.Result = EventLogResult::Converted;
    result.Text = tvl::FormatResText(texts(kConvertedText), {out});
    return result;
}

} // namespace tvl::windows
