// One Sheetcast at a time: a second start finds the lock held, says so and ends.
#include "addons/Sheetcast/ui/SheetcastStart.h"

#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "addons/Sheetcast/core/DeadlineSheet.h"
#include "addons/Sheetcast/link/BusQuoteSink.h"
#include "platform/ui/MessageBox.h"

namespace tvl::sheetcast {

RunningSheetcast StartSheetcast() {
    SetMessageBoxDefaultCaption("Sheetcast");
    RunningSheetcast run;
    run.lock = std::make_unique<NamedMutex>(kSheetcastLockName);
    std::string why;
    if (!run.lock->TryLock(&why)) {
        XMessageBox(nullptr, run.lock->Busy() ? "Sheetcast is already running." : "Sheetcast could not take its lock: " + why,
                    "", MB_OK);
        run.lock.reset();
        return run;
    }
    const std::string pipe = EnsurePipeName(SettingsPath());
    // The bridge's own start loads its type libraries here, once: local work of some seconds in a
    // slow build, which the spreadsheet calls' deadline is not meant to measure. A failure is the
    // first attach's to report.
    std::string bridge;
    (void)StartUnoRuntime(&bridge);
    // Calc's calls wait on a worker thread, so a spreadsheet that stops answering freezes nothing.
    auto sheet = std::make_unique<DeadlineSheet>(std::make_unique<CalcSheetSource>(pipe), kSheetCallDeadline);
    run.window = std::make_unique<frmMain>(std::move(sheet), std::make_unique<BusQuoteSink>());
    run.window->show();
    run.window->Startup();
    return run;
}

} // namespace tvl::sheetcast
