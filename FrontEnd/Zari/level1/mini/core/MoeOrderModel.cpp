// Defaults, checks, sends, swipe lists, hotkey rows and the price-step hook of the mini window.
#include "FrontEnd/Zari/level1/mini/core/MoeOrderModel.h"

#include <cctype>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"
#include "FrontEnd/Zari/level1/core/L1KeyActions.h"
#include "FrontEnd/Zari/level1/mini/core/MoeSides.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace {
std::string Current() { return GuiResText(6101, "Current"); }
std::string Default() { return GuiResText(2600, "Default"); }
CL1CheckResult Fail(int id, L1Field f) { return {false, id, f}; }
// These three codes count as buying for default quantities and prices; any other code, 0 included,
// counts as selling.
bool IsBuyOrder(char side) { return side == 'B' || side == 'C' || side == 'M'; }
const char* SideWordOfCode(char side) { return OrderSideCodeToString(side); }
} // namespace

// Drops the commas QtyText may have put in, so "1,500" gives 1500. Text without a leading number
// gives 0, which ValidateFields refuses.
int CMoeOrderModel::ParseQtyText(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != ',')
            digits += c;
    return std::atoi(digits.c_str());
}

std::string CMoeOrderModel::QtyText(int qty) const { return FormatQty(qty, m_opt.Commas, false); }

// The first source with a usable value wins: the symbol's order quantity, its trading unit, the
// per-symbol quantity if switched on, and last the opening, closing or adding quantity that
// follows from the position.
int CMoeOrderModel::GetDefaultQty(const std::string& side, const std::string& symbol) const
{
    if (const int q = m_ctx.SymbolOrderQty(symbol); q >= 1)
        return q;
    if (const int q = m_ctx.SymbolTradingUnit(symbol); q >= 1)
        return q;
    if (m_opt.Order.QtyPerSym)
        if (const int q = m_ctx.PerSymbolQty(symbol); q > 0)
            return q;
    if (Position == 0)
        return m_opt.Order.QtyToOpen;
    // The buy group closes a short position; read from the side's code, not from the letters of
    // its (translated) text.
    const bool buying = IsBuyOrder(moe::ShortSideTextToChar(side));
    // Trading against the position closes it: at -300 a buy side takes CloseQty(-300), while at
    // 300 the same side takes AddQty(300).
    const bool closing = (Position < 0 && buying) || (Position > 0 && !buying);
    return closing ? m_rules.CloseQty(Position) : m_rules.AddQty(Position);
}

// Picks side and quantity together from the position. QtyIsClose proposes the side that reduces
// the position, otherwise the side that extends it; a flat position takes the side of the
// FlatPrice word and the opening quantity.
CL1SideQty CMoeOrderModel::PositionSideQty(const std::string& symbol) const
{
    const CL1OrderOptions& o = m_opt.Order;
    CL1SideQty r;
    if (Position != 0 && o.QtyIsClose) {
        r.Side = moe::SideWord(Position < 0 ? 3752 : 3753);
        r.Qty = m_rules.CloseQty(Position);
    } else if (Position != 0) {
        r.Side = moe::SideWord(Position < 0 ? 3754 : 3752);
        r.Qty = m_rules.AddQty(Position);
    } else {
        // The settings keep the flat-side word in the language they were saved in.
        r.Side = moe::SideWord(IsGuiResTextInAnyLanguage(2821, o.FlatPrice, "Flat") ? 3752 : 3754);
        r.Qty = o.QtyToOpen;
    }
    // The quantity found so far is only the input here; what SymbolQty answers for the symbol
    // replaces it.
    r.Qty = m_rules.SymbolQty(symbol, r.Qty);
    return r;
}

