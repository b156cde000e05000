// Defaults of the frame host: generated mail icons and the system clock.
#include "FrontEnd/Zari/shell/frames/FrameHost.h"

#include "FrontEnd/Zari/shell/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/frames/FrameIcons.h"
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
    // "hh:mm:ss" of today, local time.
    int h = 0, m = 0, s = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
    std::time_t now = static_cast<std::time_t>(Now());
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t IFrameHost::Now() { return static_cast<std::int64_t>(tvl::CurrentClock().WallTime()); }

} // namespace tvl::frames
