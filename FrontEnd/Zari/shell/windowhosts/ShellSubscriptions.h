// A window's market-data subscriptions through the global object: the frame subscription table
// records the window under the pushed key, and the quote request goes upstream only for what
// nobody in the process receives yet.
#pragma once
#include <string>
#include <vector>

class CBaseFrame;
class CGlobal;

namespace tvl::windowhosts {

// Level-1 quotes of a symbol ("MSFT" gives the key "MSFT@*"): on registers the window and asks
// for a snapshot with subscription, off drops the window and unsubscribes what nobody watches.
void SubscribeQuote(CGlobal& global, CBaseFrame& window, const std::string& symbol, bool on);
// Every level-1 quote key the window is registered for, withdrawn as a window withdraws its own:
// the server stops a stream once no other window or program watches it.
void ReleaseQuotes(CGlobal& global, CBaseFrame& window);
// One level-1 snapshot of a symbol back to the window, without a subscription.
void SnapshotQuote(CGlobal& global, CBaseFrame& window, const std::string& symbol);
// Participant quotes (level 2) of a root under "ROOT@2" ("ROOT@r" with special instruction 4).
void SubscribeDepth(CGlobal& global, CBaseFrame& window, const std::string& root, int specialInst, bool on);
// One book of a root; its updates come under "ROOT@ORIGIN-displayType".
void SubscribeBook(CGlobal& global, CBaseFrame& window, const std::string& root, const std::string& object,
                   const std::string& origin, int displayType, bool on);
// The window under keys for message types (order and trade updates by account, the alerts), in one
// registration: upstream hears only of what the process begins or ends watching.
void RegisterKeys(CGlobal& global, CBaseFrame& window, const std::vector<std::string>& keys,
                  const std::vector<int>& types, bool on);
void RegisterKey(CGlobal& global, CBaseFrame& window, const std::string& key, int type, bool on);

} // namespace tvl::windowhosts