// Answers the side's default price as one expression and, through each pointer that is not null,
// its parts. The hotkey send needs the parts, the form only the expression.
std::string CMoeOrderModel::SideExpr(bool buy, double* offset, std::string* keyword, int* stop) const
{
    const CL1OrderOptions& o = m_opt.Order;
    // Without a quote, or while its open price is 0, the Pre set of base, offset and stop type
    // applies. All three must come from the same set.
    const bool open = Quote && Quote->OpenPrice != 0.0;
    const std::string& base = open ? (buy ? o.BuyPrice : o.SellPrice) : (buy ? o.BuyPricePre : o.SellPricePre);
    const double inc = open ? (buy ? o.BuyInc : o.SellInc) : (buy ? o.BuyIncPre : o.SellIncPre);
    if (offset)
        *offset = inc;
    if (keyword)
        *keyword = base;
    if (stop)
        *stop = open ? (buy ? o.BuyStp : o.SellStp) : (buy ? o.BuyStpPre : o.SellStpPre);
    return PriceAndIncToStr(base, inc);
}

// A side text that is neither buy nor sell gives an empty expression, which Resolved passes on and
// ValidateFields refuses.
std::string CMoeOrderModel::SideDefaultExpression(const std::string& side) const
{
    if (moe::IsBuySideText(side))
        return SideExpr(true, nullptr, nullptr, nullptr);
    if (moe::IsSellSideText(side))
        return SideExpr(false, nullptr, nullptr, nullptr);
    return {};
}

// True when none of the words occurs anywhere in the text, so the caller may treat it as a price
// to calculate with. Both the resource texts and the search are case-sensitive.
bool CMoeOrderModel::HasNoPriceKeyword(const std::string& text) const
{
    const std::pair<int, const char*> keywords[] = {
        {2879, "MKT"}, {2880, "PEG"}, {3064, "MOC"}, {3065, "LOC"}, {2817, "(Current)"}};
    for (const auto& [id, english] : keywords) {
        const std::string k = GuiResText(id, english);
        // An empty resource text must be skipped: find would match it at position 0 and every
        // price would count as a keyword.
        if (!k.empty() && text.find(k) != std::string::npos)
            return false;
    }
    return true;
}

// Keyword texts such as MKT stay as they are, because the price field and the later price step
// work with the word itself.
std::string CMoeOrderModel::Resolved(const std::string& text) const
{
    if (text.empty() || !HasNoPriceKeyword(text))
        return text;
    return m_app.ResolvePrice(text, Quote);
}

std::string CMoeOrderModel::SideDefaultPrice(const std::string& side) const
{
    return Resolved(SideDefaultExpression(side));
}

std::string CMoeOrderModel::DefaultAcct(const std::string& symbol, const std::string& dest) const
{
    std::string root, cls;
    m_host.SplitSymbol(symbol, root, cls);
    return m_rules.DefaultAcct(symbol, root, dest, nullptr);
}

// Overwrites side, quantity and, with PriceDef, price from the position. Nothing is touched until
// the symbol is loaded and a quote with a symbol is there.
void CMoeOrderModel::ApplyPositionDefaults()
{
    if (!SymbolLoaded || !Quote || Quote->Sym.empty())
        return;
    const CL1SideQty sq = PositionSideQty(Quote->Sym);
    m_form.SetText(L1Field::Side, sq.Side);
    // The colors follow the side text, so they are refreshed after it is set.
    m_form.UpdateSideColors();
    m_form.SetText(L1Field::Qty, QtyText(sq.Qty));
    if (m_opt.Order.PriceDef)
        m_form.SetText(L1Field::Price, SideDefaultPrice(sq.Side));
}

// Refreshes what depends on the side. With keepQty only the price can change, and that only with
// PriceDef.
void CMoeOrderModel::OnSideChanged(const std::string& side, bool keepQty)
{
    if (!SymbolLoaded || !Quote || Quote->Sym.empty())
        return;
    if (!keepQty)
        m_form.SetText(L1Field::Qty, QtyText(GetDefaultQty(side, Quote->Sym)));
    if (m_opt.Order.PriceDef)
        m_form.SetText(L1Field::Price, SideDefaultPrice(side));
}

