// CMdxInfo: the cache's latest market alert state of one symbol from one source (imbalance sides
// and sizes, halt condition and reason, indication and auction prices, the market-status code).
#pragma once
#include <string>

class CAlert2Msg;
class CMdx2Item;
class CQuoteInfo;

class CMdxInfo {
public:
    CMdxInfo() = default;
    CMdxInfo(const CMdxInfo&) = default;
    CMdxInfo& operator=(const CMdxInfo&) = default;
    virtual ~CMdxInfo() = default;

    // The record's fields, in order.
    int Number = 0;       // the message's item number (the reply's for list entries)
    int Quantity = 0;     // the last signed size either side state set
    int FirstSize = 0;    // signed size of the first (regulatory) side state
    int SecondSize = 0;   // signed size of the second (intraday) side state
    int StatusCode = 0;   // 1 to 7: the market-status (short-sale restriction) code
    int Count = 0;        // the paired quantity
    unsigned char Condition = 0;  // three-bit halt condition
    char16_t ReferenceValue = 0;  // the halt reason character, or 0
    unsigned char FirstState = 0;   // two-bit side states: 1 buy, 2 sell, 3 none
    unsigned char SecondState = 0;
    char FirstChar = 0;   // imbalance direction ('B', 'S', 'N', 'O')
    char SecondChar = 0;  // cross type ('O' opening, 'C' closing, 'H' halt)
    double FirstPair[2] = {0.0, 0.0};   // indication high, indication low
    double SecondPair[2] = {0.0, 0.0};
    double ThirdPrice = 0.0;   // clearing price
    double FourthPrice = 0.0;  // reference price
    std::string Symbol, Source, Note;  // Note: the event time, HHMMSS or a 14-digit date-time
    // Added for the windows: the source's entitlement number (127 needs none), and the grid row
    // the imbalance monitor keeps for the record.
    int MarketId = 127;
    int Row = -1;

    // An alert (types 90, 167, 181, 190, 193) applied to the record.
    void ApplyAlert(const CAlert2Msg& msg);
    // One entry of a market-status list reply, with the reply's source and item number.
    void ApplyListItem(const CMdx2Item& item, const std::string& source, int number);
    // The quote record's trading state, when positive, as the status code.
    void SetStatusCode(int tradingState);

    // The roles the market windows and the order sender read.
    const std::string& Time() const { return Note; }
    const std::string& Exchange() const { return Source; }
    int Imbalance() const { return Quantity; }
    int MktImbalance() const { return FirstSize; }
    int IntradayMktImbalance() const { return SecondSize; }
    int MktImbalanceSide() const { return FirstState; }
    int IntradayImbalanceSide() const { return SecondState; }
    int HaltState() const { return Condition; }
    char HaltReason() const { return static_cast<char>(ReferenceValue); }
    char ImbalanceDirection() const { return FirstChar; }
    char CrossType() const { return SecondChar; }
    double IndicatorHigh() const { return FirstPair[0]; }
    double IndicatorLow() const { return FirstPair[1]; }
    int PairedQty() const { return Count; }
    double ClearingPrice() const { return ThirdPrice; }
    double ReferencePrice() const { return FourthPrice; }
    int ShortRestriction() const { return StatusCode; }

private:
    // A side state s with the sizes A (buy) and B (sell): 1 takes A, 2 takes -B, 3 clears, 0 leaves.
    void ApplySide(unsigned s, int a, int b, int& size, unsigned char& state);
    // The condition of the state byte, with the reason character it may carry.
    void ApplyCondition(unsigned condition, char reason);
};
