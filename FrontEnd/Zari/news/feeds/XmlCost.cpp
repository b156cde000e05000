// One pass over a document's markup, counting each start tag's attributes and the open elements;
// no tree is built and nothing but the bytes is held.
#include "FrontEnd/Zari/news/feeds/XmlCost.h"


namespace tvl::feeds {

namespace {

// The bytes with their NULs passed over (a UTF-16 document's markup reads as ASCII).
class Bytes {
public:
    explicit Bytes(const std::string& s) : m_s(s) { Skip(); }
    bool AtEnd() const { return m_at >= m_s.size(); }
    char Peek() const { return m_s[m_at]; }
    void Next() {
        ++m_at;
        Skip();
    }
    // True, and the text passed, when it comes next.
    bool Take(const char* text) {
        std::size_t at = m_at;
        for (const char* t = text; *t; ++t) {
            while (at < m_s.size() && m_s[at] == '\0')
                ++at;
            if (at >= m_s.size() || m_s[at] != *t)
                return false;
            ++at;
        }
        m_at = at;
        Skip();
        return true;
    }
    // Passes everything up to and including the text (to the end when it never comes).
    void PassThrough(const char* text) {
        while (!AtEnd() && !Take(text))
            Next();
    }

private:
    void Skip() {
        while (m_at < m_s.size() && m_s[m_at] == '\0')
            ++m_at;
    }
    const std::string& m_s;
    std::size_t m_at = 0;
};

} // namespace

std::string XmlCostRefusal(const std::string& bytes) {
    Bytes b(bytes);
    long long depth = 0;
    while (!b.AtEnd()) {
        if (b.Peek() != '<') {
            b.Next();
            continue;
        }
        if (b.Take("<!--")) {
            b.PassThrough("-->");
        } else if (b.Take("<![CDATA[")) {
            b.PassThrough("]]>");
        } else if (b.Take("<?")) {
            b.PassThrough("?>");
        } else if (b.Take("<!")) {
            // A declaration; its internal subset in brackets may hold '>'.
            int brackets = 0;
            while (!b.AtEnd() && !(b.Peek() == '>' && brackets == 0)) {
                brackets += b.Peek() == '[' ? 1 : b.Peek() == ']' ? -1 : 0;
                b.Next();
            }
            if (!b.AtEnd())
                b.Next();
        } else if (b.Take("</")) {
            b.PassThrough(">");
            if (depth > 0)
                --depth;
        } else {
            b.Next();
            int attributes = 0;
            char quote = 0, last = 0;
            while (!b.AtEnd() && (quote || b.Peek() != '>')) {
                const char c = b.Peek();
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > kXmlAttributeLimit) {
                    return "an element has more than " + std::to_string(kXmlAttributeLimit) + " attributes";
                }
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                    last = c;
                b.Next();
            }
            if (!b.AtEnd())
                b.Next();
            if (last != '/' && ++depth > kXmlNestingLimit)
                return "elements nest deeper than " + std::to_string(kXmlNestingLimit) + " levels";
        }
    }
    return {};
}

} // namespace tvl::feeds