// Destination and account are always renewed for a loaded symbol; skipRest ends there, without
// side, quantity, price or the AcctChanged call.
void CMoeOrderModel::ApplySymbolDefaults(bool keepSide, bool skipRest, const std::string& destArg)
{
    if (!SymbolLoaded)
        return;
    const std::string symbol = tvlgui::Trim(m_form.Text(L1Field::Symbol));
    // The destination is settled first because the default account depends on it.
    const std::string dest = destArg.empty() ? DefaultDest(symbol) : destArg;
    m_form.SetText(L1Field::Dest, dest);
    // An account given by the opener wins over the default for the symbol and destination.
    m_form.SetText(L1Field::Acct, !OpenerAcct.empty() ? OpenerAcct : DefaultAcct(symbol, dest));
    if (skipRest)
        return;
    // Keeping the side keeps the quantity too, so only the price is renewed; otherwise the
    // position decides all three.
    if (keepSide)
        OnSideChanged(m_form.Text(L1Field::Side), true);
    else
        ApplyPositionDefaults();
    if (AcctChanged)
        AcctChanged();
}

void CMoeOrderModel::ResetFields(bool priceToo)
{
    m_form.SetText(L1Field::Side, moe::SideWord(3752));
    m_form.SetText(L1Field::Acct, "");
    m_form.SetText(L1Field::Dest, "");
    m_form.SetText(L1Field::Qty, "0");
    // "0" counts as no price: with PriceDef on, ValidateFields puts the side's default in its
    // place.
    if (priceToo || m_opt.Order.PriceDef)
        m_form.SetText(L1Field::Price, "0");
    m_form.UpdateSideColors();
}

// Stops at the first failure and names its field for the focus. It is not a pure check: it may
// write the default price into the form, so it has to run before the price is read for the order.
CL1CheckResult CMoeOrderModel::ValidateFields()
{
    const std::string side = tvlgui::Trim(m_form.Text(L1Field::Side));
    if (side.empty())
        return Fail(6219, L1Field::Side);
    // A text that names no side (a digit typed over it) would send an order without one.
    if (!moe::ShortSideTextToChar(side))
        return Fail(2888, L1Field::Side);
    if (ParseQtyText(m_form.Text(L1Field::Qty)) <= 0)
        return Fail(2893, L1Field::Qty);
    if (tvlgui::Trim(m_form.Text(L1Field::Symbol)).empty())
        return Fail(2664, L1Field::Symbol);
    // The price rules are skipped for this destination; the account and destination check still
    // runs.
    if (m_form.Text(L1Field::Dest) != "SWIPE") {
        const std::string price = tvlgui::Trim(m_form.Text(L1Field::Price));
        if (price.empty() || price == "0") {
            if (m_opt.Order.PriceDef) {
                const std::string expr = SideDefaultExpression(side);
                // The unresolved expression goes into the field, and SendOrder hands that text on
                // to ApplyPriceType.
                m_form.SetText(L1Field::Price, expr);
                // A side without a default would go out as a limit at 0: refuse it instead.
                if (tvlgui::Trim(expr).empty())
                    return Fail(2903, L1Field::Price);
            }
        } else if (price == GuiResText(2817, "(Current)")) {
            // "(Current)" refers to the price in the form and therefore cannot be the form's own
            // price.
            return Fail(2902, L1Field::Price);
        } else if (!IsValidPrice(price, false)) {
            return Fail(2903, L1Field::Price);
        }
    }
    return CheckL1AcctAndDest(m_form, m_host, 2904);
}

// Always answers false, so a caller can return it directly as "not sent". With an order and
// HotkeyLevelOne set, the order goes to OpenLevelOne with its repeat count and no warning is
// shown; SendOrder passes no order and so always warns.
bool CMoeOrderModel::ShowFieldError(int textId, const L1Field* field, const COrderMsg* order, int repeat)
{
    if (order && m_opt.HotkeyLevelOne) {
        m_app.OpenLevelOne(*order, repeat);
        return false;
    }
    m_host.Warn(GuiResText(textId, ""), 3028);
    if (field)
        m_form.Focus(*field);
    return false;
}

