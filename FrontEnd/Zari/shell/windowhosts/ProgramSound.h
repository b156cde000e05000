// The program's one sound player: a wave file named by a trade notice or an alert plays on it, a new
// sound replacing the one still playing; a file that is not there (or no player) beeps instead.
#pragma once
#include <string>

class CGlobal;

namespace tvl::shell::hosts {
void PlayProgramSound(CGlobal& global, const std::string& file);
} // namespace tvl::shell::hosts
