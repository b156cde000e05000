// The two update rules of a market alert record (a live alert, a status-list entry) and the
// status code a quote record's trading state gives it.
#include "FrontEnd/Zari/cache/MdxInfo.h"

#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"

// The numbered members behind each role, the same for an alert and a status-list entry where
// both have them (members 0 to 17 are shared):
//   item number Value1, status number Value5, reason character Code6, indication high Price8,
//   short-sale restriction Value9, indication low Price10, buy size Value12, sell size Value13,
//   event time Time17;
//   alert: direction Code24, cross type Code25, clearing Price26, reference Price27, paired Value28,
//          price presence PriceFlags (bits 0, 1, 3, 4: Price8, Price10, Price26, Price27);
//   entry: direction Code20, cross type Code21, clearing Price22, reference Price23, paired Value24.
namespace {

constexpr unsigned kSideMask = 0x03;
constexpr unsigned kFirstPairBit = 0x20;  // of the state byte: the indication prices are given

unsigned ConditionOf(unsigned stateByte) { return (stateByte >> 2) & 0x07; }

} // namespace

void CMdxInfo::ApplySide(unsigned s, int a, int b, int& size, unsigned char& state) {
    switch (s) {
    case 1: size = Quantity = a; break;
    case 2: size = Quantity = -b; break;
    case 3: size = Quantity = 0; break;
    default: return;
    }
    state = static_cast<unsigned char>(s);
}

void CMdxInfo::ApplyCondition(unsigned condition, char reason) {
    if (condition == 0)
        return;
    Condition = static_cast<unsigned char>(condition);
    if (condition == 3) {
        // Trading resumed: no reason, both sides cleared.
        ReferenceValue = 0;
        FirstState = SecondState = 3;
        FirstSize = SecondSize = Quantity = 0;
    } else if (condition == 1 || condition == 2 || condition == 5) {
        ReferenceValue = static_cast<unsigned char>(reason);
    }
}

void CMdxInfo::ApplyAlert(const CAlert2Msg& msg) {
    Number = msg.Value1;
    Symbol = msg.Sym;
    Source = msg.Source;
    Note = msg.Time17;
    FirstChar = msg.Code24;
    SecondChar = msg.Code25;
    Count = msg.Value28;
    MarketId = msg.QuoteEntitlement0;

    const unsigned first = msg.AlertFlags() & 0xFF;
    const unsigned second = (msg.AlertFlags() >> 8) & 0xFF;
    ApplySide(first & kSideMask, msg.Value12, msg.Value13, FirstSize, FirstState);
    ApplyCondition(ConditionOf(first), msg.Code6);
    ApplySide((second >> 6) & kSideMask, msg.Value12, msg.Value13, SecondSize, SecondState);

    // Only the prices the message marks as given move.
    auto takePair = [&](double (&pair)[2]) {
        if (msg.PriceFlags & 0x01)
            pair[0] = msg.Price8;
        if (msg.PriceFlags & 0x02)
            pair[1] = msg.Price10;
    };
    if (first & kFirstPairBit)
        takePair(FirstPair);
    if (second & 0x10)
        takePair(SecondPair);
    if (msg.PriceFlags & 0x08)
        ThirdPrice = msg.Price26;
    if (msg.PriceFlags & 0x10)
        FourthPrice = msg.Price27;

    if (const int code = msg.Value9 & 0x07; code != 0)
        StatusCode = code;
}

void CMdxInfo::ApplyListItem(const CMdx2Item& item, const std::string& source, int number) {
    Number = number;
    Symbol = item.Sym;
    Source = source;
    Note = item.Time17;
    FirstChar = item.Code20;
    SecondChar = item.Code21;
    Count = item.Value24;

    const unsigned first = item.AlertFlags() & 0xFF;
    const unsigned second = (item.AlertFlags() >> 8) & 0xFF;
    ApplySide(first & kSideMask, item.Value12, item.Value13, FirstSize, FirstState);
    ApplyCondition(ConditionOf(first), item.Code6);
    ApplySide((second >> 4) & kSideMask, item.Value12, item.Value13, SecondSize, SecondState);

    if (first & kFirstPairBit) {
        FirstPair[0] = item.Price8;
        FirstPair[1] = item.Price10;
    }
    if (second & 0x04) {
        SecondPair[0] = item.Price8;
        SecondPair[1] = item.Price10;
    }
    if (item.Price22 > 0)
        ThirdPrice = item.Price22;
    if (item.Price23 > 0)
        FourthPrice = item.Price23;

    if (const int code = item.Value9 & 0x07; code != 0)
        StatusCode = code;
}

void CMdxInfo::SetStatusCode(int tradingState) {
    if (tradingState > 0)
        StatusCode = tradingState;
}
