// The look at a feed's cost before it is read: an element's attributes and the nesting are counted
// in the markup only, whatever comments, CDATA, quoted values and UTF-16 hold.
#include "FrontEnd/Zari/news/feeds/XmlCost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tvl::feeds::kXmlAttributeLimit;
using tvl::feeds::kXmlNestingLimit;
using tvl::feeds::XmlCostRefusal;

// Numbered names keep the attributes distinct, and the leading space lets the result follow a tag
// name directly: n = 2 gives a0 and a1.
std::string Attributes(int n, const std::string& value = "")
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += " a" + std::to_string(i) + "=\"" + value + "\"";
    return s;
}

// The first <d> is the document's root, so the depth is exactly levels with no wrapper to add.
std::string Nested(int levels, const std::string& inner = "")
{
    std::string s;
    for (int i = 0; i < levels; ++i)
        s += "<d>";
    s += inner;
    for (int i = 0; i < levels; ++i)
        s += "</d>";
    return s;
}

// Little-endian with its byte order mark: '<' becomes 3C 00. This holds for ASCII input only.
std::string Utf16(const std::string& ascii)
{
    std::string s = "\xFF\xFE";
    for (char c : ascii)
        s += std::string(1, c) + '\0';
    return s;
}

} // namespace

TEST(XmlCost, RefusesOnlyWhatGoesBeyondTheLimitsInTheMarkup)
{
    // The messages spell the limits out while the documents use the constants, so changing a limit
    // means changing these texts too.
    const std::string wide = "an element has more than 1000 attributes";
    const std::string deep = "elements nest deeper than 100000 levels";
    // Each of the two forms alone occurs more often than the nesting limit, yet nothing is deeper
    // than two levels. A count that failed to drop at either /> or </j> would be refused.
    std::string siblings;
    for (int i = 0; i < kXmlNestingLimit + 10; ++i)
        siblings += "<i/><j></j>";
    // An empty refusal means the document is accepted. In the quoted '>' case, x plus 1000 more
    // attributes makes 1001; a scan ending the tag at that '>' would miss them.
    const struct {
        const char* name;
        std::string doc;
        std::string refusal;
    } cases[] = {
        {"at the attribute limit", "<rss><e" + Attributes(kXmlAttributeLimit) + "/></rss>", ""},
        {"one attribute more", "<rss><e" + Attributes(kXmlAttributeLimit + 1) + "/></rss>", wide},
        {"'=' in quoted values, comments, CDATA and instructions",
         "<?xml version=\"1.0\"?><!-- " + Attributes(2000) + " --><rss a=\"" + std::string(2000, '=') +
             "\"><![CDATA[" + std::string(2000, '=') + "]]><?pi " + std::string(2000, '=') + "?></rss>",
         ""},
        {"'>' inside a quoted value", "<rss><e x=\">\"" + Attributes(kXmlAttributeLimit) + "/></rss>", wide},
        {"a declaration's internal subset", "<!DOCTYPE rss [<!ENTITY e \"x\">]><rss" + Attributes(10) + "/>", ""},
        {"at the nesting limit", Nested(kXmlNestingLimit), ""},
        {"one level more", Nested(kXmlNestingLimit + 1), deep},
        {"many siblings, closed and empty", "<rss>" + siblings + "</rss>", ""},
        {"UTF-16 markup", Utf16("<rss><e" + Attributes(kXmlAttributeLimit + 1) + "/></rss>"), wide},
        {"an unclosed tag at the end", "<rss><e" + Attributes(3), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlCostRefusal(c.doc), c.refusal) << c.name;
}
