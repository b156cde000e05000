// Wiping secrets typed on the command line out of the process's argument memory once they are read:
// every user can read that memory through /proc/<pid>/cmdline for as long as the process runs.
#pragma once
#include <string_view>

namespace tvl {

// Overwrites with zero bytes the value of every argument after argv[0] that is the switch (with or
// without a leading '/' or '-', in any case), e.g. "/Password:secret" keeps "/Password:". Returns
// how many values were wiped. Copy the values first: the argument strings change in place.
int WipeSwitchValues(int argc, char** argv, std::string_view switchName);

} // namespace tvl
