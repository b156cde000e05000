// The installed runner of the position window's dialog commands.
#include "FrontEnd/Zari/positions/ui/PsDialogHook.h"

#include "FrontEnd/Zari/positions/core/PosCommands.h"

#include <utility>

namespace tvl::positions {

namespace {
// Keeps the one runner in a function-local static, built at first use, so installing it does not
// depend on the order in which other statics are built.
PsDialogRunner& Installed()
{
    static PsDialogRunner runner;
    return runner;
}
} // namespace

PsDialogRunner SetPsDialogRunner(PsDialogRunner runner) { return std::exchange(Installed(), std::move(runner)); }

// The runner is empty until one is installed, and calling an empty one throws.
const PsDialogRunner& PsDialogRunnerInstalled() { return Installed(); }

bool IsPsDialogCommand(unsigned id)
{
    switch (id) {
    case kNewLocate: case kEditLocate: case kNewOpening: case kEditOpening: case kExercise: case kAllocate: case kFees:
        return true;
    default:
        return false;
    }
}

} // namespace tvl::positions
