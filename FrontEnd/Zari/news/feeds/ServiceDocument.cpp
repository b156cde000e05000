// News-service documents: the same channel rules as the RSS window's, with symbols per item and
// dates taken as the instants they name; the cache document keeps read, deleted and first-seen.
#include "FrontEnd/Zari/news/feeds/ServiceDocument.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"

namespace tvl::feeds {

namespace {

// Turns a channel element into a CRssChannel and a table of channels back into an XML tree.
// Parsing takes each item's attributes, symbols and date, applies the age limit, and counts the
// unread once the items are in. Building writes the element and attribute names that parsing looks
// up, so a change on one side needs its match on the other. Both directions measure the cache
// limit against options.Now.
std::string ServiceText(const XmlNode& n, const char* name)
{
    const XmlNode* c = n.Child(name);
    return c ? c->AllText() : std::string();
}

// Elements are read by local name ("symbols" of the service's "sa:symbols").
bool IsLocal(const std::string& name, const std::string& local)
{
    // The colon is part of the comparison, so "sa:symbols" matches "symbols" but "mysymbols" does
    // not; a bare ":symbols" fails the length test.
    const std::string prefixed = ":" + local;
    return name == local || (name.size() > prefixed.size() &&
                             name.compare(name.size() - prefixed.size(), prefixed.size(), prefixed) == 0);
}

// Looks at direct children and returns the first match; the pointer is into n and lasts no longer
// than n's children do.
const XmlNode* LocalChild(const XmlNode& n, const std::string& local)
{
    for (const auto& c : n.Children)
        if (IsLocal(c.Name, local))
            return &c;
    return nullptr;
}

} // namespace

std::unique_ptr<CRssChannel> ParseServiceChannel(const XmlNode& node, const std::string* link,
                                                 const ChannelParseOptions& options)
{
    // A link passed in overrides the element's own, so the channel keeps the address the caller
    // knows it by.
    auto channel = std::make_unique<CRssChannel>(ServiceText(node, "title"), ServiceText(node, "description"),
                                                 link ? *link : ServiceText(node, "link"),
                                                 ServiceText(node, "pubDate"), ServiceText(node, "lastBuildDate"));
    for (const XmlNode* item : node.ChildrenNamed("item")) {
        const std::string* read = item->Attribute("read");
        const std::string* deleted = item->Attribute("deleted");
        // An item without timeAdded counts as first seen now.
        std::int64_t added = options.Now;
        if (const std::string* t = item->Attribute("timeAdded")) {
            const TimeAddedResult r = ParseTimeAdded(*t);
            // One bad timeAdded discards the whole channel, including items already read;
            // LoadItemCache turns the null into Failed.
            if (!r.Ok)
                return nullptr;
            added = r.Time;
        }
        std::vector<std::string> symbols;
        if (const XmlNode* list = LocalChild(*item, "symbols"))
            for (const auto& c : list->Children)
                if (IsLocal(c.Name, "symbol"))
                    symbols.push_back(c.AllText());
        // The element's presence decides, not its text: an empty pubDate still wins over
        // datePosted.
        std::string pubDate = item->Child("pubDate") ? ServiceText(*item, "pubDate") : ServiceText(*item, "datePosted");
        std::int64_t pubTime = 0;
        // When the date does not parse, just the displayed text falls back to the channel's;
        // pubTime is not derived from that text.
        if (ParseServiceDate(pubDate, pubTime) != 0) {
            if (!channel->PubDateText.empty())
                pubDate = channel->PubDateText;
            else if (!channel->LastBuildDateText.empty())
                pubDate = channel->LastBuildDateText;
        }
        // The limit goes by when the item was first seen, not by its publication date.
        if (!WithinCacheLimit(added, options.Now, options.CacheLimitDays))
            continue;
        // Read and deleted hold only for the exact text "true"; a missing attribute means false.
        auto made = std::make_unique<CRssFeedItem>(ServiceText(*item, "title"), ServiceText(*item, "description"),
                                                   ServiceText(*item, "link"), ServiceText(*item, "author"), pubDate,
                                                   pubTime, "", added, read && *read == "true",
                                                   deleted && *deleted == "true");
        made->Symbols = symbols;
        // Symbols A and B give "A, B".
        for (std::size_t i = 0; i < symbols.size(); ++i)
            made->SymbolText += (i ? ", " : "") + symbols[i];
        channel->AddItem(std::move(made));
    }
    // Counted from what the channel holds, so items dropped by the limit do not inflate the
    // number.
    int unread = 0;
    for (const auto& [key, item] : channel->Items)
        unread += item->Read ? 0 : 1;
    channel->SetUnreadCount(unread);
    return channel;
}

XmlNode ServiceCacheDocument(const RssChannelTable& table, const ChannelParseOptions& options)
{
    XmlNode root;
    root.Name = "rss";
    root.Attributes = {{"xmlns:sa", kServiceNamespace}, {"xmlns:content", kContentNamespace}, {"version", "2.0"}};
    for (const auto& [key, channel] : table.Channels) {
        // The pseudo-channel is kept out by key and also by title, so a channel stored under
        // another key with that title is not written either.
        if (!channel || RssChannelTable::IsPseudo(key) || channel->Title == RssChannelTable::kAllChannels)
            continue;
        // These text nodes only indent the file; parsing looks elements up by name and passes over
        // them.
        root.AddText("\n\t");
        XmlNode& c = root.AddElement("channel");
        for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"title", channel->Title},
                                         {"link", channel->Address}, {"description", channel->Description}}) {
            c.AddText("\n\t\t");
            c.AddElement(name, text);
        }
        for (const auto& [link, item] : channel->Items) {
            // An expired item is left out of the document but stays in the table.
            if (!item || !WithinCacheLimit(item->TimeAdded, options.Now, options.CacheLimitDays))
                continue;
            c.AddText("\n\t\t");
            XmlNode& i = c.AddElement("item");
            // The flags use the words parsing tests for, and deleted stubs are written too, so
            // they survive a restart. The timeAdded text must be readable by ParseTimeAdded, or
            // the next load fails as a whole.
            i.Attributes = {{"timeAdded", FormatTimeAdded(item->TimeAdded)},
                            {"read", item->Read ? "true" : "false"},
                            {"deleted", item->Deleted ? "true" : "false"}};
            for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"title", item->Title},
                                             {"description", item->Description}, {"link", item->Link},
                                             {"author", item->Author}, {"pubDate", item->PubDateText}}) {
                i.AddText("\n\t\t\t");
                i.AddElement(name, text);
            }
            i.AddText("\n\t\t\t");
            // Written even for an item without symbols, which reads back as an empty list.
            XmlNode& symbols = i.AddElement("sa:symbols");
            for (const std::string& s : item->Symbols) {
                symbols.AddText("\n\t\t\t\t");
                symbols.AddElement("sa:symbol", s);
            }
        }
    }
    root.AddText("\n");
    return root;
}

} // namespace tvl::feeds
