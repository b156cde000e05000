// The InfoLink value: conversions between its kinds and the date's fields and text.
#include "FrontEnd/Brindlow/InfoValue.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Format.h"

namespace brindlow::infolink {
namespace {

// The range a serial date can hold: years 100 to 9999.
constexpr double kMinSerial = -657434.0;
// Serial 2958465 is 9999-12-31. The fraction .99999 is 86399.136 seconds, so 23:59:59 (0.999988)
// still passes, while nothing that passes can be rounded up by FormatDate into year 10000.
constexpr double kMaxSerial = 2958465.99999;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // falls at the year's end, where it shifts no other month.
    y -= m <= 2;
    // Integer division truncates toward zero. The -399 turns it into a floor, so year -1 lands in
    // era -1 and yoe stays within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 itself: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil. DateOf relies on the two agreeing to detect days that don't exist.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365. On the era's last day,
    // 146096, they give 145999 / 365 = 399; the plain division would give 400, a year outside the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were taken from in DaysFromCivil.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 is day 0 of the serial dates.
const long long kSerialEpoch = DaysFromCivil(1899, 12, 30);

// Reads exactly n decimal digits; a sign, a blank or a text that is too short fails. The result is
// written only on success, and callers ask for four digits at most, so v cannot overflow.
bool Digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// Checks the shape of the text only. A month of 13 or an hour of 25 passes here and is refused by
// DateOf, which ToDate calls next. The time parts start at zero, so a text with only a date means
// midnight.
bool ParseDateText(const std::string& s, int& y, int& mo, int& d, int& h, int& mi, int& se) {
    h = mi = se = 0;
    // The length is tested first, so that s[4] and s[7] exist. The two dashes choose the separated
    // form; without them the text must be digits throughout.
    if (s.size() >= 10 && s[4] == '-' && s[7] == '-') {
        if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d)) return false;
        if (s.size() == 10) return true;
        if (s.size() < 16 || (s[10] != ' ' && s[10] != 'T') || s[13] != ':') return false;
        if (!Digits(s, 11, 2, h) || !Digits(s, 14, 2, mi)) return false;
        if (s.size() == 16) return true;
        // Seconds need the full 19 characters, so a text cut off at 17 or 18 is refused instead of
        // being read without them.
        return s.size() == 19 && s[16] == ':' && Digits(s, 17, 2, se);
    }
    if (s.size() != 8 && s.size() != 12 && s.size() != 14) return false;
    if (!Digits(s, 0, 4, y) || !Digits(s, 4, 2, mo) || !Digits(s, 6, 2, d)) return false;
    if (s.size() >= 12 && (!Digits(s, 8, 2, h) || !Digits(s, 10, 2, mi))) return false;
    if (s.size() == 14 && !Digits(s, 12, 2, se)) return false;
    return true;
}

}  // namespace

CInfoValue CInfoValue::Real(double v) {
    CInfoValue r;
    r.kind_ = Kind::Double;
    r.number_ = v;
    return r;
}

CInfoValue CInfoValue::Integer(std::int32_t v) {
    CInfoValue r;
    r.kind_ = Kind::Int;
    r.int_ = v;
    return r;
}

CInfoValue CInfoValue::Text(std::string v) {
    CInfoValue r;
    r.kind_ = Kind::Text;
    r.text_ = std::move(v);
    return r;
}

// The number is stored even when it is out of range, so AsDouble still returns it; only valid_
// tells whether it can be shown as a date.
CInfoValue CInfoValue::DateSerial(double serial) {
    CInfoValue r;
    r.kind_ = Kind::Date;
    r.number_ = serial;
    r.valid_ = std::isfinite(serial) && serial >= kMinSerial && serial <= kMaxSerial;
    return r;
}

// Each part is checked against its fixed range first, which also makes the casts to unsigned below
// lossless. Days that a particular month lacks are caught afterwards by converting back.
CInfoValue CInfoValue::DateOf(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return InvalidDate();
    int cy = 0, cm = 0, cd = 0;
    const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    CivilFromDays(days, cy, cm, cd);
    // DaysFromCivil lets a surplus day run on, so 31 April comes back as 1 May and the month no
    // longer matches.
    if (cm != month || cd != day) return InvalidDate();  // 31 April and the like
    // The time is added forward from midnight for early dates too: 1900-01-01 12:00 is 2.5 and
    // 1899-12-29 06:00 is -1 + 0.25 = -0.75.
    return DateSerial(static_cast<double>(days - kSerialEpoch) + (hour * 3600 + minute * 60 + second) / 86400.0);
}

