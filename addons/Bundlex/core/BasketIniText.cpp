// Flag texts are indexed from 1 as the settings dialog counts them; lists are cut exactly where the
// old reader cut them, so files written by earlier versions read the same.
#include "addons/Bundlex/core/BasketIniText.h"

#include <charconv>
#include <cmath>
#include <set>

namespace tvl::bundlex {

std::string GetCharAt(std::string_view text, std::int16_t n) {
    if (n < 1 || std::size_t(n) > text.size())
        return {};
    return std::string(1, text[std::size_t(n) - 1]);
}

// Out-of-range positions still write: n below 1 replaces the first character, and n past the end
// appends without padding. On "abc" with "X", n = 2 gives "aXc", n = 0 gives "Xbc" and n = 9 gives
// "abcX".
std::string SetCharAt(std::string_view text, std::int16_t n, std::string_view replacement) {
    const std::size_t at = n < 1 ? 0 : std::min(std::size_t(n) - 1, text.size());
    std::string out(text.substr(0, at));
    out += replacement;
    if (at + 1 <= text.size())
        out += text.substr(at + 1);
    return out;
}

std::string PadFlags(std::string text, std::size_t length) {
    if (text.size() < length)
        text.append(length - text.size(), '0');
    return text;
}

// Compared with the last text, moo = 1 sets flags 5, 11 and 17, and moc = 1 sets flags 6, 12 and
// 18. A pair holding anything but 0 and 1 falls through to that last text.
std::string DefaultButtons(std::int16_t moo, std::int16_t moc) {
    if (moo == 1 && moc == 1)
        return "111111111111111111000";
    if (moo == 1 && moc == 0)
        return "111110111110111110000";
    if (moo == 0 && moc == 1)
        return "111101111101111101000";
    return "111100111100111100000";
}

std::vector<std::string> SplitPositions(std::string_view text, std::size_t maxPieces) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // Stops one piece short of the limit so the rest stays whole: "1,2,3,4" with maxPieces 3
        // gives "1", "2" and "3,4". Empty text gives one empty piece.
        if (comma == std::string_view::npos || (maxPieces && out.size() + 1 == maxPieces)) {
            out.emplace_back(text.substr(from));
            return out;
        }
        out.emplace_back(text.substr(from, comma - from));
        from = comma + 1;
    }
}

std::vector<int> ColumnPositions(const std::vector<std::string>& pieces, int count) {
    std::vector<int> out;
    for (int n = 1; n <= count; ++n) {
        int pos = n;
        // The last piece is never read as a position. FormatPositions ends its text with a comma,
        // so "3,1,2," splits into four pieces and all three numbers count.
        if (std::size_t(n) < pieces.size())
            if (const auto v = addons::StrictInt(pieces[std::size_t(n) - 1], kFileNumbers))
                pos = *v;
        out.push_back(pos);
    }
    return out;
}

// With every value in range and none repeated, no position can be missing. An empty list passes.
bool IsColumnOrder(const std::vector<int>& positions) {
    std::set<int> seen;
    for (int p : positions)
        if (p < 1 || p > int(positions.size()) || !seen.insert(p).second)
            return false;
    return true;
}

std::string FormatPositions(const std::vector<int>& positions) {
    std::string out;
    for (int p : positions)
        out += std::to_string(p) + ",";
    return out;
}

std::vector<NamedEntry> SplitNamedList(std::string_view text, std::vector<std::string>& faults) {
    std::vector<NamedEntry> out;
    std::size_t from = 0;
    // Only a comma completes an entry, so text after the last one is dropped without a fault.
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', from)) {
        const std::string_view entry = text.substr(from, comma - from);
        from = comma + 1;
        const std::size_t bar = entry.find('_');
        if (bar == std::string_view::npos) {
            faults.emplace_back(entry);
            continue;
        }
        // The value ends at the next underscore, as the old reader's second piece did.
        const std::size_t end = entry.find('_', bar + 1);
        // "SPX_12_x" gives the name "SPX" and the value "12".
        out.push_back({std::string(entry.substr(0, bar)),
                       std::string(entry.substr(bar + 1, end == std::string_view::npos ? end : end - bar - 1))});
    }
    return out;
}

namespace {
std::string Shortest(double v, int digits) {
    if (!std::isfinite(v))
        return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    std::string s(buf, r.ptr);
    // Very large or small values come out of the general format with an exponent and are written
    // again as plain decimals, without the digit limit: 12345678 at seven digits gives
    // "1.234568e+07" first, then "12345678".
    if (s.find('e') != std::string::npos) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        s.assign(buf, r.ptr);
    }
    return s;
}
} // namespace

// Seven digits hide the tail that widening exposes: 0.1f is written "0.1".
std::string SingleText(float v) { return Shortest(double(v), 7); }
std::string DoubleText(double v) { return Shortest(v, 15); }

std::string LeftText(std::string_view s, std::size_t n) { return std::string(s.substr(0, std::min(n, s.size()))); }
std::string RightText(std::string_view s, std::size_t n) {
    return std::string(s.substr(s.size() - std::min(n, s.size())));
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty from would match at every position and the loop would not end.
    if (from.empty())
        return s;
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace tvl::bundlex
