// Row lookups and the times of day the slice rows hold as text.
#include "addons/Spandler/core/SliceBook.h"

#include <algorithm>
#include <cstdio>

namespace tvl::spandler {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    // The last search cannot fail, since a character other than a blank was found above.
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string TimeOfDayText(std::int64_t secondsOfDay) {
    // Wraps into one day: 86400 reads "00:00:00" and -1 reads "23:59:59".
    secondsOfDay = ((secondsOfDay % 86400) + 86400) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(secondsOfDay / 3600), int(secondsOfDay / 60 % 60),
                  int(secondsOfDay % 60));
    return buf;
}

std::optional<int> ReadTimeOfDay(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char tail = 0;
    const std::string t = Trim(text);
    // The extra %c catches anything after the seconds. "8:30:00 AM" therefore fills four fields
    // and is refused, while "8:5:0" fills three and gives 29100.
    const int n = std::sscanf(t.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail);
    if (n != 3 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return h * 3600 + m * 60 + s;
}

// The pointer goes straight into the vector: adding or erasing rows can invalidate it, and sorting
// can put another row under it.
SliceRow* SliceBook::FindSlice(const std::string& key) {
    for (auto& r : slices)
        if (r.key == key)
            return &r;
    return nullptr;
}

// Only the row's text is trimmed, so a symbol passed with blanks around it finds nothing.
const QuoteRow* SliceBook::QuoteOf(const std::string& symbol) const {
    for (const auto& q : quotes)
        if (Trim(q.col[kQSymbol]) == symbol)
            return &q;
    return nullptr;
}

void SliceBook::SortSlices(int column, bool descending) {
    if (column < 0 || column >= kSliceColumns)
        return;
    // Equal texts keep their present order in both directions, because descending swaps the
    // operands rather than reversing the result. Numbers compare as text, so "100" sorts before
    // "20".
    std::stable_sort(slices.begin(), slices.end(), [&](const SliceRow& a, const SliceRow& b) {
        return descending ? b.col[column] < a.col[column] : a.col[column] < b.col[column];
    });
}

} // namespace tvl::spandler
