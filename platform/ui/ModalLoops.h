// The event loops that modal dialogs and popup menus run: a window is never deleted while one runs
// under it, and the exit ends them (as Esc would) and goes on once they have unwound.
#pragma once

class QWidget;

namespace tvl::ui {

// Starts noting every modal dialog and popup menu shown, with the loop level it was shown at (once;
// the windows' deletion hold starts it). A dialog run by exec runs its loop one level deeper.
void WatchModalLoops();

// True while a dialog or menu shown at a lower loop level than the current one is still up, or was
// closed but has not been seen to return: its loop may be running under the current code.
bool ModalLoopsRunning();

// True while a window's deletion waits for a loop to return (it goes within moments of that).
bool DeletionsHeld();

// Forgets the dialogs and menus that were closed at or above the current level: called where the
// code knows every loop it started has returned (start-up before the main loop, which ran the
// login prompt at that level).
void ForgetEndedLoops();

// Ends every modal dialog and popup menu that is up, the innermost first: a dialog as Esc would
// (reject), one that refuses (a required entry) with a plain rejection; a menu closed. The count
// ended. Their loops unwind once the current event has been handled.
int EndModalWindows();

// From now on a deferred deletion of window (a close with delete-on-close, deleteLater) that comes
// while modal loops run under the code that asked for it waits until they have returned: the code
// that opened a dialog from the window never returns into a deleted window or a freed dialog.
void HoldDeletionUnderModalLoops(QWidget* window);

} // namespace tvl::ui
