// Attribute letters, trailing text and trade amount of the monitor's rows.
#include "FrontEnd/Zari/monitor/MonitorRows.h"

#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/ResFormat.h"

namespace {

// One row of the order letter table. The flag word to test is part of the row because the same bit
// value stands for different letters in the two words: 0x1 gives D in OrderFlags and f in
// OrderFlags2.
struct FlagLetter {
    bool second;  // OrderFlags2 rather than OrderFlags
    int bit;
    char letter;
};

// In the order the letters are appended.
constexpr FlagLetter kOrderLetters[] = {
    {false, 0x40000, 'A'},    {false, 0x100000, 'B'},   {false, 0x400000, 'C'},   {false, 0x1, 'D'},
    {false, 0x2, 'E'},        {false, 0x4, 'F'},        {false, 0x8, 'G'},        {false, 0x10, 'H'},
    {false, 0x10000, 'I'},    {false, 0x20, 'J'},       {false, 0x40, 'K'},       {false, 0x80, 'L'},
    {false, 0x100, 'M'},      {false, 0x200, 'N'},      {false, 0x400, 'O'},      {false, 0x800, 'P'},
    {false, 0x1000, 'Q'},     {false, 0x2000, 'R'},     {false, 0x4000, 'S'},     {false, 0x8000, 'T'},
    {false, 0x20000, 'U'},    {false, 0x80000, 'V'},    {false, 0x200000, 'W'},   {false, 0x800000, 'X'},
    {false, 0x1000000, 'Y'},  {false, 0x2000000, 'Z'},  {false, 0x4000000, 'a'},  {false, 0x8000000, 'b'},
    {false, 0x10000000, 'c'}, {false, 0x20000000, 'd'}, {false, 0x40000000, 'e'}, {true, 0x1, 'f'},
    {true, 0x2, 'g'},         {true, 0x4, 'h'},         {true, 0x8, 'i'},         {true, 0x10, 'j'},
    {true, 0x80, 'k'},        {true, 0x100, 'l'},       {true, 0x200, 'm'},       {true, 0x400, 'n'},
    {true, 0x800, 'o'},       {true, 0x1000, 'p'},      {true, 0x2000, 'q'},      {true, 0x4000, 'r'},
    {true, 0x8000, 's'},      {true, 0x10000, 't'},     {true, 0x20000, 'u'},     {true, 0x40000, 'v'},
    {true, 0x80000, 'w'},     {true, 0x100000, 'x'},    {true, 0x200000, 'y'},
};

// TradeFlags bits after the three record flags A, B and C.
constexpr std::pair<int, char> kTradeLetters[] = {
    {0x1, 'D'},    {0x2, 'E'},    {0x20, 'F'},    {0x40, 'G'},    {0x10, 'H'},    {0x400, 'I'},
    {0x4, 'J'},    {0x8, 'K'},    {0x80, 'L'},    {0x100, 'M'},   {0x200, 'N'},   {0x800, 'O'},
    {0x1000, 'P'}, {0x2000, 'Q'}, {0x4000, 'R'},  {0x8000, 'S'},  {0x10000, 'T'}, {0x20000, 'U'},
    {0x40000, 'V'},
};

// The blank goes in front of each letter but the first, so the text never starts or ends with one.
void AppendLetter(std::string& text, char letter) {
    if (!text.empty())
        text += ' ';
    text += letter;
}

} // namespace

namespace tvl::monitor {

// Letters come out in table order, not bit order: orderFlags 0x40001 with orderFlags2 0x8 gives "A
// D i". A set bit without a table row adds nothing.
std::string OrderAttributes(int orderFlags, int orderFlags2) {
    std::string text;
    for (const FlagLetter& f : kOrderLetters)
        if (((f.second ? orderFlags2 : orderFlags) & f.bit) != 0)
            AppendLetter(text, f.letter);
    return text;
}

// The 0x8 bit counts only together with instrument 'O', while a leg is told by 0x10 alone,
// whatever its instrument.
bool IsComplexOrder(const COrderUpdateItem& o) { return o.Instrument == 'O' && (o.OrderFlags2 & 0x8) != 0; }
bool IsLegOrder(const COrderUpdateItem& o) { return (o.OrderFlags2 & 0x10) != 0; }

} // namespace tvl::monitor

std::string CTmOrderRow::GetAttributes() const {
    return Item == nullptr ? std::string() : tvl::monitor::OrderAttributes(Item->OrderFlags, Item->OrderFlags2);
}

// The text depends on flag 0x20000, the bit shown as U among the attributes. Without it the result
// is empty even when trail values are present.
std::string CTmOrderRow::GetTrailText(const tvl::monitor::IMonitorTexts& texts) const {
    if (Item == nullptr || (Item->OrderFlags & 0x20000) == 0)
        return std::string();
    return tvl::FormatResText(texts.ResString(3984), {texts.DoubleText(Item->TrailAmt), texts.DoubleText(Item->TrailInc)});
}

// A, B and C come from fields of the record and must be tested first to lead the text; the rest
// come from TradeFlags. With ClearFlag set and TradeFlags 0x12 the result is "C E H".
std::string CTmTradeRow::GetAttributes() const {
    std::string text;
    if (Item == nullptr)
        return text;
    if (Item->EcnFee)
        AppendLetter(text, 'A');
    if (Item->BillNoBill == 'B')
        AppendLetter(text, 'B');
    if (Item->ClearFlag)
        AppendLetter(text, 'C');
    for (const auto& [bit, letter] : kTradeLetters)
        if ((Item->TradeFlags & bit) != 0)
            AppendLetter(text, letter);
    return text;
}

// A zero or negative SettCurrAmt also falls back to the product: Qty 300 at ExecPrice 10.5 gives
// 3150.
double CTmTradeRow::TradeAmount(const CTradeUpdateItem& t) {
    return t.SettCurrAmt > 0.0 ? t.SettCurrAmt : static_cast<double>(t.Qty) * t.ExecPrice;
}
