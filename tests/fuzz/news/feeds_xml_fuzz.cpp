// Fuzz target of the feed reader: any bytes read to a tree no deeper than the limit, or to
// nothing; a tree read writes out and reads back the same.
#include "FrontEnd/Zari/news/feeds/RssFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace tvl::feeds;

namespace {

int Depth(const XmlNode& top) {
    // Walked with a stack of its own, as the reader does.
    std::vector<std::pair<const XmlNode*, int>> todo{{&top, 1}};
    int deepest = 0;
    while (!todo.empty()) {
        const auto [node, depth] = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, depth);
        for (const XmlNode& c : node->Children)
            if (!c.Name.empty())
                todo.emplace_back(&c, depth + 1);
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const XmlDocument doc = ReadXmlDocument(bytes);
    if (doc.Root && Depth(*doc.Root) > kXmlDepthLimit)
        __builtin_trap();
    const auto root = ReadXml(bytes);
    if (!root)
        return 0;
    const std::string written = WriteXml(*root);
    const auto again = ReadXml(written);
    if (!again || WriteXml(*again) != written)
        __builtin_trap();
    (void)ChannelFromFeed(bytes, "http://127.0.0.1/feed.xml", {});
    return 0;
}
