// The trader's account events upstream: once the account list is in, every account is registered
// with the order server for its orders, trades, positions, logs and risk; before a new list they go.
#pragma once

class CGlobal;

namespace tvl::shell {

// Records the main window for every (account, type) and, while the order server is logged in,
// sends the registrations (all types every time when registering, since the server starts a new
// session empty). Without an order-server connection nothing happens.
void RegisterAccountEvents(CGlobal& global, bool registering);

} // namespace tvl::shell
