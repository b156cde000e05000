// Report popup history and colours.
#include "FrontEnd/Zari/dialogs/ReportHistory.h"

#include "gui/format/DateFormat.h"
#include "utility/convert/DateTimeText.h"

namespace tvl::dialogs {

// Keeps a bounded stack of report messages with a dated caption for each, and maps side letters to
// text colours. Add and Pop change two parallel vectors together, so the last entry of each
// belongs to the same report, which is the one Caption and Message return. References from them,
// and from Add, hold only until the next Add or Pop.
std::string ReportCaption(const std::string& title, std::int64_t serverNow)
{
    const std::string stamp = ToDateTimeString(CTime(serverNow));
    return title + " (" + ToDateDisplayGui(stamp) + " " + ToTimeDisplayGui(stamp) + ")";
}

const std::string& CReportHistory::Add(const std::string& text, const std::string& title, std::int64_t serverNow)
{
    // At 200 entries the oldest of both vectors goes before the new one is added, so the size
    // stays at 200.
    if (m_Messages.size() >= kMaxMessages) {
        m_Messages.erase(m_Messages.begin());
        m_Captions.erase(m_Captions.begin());
    }
    m_Captions.push_back(ReportCaption(title, serverNow));
    m_Messages.push_back(text);
    return m_Captions.back();
}

// Calling it on an empty history is harmless and returns false.
bool CReportHistory::Pop()
{
    if (!m_Captions.empty())
        m_Captions.pop_back();
    if (!m_Messages.empty())
        m_Messages.pop_back();
    return !m_Messages.empty();
}

const std::string& CReportHistory::Caption() const
{
    // A static string gives the returned reference something lasting to refer to when the history
    // is empty.
    static const std::string none;
    return m_Captions.empty() ? none : m_Captions.back();
}

const std::string& CReportHistory::Message() const
{
    static const std::string none;
    return m_Messages.empty() ? none : m_Messages.back();
}

std::uint32_t ReportSideColour(char side, std::uint32_t windowText)
{
    // Red goes in the low byte, so (88, 184, 254) becomes 0x00FEB858.
    auto rgb = [](unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); };
    switch (side) {
    case 'B':
    case 'M':
        return rgb(88, 184, 254);
    case 'E':
    case 'T':
        return rgb(255, 80, 255);
    case 'P':
    case 'S':
        return rgb(255, 72, 72);
    default:
        return windowText;
    }
}

} // namespace tvl::dialogs
