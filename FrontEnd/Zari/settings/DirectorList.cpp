// The director list of the login: the file of director addresses, read when a login starts, handed
// out from a random start in file order until each was tried once (or for ever with "Kelvarn").
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/ResFormat.h"
#include "FrontEnd/Zari/settings/TextScan.h"
#include "platform/core/Paths.h"

#include <algorithm>

using namespace tvl::settings;

bool CGlobalSettings::LoadDirectorList()
{
    if (host_.ServerParamsSwitch())
        return true;
    std::vector<std::string> lines;
    const bool read = tvl::cache::ReadTextLines(tvl::MapPath(kDirectorFile), lines);
    const bool any = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    // A file without a single director leaves the login nowhere to go: refused like a missing one.
    if (!read || !any) {
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2935), kDirectorFile), host_.LoadResString(2923),
                         BoxIcon::Error);
        host_.CloseWithoutSaving();
        return false;
    }
    std::vector<std::string>& list = host_.DirectorList();
    list.clear();
    for (std::string& line : lines)
        if (!line.empty())
            list.push_back(std::move(line));
    if (!list.empty())
        m_nDirectorIndex = host_.RandomBelow(static_cast<int>(list.size()));
    return true;
}

bool CGlobalSettings::NextDirectorEntry()
{
    const std::vector<std::string>& list = host_.DirectorList();
    if (list.empty())
        return true;
    const int n = static_cast<int>(list.size());
    ++m_nDirectorTries;
    if (m_nDirectorTries > n && !host_.KelvarnSwitch()) {
        const std::string text = host_.LoadResString(6682);
        host_.WriteLog(text);
        host_.AddLoginProgress(text);
        host_.MessageBox(host_.LoadResString(6684), host_.LoadResString(2923), BoxIcon::Error);
        host_.CloseWithoutSaving();
        return false;
    }
    if (++m_nDirectorIndex >= n || m_nDirectorIndex < 0)
        m_nDirectorIndex = 0;
    // "host,port": a line without a number after the comma leaves the port 0, so the connection
    // attempt fails and the next entry is taken.
    std::string_view line = list[static_cast<std::size_t>(m_nDirectorIndex)];
    const auto comma = line.find(',');
    m_strDirectorHost = std::string(line.substr(0, comma));
    m_nDirectorPort = 0;
    if (comma != std::string_view::npos) {
        std::string_view rest = line.substr(comma + 1);
        unsigned port = 0;
        if (TakeUInt(rest, port))
            m_nDirectorPort = port;
    }
    return true;
}
