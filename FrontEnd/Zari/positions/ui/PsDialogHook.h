// The position window's dialog commands (locates, opening positions, exercises, allocation and
// fee rates) are run by the program around the window, which holds the server connection, the
// settings store and the cache; it installs its runner here once.
#pragma once
#include <functional>

namespace tvl::positions {

class CPositionSummaryFrame;

// Runs one dialog command for the window; the command's enabling rule has already held.
using PsDialogRunner = std::function<void(CPositionSummaryFrame& frame, unsigned id)>;

// Installs the runner (empty: none) and returns the one before.
PsDialogRunner SetPsDialogRunner(PsDialogRunner runner);
const PsDialogRunner& PsDialogRunnerInstalled();
// The commands the runner takes.
bool IsPsDialogCommand(unsigned id);

} // namespace tvl::positions
