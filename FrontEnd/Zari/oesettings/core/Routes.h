// The custom routing table (source destination to target), the add/edit route checks, and the
// quick order-entry destination keys with their checks and stored "DestMap" text.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/oesettings/core/DestChoices.h"
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"

using RouteRows = std::vector<std::pair<std::string, std::string>>;

class CCustomRoutingModel {
public:
    CCustomRoutingModel(const RouteRows& map, char instrument);
    const RouteRows& Rows() const { return m_rows; }
    char Instrument() const { return m_instrument; }
    void Add(const std::string& source, const std::string& target) { m_rows.emplace_back(source, target); }
    // An edited route leaves its place and joins at the end.
    void Edit(int row, const std::string& source, const std::string& target);
    void Delete(int row);
    // One identity route per destination of the instrument, in the cache's order.
    void Reset(const DestRecords& dests);
    bool HasSource(const std::string& source) const;
    // OK: the map in list order; a later row with the same source replaces an earlier one.
    RouteRows Result() const;

private:
    RouteRows m_rows;
    char m_instrument;
};

// The OK checks of the add/edit route dialog. `starting` is the source when the dialog opened.
OesCheckFailure CheckRoute(const CCustomRoutingModel& table, bool adding, const std::string& starting,
                           const std::string& source, const std::string& target);
// The add/edit route dialog's extra entries: the source's after the destinations, the target's.
std::vector<int> RouteSourceExtraIds();
int RouteTargetExtraId();

// The quick order-entry destination keys: rows of key and destination in display order.
class CDestKeyTable {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    static const std::vector<std::string>& KeyLetters();

    // The rows as the store keeps them: each destination in stored order with its key.
    void Load(const std::vector<std::string>& storedDests, const RouteRows& keyToDest);
    const Rows& rows() const { return m_rows; }
    void Append(const std::string& key, const std::string& dest) { m_rows.emplace_back(key, dest); }
    void Replace(int row, const std::string& key, const std::string& dest);
    void Delete(int row);
    void Clear() { m_rows.clear(); }
    int MoveUp(int row);
    int MoveDown(int row);
    // Whether another row holds the key (column 0) or destination (column 1); when editing the
    // row `editing` is left out. Exact, case-sensitive.
    bool KeyInUse(const std::string& key, bool adding, int editing) const;
    bool DestInUse(const std::string& dest, bool adding, int editing) const;
    // "%s_%s," per row with a key and a destination.
    std::string Compose() const;

private:
    Rows m_rows;
};

// The OK checks of the add/edit destination-key dialog (a key longer than one letter is refused).
OesCheckFailure CheckDestKey(const CDestKeyTable& table, bool adding, int editing, const std::string& key,
                             const std::string& dest);
