// The scanner's hits free of Qt: one record per condition of a hit, newest first, recycled through
// a pool, bound to the 150 display slots by the condition and symbol filters on each redraw.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tvl::marketinfo {

// A hit as the server sends it (flags: bit 0 new high, 1 new low, 2 new 52-week high, 3 new 52-week low).
struct ScannerHit {
    std::string Sym;
    int Entitlement = 127;
    char Instrument = 'E';
    std::uint8_t Flags = 0;
    double High = 0.0, Low = 0.0, High52 = 0.0, Low52 = 0.0;
    std::string Time;
    int LastSize = 0;
};

// Conditions 1 "52 Wk High", 2 "High", 3 "52 Wk Low", 4 "Low", 5 "Last Size"; 0 a blank record.
struct ScannerRow {
    ScannerHit Item;
    int Condition = 0;
    std::string TimeText, ValueText, ConditionText;
};

struct ScannerShow {
    bool High52 = true, High = true, Low52 = true, Low = true, LastSz = false;
    bool MultiSym = false;
};

class CScannerHits {
public:
    static constexpr std::size_t kSlots = 150;
    // The records kept in all, shown or hidden; older ones go to the pool. With every condition
    // off nothing would ever push them out otherwise.
    static constexpr std::size_t kMaxKept = 1000;

    std::function<std::string(double)> FormatPrice;
    std::function<std::string(int)> FormatQty;
    std::function<std::string(const std::string&)> FormatTime;
    ScannerShow Show;
    std::set<std::string> Symbols;

    CScannerHits();

    // Every record blanked (a new subscription); blank records stay until pushed out.
    void Blank();
    // A live hit: its conditions 1 to 5 at the head, so they read 5, 4, 3, 2, 1 from the top.
    // False (nothing kept) when the hit is not entitled.
    bool OnLive(const ScannerHit& hit, bool permitted);
    // One snapshot item at the tail, conditions 5 to 1; an item without entitlement is listed
    // with zero prices and size.
    void OnSnapshot(const ScannerHit& hit, bool permitted);
    // Binds the shown records to the slots; when the slots run out, every record after the last
    // bound one goes to the pool.
    void AssignRows();
    // Every kept record formatted again (the decimals may have changed).
    void RefreshTexts();

    bool Shown(const ScannerRow& r) const;
    const std::array<const ScannerRow*, kSlots>& Slots() const { return m_Slots; }
    std::size_t Kept() const { return m_Hits.size(); }
    std::size_t Pooled() const { return m_Pool.size(); }
    // The bound slots' texts, columns given as ids (0 time, 1 symbol, 2 value, 3 condition) in
    // grid order; tabs between cells, "\r\n" between rows, empty rows left out.
    std::string CopyText(const std::vector<int>& columns) const;
    static std::string CellText(const ScannerRow& r, int column);

    // "A,B," gives A and B; a piece without its comma, and everything after an empty piece, is dropped.
    static std::vector<std::string> ParseSymbolList(const std::string& text);
    static std::string SymbolListText(const std::set<std::string>& symbols);

private:
    std::unique_ptr<ScannerRow> Take();
    void Fill(ScannerRow& r, const ScannerHit& hit, int condition) const;
    void Format(ScannerRow& r) const;
    void Trim();

    std::deque<std::unique_ptr<ScannerRow>> m_Hits;
    std::vector<std::unique_ptr<ScannerRow>> m_Pool;
    std::array<const ScannerRow*, kSlots> m_Slots{};
};

} // namespace tvl::marketinfo
