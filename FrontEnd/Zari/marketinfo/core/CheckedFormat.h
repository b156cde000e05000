// A language text used as a format: its placeholders are checked against the arguments before
// anything is formatted, so a translation with a placeholder too many, too few or of another kind
// shows its text unformatted (and is reported once per text id) instead of reading past the list.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tvl::marketinfo {

using FormatArg = std::variant<std::string, double>;

// %s takes a text; %f, %g, %e (with l, flags, width and precision) a number, %d and %i a number
// without its fraction; %% is a percent sign.
std::string FormatChecked(unsigned id, const std::string& format, const std::vector<FormatArg>& args);

// Where a mismatch is reported (the program's log); each id is reported once.
void SetFormatMismatchReport(std::function<void(unsigned id, const std::string& format)> report);

} // namespace tvl::marketinfo
