// A downloaded feed read on a worker thread: however large or odd the document, the UI thread (and
// with it order entry) never waits for its reading; the channel comes back to the window.
#pragma once
#include "FrontEnd/Zari/cache/RssChannel.h"

#include <functional>
#include <memory>
#include <string>

class QObject;

namespace tvl::feeds {

using FeedReader = std::function<std::unique_ptr<CRssChannel>(const std::string& body)>;
using FeedReadDone = std::function<void(std::unique_ptr<CRssChannel> channel)>;

// Runs read on the body on a thread of the application's pool, then done with its channel (null
// when it could not be read) on the UI thread, while window still exists; not at all once it has
// gone. read must touch nothing the UI thread uses.
void ReadFeedAside(QObject& window, std::string body, FeedReader read, FeedReadDone done);

} // namespace tvl::feeds
