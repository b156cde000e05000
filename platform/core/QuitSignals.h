// SIGTERM, SIGINT and SIGHUP as a request to end normally: the handler only writes the signal's
// number to a pipe, which the program's event loop watches and answers by leaving its loop (logout,
// saving).
#pragma once

namespace tvl {

// Installs the handlers and gives the pipe's read end (non-blocking, close-on-exec); -1 on failure.
// The first signal restores the default action, so a second one ends the process at once, unless
// stayCaught is set: then every signal is one more request, and the program's own exit (its logout
// and saving) is never cut short. Calling again gives the same descriptor.
int InstallQuitSignals(bool stayCaught = false);

// Reads what the handler wrote: the signal's number, or 0 when nothing was there.
int TakeQuitSignal(int fd);

} // namespace tvl
