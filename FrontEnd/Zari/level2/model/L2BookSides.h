// The Level 2 view's book without Qt: the bid and ask lines with their key maps and free-line pool,
// the order and tie-breaks, price grouping, odd lots, own orders, duplicate exchange rows, the
// crossed-book rule, colour bands and schemes, and the fill of the grid rows.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/book/L2BookModel.h"
#include "FrontEnd/Zari/level2/model/L2RowList.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"

class CBookRplyMsg;

namespace tvl::level2 {

// The key of a maker's book line at a price: "MAKER-PRICE" (the maker up to a NUL).
std::string L2PriceKey(const std::string& maker, L2Price price);

// What the book needs of the window around it: texts, the trader's destinations, names.
class IL2BookHost {
public:
    virtual ~IL2BookHost() = default;
    virtual std::string LoadResString(int id) const = 0;
    // True when name is one of the trader's destinations (the cache's destination list).
    virtual bool IsDestinationName(const std::string& name) const = 0;
    // The cache's normalised maker name (the maker itself when it has none).
    virtual std::string NormalizedMakerName(const std::string& maker) const { return maker; }
    // The display name of a participant for a symbol (broker-code table), empty when none.
    virtual std::string BrokerName(const std::string& maker, const std::string& symbol) const { return {}; }
    // The book kind 4 'X' asks the window to rebuild its grid rows.
    virtual void RebuildGridRows() {}
};

// Global options of the settings store and the station that the book reads.
struct L2BookOptions {
    bool priceGrouping = false;     // book prices grouped to the window's precision
    bool uncross = true;            // remove stale crossed rows
    bool bookPrices = false;        // best bid and offer taken from the book instead of the quote
    bool acceptBracketBest = true;  // a bracketed row may be the best row
    bool suppressIndicative = false;  // no indicative rows while the quote is in a special state
    bool recordRows = true;           // the symbol's market record adds its indicative rows
    std::uint32_t stationFlags4 = 0;
};

// The symbol's facts the rules test.
struct L2SymbolInfo {
    std::string symbol;
    std::string listingExch;
    bool brazil = false;
    bool international = false;  // an international market suffix
    bool canadian = false;       // ".TO" or ".TV"
    bool londonLn = false;       // a ".LN" symbol whose quote carries market 501
    bool londonMarket = false;   // the quote carries market 501
    int specialState = 0;
    int specialState2 = 0;
    double quoteBid = 0, quoteAsk = 0;
};

// An open order of the trader shown as an own line.
struct L2OwnOrder {
    int id = 0;
    std::string destination, account, time;
    int leaves = 0;
    double limit = 0, stop = 0;
};

enum class Side { Bid, Ask };

class CL2BookSides {
public:
    static constexpr std::size_t kMaxPadding = 10000;  // padding to a server-given place stops here
    static constexpr int kGridRows = 50;

    CL2BookSides(const CLevelTwoSettings& settings, IL2BookHost& host);
    ~CL2BookSides();
    CL2BookSides(const CL2BookSides&) = delete;
    CL2BookSides& operator=(const CL2BookSides&) = delete;

    L2BookOptions options;
    L2SymbolInfo symbol;
    bool priceLevelMode = false;  // Brazilian symbols: one line per price in the grids

    const CL2RowList& Rows(Side s) const { return side(s).rows; }
    CBidAskRow* FindKey(Side s, const std::string& key) const;
    std::size_t PoolSize() const { return pool_.size(); }
    bool TakeRedrawMark() { return std::exchange(redraw_, false); }
    // True when lines of a side went in, out or moved since that side last filled its grid rows:
    // the rows still point at the lines where they stood, some since reused for other lines, so a
    // grid painted now must be filled first.
    bool MovedSinceFill() const { return bids_.moved || asks_.moved; }

    // --- input ---------------------------------------------------------------------------------
    // A book update (45) already renamed and filtered by the frame, with its level set.
    void OnBookUpdate(Side s, const CL2BookMsg& entry, bool source24);
    // A participant's quote summary, one side.
    void OnQuote(Side s, const CL2QuoteMsg& quote, const std::string& maker);
    // Book snapshot updates (184) and book replies (47): every entry of the message.
    void OnBookSnapUpdate(const CBookRplyMsg& msg);
    void OnBookReply(const CBookRplyMsg& msg);
    // Every line whose default maker is defMaker (the book a snapshot update replaces).
    void RemoveBookRows(const std::string& defMaker);
    // A quote status that takes a participant or book down: every line of that maker or book.
    void RemoveMakerRows(const std::string& name);
    // The side's indicative price row (maker text 3536, a special line): a price above 0 adds or
    // moves it, grouped (bids down, asks up) or on the four-decimal scale.
    void SetIndicativePrice(Side s, double price, const std::string& time);
    // The first special line of each side (bids first) leaves its key map and side.
    void RemoveSpecialRows();
    // Every line's ECN flag again (a new destination list, and the ECN names read again from the
    // texts), specific-ECN flag again (new lists of the settings), or maker display name again (new
    // broker codes); true when a name changed.
    void RefreshEcnMarks();
    void RefreshSpecificMarks();
    bool RefreshMakerNames();
    void AddOwnOrder(Side s, const L2OwnOrder& order, bool force);
    void RemoveOwnOrder(Side s, int orderId);
    void ClearBook();

