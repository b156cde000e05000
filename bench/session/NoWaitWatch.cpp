// The session bench runs no test watch: the test server it starts is ended by its own holder, so
// registering it with a watch that gives up on stuck waits has nothing to do here.
#include "tests/support/WaitWatch.h"

namespace tvltest {

void WatchChildProgram(pid_t, const std::string&) {}
void ForgetChildProgram(pid_t) {}

} // namespace tvltest
