// What one XML document may cost to read, looked at before it is read: the attributes of one
// element and the nesting of the whole, both of which a hostile feed can make ruinous.
#pragma once
#include <string>

namespace tvl::feeds {

// No feed element needs more; the reader's cost grows with the square of an element's count.
constexpr int kXmlAttributeLimit = 1000;
// Far deeper than the depth the reader keeps (the rest is skipped), yet bounding what the
// reader holds for the open elements.
constexpr int kXmlNestingLimit = 100000;

// Why the document is not to be read (an element with more attributes, or nesting deeper, than
// the limits), or empty when it may be. One pass over the bytes, markup only: comments, CDATA,
// processing instructions and declarations are passed over, and quoted values are not counted.
// NUL bytes are passed over, so the markup of a UTF-16 document counts as well.
std::string XmlCostRefusal(const std::string& bytes);

} // namespace tvl::feeds
