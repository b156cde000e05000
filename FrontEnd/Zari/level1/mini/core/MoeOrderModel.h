// The order side of the mini order entry: defaults of its six fields from the position and the
// window's defaults, the field checks, sends through the order gate (one or a swipe list), the
// after-send action, hotkey rows loaded and sent, and the price-step hook. No widgets.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderChecks.h"
#include "FrontEnd/Zari/level1/core/L1OrderRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

class COrderMsg;

// The window's order defaults and the application switches the rules read.
struct CMoeOptions {
    CL1OrderOptions Order; // quantities, FlatPrice, prices, PriceDef, AfterAction, PosChg ...
    bool Commas = false;
    int SymAcctChg = 0;     // [OES-LevelTwo] SymAcctChg: set, symbol and account changes keep the fields
    bool AutoTstp = false;  // [OES-Misc] AutoTstp, TrailAmt, TrailInc
    double TrailAmt = 1.0, TrailInc = 0.25;
    bool HotkeyLevelOne = false; // [OES-HotKeys] LevelOne: a refused hotkey order opens a Level 1 window
};

// What the mini window asks of the application beyond the Level 1 send host.
class IMoeHost {
public:
    virtual ~IMoeHost() = default;
    // A price expression without order-type keywords resolved from the quote, as a number text.
    virtual std::string ResolvePrice(const std::string& expression, const CQuoteInfo* quote) const = 0;
    virtual bool IsAlgoEnabled() const { return true; }
    // A refused hotkey order handed to a Level 1 window for correction.
    virtual void OpenLevelOne(const COrderMsg& /*order*/, int /*repeat*/) {}
};

class CMoeOrderModel {
public:
    CMoeOrderModel(IL1OrderForm& form, IL1SendHost& host, IMoeHost& app, IOrderGate& gate,
                   const IL1OrderContext& context, CMoeOptions& options)
        : m_form(form), m_host(host), m_app(app), m_gate(gate), m_ctx(context), m_opt(options), m_rules(options.Order, context)
    {
    }

    // Window state the frame keeps up to date.
    const CQuoteInfo* Quote = nullptr;
    int Position = 0;
    bool SymbolLoaded = true;
    std::string OpenerAcct;
    bool SwipeBatch = false;
    // The account field changed through the rules: the frame refreshes the position from it.
    std::function<void()> AcctChanged;
    // A hotkey order's account: the frame takes the position of root and account, defaults off.
    std::function<void(const std::string& root, const std::string& acct)> AcctSymbolChanged;
    // After-send action 0: empty the symbol and reload it.
    std::function<void()> ClearSymbol;

    int GetDefaultQty(const std::string& side, const std::string& symbol) const;
    CL1SideQty PositionSideQty(const std::string& symbol) const;
    // The side's default price expression; resolved to a number unless it holds an order keyword.
    std::string SideDefaultExpression(const std::string& side) const;
    std::string SideDefaultPrice(const std::string& side) const;
    std::string DefaultDest(const std::string& symbol) const { return m_rules.DefaultDest(symbol, Quote, nullptr); }
    std::string DefaultAcct(const std::string& symbol, const std::string& dest) const;

    void ApplyPositionDefaults();
    void OnSideChanged(const std::string& side, bool keepQty);
    void ApplySymbolDefaults(bool keepSide, bool skipRest, const std::string& dest);
    void ResetFields(bool priceToo);

    CL1CheckResult ValidateFields();
    // One order from the fields; true when the gate sent it.
    bool SendOrder();
    // Send: one order, or one per destination of a swipe list. Answers the orders the gate sent.
    int OnSend();
    void AfterSend();

    std::string GetHotkeyDest(const CHotKeyRow& row) const;
    void ApplyHotkey(CHotKeyRow& row);
    int SendHotkeyOrder(CHotKeyRow& row);
    int SendHotkeyOrderTo(CHotKeyRow& row, const std::string& dest);
    // The hotkey order checks: 0 when the order may go, else the refusal's text id.
    int CheckOrder(const COrderMsg& order) const;
    // Before an arrow key steps the price: a keyword price becomes the side default first.
    bool BeforePriceStep();

    const CMoeOptions& Options() const { return m_opt; }
    static int ParseQtyText(const std::string& text);

private:
    std::string SideExpr(bool buy, double* offset, std::string* keyword, int* stop) const;
    bool HasNoPriceKeyword(const std::string& text) const;
    std::string Resolved(const std::string& text) const;
    std::string QtyText(int qty) const;
    bool ShowFieldError(int textId, const L1Field* field, const COrderMsg* order, int repeat);
    std::vector<std::string> SwipeList(const std::string& dest, bool countEmpty) const;

    IL1OrderForm& m_form;
    IL1SendHost& m_host;
    IMoeHost& m_app;
    IOrderGate& m_gate;
    const IL1OrderContext& m_ctx;
    CMoeOptions& m_opt;
    CL1OrderRules m_rules;
};
