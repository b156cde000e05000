// Starting a program from a command line text: the words are split (double quotes group) and the
// program started with an argument vector, never through a shell.
#pragma once
#include <string>
#include <vector>

// The process id, or 0 when the program could not be started. A plain program name is looked up
// beside the running program. `minimised` cannot be honoured by every window system and is ignored.
int StartApp(const std::string& commandLine, bool minimised);

namespace tvlgui {
// Splits a command line into words: blanks separate, "..." groups, \" is a literal quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
} // namespace tvlgui