// Builds one order from the form and answers whether the gate took it. A failed check or a
// declined confirmation returns false with the fields left for correction.
bool CMoeOrderModel::SendOrder()
{
    const CL1CheckResult check = ValidateFields();
    if (!check.Ok)
        return ShowFieldError(check.MessageId, &check.Field, nullptr, 1);
    std::string root, cls;
    m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Sym = root;
    o.Side = moe::ShortSideTextToChar(tvlgui::Trim(m_form.Text(L1Field::Side)));
    o.Qty = ParseQtyText(m_form.Text(L1Field::Qty));
    o.Dest = tvlgui::Trim(m_form.Text(L1Field::Dest));
    // The default time in force depends on the destination, so Dest must be filled before it.
    o.Tif = m_host.DefaultTif(o.Dest);
    o.Acct = tvlgui::Trim(m_form.Text(L1Field::Acct));
    o.ListingExch = Quote && !Quote->ListingExch.empty() ? Quote->ListingExch[0] : 0;
    m_host.ApplyPriceType(o, m_form.Text(L1Field::Price), Quote);
    // Read after the price step, which gets the order first. The trailing values are added only if
    // this flag is clear, AutoTstp is on and the feature bit is set.
    if (!(o.OrderFlags & 0x20000) && m_opt.AutoTstp && (m_host.Features() & 0x10000)) {
        o.TrailAmt = m_opt.TrailAmt;
        o.TrailInc = m_opt.TrailInc;
        o.OrderFlags |= 0x40000;
    }
    if (m_host.OrderConfirmOn() && !m_host.ConfirmOrder(o))
        return false;
    const bool sent = m_gate.SendOrder(o, Quote);
    // A refused order keeps the fields for correction: no after-send action.
    if (sent && !SwipeBatch)
        AfterSend();
    return sent;
}

// An empty result tells the callers to send a single order instead of one for each destination.
std::vector<std::string> CMoeOrderModel::SwipeList(const std::string& dest, bool countEmpty) const
{
    std::vector<std::string> out;
    if (!(m_host.Features2() & 0x1))
        return out;
    const std::size_t limit = (m_host.Features5() & 0x10) ? 4 : 999;
    std::size_t taken = 0;
    for (const std::string& d : m_host.DestList(dest)) {
        if (taken >= limit)
            break;
        // Empty entries are never returned, but countEmpty lets them use up the limit. With limit
        // 4 and the list A, empty, B, C, D the result is A, B, C; without countEmpty it is A, B,
        // C, D.
        if (d.empty()) {
            if (countEmpty)
                ++taken;
            continue;
        }
        ++taken;
        out.push_back(d);
    }
    return out;
}

// Answers the number of orders sent. For a list, each destination is written into the form,
// because SendOrder reads it from there.
int CMoeOrderModel::OnSend()
{
    const std::string destText = m_form.Text(L1Field::Dest);
    const std::vector<std::string> list = SwipeList(destText, false);
    if (list.empty())
        return SendOrder() ? 1 : 0;
    int sent = 0;
    // Without this the first order's after-send action could clear the symbol or quantity that the
    // remaining destinations still need.
    SwipeBatch = true;
    for (const std::string& d : list) {
        m_form.SetText(L1Field::Dest, d);
        sent += SendOrder() ? 1 : 0;
    }
    SwipeBatch = false;
    if (sent > 0)
        AfterSend();
    // AfterSend leaves the fields alone for action 2, so the user's own destination is put back
    // here in place of the last one from the list.
    if (m_opt.Order.AfterAction == 2)
        m_form.SetText(L1Field::Dest, destText);
    return sent;
}

