// Defaults of the frame host: generated mail icons and the system clock.
#include "FrontEnd/Zari/frames/FrameHost.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "gui/controls/KeyUtil.h"
#include "platform/core/Clock.h"

#include <cstdio>
#include <ctime>

namespace tvl::frames {

QIcon IFrameHost::MailIcon(bool second)
{
    // Two ids that no window kind uses, so the stand-ins differ from every kind's icon.
    return LoadResIcon(second ? 9002 : 9001);
}

void IFrameHost::ActivateFrame(CBaseFrame* frame)
{
    if (frame)
        ReallySetForegroundWindow(frame);
}

std::int64_t IFrameHost::TimeOfDayToTime(const std::string& text)
{
    // The server's "HHMMSS" on today's local date: the hour from the first two characters, the
    // minute from the next two and the second from the two after; a field out of range counts as 0.
    // A text too short to hold a time gives now, so a bad text never moves the server clock.
    const std::int64_t nowValue = Now();
    if (text.size() < 6)
        return nowValue;
    int f[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char a = text[static_cast<std::size_t>(2 * i)], b = text[static_cast<std::size_t>(2 * i + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return nowValue;
        f[i] = (a - '0') * 10 + (b - '0');
    }
    std::time_t now = static_cast<std::time_t>(nowValue);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = f[0] <= 23 ? f[0] : 0;
    tm.tm_min = f[1] <= 59 ? f[1] : 0;
    tm.tm_sec = f[2] <= 59 ? f[2] : 0;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t IFrameHost::Now() { return static_cast<std::int64_t>(tvl::CurrentClock().WallTime()); }

} // namespace tvl::frames
