// Where the connection layer writes what it does on its own (a queue it stopped reading for, a peer
// it dropped): the program points it at its log; until then the lines go to standard error.
#pragma once
#include <functional>
#include <string>

namespace tvl::comms {

using ConnectionLogSink = std::function<void(const std::string&)>;

// Installs the sink (an empty one restores standard error). Callable from any thread.
void SetConnectionLog(ConnectionLogSink sink);
// Writes one line through the sink.
void ConnectionLog(const std::string& line);

}  // namespace tvl::comms
