// How the grid tells the user about a failed file operation; tests and headless tools replace the
// message box with their own reporter.
#pragma once
#include <functional>
#include <string>

namespace tvlgrid {

using ErrorReporter = std::function<void(const std::string& message)>;
// Installs the reporter (an empty one restores the message box); returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
void ReportError(const std::string& message);

} // namespace tvlgrid
