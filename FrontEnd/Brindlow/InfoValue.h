// CInfoValue: one value read from the InfoLink service: nothing, a double, an integer, a text or a
// date (a day count from 1899-12-30 with the time of day as its fraction, in local time).
#pragma once
#include <cstdint>
#include <string>

namespace brindlow::infolink {

class CInfoValue {
public:
    enum class Kind { Empty, Double, Int, Text, Date };

    CInfoValue() = default;
    static CInfoValue Real(double v);
    static CInfoValue Integer(std::int32_t v);
    static CInfoValue Text(std::string v);
    // A date from its serial day count; out of the representable range it is invalid.
    static CInfoValue DateSerial(double serial);
    static CInfoValue DateOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static CInfoValue InvalidDate();

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::Empty; }

    // The value taken as the reader asks: a number as a double or an integer (texts are read as
    // numbers, 0 when they are none), anything as text.
    double AsDouble() const;
    std::int32_t AsInt() const;
    std::string AsText() const;
    // The first character of the text, 0 when there is none.
    char FirstChar() const;

    // The value converted to a date: a date stays, a number is a serial, a text in the forms
    // YYYYMMDD[HHMM[SS]] or YYYY-MM-DD[ HH:MM[:SS]] is read; anything else is an invalid date.
    CInfoValue ToDate() const;
    bool IsValidDate() const { return kind_ == Kind::Date && valid_; }

    // Formats a date with the strftime-like codes %Y %m %d %H %M %S (others are copied); an invalid
    // date, or a value that is no date, gives "Invalid DateTime".
    std::string FormatDate(const char* format) const;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0.0;
    std::int32_t int_ = 0;
    std::string text_;
    bool valid_ = false;
};

inline constexpr const char* kInvalidDateText = "Invalid DateTime";

}  // namespace brindlow::infolink
