// Story display text, lenient UTF-8, and the link rule.
#include "FrontEnd/Zari/news/headlines/NewsStory.h"

#include "gui/format/DateFormat.h"
#include "msg/marketdata/news/NewsMsgs.h"

#include <algorithm>
#include <cctype>

namespace tvl::news {

std::string JoinKeys(const std::vector<std::string>& keys)
{
    std::string out;
    for (const std::string& k : keys)
        if (!k.empty())
            out += k + " ";
    // This removes the separator after the last key, and also any white space that key itself
    // ended with.
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back())))
        out.pop_back();
    return out;
}

std::string Latin1ToUtf8(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The upper two bits go into the lead byte and the lower six into the second: 0xE9
            // becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf8Lenient(const std::string& s)
{
    static const std::string kReplacement = "\xEF\xBF\xBD";
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence; 0 marks a byte that cannot start one,
        // such as a stray continuation byte. The bounds test below must come before the reads of
        // the following bytes.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        if (ok && len == 2)
            ok = c >= 0xC2; // no overlong forms
        // 0xE0 followed by less than 0xA0 is an overlong form, and 0xED followed by 0xA0 or more
        // encodes a surrogate.
        if (ok && len == 3) {
            const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
        }
        // 0xF0 followed by less than 0x90 is overlong; above 0xF4 0x8F the value would exceed
        // U+10FFFF.
        if (ok && len == 4) {
            const unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            ok = c <= 0xF4 && !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
        }
        // Only one byte is skipped, so valid text right after a broken lead survives: 0xC3 0x41
        // gives U+FFFD and "A".
        if (!ok) {
            out += kReplacement;
            ++i;
            continue;
        }
        out.append(s, i, static_cast<std::size_t>(len));
        i += static_cast<std::size_t>(len);
    }
    return out;
}

std::string StoryDisplayText(const CNewsStoryRplyMsg& r, const StoryTexts& texts)
{
    // The separator line goes at the headline's length (in the text's own units: its bytes).
    const std::size_t at = static_cast<std::size_t>(std::clamp<long long>(r.HeadlineLen, 0, static_cast<long long>(r.Text.size())));
    // The clamp to the text's size matters because substr throws for a start beyond the end. The
    // split happens before conversion, since Latin1ToUtf8 lengthens the text and would shift the
    // position.
    std::string body = r.Text.substr(0, at) + "\r\n---\r\n" + r.Text.substr(at);
    std::string time = ToTimeDisplayGui(r.Time);
    if (time.size() > 5)
        time.resize(5);
    const std::string head = ToDateDisplayGui(r.Time) + " " + time + " " + r.Service + " (" + r.SeqNo + ")" +
                             texts.AfterSeqNo + "\r\n" + texts.BeforeKeys + JoinKeys(r.Key) + texts.AfterKeys +
                             "\r\n";
    // Header and body are converted together, so the language texts and service name go through
    // the same conversion as the story.
    const bool utf8 = (r.Flags & 2) != 0;
    return utf8 ? Utf8Lenient(head + body) : Latin1ToUtf8(head + body);
}

bool IsWebLink(const std::string& url)
{
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

} // namespace tvl::news
