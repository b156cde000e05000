// The news window's story text without a widget: two header lines, the headline, a "---" line at
// the headline's length and the body, read as UTF-8 when the story says so; and which links open.
#pragma once
#include <string>
#include <vector>

class CNewsStoryRplyMsg;

namespace tvl::news {

// The language texts of the header lines (6221, 6222, 6223).
struct StoryTexts {
    std::string AfterSeqNo, AfterKeys, BeforeKeys;
};

// UTF-8 display text of a story reply. Flags bit 2 marks UTF-8 text (invalid sequences become
// U+FFFD); otherwise the text is the single-byte text of the message layer.
std::string StoryDisplayText(const CNewsStoryRplyMsg& reply, const StoryTexts& texts);
std::string JoinKeys(const std::vector<std::string>& keys);
std::string Utf8Lenient(const std::string& bytes);
std::string Latin1ToUtf8(const std::string& bytes);
// Only http and https links are opened.
bool IsWebLink(const std::string& url);

} // namespace tvl::news
