// XML through QXmlStreamReader/Writer into the plain node tree; the feed file is written to a
// temporary file and renamed, so a failed save never leaves half a file.
#include "FrontEnd/Zari/news/feeds/RssFile.h"

#include "FrontEnd/Zari/news/feeds/RssDate.h"
#include "FrontEnd/Zari/news/feeds/XmlCost.h"
#include "platform/core/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <chrono>
#include <vector>

namespace tvl::feeds {

namespace {

std::string Std(QStringView s) { return s.toString().toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A node of the tree being written: the node and how many of its children are done.
struct WriteStep {
    const XmlNode* Node;
    std::size_t Next;
};

// Written with an explicit stack, so the depth of a tree never reaches the thread's stack.
void WriteNode(QXmlStreamWriter& w, const XmlNode& top) {
    std::vector<WriteStep> open;
    auto start = [&](const XmlNode& n) {
        if (n.Name.empty()) {
            w.writeCharacters(Q(n.Text));
            return;
        }
        w.writeStartElement(Q(n.Name));
        for (const auto& [k, v] : n.Attributes)
            w.writeAttribute(Q(k), Q(v));
        open.push_back({&n, 0});
    };
    start(top);
    while (!open.empty()) {
        WriteStep& step = open.back();
        if (step.Next == step.Node->Children.size()) {
            w.writeEndElement();
            open.pop_back();
            continue;
        }
        start(step.Node->Children[step.Next++]);
    }
}

// The text of the root's child elements at the given ordinals (ascending, counting elements only),
// exactly as the document holds them, as UTF-8. The document is decoded as the reader decodes it (byte-order mark, else its
// declared encoding, else UTF-8) and read again counting only depth, so no nesting costs stack.
std::vector<std::string> RootChildTexts(const QByteArray& bytes, const std::vector<std::size_t>& wanted) {
    std::vector<std::string> out;
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    QString text;
    if (encoding) {
        text = QStringDecoder(*encoding).decode(bytes);
    } else {
        QXmlStreamReader head(bytes);
        while (!head.atEnd() && head.readNext() != QXmlStreamReader::StartDocument && !head.isStartElement()) {
        }
        const QByteArray declared = head.documentEncoding().toLatin1();
        QStringDecoder decoder(declared.isEmpty() ? "UTF-8" : declared.constData());
        if (!decoder.isValid())
            return out;
        text = decoder.decode(bytes);
    }
    QXmlStreamReader r(text);
    long long depth = 0;
    std::size_t child = 0, next = 0;
    qint64 tokenStart = 0, childStart = 0;
    while (!r.atEnd() && next < wanted.size()) {
        tokenStart = r.characterOffset();
        r.readNext();
        if (r.isStartElement()) {
            // The reader may have taken the tag's "<" with the token before it.
            if (++depth == 2)
                childStart = text.lastIndexOf(u'<', tokenStart);
        } else if (r.isEndElement()) {
            if (depth-- == 2) {
                if (child == wanted[next]) {
                    out.push_back(text.mid(childStart, r.characterOffset() - childStart).toStdString());
                    ++next;
                }
                ++child;
            }
        }
    }
    return out;
}

} // namespace

XmlDocument ReadXmlDocument(const std::string& bytes) {
    XmlDocument doc;
    // The reader's own cost grows with the square of an element's attributes and its memory with
    // the nesting: a document beyond either bound is refused before it is read.
    doc.Refused = XmlCostRefusal(bytes);
    if (!doc.Refused.empty()) {
        qWarning("XML document not read: %s", doc.Refused.c_str());
        return doc;
    }
    const auto started = std::chrono::steady_clock::now();
    long long tokens = 0;
    QXmlStreamReader r(QByteArray::fromStdString(bytes));
    XmlNode root;
    bool haveRoot = false;
    // The open elements, the root first; read without recursion, so no nesting reaches the
    // thread's stack. An element nested deeper than the limit is skipped with all it holds, and
    // the root's child holding it is marked.
    std::vector<XmlNode*> open;
    int skipped = 0; // open elements below the depth limit, not kept
    while (!r.atEnd()) {
        r.readNext();
        if (++tokens % 65536 == 0 &&
            std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kXmlReadLimitMs)) {
            doc.Refused = "not read within " + std::to_string(kXmlReadLimitMs / 1000) + " s";
            qWarning("XML document not read: %s", doc.Refused.c_str());
            doc.TooDeep.clear();
            return doc;
        }
        if (r.isStartElement()) {
            if (skipped > 0 || (!open.empty() && static_cast<int>(open.size()) >= kXmlDepthLimit)) {
                // The limit is above 1, so the root's last child is open and holds this one.
                const std::size_t holder = root.Children.size() - 1;
                if (skipped++ == 0 && (doc.TooDeep.empty() || doc.TooDeep.back() != holder))
                    doc.TooDeep.push_back(holder);
                continue;
            }
            XmlNode* node = nullptr;
            if (open.empty()) {
                if (haveRoot)
                    continue; // not well-formed: the reader reports it
                haveRoot = true;
                node = &root;
            } else {
                node = &open.back()->Children.emplace_back();
            }
            node->Name = Std(r.name());
            for (const auto& a : r.attributes())
                node->Attributes.emplace_back(Std(a.qualifiedName()), Std(a.value()));
            open.push_back(node);
        } else if (r.isEndElement()) {
            if (skipped > 0)
                --skipped;
            else if (!open.empty())
                open.pop_back();
        } else if (r.isCharacters() && skipped == 0 && !open.empty()) {
            open.back()->AddText(Std(r.text()));
        }
    }
    if (r.hasError() || !haveRoot)
        return {};
    doc.Root = std::move(root);
    return doc;
}

std::optional<XmlNode> ReadXml(const std::string& bytes) {
    XmlDocument doc = ReadXmlDocument(bytes);
    if (!doc.TooDeep.empty())
        return std::nullopt;
    return std::move(doc.Root);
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
    const QByteArray bytes = file.readAll();
    const XmlDocument doc = ReadXmlDocument(bytes.toStdString());
    const auto& root = doc.Root;
    if (!root || root->Name != "rss")
        return result;
    result.FileRead = true;
    // A channel nesting too deep is kept as the file holds it, so the next save writes it back.
    std::vector<std::string> deepTexts;
    if (!doc.TooDeep.empty()) {
        std::vector<std::size_t> ordinals;
        std::size_t elements = 0, at = 0;
        for (std::size_t i = 0; i < root->Children.size() && at < doc.TooDeep.size(); ++i) {
            if (i == doc.TooDeep[at]) {
                ordinals.push_back(elements);
                ++at;
            }
            elements += !root->Children[i].Name.empty();
        }
        deepTexts = RootChildTexts(bytes, ordinals);
    }
    std::size_t deep = 0;
    for (std::size_t i = 0; i < root->Children.size(); ++i) {
        const XmlNode* node = &root->Children[i];
        const bool tooDeep = deep < doc.TooDeep.size() && doc.TooDeep[deep] == i;
        deep += tooDeep;
        if (node->Name != "channel")
            continue;
        if (tooDeep) {
            if (deep - 1 < deepTexts.size())
                table.UnreadableChannels.push_back(deepTexts[deep - 1]);
            ++result.TooDeep;
            continue;
        }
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
    // A kept channel that nests too deep to read goes back as the text it was read from.
    std::string verbatim;
    for (const std::string& kept : table.UnreadableChannels) {
        if (auto node = ReadXml(kept)) {
            root.AddText("\n\t");
            root.Children.push_back(std::move(*node));
        } else if (ReadXmlDocument("<rss>" + kept + "</rss>").Root) {
            verbatim += "\t" + kept + "\n";
        }
    }
    root.AddText("\n");
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    WriteNode(w, root);
    w.writeEndDocument();
    std::string text = out.toStdString();
    if (!verbatim.empty()) {
        const std::size_t end = text.rfind("</rss>");
        if (end != std::string::npos)
            text.insert(end, verbatim);
    }
    return text;
}

bool SaveChannels(const std::string& path, const RssChannelTable& table, const ChannelParseOptions& options) {
    return tvl::WriteFileAtomically(path, ChannelsDocument(table, options), nullptr);
}

} // namespace tvl::feeds
