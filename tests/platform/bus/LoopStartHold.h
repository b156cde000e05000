// Holds the next event loop that any code of the program makes for a while before it is made: the
// moment at which a waiting call has sent its message and not yet begun to wait for the reply.
#pragma once

namespace tvltest {

// The next event-loop construction on any thread sleeps ms first (once).
void HoldNextEventLoop(int ms);
// How many constructions were held so far: 0 means the hold never took effect.
int EventLoopHoldsTaken();

} // namespace tvltest
