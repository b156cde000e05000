// CAlert: one price, spread or scanner alert with its record line, its display texts and the three
// condition tests the cache runs on market data. COldAlertValues: the highs and lows before a quote.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class CQuoteInfo;
class CSpreadInfo;
class CAlert2Msg;

// The record's day and 52-week highs and lows as they were before the quote being tested.
class COldAlertValues {
public:
    virtual ~COldAlertValues() = default;
    double High = 0.0, Low = 0.0, High52 = 0.0, Low52 = 0.0;
};

class CAlert {
public:
    // Texts by resource id (the language library); the formatters and display texts read them.
    using TextFn = std::function<std::string(int)>;

    CAlert() { Clear(); }
    CAlert(const CAlert&) = default;
    CAlert& operator=(const CAlert&) = default;
    virtual ~CAlert() = default;

    // Every field back to its default.
    void Clear();
    // The record line: "id=value~" for each stored field in the file's order.
    std::string Encode() const;
    // Reads a record line over the current fields (callers clear first); false at a malformed
    // field, the fields before it kept.
    bool Decode(const std::string& text);

    std::string GetConditionText(bool multiLine, const TextFn& text) const;
    std::string GetNotifyText(const TextFn& text) const;
    static std::string FormatConditionValue(int op, double value, const TextFn& text);

    bool TestQuote(const CQuoteInfo& quote, const COldAlertValues& old) const;
    bool TestSpread(const CSpreadInfo* spread) const;
    bool TestAlert2Msg(const CAlert2Msg& msg) const;

    void FormatQuoteValues(const CQuoteInfo& quote);
    void FormatSpreadValues(const CSpreadInfo& spread);
    void FormatAlert2Values(const CAlert2Msg& msg);

    // The quote-field bit of a price field (0 last 1, 1 bid 2, 2 ask 4; 0 for another value).
    static int FieldBit(int priceField);
    // The quote fields the conditions read (first field, and the second with a second condition).
    int ComputeFieldMask() const;

    // Scanner messages: the high/low flag and the 52-week flag of its flags word, the price the
    // message reports and its net change.
    static bool ScannerReportsHigh(const CAlert2Msg& msg);
    static bool ScannerIs52Week(const CAlert2Msg& msg);
    static double ScannerPrice(const CAlert2Msg& msg);
    static double ScannerChange(const CAlert2Msg& msg);

    std::int32_t AlertId = 0;
    bool Active = false;
    bool OpenLog = false;
    bool ScannerAlert = false;
    bool SpreadAlert = false;
    std::string Symbol;
    std::string SpreadLeg1;
    std::string SpreadLeg2;
    std::string Message;
    std::int32_t PriceField1 = 0;
    std::int32_t Operator1 = 0;
    double Value1 = 0.0;
    std::int32_t ChangeUnit1 = -1;
    std::int32_t Join = -1;
    std::int32_t PriceField2 = 0;
    std::int32_t Operator2 = 0;
    double Value2 = 0.0;
    std::int32_t ChangeUnit2 = -1;
    std::int32_t NotifyFlags = 0;
    std::int32_t QuoteFieldMask = 1;
    std::string WavFile;
    bool TriggerOnce = false;
    std::string ConditionText;
    std::string NotifyText;
    std::string TriggerTime;
    std::string TriggerValues;
    std::string TriggerSymbol;

    enum : int { NotifyPopup = 1, NotifySound = 2, NotifyBeep = 4 };
    enum : int { OpAtOrAbove = 0, OpAtOrBelow = 1, OpChangeUp = 2, OpChangeDown = 3, OpEvent = 4 };

private:
    bool TestCondition(int field, int op, double value, int unit, const CQuoteInfo& q, const COldAlertValues& old,
                       bool& result) const;
};

namespace tvl::alerts {
// A price as the trigger texts show it: the decimals its price display code asks for (two for a
// default or unknown code), trailing zeros past two decimals dropped.
std::string PriceText(double value, int priceDisplay);
// A change as the trigger texts show it; in parentheses when negative and parens is set.
std::string ChangeText(double value, int priceDisplay, bool parens);
} // namespace tvl::alerts
