// The slicing add-on's database spandle.db in the working folder: accounts, destinations and one
// row per order sent, over one connection that every statement shares, every value bound.
#pragma once
#include "addons/Spandler/core/OrderStatus.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tvl::spandler {


class SpandleDb {
public:
    SpandleDb() = default;
    ~SpandleDb();
    SpandleDb(const SpandleDb&) = delete;
    SpandleDb& operator=(const SpandleDb&) = delete;

    // Opens (creating the file and its tables when missing) the database at path; throws
    // AddonError with the driver's words when it cannot.
    void OpenDatabase(const std::string& path);
    static std::string DefaultPath();
    // The connection's name for Qt SQL (the dialogs that run their own statements use it).
    const std::string& ConnectionName() const { return name_; }
    bool IsOpen() const { return !name_.empty(); }

    // One row for an order sent: today, now, "Sending-N", no executions; "N/A" expiry is noon.
    void InsertOrder(const std::string& clOrdId, const std::string& acct, const std::string& sym,
                     const std::string& side, const std::string& dest, float lmtPrice, std::int32_t qty,
                     const std::string& expTime, const std::string& expAction, const std::string& priceText,
                     float modifier, std::int32_t parentOrderNumber);
    void InsertOrder(const std::string& clOrdId, const std::string& acct, const std::string& sym,
                     const std::string& side, const std::string& dest, float lmtPrice, std::int32_t qty,
                     const std::string& expTime, const std::string& expAction, const std::string& priceText,
                     float modifier, std::int32_t parentOrderNumber, const std::tm& now);
    // The rows of the client order id, and of the record id when it is not 0.
    void UpdateOrder(const std::string& clOrdId, float avgPrice, std::int32_t execQty, std::int32_t lvsQty,
                     std::int32_t recordId, std::int32_t status, const std::string& orderTime);
    // Every row of every day gets leaves 0.
    void MarkAllOrdersClosed();
    // Every order row goes.
    void ClearOrders();

    std::vector<std::string> LoadAccounts() const;
    // The enabled destinations, in name order; and every destination, for the settings dialog.
    std::vector<std::string> LoadDestinations() const;
    std::vector<std::string> LoadAllDestinations() const;
    // The settings dialog's lists replace both tables in one transaction (destinations enabled);
    // throws AddonError, nothing changed, when a statement fails.
    void RewriteAccountsAndDestinations(const std::vector<std::string>& accounts,
                                        const std::vector<std::string>& destinations);

private:
    std::string name_;
};

} // namespace tvl::spandler
