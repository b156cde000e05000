// The execution report popup's rules without a widget: its message and caption history (newest
// first on dismissal), the caption with the server date and time, and the side colours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::dialogs {

// "%s (%s %s)": title, the server clock's date and time in the user's display forms.
std::string ReportCaption(const std::string& title, std::int64_t serverNow);

class CReportHistory {
public:
    // Messages kept at most: beyond it the oldest goes, so a peer that sends without end cannot
    // grow the popup without end.
    static constexpr std::size_t kMaxMessages = 200;
    // A message with its own title; returns the caption it gets.
    const std::string& Add(const std::string& text, const std::string& title, std::int64_t serverNow);
    // Drops the newest message; false when none remains.
    bool Pop();
    bool Empty() const { return m_Messages.empty(); }
    std::size_t Size() const { return m_Messages.size(); }
    const std::string& Caption() const;
    const std::string& Message() const;

private:
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Captions;
};

inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;
// The text colour (0x00BBGGRR) of a side letter; `windowText` for any other letter, 'C' included.
std::uint32_t ReportSideColour(char side, std::uint32_t windowText);

} // namespace tvl::dialogs