// The kind is still Date, so empty() is false for it; callers have to ask IsValidDate.
CInfoValue CInfoValue::InvalidDate() {
    CInfoValue r;
    r.kind_ = Kind::Date;
    r.valid_ = false;
    return r;
}

// strtod takes the leading number of a text, so "12abc" gives 12 and "abc" gives 0.
double CInfoValue::AsDouble() const {
    switch (kind_) {
    case Kind::Double: case Kind::Date: return number_;
    case Kind::Int: return int_;
    case Kind::Text: return std::strtod(text_.c_str(), nullptr);
    default: return 0.0;
    }
}

// Fractions are cut toward zero (-2.7 gives -2), and numbers beyond 32 bits are held at the
// nearest limit.
std::int32_t CInfoValue::AsInt() const {
    double d = 0.0;
    switch (kind_) {
    case Kind::Int: return int_;
    case Kind::Text: d = std::strtod(text_.c_str(), nullptr); break;
    case Kind::Double: case Kind::Date: d = number_; break;
    default: return 0;
    }
    // NaN and the infinities have to go before the limits are compared: NaN fails both comparisons
    // and would reach the cast, which is undefined for it.
    if (!std::isfinite(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

// A double keeps six significant digits with %g, so 1234567 becomes 1.23457e+06. A date becomes
// fourteen digits, or kInvalidDateText when it is invalid.
std::string CInfoValue::AsText() const {
    switch (kind_) {
    case Kind::Text: return text_;
    case Kind::Int: return std::to_string(int_);
    case Kind::Double: return Format("%g", number_);
    case Kind::Date: return FormatDate("%Y%m%d%H%M%S");
    default: return {};
    }
}

char CInfoValue::FirstChar() const {
    const std::string t = AsText();
    return t.empty() ? 0 : t[0];
}

// A date is returned unchanged even if invalid, so the result has kind Date in every case and
// IsValidDate is the one check left to the caller.
CInfoValue CInfoValue::ToDate() const {
    switch (kind_) {
    case Kind::Date: return *this;
    case Kind::Double: return DateSerial(number_);
    case Kind::Int: return DateSerial(int_);
    case Kind::Text: {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        if (!ParseDateText(text_, y, mo, d, h, mi, s)) return InvalidDate();
        return DateOf(y, mo, d, h, mi, s);
    }
    default: return InvalidDate();
    }
}

std::string CInfoValue::FormatDate(const char* format) const {
    if (!IsValidDate()) return kInvalidDateText;
    // Whole seconds, rounded, so that 10:00:00 does not show as 09:59:59.
    const double secondsTotal = std::floor(number_ * 86400.0 + 0.5);
    // Floor, not truncation, keeps secs within 0 to 86399 for serials before day 0: -0.75 gives
    // day -1 and 21600 seconds, which is 06:00.
    long long days = static_cast<long long>(std::floor(secondsTotal / 86400.0));
    long long secs = static_cast<long long>(secondsTotal - static_cast<double>(days) * 86400.0);
    int y = 0, m = 0, d = 0;
    // kSerialEpoch is -25569, the distance back from 1970. Serial 45000 becomes day 19431, or
    // 2023-03-15.
    CivilFromDays(days + kSerialEpoch, y, m, d);
    const int hh = static_cast<int>(secs / 3600), mi = static_cast<int>(secs / 60 % 60), ss = static_cast<int>(secs % 60);
    std::string out;
    for (const char* p = format; *p; ++p) {
        // A lone % at the end is copied as it is; stepping past it would run over the terminating
        // zero.
        if (*p != '%' || p[1] == 0) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'Y': out += Format("%04d", y); break;
        case 'm': out += Format("%02d", m); break;
        case 'd': out += Format("%02d", d); break;
        case 'H': out += Format("%02d", hh); break;
        case 'M': out += Format("%02d", mi); break;
        case 'S': out += Format("%02d", ss); break;
        // Unknown codes keep their percent sign, so "%%" stays two characters, unlike in strftime.
        default: out += '%'; out += *p; break;
        }
    }
    return out;
}

}  // namespace brindlow::infolink