    // --- lines -----------------------------------------------------------------------------------
    // Admits a prepared line (copied into a pooled or new line), keys and inserts it; null when refused.
    CBidAskRow* AddRow(Side s, const CBidAskRow& prepared, const std::string& key);
    void InsertRow(Side s, CBidAskRow* row);
    void RemoveRow(Side s, CBidAskRow* row);
    void RemoveKey(Side s, const std::string& key);
    // The key that names row in its side's map, if any, removed.
    void RemoveKeyOf(Side s, CBidAskRow* row);
    void MoveRow(Side s, CBidAskRow* row);
    void SetSelected(CBidAskRow* row);
    CBidAskRow* Selected() const { return selected_; }

    // --- display ---------------------------------------------------------------------------------
    void ApplyTheme();
    const std::array<ColorPair, 6>& Bands() const { return bands_; }
    ColorPair EcnPair() const { return ecnPair_; }
    void HideDuplicateExchangeRows();
    void HideQuoteRowsBehindBook(const std::string& find, const std::string& hide, bool force);
    // True when a row was removed.
    bool UncrossBook();
    // One line per price of a side (own orders as they are), rebuilt from the side each time.
    const std::vector<CBidAskRow*>& BuildPriceLevels(Side s);
    // Links the grid rows to the side's lines and colours them by price band; returns lines shown.
    int Fill(Side s, std::vector<CL2Row>& grid);

    // --- queries ---------------------------------------------------------------------------------
    CBidAskRow* FindBestRow(Side s, const std::string& destination = {}) const;
    double GetBestPrice(Side s) const;
    std::int64_t SizeAtLevel(const std::vector<CL2Row>& grid, int level, Side s) const;
    L2Price SortKey(Side s, const CBidAskRow& row) const;
    bool IsEcnMaker(const std::string& maker) const;
    bool IsSpecificEcn(const std::string& maker) const;
    bool NormalizeMakerId(std::string& maker, const std::string& destination) const;
    // The grouped level of a price: asks rounded up, bids down, on the four-decimal scale.
    L2Price GroupedLevel(double price, Side s) const;
    bool Grouping() const { return options.priceGrouping && settings_.ConversionFactor > 0; }

private:
    using KeyMap = std::unordered_map<std::string, CBidAskRow*>;
    struct SideData {
        CL2RowList rows;
        KeyMap keys;
        // The lines stand in sort order with their sort keys kept (m_nOrderKey), under these
        // rules, so a place is found by halving; a line put at a server-given place or changed
        // where it stands clears it until a walk over the side finds the order again.
        bool ordered = true;
        bool moved = false;  // see MovedSinceFill
        bool secondSort = false;
        bool london = false;
    };
    SideData& side(Side s) { return s == Side::Bid ? bids_ : asks_; }
    const SideData& side(Side s) const { return s == Side::Bid ? bids_ : asks_; }
    CBidAskRow* NewRow();
    // RemoveKey for a key already found: its line leaves the side for the pool.
    void EraseKey(Side s, KeyMap::iterator it);
    // A new book line is prepared where it will stand: in the pool's last line (a new one when the
    // pool is empty), which stays pooled until AdmitSpare takes it, so it is not copied in full.
    CBidAskRow& SpareRow();
    // AddRow for the spare line: admitted, coloured, keyed and inserted; null (left pooled) when refused.
    CBidAskRow* AdmitSpare(Side s, const std::string& key);
    CBidAskRow* Place(Side s, CBidAskRow* row, const std::string& key);
    bool Admits(const CBidAskRow& row) const;
    bool PassesSize(const CBidAskRow& row) const;
    void PrepareEntryRow(CBidAskRow& row, const std::string& maker, const std::string& time);
    void AddEntries(const CBookRplyMsg& msg, bool snapshot);
    // The place before which row belongs (the row itself is skipped): the first line row sorts
    // before. Halving when the side is ordered, else a walk that also finds out whether it is (its
    // index).
    CL2RowList::const_iterator PlaceFor(Side s, CBidAskRow& row);
    std::size_t WalkPlaceFor(Side s, CBidAskRow& row);
    // True when a sorts strictly before b in side s by their kept keys and the tie rule.
    bool Before(Side s, const CBidAskRow& a, const CBidAskRow& b) const;
    bool OrderedUnderRules(Side s) const;
    // Where row stands in its side (rows.end() when it is not there).
    CL2RowList::const_iterator Locate(Side s, const CBidAskRow* row);
    CBidAskRow* RowAt(Side s, int index) const;

    const CLevelTwoSettings& settings_;
    IL2BookHost& host_;
    SideData bids_, asks_;
    std::vector<std::unique_ptr<CBidAskRow>> storage_;
    std::vector<CBidAskRow*> pool_;
    struct Levels {
        std::vector<std::unique_ptr<CBidAskRow>> storage;
        std::vector<CBidAskRow*> rows;
    } bidLevels_, askLevels_;
    CBidAskRow* selected_ = nullptr;
    bool redraw_ = false;
    // The texts IsEcnMaker compares every new line's maker with (ids 3234, 2958, 3236, 3391, 3392,
    // then the ECN name 2947): read from the host on first use and again by RefreshEcnMarks, not
    // six times for every book line.
    mutable std::array<std::string, 6> ecnNames_;
    mutable bool ecnNamesRead_ = false;
    std::array<ColorPair, 6> bands_{};
    ColorPair ecnPair_{0x000000, 0xFFFFFF};
};

// Seconds of the day of a "HHMMSS" text (-1 when it is not one).
int TimeOfDay(const std::string& hhmmss);

} // namespace tvl::level2
