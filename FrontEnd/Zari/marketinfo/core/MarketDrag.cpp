// Copy lines and drag payloads of the market information windows.
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"

#include "gui/payload/DragAndDropInfo.h"

namespace tvl::marketinfo {

// Turns symbols and rows of text into strings for copy and drag, and reads a dropped string back.
// The two drag builders fill the lists of a CDragAndDropInfo and let it encode them, and
// DecodeDrop reverses that and prefers the second list, so a payload of either builder yields its
// first symbol.
std::string BuildCopyLines(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& shown)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t p = 0; p < rows[r].size() && p < shown.size(); ++p)
            if (shown[p])
                out += (p ? "\t" : "") + rows[r][p];
        if (r + 1 < rows.size())
            out += "\r\n";
    }
    return out;
}

std::string ImbMonDragText(const std::vector<std::string>& symbols)
{
    CDragAndDropInfo info;
    for (const std::string& s : symbols)
        if (!s.empty()) {
            info.m_lstFirst.push_back(s);
            info.m_lstSecond.push_back(s);
        }
    // With no symbol left the result is an empty string, not the code of an empty payload.
    return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
}

std::string MdxDragText(const std::vector<std::string>& symbols)
{
    CDragAndDropInfo info;
    for (const std::string& s : symbols)
        if (!s.empty())
            info.m_lstFirst.push_back(s);
    return info.m_lstFirst.empty() ? std::string() : info.IncodeFixString();
}

DroppedSymbol DecodeDrop(const std::string& payload)
{
    CDragAndDropInfo info;
    info.DecodeFixString(payload);
    DroppedSymbol d;
    d.First = info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front();
    d.Second = info.m_lstSecond.empty() ? std::string() : info.m_lstSecond.front();
    // MdxDragText leaves the second list empty, so its payloads reach the fallback to First.
    d.Symbol = !d.Second.empty() ? d.Second : d.First;
    return d;
}

} // namespace tvl::marketinfo
