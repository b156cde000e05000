// The fields of an order form as the order rules see them, and the services a send needs from
// the window and the application (message boxes, confirmation, the order gate, station bits).
#pragma once
#include <string>
#include <vector>

class COrderMsg;
class CQuoteInfo;

enum class L1Field { Symbol, Side, Qty, Price, Acct, Dest };

class IL1OrderForm {
public:
    virtual ~IL1OrderForm() = default;
    virtual std::string Text(L1Field field) const = 0;
    virtual void SetText(L1Field field, const std::string& text) = 0;
    // Selects the entry of that text in a combo; an empty or unknown text removes the selection.
    virtual void Select(L1Field field, const std::string& text) { SetText(field, text); }
    // As Select, but an editable combo that does not list the text is left empty rather than
    // typing it: a default must be one the box offers.
    virtual void SelectListed(L1Field field, const std::string& text) { Select(field, text); }
    virtual void Focus(L1Field field) = 0;
    virtual void UpdateSideColors() {}
};

// The pre-send gate: answers whether the order went out (a refusal has been reported by it).
class IOrderGate {
public:
    virtual ~IOrderGate() = default;
    virtual bool SendOrder(COrderMsg& order, const CQuoteInfo* quote) = 0;
    // For the next order only: the destination's default minimum quantity applies only when it is
    // positive and the order is not all-or-none, so an all-or-none preset comes only from the form.
    virtual void TakeDestMinQtyOnce() {}
};

class IL1SendHost {
public:
    virtual ~IL1SendHost() = default;
    // A warning box: text, caption id.
    virtual void Warn(const std::string& text, int captionId) = 0;
    // The order confirmation; true only for OK.
    virtual bool ConfirmOrder(COrderMsg& order) = 0;
    virtual bool OrderConfirmOn() const = 0;
    virtual bool AccountKnown(const std::string& acct) const = 0;
    virtual std::string CommissionName(const std::string& acct) const = 0;
    // Destinations of a "[name]" list, or none when the text names no list.
    virtual std::vector<std::string> DestList(const std::string& text) const = 0;
    virtual unsigned Features2() const = 0;
    virtual unsigned Features5() const = 0;
    virtual char DefaultTif(const std::string& dest) const = 0;
    virtual bool IsListedSymbol(const std::string& root) const = 0;
    virtual char SideTextToChar(const std::string& side) const = 0;
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const = 0;
    // The pre-send object's price step: fills the order's price fields from a price text.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const CQuoteInfo* quote) = 0;
    // The same with the extended form's stop type and second (stop limit) price.
    virtual void ApplyStopPriceType(COrderMsg& order, const std::string& priceText, const std::string& /*stopType*/,
                                    double /*stopLimit*/, const CQuoteInfo* quote)
    {
        ApplyPriceType(order, priceText, quote);
    }
    // The after-send ways out: close the window (32893), or reload the symbol empty.
    virtual void CloseWindow() = 0;
    virtual void ClearSymbol() = 0;
    virtual void ApplySymbolDefaults() = 0;

    // Hotkey sends: the station's Features word, [OES-Misc] HkRepeatBox and its question, the
    // destination's default currency, and the window's own check of a hotkey order.
    virtual unsigned Features() const { return 0; }
    virtual bool HkRepeatBoxOn() const { return false; }
    virtual bool AskRepeat(int /*count*/) { return true; }
    virtual std::string DefaultCurrency(const std::string& /*dest*/, const CQuoteInfo* /*quote*/) const { return {}; }
    // Whether the destination's record presets all-or-none (its minimum quantity preset is -1);
    // false without a record.
    virtual bool DestAonPreset(const std::string& /*dest*/) const { return false; }
    virtual bool CheckOrder(COrderMsg& /*order*/) { return true; }
    // The number a price base ("(Close)", a number) with its offset comes to with the quote, by the
    // application's price words; false leaves it to the caller (the quote's bid, ask and last).
    virtual bool PriceBaseValue(const std::string& /*base*/, double /*offset*/, const CQuoteInfo* /*quote*/,
                                double& /*value*/) const
    {
        return false;
    }
};