// Action 0 empties the symbol, 1 empties side, quantity and price, and 3 loads the symbol's
// defaults again. Other values change no field, and the focus goes to the price in each case.
void CMoeOrderModel::AfterSend()
{
    switch (m_opt.Order.AfterAction) {
    case 3: ApplySymbolDefaults(false, false, ""); break;
    case 0:
        m_form.SetText(L1Field::Symbol, "");
        if (ClearSymbol)
            ClearSymbol();
        break;
    case 1:
        m_form.SetText(L1Field::Qty, "0");
        m_form.SetText(L1Field::Price, "");
        m_form.SetText(L1Field::Side, "");
        m_form.UpdateSideColors();
        break;
    default: break;
    }
    m_form.Focus(L1Field::Price);
}

// Used to look up the swipe list. An empty destination counts as the default one, and "Current"
// takes the text of the form.
std::string CMoeOrderModel::GetHotkeyDest(const CHotKeyRow& row) const
{
    std::string root, cls;
    m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
    if (row.Destination == Current())
        return m_form.Text(L1Field::Dest);
    if (row.Destination.empty() || row.Destination == Default())
        return DefaultDest(root);
    return row.Destination;
}

// Puts a row into the form without sending it. The order matters: the account default reads the
// new destination, and quantity and price follow from the new side.
void CMoeOrderModel::ApplyHotkey(CHotKeyRow& row)
{
    const std::string symbol = tvlgui::Trim(m_form.Text(L1Field::Symbol));
    if (m_form.Text(L1Field::Qty).empty())
        m_form.SetText(L1Field::Qty, "0");
    if (row.Destination != Current())
        m_form.SetText(L1Field::Dest, row.Destination == Default() ? DefaultDest(symbol) : row.Destination);
    if (row.Account != Current()) {
        m_form.SetText(L1Field::Acct,
                       row.Account == Default() ? DefaultAcct(symbol, m_form.Text(L1Field::Dest)) : row.Account);
        if (AcctChanged)
            AcctChanged();
    }
    m_form.SetText(L1Field::Side, moe::HotkeySideText(row.Action, Position, m_form.Text(L1Field::Side)));
    m_form.UpdateSideColors();
    // Reads the side field again, which now holds the text the row has just set.
    const char side = moe::HotkeySideChar(row.Action, Position, m_form.Text(L1Field::Side));
    // -3 leaves the quantity as it is, -2 asks for the default of the side, and other values go to
    // HotkeyQty with the position and the form's quantity.
    if (row.Quantity != -3) {
        const int formQty = ParseQtyText(m_form.Text(L1Field::Qty));
        int qty = 0;
        if (row.Quantity == -2)
            qty = GetDefaultQty(moe::SideWord(IsBuyOrder(side) ? 3752 : 3753), symbol);
        else
            qty = m_rules.HotkeyQty(row.Action, row.Quantity, Position, formQty, "", symbol);
        m_form.SetText(L1Field::Qty, QtyText(qty));
    }
    const std::string formPrice = m_form.Text(L1Field::Price);
    if (row.LimitBase == Current()) {
        m_form.SetText(L1Field::Price, formPrice);
    } else {
        std::string text;
        if (row.LimitBase == Default()) {
            if (m_opt.Order.PriceDef)
                text = SideExpr(IsBuyOrder(side), nullptr, nullptr, nullptr);
        } else if (row.LimitBase.find("(Current)") != std::string::npos) {
            // A parenthesis marks the form's price as an expression, so the offsets add up: 0.02
            // in the form and 0.01 in the row give 0.03 on the same base.
            if (formPrice.find('(') != std::string::npos) {
                std::string base;
                double offset = 0.0;
                ParsePriceStr(formPrice, base, offset);
                text = PriceAndIncToStr(base, offset + row.LimitOffset);
            } else if (HasNoPriceKeyword(formPrice)) {
                // A plain number takes the offset directly: 25.10 with 0.05 gives 25.15.
                text = DoubleToString(StringToDouble(formPrice) + row.LimitOffset, false);
            } else {
                // A keyword has no number to move, so the row's offset is dropped.
                text = formPrice;
            }
        } else {
            text = PriceAndIncToStr(row.LimitBase, row.LimitOffset);
        }
        text = Resolved(text);
        if (m_opt.Order.PriceDef)
            m_form.SetText(L1Field::Price, text);
    }
    m_form.Focus(L1Field::Price);
}

