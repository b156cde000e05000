// Argument splitting for every program; unknown switches are ignored.
#include "gui/cmdline/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* param, bool flag, bool /*last*/)
{
    if (!flag && m_strFileName.empty())
        m_strFileName = param;
}

void ParseCommandLine(CCommandLineInfo& info, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool flag = a[0] == '/' || a[0] == '-';
        info.ParseParam(flag ? a + 1 : a, flag, i == argc - 1);
    }
}
