// Date reading by hand with bounded tokens, in the manner of the scanf formats the feed file has
// always used: white space in the pattern skips any white space, numbers may carry a sign.
#include "FrontEnd/Zari/news/feeds/RssDate.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace tvl::feeds {

// mktime does the conversion, and it normalises a day the month does not have: 31 February 2023
// becomes 3 March 2023. The callers here check the day only against 1 to 31, so such dates pass
// and roll over in this way.
std::int64_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t PlaceholderTime() { return LocalTime(1970, 1, 1); }

namespace {

constexpr std::size_t kMaxToken = 63;

// A forward-only cursor over a string it merely refers to, so the string must outlive it. When a
// read fails, the cursor may already stand past white space or earlier fields; a second attempt at
// the same text therefore needs a new Scanner.
struct Scanner {
    const std::string& s;
    std::size_t i = 0;
    bool ok = true;

    void SkipSpace() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    }
    bool Number(long long& out) {
        SkipSpace();
        std::size_t j = i;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t digits = j;
        // At most 18 digits are taken, which always fit a long long, so stoll below cannot throw
        // for range. Further digits stay unread and meet whatever the pattern expects next.
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && j - digits < 18)
            ++j;
        // A sign with no digit after it is no number; the cursor then stays in front of the sign.
        if (j == digits)
            return ok = false;
        out = std::stoll(s.substr(i, j - i));
        i = j;
        return true;
    }
    bool Literal(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return ok = false;
    }
    // Characters up to (not including) stop, or up to white space when stop is 0; at least one.
    bool Token(std::string& out, char stop) {
        if (stop == 0)
            SkipSpace();
        // When stop does not occur, the token runs to the end of the text and still succeeds if it
        // is within the length limit; a missing delimiter shows up only in the Literal that
        // follows.
        std::size_t j = i;
        while (j < s.size() && (stop ? s[j] != stop : !std::isspace(static_cast<unsigned char>(s[j]))))
            ++j;
        if (j == i || j - i > kMaxToken)
            return ok = false;
        out = s.substr(i, j - i);
        i = j;
        return true;
    }
};

// Wide integers, so that an oversized number reaches the range check in ScanDate intact instead of
// being narrowed to int first.
struct DateFields {
    long long day = 0, year = 0, hour = 0, minute = 0, second = 0;
    std::string month, zone;
};

// "%d %[^ ] %d %d:%d:%d %s" from the scanner's position.
bool ScanTail(Scanner& sc, DateFields& f) {
    // The comma expression skips white space before the month, because Token does that only when
    // stop is 0. The zone is required, while text after it is ignored.
    return sc.Number(f.day) && (sc.SkipSpace(), true) && sc.Token(f.month, ' ') && sc.Number(f.year) &&
           sc.Number(f.hour) && sc.Literal(':') && sc.Number(f.minute) && sc.Literal(':') && sc.Number(f.second) &&
           sc.Token(f.zone, 0);
}

} // namespace

namespace {

// The fields of "Wdy, DD Mon YYYY HH:MM:SS zone" (the weekday optional) with the month number:
// 2 when valid, 1 when the fields are in range but the month is unknown, 0 otherwise.
int ScanDate(const std::string& text, DateFields& f, int& month) {
    if (text.empty())
        return 0;
    {
        Scanner sc{text};
        std::string weekday;
        const bool withDay = sc.Token(weekday, ',') && sc.Literal(',') && ScanTail(sc, f);
        if (!withDay) {
            // The first attempt may have filled some fields before it failed, so they are cleared
            // before the whole text is scanned again without a weekday.
            f = DateFields{};
            Scanner bare{text};
            if (!ScanTail(bare, f))
                return 0;
        }
    }
    const auto inRange = [](long long v, unsigned long long lo, unsigned long long hi) {
        // A negative value turns into a huge unsigned one and fails the upper bound, so -1 is
        // rejected as well as 60 minutes.
        const auto u = static_cast<unsigned long long>(v);
        return u >= lo && u <= hi;
    };
    if (f.year < 2000 || f.year > 9999 || !inRange(f.day, 1, 31) || !inRange(f.hour, 0, 23) ||
        !inRange(f.minute, 0, 59) || !inRange(f.second, 0, 59))
        return 0;
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    month = 0;
    // Only the start of the token has to match, with case respected: "February" gives 2, "feb"
    // gives no month.
    for (int m = 0; m < 12 && month == 0; ++m)
        if (f.month.rfind(kMonths[m], 0) == 0)
            month = m + 1;
    return month != 0 ? 2 : 1;
}

} // namespace

int ParseRssDate(const std::string& text, std::int64_t& time, std::string& zone) {
    time = PlaceholderTime();
    DateFields f;
    int month = 0;
    const int scanned = ScanDate(text, f, month);
    // For a result of 0 the caller's zone string is left as it was.
    if (scanned >= 1)
        zone = f.zone;
    if (scanned != 2)
        return -1;
    time = LocalTime(static_cast<int>(f.year), month, static_cast<int>(f.day), static_cast<int>(f.hour),
                     static_cast<int>(f.minute), static_cast<int>(f.second));
    return 0;
}

int ParseServiceDate(const std::string& text, std::int64_t& time) {
    time = PlaceholderTime();
    DateFields f;
    int month = 0;
    if (ScanDate(text, f, month) != 2)
        return -1;
    // "+0530" is five and a half hours ahead; a named zone counts as UTC.
    long long offset = 0;
    {
        // A zone such as "GMT" has no digits, so Number fails and the offset stays 0.
        Scanner z{f.zone};
        if (!z.Number(offset))
            offset = 0;
    }
    // Division and remainder both keep the sign, so hours and minutes pull the same way: "+0530"
    // is 530, giving 5 * 3600 + 30 * 60 = 19800, and "-0330" gives -12600.
    const long long offsetSeconds = (offset / 100) * 3600 + (offset % 100) * 60;
    std::tm tm{};
    tm.tm_year = static_cast<int>(f.year) - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = static_cast<int>(f.day);
    tm.tm_hour = static_cast<int>(f.hour);
    tm.tm_min = static_cast<int>(f.minute);
    tm.tm_sec = static_cast<int>(f.second);
    // timegm reads the fields as UTC; a zone ahead of UTC is then subtracted, so 14:30 at +0530
    // becomes 09:00 UTC.
    time = static_cast<std::int64_t>(timegm(&tm)) - offsetSeconds;
    return 0;
}

TimeAddedResult ParseTimeAdded(const std::string& text) {
    TimeAddedResult r;
    Scanner sc{text};
    long long month = 0, day = 0, year = 0;
    if (!(sc.Number(month) && sc.Literal('/') && sc.Number(day) && sc.Literal('/') && sc.Number(year)))
        return r;
    // Set before the range check, so a caller can tell text that is no date from a date with
    // impossible numbers; ParseChannel treats the two differently.
    r.Present = true;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || year > 3000)
        return r;
    r.Ok = true;
    r.Time = LocalTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    return r;
}

// The time of day is lost here: an item saved and loaded again comes back with the local midnight
// of its day as its time added.
std::string FormatTimeAdded(std::int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

} // namespace tvl::feeds