// Each destination gets the row's full repeat count, so three destinations and a RepeatCount of 2
// make up to six orders. The empty destination passed without a list means that none is imposed on
// the row.
int CMoeOrderModel::SendHotkeyOrder(CHotKeyRow& row)
{
    const std::string dest = GetHotkeyDest(row);
    const std::vector<std::string> list = SwipeList(dest, true);
    if (list.empty())
        return SendHotkeyOrderTo(row, "");
    int sent = 0;
    for (const std::string& d : list)
        sent += SendHotkeyOrderTo(row, d);
    return sent;
}

// Sends the row RepeatCount times and answers how many orders the gate took. Each pass builds a
// new order from the form and the row.
int CMoeOrderModel::SendHotkeyOrderTo(CHotKeyRow& row, const std::string& destArg)
{
    std::string root, cls;
    m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
    if (!L1HotkeyRepeatAllowed(row, m_host))
        return 0;
    int sent = 0;
    for (int i = 0; i < row.RepeatCount; ++i) {
        COrderMsg o;
        // Comes first because the defaults below for time in force, account and currency read
        // o.Dest.
        FillL1HotkeyOrderHead(o, row, root, destArg, Quote, m_form, m_rules);
        o.Tif = row.Tif == Default() ? m_host.DefaultTif(o.Dest) : TifStringToCode(row.Tif);
        // Code '3' runs 180 seconds and '5' runs 300; other codes carry no duration.
        o.TifSeconds = o.Tif == '3' ? 180 : o.Tif == '5' ? 300 : 0;
        if (row.Account == Current())
            o.Acct = m_form.Text(L1Field::Acct);
        else if (row.Account == Default())
            o.Acct = DefaultAcct(root, o.Dest);
        else
            o.Acct = row.Account;
        if (AcctSymbolChanged)
            AcctSymbolChanged(root, o.Acct);
        // Without this feature bit the row's own currency is ignored. The change is made in the
        // caller's row and stays there after the send.
        if (!(m_host.Features2() & 0x8000))
            row.Currency = Default();
        // The currency of the order itself, as the Level 1 window sends it.
        if (row.Currency != Current())
            o.Currency = row.Currency == Default() ? m_host.DefaultCurrency(o.Dest, Quote) : row.Currency;
        if (!row.IsAlgo && row.Strategy != Current())
            o.ExecBroker = row.Strategy;
        // Set before quantity and price, since both defaults depend on the side.
        o.Side = moe::HotkeySideChar(row.Action, Position, m_form.Text(L1Field::Side));
        if (row.Quantity == -2)
            o.Qty = GetDefaultQty(moe::SideWord(IsBuyOrder(o.Side) ? 3752 : 3753), root);
        else
            o.Qty = m_rules.HotkeyQty(row.Action, row.Quantity, Position, ParseQtyText(m_form.Text(L1Field::Qty)),
                                      "", root);
        // Copies, so that the changes below do not reach the row; otherwise the offset would grow
        // with each repeat.
        std::string base = row.LimitBase;
        double offset = row.LimitOffset;
        int type = row.OrderType;
        const std::string formPrice = m_form.Text(L1Field::Price);
        if (row.LimitBase == Current()) {
            ParsePriceStr(formPrice, base, offset);
        } else if (row.LimitBase.find("(Current)") != std::string::npos) {
            // A plain form price takes the row's offset into base, so it must not be added again:
            // 10.00 with 0.05 gives base 10.05 and offset 0. A keyword price keeps no offset
            // either.
            offset = 0.0;
            if (formPrice.find('(') != std::string::npos) {
                ParsePriceStr(formPrice, base, offset);
                offset += row.LimitOffset;
            } else if (HasNoPriceKeyword(formPrice)) {
                base = DoubleToString(StringToDouble(formPrice) + row.LimitOffset, false);
            } else {
                base = formPrice;
            }
        } else if (row.LimitBase == Default()) {
            if (m_opt.Order.PriceDef)
                SideExpr(IsBuyOrder(o.Side), &offset, &base, &type);
            else
                base.clear();
        }
        // Types 6 to 9 become the letters R, P, M and T in this order, so 7 adds P. The trim
        // removes the leading blank when ExecInst was empty.
        if (type >= 6 && type <= 9) {
            const char inst[] = {'R', 'P', 'M', 'T'};
            o.ExecInst = tvlgui::Trim(o.ExecInst + " " + inst[type - 6]);
        }
        // The row's order type (stop, stop limit, trailing stop, close) goes to the price step as its
        // text, with the row's stop price as the second price: the step sets the order's price type.
        const double stop = row.StopBase != Current() && !row.StopBase.empty()
                                ? StringToDouble(m_app.ResolvePrice(PriceAndIncToStr(row.StopBase, row.StopOffset), Quote))
                                : 0.0;
        m_host.ApplyStopPriceType(o, PriceAndIncToStr(base, offset), L1StopTypeText(type), stop, Quote);
        if (!(o.OrderFlags & 0x20000) && m_opt.AutoTstp && (m_host.Features() & 0x10000)) {
            o.TrailAmt = m_opt.TrailAmt;
            o.TrailInc = m_opt.TrailInc;
            o.OrderFlags |= 0x40000;
        }
        ApplyL1HotkeyDisplayAndAlgo(o, row);
        // A refusal or a declined confirmation ends the repeats at once, skips the after-send
        // action and answers the orders sent so far. An order the gate refuses does not end them.
        if (const int refusal = CheckOrder(o)) {
            ShowFieldError(refusal, nullptr, &o, row.RepeatCount);
            return sent;
        }
        if (m_host.OrderConfirmOn() && !m_host.ConfirmOrder(o))
            return sent;
        if (m_gate.SendOrder(o, Quote))
            ++sent;
    }
    // A row with a RepeatCount below 1 sends nothing but still runs the after-send action.
    if (row.RepeatCount < 1 || sent > 0)
        AfterSend();
    return sent;
}

