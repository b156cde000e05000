// One hotkey: a key combination bound to an order template or a window action, with its line form
// in the hotkey file ("tag=value~" fields, numbers in the "C" form whatever the user's locale).
#pragma once
#include <cstdint>
#include <string>

class CHotKeyRow {
public:
    CHotKeyRow() { Reset(); }
    virtual ~CHotKeyRow() = default;
    CHotKeyRow(const CHotKeyRow&) = default;
    CHotKeyRow& operator=(const CHotKeyRow&) = default;

    bool Version1;
    bool IsAlgo;
    std::uint16_t CommandId;
    std::uint16_t VirtualKey;
    std::uint16_t Modifiers; // 1 Shift, 2 Ctrl, 4 Alt, 8 extended
    std::int32_t Quantity;
    std::int32_t Kind; // 3 action, 4 order
    std::int32_t Action;
    std::int32_t Route;
    std::int32_t Reserved16;
    std::int32_t OrderType;
    std::int32_t SecondQty;
    std::int32_t RepeatCount;
    double LimitOffset;
    double StopOffset;
    double PriceStep;
    std::string Symbol, LimitBase, StopBase, Destination, Account, Tif, Currency, Strategy, Name;

    void Reset();
    // Reads one line into the row without resetting it first; stops at the first malformed field.
    void Parse(const std::string& line);
    // The row as one line without its line end (trims Symbol first).
    std::string Format();

    static std::string OrderTypeText(int code);
    static int OrderTypeFromText(const std::string& text);
};

// Kinds and marker codes of the rows.
namespace hk {
constexpr int kKindAction = 3;
constexpr int kKindOrder = 4;
constexpr int kFirstCommandId = 11000;
constexpr int kLastCommandId = 12999;
constexpr int kSecondRangeOffset = 2000;
constexpr std::size_t kMaxLineChars = 1023;
} // namespace hk
