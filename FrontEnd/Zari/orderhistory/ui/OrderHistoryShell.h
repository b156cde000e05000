// What the order history window needs of the running program: key registration, the log request
// on the order connection, the accounts, the trader and the station's origin right, and its boxes.
#pragma once
#include "msg/log/LogMsgs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::orderhistory {

class IOrderHistoryShell {
public:
    virtual ~IOrderHistoryShell() = default;
    virtual void RegisterKeys(std::uint32_t window, const std::vector<int>& types,
                              const std::vector<std::string>& keys, bool reg) = 0;
    virtual std::vector<std::string> AccountNames() const = 0;
    virtual std::string TraderId() const = 0;
    // The document title: trader id with the caption label and the test and demo marks.
    virtual std::string Title() const = 0;
    // Station type 'S' or the origin feature bit.
    virtual bool OriginAllowed() const = 0;
    // Today's local date, "%Y%m%d".
    virtual std::string Today() const = 0;
    // Stamped and sent with the window as source; false (nothing sent) without an order connection.
    virtual bool SendLogRequest(std::uint32_t window, CLogListRqstMsg& request) = 0;
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) = 0;
    virtual std::string SettingsFile() const = 0;
    // Whether another order history window is open (the stored place is the first one's).
    virtual bool OtherHistoryOpen() const = 0;
};

} // namespace tvl::orderhistory
