// Reading import files: decoding by byte-order mark, then each line taken apart field by field
// with fixed widths, so no line or field can run past its bound.
#include "FrontEnd/Zari/aoe/model/AoeImport.h"

#include "platform/core/Utf16.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tvl::aoe {

namespace {

// One line's fields, as the comma forms read them: each field at least one character.
class CFieldReader {
public:
    explicit CFieldReader(const std::string& line) : m_s(line) {}
    // Characters up to stop (not included), at least one and at most max; false otherwise.
    bool Field(char stop, std::size_t max, std::string& out)
    {
        const std::size_t end = stop == '\n' ? m_s.size() : m_s.find(stop, m_at);
        const std::size_t e = end == std::string::npos ? m_s.size() : end;
        if (e == m_at || e - m_at > max)
            return false;
        out = m_s.substr(m_at, e - m_at);
        m_at = e;
        return true;
    }
    bool Comma()
    {
        if (m_at >= m_s.size() || m_s[m_at] != ',')
            return false;
        ++m_at;
        return true;
    }
    // A decimal whole number after optional blanks, with an optional sign.
    bool Int(int& out)
    {
        while (m_at < m_s.size() && (m_s[m_at] == ' ' || m_s[m_at] == '\t'))
            ++m_at;
        bool neg = false;
        if (m_at < m_s.size() && (m_s[m_at] == '-' || m_s[m_at] == '+'))
            neg = m_s[m_at++] == '-';
        long long v = 0;
        std::size_t digits = 0;
        for (; m_at < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_at])); ++m_at, ++digits)
            if (v < 1000000000000LL)
                v = v * 10 + (m_s[m_at] - '0');
        if (digits == 0 || v > 2147483647LL)
            return false;
        out = static_cast<int>(neg ? -v : v);
        return true;
    }

private:
    const std::string& m_s;
    std::size_t m_at = 0;
};

bool ParseLine(const std::string& line, bool extended, CAoeImportLine& out)
{
    CFieldReader r(line);
    if (!r.Field(',', kImportSideMax, out.Side) || !r.Comma() || !r.Field(',', kImportSideMax, out.Sym) || !r.Comma() ||
        !r.Int(out.Qty))
        return false;
    if (!extended)
        return true;
    return r.Comma() && r.Field(',', kImportFieldMax, out.Price) && r.Comma() && r.Field(',', kImportFieldMax, out.Dest) &&
           r.Comma() && r.Field('\n', kImportFieldMax, out.Strategy);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

} // namespace

std::string DecodeImportBytes(const std::string& b)
{
    if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xEF && static_cast<unsigned char>(b[1]) == 0xBB &&
        static_cast<unsigned char>(b[2]) == 0xBF)
        return b.substr(3);
    std::size_t i = 0;
    if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xFE)
        i = 2;
    // Without a mark the text is UTF-16LE; a lone surrogate becomes U+FFFD.
    return tvl::Utf16LeToUtf8(std::string_view(b).substr(i));
}

std::string MapImportSide(const std::string& side, const CAoeRowContext& ctx)
{
    std::string up = side;
    for (char& c : up)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::pair<unsigned, unsigned> map[] = {{3752, 2709}, {3753, 2710}, {3779, 2711}, {3782, 3232}};
    for (const auto& [from, to] : map)
        if (!ctx.T(from).empty() && up == ctx.T(from))
            return ctx.T(to);
    return up;
}

CAoeImportRead ParseImport(const std::string& text, bool extended, const CAoeRowContext& ctx)
{
    CAoeImportRead out;
    out.Opened = true;
    std::size_t at = 0;
    int n = 1;
    while (at < text.size()) {
        // A line is read up to its line feed; it must hold a character (an empty first line
        // cannot be read), and the blanks after it, blank lines too, are passed over.
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, (end == std::string::npos ? text.size() : end) - at);
        if (line.empty()) {
            out.Error = 4746;
            out.ErrorLine = n;
            return out;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        CAoeImportLine l;
        // A line over its width is refused with its number, as a line of too few fields is.
        if (line.size() > kImportLineMax || !ParseLine(line, extended, l)) {
            out.Error = 4747;
            out.ErrorLine = n;
            return out;
        }
        l.Side = MapImportSide(l.Side, ctx);
        out.Lines.push_back(std::move(l));
        at = end == std::string::npos ? text.size() : end;
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        ++n;
    }
    return out;
}

CAoeImportRead ReadImportFile(const std::string& path, bool extended, const CAoeRowContext& ctx)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseImport(DecodeImportBytes(bytes), extended, ctx);
}

} // namespace tvl::aoe
