// The user's number and date conventions for text shown to the eye (thousands and decimal separators,
// date order), read from the user's locale through Qt; the process locale is never changed.
#pragma once
#include <string>

namespace tvlgui {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay, YearDayMonth };

struct UserSeparators {
    std::string Thousands = ",";
    std::string Decimal = ".";
    DateOrder Dates = DateOrder::MonthDayYear;
};

// Read once from the user's locale on first use.
const UserSeparators& GetUserSeparators();
// Replaces the conventions (tests, or a program that follows a setting instead of the locale).
void SetUserSeparators(const UserSeparators& seps);

} // namespace tvlgui
