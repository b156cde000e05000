// XML through QXmlStreamReader/Writer into the plain node tree; the feed file is written to a
// temporary file and renamed, so a failed save never leaves half a file.
#include "FrontEnd/Zari/news/feeds/RssFile.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tvl::feeds {

namespace {

std::string Std(QStringView s) { return s.toString().toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Reads the element whose start the reader is at, to its end.
void ReadElement(QXmlStreamReader& r, XmlNode& node) {
    node.Name = Std(r.name());
    for (const auto& a : r.attributes())
        node.Attributes.emplace_back(Std(a.qualifiedName()), Std(a.value()));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            node.Children.emplace_back();
            ReadElement(r, node.Children.back());
        } else if (r.isCharacters()) {
            node.AddText(Std(r.text()));
        } else if (r.isEndElement()) {
            return;
        }
    }
}

void WriteNode(QXmlStreamWriter& w, const XmlNode& n) {
    if (n.Name.empty()) {
        w.writeCharacters(Q(n.Text));
        return;
    }
    w.writeStartElement(Q(n.Name));
    for (const auto& [k, v] : n.Attributes)
        w.writeAttribute(Q(k), Q(v));
    for (const auto& c : n.Children)
        WriteNode(w, c);
    w.writeEndElement();
}

} // namespace

std::optional<XmlNode> ReadXml(const std::string& bytes) {
    QXmlStreamReader r(QByteArray::fromStdString(bytes));
    XmlNode root;
    bool haveRoot = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && !haveRoot) {
            ReadElement(r, root);
            haveRoot = true;
        }
    }
    if (r.hasError() || !haveRoot)
        return std::nullopt;
    return root;
}

std::string WriteXml(const XmlNode& element) {
    QString out;
    QXmlStreamWriter w(&out);
    WriteNode(w, element);
    return out.toStdString();
}

std::unique_ptr<CRssChannel> ChannelFromFeed(const std::string& bytes, const std::string& address,
                                             const ChannelParseOptions& options) {
    const auto root = ReadXml(bytes);
    if (!root || root->Name != "rss")
        return nullptr;
    const XmlNode* channel = root->Child("channel");
    return channel ? ParseChannel(*channel, &address, options) : nullptr;
}

LoadResult LoadChannels(const std::string& path, RssChannelTable& table, const ChannelParseOptions& options) {
    LoadResult result;
    table.AllChannels();
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const auto root = ReadXml(file.readAll().toStdString());
    if (!root || root->Name != "rss")
        return result;
    result.FileRead = true;
    for (const XmlNode* node : root->ChildrenNamed("channel")) {
        auto channel = ParseChannel(*node, nullptr, options);
        if (!channel || RssChannelTable::IsPseudo(channel->Address)) {
            table.UnreadableChannels.push_back(WriteXml(*node));
            ++result.Unreadable;
            continue;
        }
        const std::string key = channel->Address;
        table.Channels[key] = std::move(channel);
    }
    return result;
}

std::string ChannelsDocument(const RssChannelTable& table, const ChannelParseOptions& options) {
    XmlNode root;
    root.Name = "rss";
    for (const auto& [key, channel] : table.Channels) {
        if (RssChannelTable::IsPseudo(key))
            continue;
        root.AddText("\n\t");
        XmlNode& c = root.AddElement("channel");
        c.AddText("\n\t\t");
        c.AddElement("title", channel->Title);
        c.AddText("\n\t\t");
        c.AddElement("link", channel->Address);
        c.AddText("\n\t\t");
        c.AddElement("description", channel->Description);
        for (const auto& [link, item] : channel->Items) {
            if (!WithinCacheLimit(item->TimeAdded, options.Now, options.CacheLimitDays))
                continue;
            c.AddText("\n\t\t");
            XmlNode& i = c.AddElement("item");
            i.Attributes = {{"timeAdded", FormatTimeAdded(item->TimeAdded)},
                            {"read", item->Read ? "true" : "false"},
                            {"deleted", item->Deleted ? "true" : "false"}};
            i.AddText("\n\t\t\t");
            i.AddElement("title", item->Title);
            i.AddText("\n\t\t\t");
            i.AddElement("description", item->Description);
            i.AddText("\n\t\t\t");
            i.AddElement("link", item->Link);
            i.AddText("\n\t\t\t");
            i.AddElement("pubDate", item->PubDateText);
        }
    }
    for (const std::string& kept : table.UnreadableChannels) {
        if (auto node = ReadXml(kept)) {
            root.AddText("\n\t");
            root.Children.push_back(std::move(*node));
        }
    }
    root.AddText("\n");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    WriteNode(w, root);
    w.writeEndDocument();
    return out.toStdString();
}

bool SaveChannels(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options) {
    QSaveFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(ChannelsDocument(table, options)));
    return file.commit();
}

} // namespace tvl::feeds
