// The depth book's four value classes: a book entry (CL2BookMsg), a participant's two-sided quote
// (CL2QuoteMsg), one line of one displayed side (CBidAskRow) and a grid row's link (CL2Row).
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "FrontEnd/Zari/book/L2Price.h"

class CBookUpdateMsg;
class CBookItem;
class CQuoteMsg;

// One participant's size at one price on one side, as taken from a received book update.
class CL2BookMsg {
public:
    static constexpr std::size_t kObjectMakerMax = 49;

    tvl::level2::L2Price m_nLevel = 0;  // the level the entry is filed under (price or grouped level)
    tvl::level2::L2Price m_nPrice = 0;  // price x 10^m_nDecimals
    std::int32_t m_nSize = 0;
    std::int32_t m_nBookType = 0;       // 0 price levels per participant, 1 one quote per participant, 4 unkeyed
    std::int32_t m_nPosition = 0;       // place in its side; -1 none
    std::int32_t m_nDecimals = 0;
    char16_t m_chAction = 0;            // 'A', 'C', 'U', 'D'; 'X' clears a kind-4 book
    std::string m_strTime;
    std::string m_strId;
    std::string m_strMaker;
    std::string m_szObjectMaker;        // at most kObjectMakerMax characters

    CL2BookMsg() = default;
    explicit CL2BookMsg(const CBookUpdateMsg& item) { SetFromItem(item, true); }
    virtual ~CL2BookMsg() = default;

    // Takes the entry from a book update; with takeDecimals the decimals come from its price code,
    // otherwise the decimals already set stay.
    void SetFromItem(const CBookUpdateMsg& item, bool takeDecimals);
    // The participant between the first '@' and the next '-' of an object text "sym@maker-kind";
    // left unchanged when the text does not reach that part. Cut to kObjectMakerMax characters.
    void ScanObjectMaker(const std::string& object);
};

// One participant's two-sided quote summary.
class CL2QuoteMsg {
public:
    static constexpr std::uint8_t kBidPresent = 0x02, kAskPresent = 0x04;

    tvl::level2::L2Price m_nBidPrice = 0;  // set by the builder (x 10000 or the grouped level)
    std::int32_t m_nBidSize = 0;
    tvl::level2::L2Price m_nAskPrice = 0;
    std::int32_t m_nAskSize = 0;
    std::int32_t m_nExtra = 0;
    std::int32_t m_nCondition = 0;         // 13 and 53: the participant's quote is withdrawn
    char16_t m_chBidTick = 0;
    char16_t m_chAskTick = 0;
    std::string m_strTime;
    std::string m_strMaker;
    std::uint8_t m_bPresent = 0;           // bits 0-5 from the quote's price flags

    CL2QuoteMsg() = default;
    explicit CL2QuoteMsg(const CQuoteMsg& quote) { SetFromQuote(quote); }
    virtual ~CL2QuoteMsg() = default;

    void SetFromQuote(const CQuoteMsg& quote);
    bool HasBid() const { return (m_bPresent & kBidPresent) != 0; }
    bool HasAsk() const { return (m_bPresent & kAskPresent) != 0; }
    bool Withdrawn() const { return m_nCondition == 13 || m_nCondition == 53; }
};

// One line of one side of a displayed book.
class CBidAskRow {
public:
    static constexpr std::size_t kTextMax = 30;  // the cell buffers hold 30 characters and a terminator

    std::string m_strMaker;
    tvl::level2::L2Price m_nPrice = 0;  // x 10^m_nDecimals; kNoPrice: no price
    std::int32_t m_nSize = 0;
    std::int32_t m_nAux = 0;
    std::string m_strTime;
    std::int32_t m_nBookType = -1;
    std::int32_t m_nPosition = -1;
    std::int32_t m_nDecimals = 4;
    std::string m_strDefMaker;
    std::string m_strBrokerName;
    std::int32_t m_nOrderId = 0;
    std::int32_t m_nAux2 = 0;
    bool m_bEcnMaker = false;
    bool m_bSpecificEcn = false;
    bool m_bBracketMaker = false;
    bool m_bOwnOrder = false;
    bool m_bMarketOrder = false;
    bool m_bSpecial = false;
    bool m_bSelected = false;
    bool m_bZeroPrice = false;
    bool m_bShowInFill = true;
    std::uint32_t m_crBack = 0;
    std::uint32_t m_crText = 0;
    char m_szPrice[kTextMax + 1] = {};
    char m_szSize[kTextMax + 1] = {};
    char m_szTime[kTextMax + 1] = {};
    std::unordered_map<tvl::level2::L2Price, std::int32_t> m_mapSizes;
    // The line's sort key in its side as of its last placing (the book's own; a copy does not take it).
    tvl::level2::L2Price m_nOrderKey = 0;

    CBidAskRow() { Clear(); }
    CBidAskRow(const CBidAskRow& other) { *this = other; }
    CBidAskRow& operator=(const CBidAskRow& other);
    virtual ~CBidAskRow() = default;

    // The colours a cleared line takes (the skin's window and window-text colours); the view sets
    // them once from the skin.
    static void SetDefaultColors(std::uint32_t back, std::uint32_t text);
    static std::uint32_t DefaultBack();
    static std::uint32_t DefaultText();

    void Clear();
    // Records the size of a book item under key (its exact scaled price) and sums the total.
    void SetOrderQty(const CBookItem& item, tvl::level2::L2Price key);
    // 'A'/'C' set the size at the entry's price, 'D' removes it, anything else keeps the sizes; the
    // time always becomes the entry's.
    void ApplyUpdate(const CL2BookMsg& entry);
    void RecalcTotal();

    // The price in currency units by the line's own decimals (0 for a line without a price).
    double PriceValue() const { return tvl::level2::UnscalePrice(m_nPrice, m_nDecimals); }
    // The price on the common scale, for comparing lines of different decimals.
    tvl::level2::L2Price CommonPrice() const { return tvl::level2::CommonPrice(m_nPrice, m_nDecimals); }

    // Copies text into one of the cell buffers, cut to kTextMax characters.
    static void SetBuffer(char (&buffer)[kTextMax + 1], const std::string& text);
};

// The link from one grid row to the line it shows; it never owns the line.
class CL2Row {
public:
    CBidAskRow* m_pRow = nullptr;
    CL2Row() = default;
    virtual ~CL2Row() = default;
};
