// Frame receiving for message tests, the same steps the connection layer takes.
#include "tests/msg/support/MsgTestSupport.h"

#include <cstdio>

namespace tvltest {

std::string TextFrame(int type, std::string_view rest) {
    char header[32];
    std::snprintf(header, sizeof header, "1=%06zu~2=%04d~", rest.size(), type);
    return header + std::string(rest);
}

bool ReceiveFrame(std::string frame, CBaseMsg& base) { return BaseMsgFromFrame(std::move(frame), base); }

} // namespace tvltest