// Answers the text id of the first failed check, or 0 if the order may go out. It looks at the
// finished order, not the form, because a hotkey row can supply each of these values itself.
int CMoeOrderModel::CheckOrder(const COrderMsg& o) const
{
    if (o.Qty <= 0)
        return 2881;
    if (tvlgui::Trim(o.Sym).empty())
        return 2882;
    if (tvlgui::Trim(o.Dest).empty())
        return 2883;
    if (tvlgui::Trim(o.Acct).empty())
        return 2884;
    if (!m_host.AccountKnown(tvlgui::Trim(o.Acct)))
        return 2885;
    if (std::string(TifCodeToString(o.Tif, 0, 0)) == "???")
        return 2887;
    if (std::string(SideWordOfCode(o.Side)) == "???")
        return 2888;
    if (o.Dest != "SWIPE")
        return L1HotkeyPriceCheck(o);
    return 0;
}

// Answers whether the price step may go on. A price that does not start with a letter passes
// unchanged, an empty one included; a word passes only if the side's default can replace it.
bool CMoeOrderModel::BeforePriceStep()
{
    const std::string price = tvlgui::Trim(m_form.Text(L1Field::Price));
    const auto startsWithLetter = [](const std::string& t) {
        return !t.empty() && std::isalpha(static_cast<unsigned char>(t[0])) != 0;
    };
    if (!startsWithLetter(price))
        return true;
    if (!m_opt.Order.PriceDef)
        return false;
    const std::string text = SideDefaultPrice(m_form.Text(L1Field::Side));
    m_form.SetText(L1Field::Price, text);
    // The new price decides: "25.10" lets the step go on, while a default that is itself a word
    // such as MKT stops it, though it stays in the field.
    return text.empty() || !startsWithLetter(text);
}
