// The session bus's service file for the workstation: written by /RegServer so that the bus starts
// Zari when an add-on asks for it, removed by /UnregServer.
#pragma once
#include <string>

namespace tvl::automation {

// $XDG_DATA_HOME/dbus-1/services/org.tarvelle.Zari.service ($HOME/.local/share when unset).
std::string ServiceFilePath();
// The file's text for a program at an absolute path, started in the given absolute folder (the
// folder goes on its command line as "/WorkFolder:"; none when empty).
std::string ServiceFileText(const std::string& program, const std::string& folder = {});
// Writes the file for the program and its folder (absolute paths); false with the reason.
bool WriteServiceFile(const std::string& program, const std::string& folder, std::string* error = nullptr);
// Removes the file; true also when there was none.
bool RemoveServiceFile(std::string* error = nullptr);
// The running program's absolute path.
std::string RunningProgram();

} // namespace tvl::automation
