// scanf-like number reading over std::from_chars, so "1.5" is one and a half in every locale.
#include "FrontEnd/Zari/settings/TextScan.h"

#include <charconv>
#include <cstdint>

namespace tvl::settings {

namespace {
void SkipBlanks(std::string_view& s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
}

// Reads one number after blanks and an optional sign, which is handled here because from_chars
// accepts neither blanks nor '+'. On failure value is untouched, though the blanks are already
// gone from s.
template <class T>
bool Take(std::string_view& s, T& value)
{
    SkipBlanks(s);
    std::string_view t = s;
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    T v{};
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc())
        return false;
    value = negative ? static_cast<T>(-v) : v;
    // r.ptr points into the same text as s, so the difference counts the sign too: "-12,5" loses
    // three characters and leaves ",5".
    s.remove_prefix(static_cast<std::size_t>(r.ptr - s.data()));
    return true;
}

// "1,2,x" gives 2 and leaves the third entry alone. "1 ,2" gives 1, as a blank stands where the
// separator must be.
template <class T>
int Scan(std::string_view text, char sep, T* out, int max)
{
    int n = 0;
    while (n < max) {
        T v{};
        if (!Take(text, v))
            break;
        out[n++] = v;
        if (text.empty() || text.front() != sep)
            break;
        text.remove_prefix(1);
    }
    return n;
}
} // namespace

bool TakeDouble(std::string_view& s, double& value) { return Take(s, value); }
bool TakeInt(std::string_view& s, int& value) { return Take(s, value); }
bool TakeUInt(std::string_view& s, unsigned& value)
{
    // %u takes a sign as strtoul does: "-1" wraps.
    long long v = 0;
    // Works on a copy, so s keeps even its blanks when no number follows.
    std::string_view t = s;
    if (!Take(t, v))
        return false;
    value = static_cast<unsigned>(static_cast<std::uint64_t>(v));
    s = t;
    return true;
}

int ScanDoubles(std::string_view text, char sep, double* out, int max) { return Scan(text, sep, out, max); }
int ScanInts(std::string_view text, char sep, int* out, int max) { return Scan(text, sep, out, max); }

} // namespace tvl::settings
