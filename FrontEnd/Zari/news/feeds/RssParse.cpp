// Reading a feed's channel element: texts by child name, items by link (the later wins), dates
// leniently, items older than the cache limit dropped.
#include "FrontEnd/Zari/news/feeds/RssParse.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"

namespace tvl::feeds {

// Looks at direct children only and returns the first match. The pointer goes into Children, so
// adding a child to this node may invalidate it.
const XmlNode* XmlNode::Child(const std::string& name) const {
    for (const auto& c : Children)
        if (c.Name == name)
            return &c;
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::ChildrenNamed(const std::string& name) const {
    std::vector<const XmlNode*> out;
    for (const auto& c : Children)
        if (c.Name == name)
            out.push_back(&c);
    return out;
}

const std::string* XmlNode::Attribute(const std::string& name) const {
    for (const auto& [k, v] : Attributes)
        if (k == name)
            return &v;
    return nullptr;
}

// Joins the texts at every depth without separators: a<b>c</b>d gives "acd".
std::string XmlNode::AllText() const {
    if (Name.empty())
        return Text;
    std::string out;
    for (const auto& c : Children)
        out += c.AllText();
    return out;
}

XmlNode& XmlNode::AddElement(const std::string& name, const std::string& text) {
    XmlNode n;
    n.Name = name;
    // Empty text adds no text node, so the element is left without children.
    if (!text.empty())
        n.AddText(text);
    Children.push_back(std::move(n));
    // The reference holds only until the next child is added to this same node, since the vector
    // may then move its elements.
    return Children.back();
}

void XmlNode::AddText(const std::string& text) {
    XmlNode n;
    n.Text = text;
    Children.push_back(std::move(n));
}

bool WithinCacheLimit(std::int64_t timeAdded, std::int64_t now, int cacheLimitDays) {
    // With a limit of 7, an age of 7 days and 23 hours divides to 7 and is kept; 8 full days are
    // dropped.
    return (now - timeAdded) / 86400 <= cacheLimitDays;
}

namespace {

std::string ChildText(const XmlNode& n, const char* name) {
    const XmlNode* c = n.Child(name);
    return c ? c->AllText() : std::string();
}

} // namespace

std::unique_ptr<CRssChannel> ParseChannel(const XmlNode& node, const std::string* address,
                                          const ChannelParseOptions& options) {
    auto channel = std::make_unique<CRssChannel>(ChildText(node, "title"), ChildText(node, "description"),
                                                 address ? *address : ChildText(node, "link"),
                                                 ChildText(node, "pubDate"), ChildText(node, "lastBuildDate"));
    for (const XmlNode* item : node.ChildrenNamed("item")) {
        const std::string* read = item->Attribute("read");
        const std::string* deleted = item->Attribute("deleted");
        // Items without a readable timeAdded, as in a plain download, count as first seen now.
        std::int64_t added = options.Now;
        if (const std::string* text = item->Attribute("timeAdded")) {
            const TimeAddedResult t = ParseTimeAdded(*text);
            // One impossible date gives up the whole channel, not just the item; LoadChannels then
            // keeps the channel's XML for the next save.
            if (t.Present && !t.Ok)
                return nullptr;
            if (t.Ok)
                added = t.Time;
        }
        // datePosted counts only when there is no pubDate element at all; an empty pubDate still
        // takes precedence.
        std::string pubDate = item->Child("pubDate") ? ChildText(*item, "pubDate") : ChildText(*item, "datePosted");
        std::int64_t pubTime = 0;
        std::string zone;
        // Only the text falls back to the channel's dates; pubTime stays the placeholder set by
        // ParseRssDate. With no channel date either, the item keeps its own text.
        if (ParseRssDate(pubDate, pubTime, zone) != 0) {
            if (!channel->PubDateText.empty())
                pubDate = channel->PubDateText;
            else if (!channel->LastBuildDateText.empty())
                pubDate = channel->LastBuildDateText;
        }
        if (!WithinCacheLimit(added, options.Now, options.CacheLimitDays))
            continue;
        channel->AddItem(std::make_unique<CRssFeedItem>(
            ChildText(*item, "title"), ChildText(*item, "description"), ChildText(*item, "link"),
            ChildText(*item, "author"), pubDate, pubTime, zone, added, read && *read == "true",
            deleted && *deleted == "true"));
    }
    // Counted from the finished table, so items dropped for age or replaced by a later one with
    // the same link do not add to it.
    int unread = 0;
    for (const auto& [link, item] : channel->Items)
        unread += item->Read ? 0 : 1;
    channel->SetUnreadCount(unread);
    return channel;
}

} // namespace tvl::feeds
