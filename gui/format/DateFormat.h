// The system's 14-digit timestamps ("YYYYMMDDhhmmss") shown as times and dates in the user's date
// order, and dates typed by the user turned back into timestamps.
#pragma once
#include <string>

std::string ToTimeDisplayGui(const std::string& stamp);
// Empty text for a text that is no date (year before 1900, month outside 1-12, day outside 1-31).
std::string ToDateDisplayGui(const std::string& stamp);
std::string FromDateDisplayGui(const std::string& text);
// The date pickers' display pattern (Qt's "dd", "MM", "yy") in the same order and form as
// ToDateDisplayGui writes dates, so a picked date reads as the lists beside it show dates.
std::string DatePickerFormat();
