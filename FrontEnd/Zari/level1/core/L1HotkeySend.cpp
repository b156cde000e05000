// Building hotkey orders from a row and the form, and sending them through the gate.
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace {
std::string Current() { return GuiResText(6101, "Current"); }
std::string Default() { return GuiResText(2600, "Default"); }
bool IsKeyword(const std::string& t) { return t == Current() || t == Default(); }
// A plain number: no price keyword and no expression.
bool IsPlainNumber(const std::string& t) { return t.find('(') == std::string::npos && StringToDouble(t) > 0; }
bool HasPriceKeyword(const std::string& t)
{
    const std::pair<int, const char*> keywords[] = {
        {2879, "MKT"}, {3063, "MKT CLO"}, {2880, "PEG"}, {3065, "MTL"}, {3064, "CLO"}};
    for (const auto& [id, english] : keywords) {
        // An empty keyword text has to be skipped, since find would report it in every string.
        const std::string k = GuiResText(id, english);
        if (!k.empty() && t.find(k) != std::string::npos)
            return true;
    }
    return false;
}
} // namespace

// May write to the row: without the feature bit the count becomes 1, and the send loop then uses
// that value.
bool L1HotkeyRepeatAllowed(CHotKeyRow& row, IL1SendHost& host)
{
    if (!(host.Features() & 0x2000000)) {
        row.RepeatCount = 1;
        return true;
    }
    // The order of the tests matters: the trader is asked only for a count of 2 or more with the
    // box on. A count below 1 is let through.
    return row.RepeatCount < 2 || !host.HkRepeatBoxOn() || host.AskRepeat(row.RepeatCount);
}

void FillL1HotkeyOrderHead(COrderMsg& o, const CHotKeyRow& row, const std::string& root, const std::string& destArg,
                           const CQuoteInfo* quote, const IL1OrderForm& form, const CL1OrderRules& rules)
{
    o.SetRequestKind(MsgReasons::Create);
    o.Sym = root;
    o.ListingExch = quote && !quote->ListingExch.empty() ? quote->ListingExch[0] : 0;
    o.Source = 'C';
    if (!destArg.empty())
        o.Dest = destArg;
    else if (row.Destination == Current())
        o.Dest = form.Text(L1Field::Dest);
    else if (row.Destination == Default())
        o.Dest = rules.DefaultDest(root, quote, nullptr);
    else
        o.Dest = row.Destination;
}

// Call it after o.Qty is set, because -1 copies that quantity. Negative values other than -1 leave
// Display as it was.
void ApplyL1HotkeyDisplayAndAlgo(COrderMsg& o, const CHotKeyRow& row)
{
    if (row.SecondQty == -1)
        o.Display = o.Qty;
    else if (row.SecondQty >= 0)
        o.Display = row.SecondQty;
    if (row.IsAlgo) {
        o.OrderFlags |= 0x4000;
        o.Strategy = row.Strategy;
    }
}

// The host's reading wins; L1PriceBaseValue is the fallback when the host answers false.
double CL1HotkeySender::BaseValue(const std::string& base, double offset, const CQuoteInfo* quote) const
{
    double value = 0.0;
    return m_host.PriceBaseValue(base, offset, quote, value) ? value : L1PriceBaseValue(base, offset, quote);
}

std::string CL1HotkeySender::GetHotkeyDest(const CHotKeyRow& row) const
{
    if (row.Destination == Current())
        return m_form.Text(L1Field::Dest);
    if (row.Destination.empty() || row.Destination == Default()) {
        // The default destination depends on the root symbol, so the form's symbol is split first.
        std::string root, cls;
        m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
        return m_rules.DefaultDest(root, m_sender.Quote, nullptr);
    }
    return row.Destination;
}

// An empty expansion still sends once, with an empty destination that makes FillL1HotkeyOrderHead
// resolve the row's own. Each entry of a list runs the whole of SendHotkeyOrderTo, the repeat
// question included.
int CL1HotkeySender::SendHotkeyOrder(CHotKeyRow& row)
{
    const std::vector<std::string> list = m_sender.ExpandDestList(GetHotkeyDest(row));
    if (list.empty())
        return SendHotkeyOrderTo(row, "");
    int sent = 0;
    for (const std::string& d : list)
        sent += SendHotkeyOrderTo(row, d);
    return sent;
}

// Picks a base and an offset by the row's LimitBase and joins them into one text. typeCode is an
// output: the row's order type, unless the window's side defaults apply and bring their own.
std::string CL1HotkeySender::HotkeyPriceText(const CHotKeyRow& row, const std::string& formPrice, bool buy,
                                             int& typeCode) const
{
    const CL1OrderOptions& o = m_rules.Options();
    std::string base;
    double offset = 0.0;
    typeCode = row.OrderType;
    // Plain Current takes the form's price as it stands; the row's own offset is not added.
    if (row.LimitBase == Current()) {
        ParsePriceStr(formPrice, base, offset);
    } else if (row.LimitBase.find("(Current)") != std::string::npos) {
        // An expression keeps its base and the offsets add up: "(Bid)" with .05 in the form and
        // .02 in the row gives "(Bid)" with .07.
        if (formPrice.find('(') != std::string::npos) {
            ParsePriceStr(formPrice, base, offset);
            offset += row.LimitOffset;
        } else if (IsPlainNumber(formPrice)) {
            // The sum is taken right away and offset stays 0, so it is not added twice: 10.00 with
            // a row offset of .05 becomes 10.05.
            base = DoubleToString(StringToDouble(formPrice) + row.LimitOffset, false);
        } else {
            // Keywords and empty texts have no number to shift, so the row's offset is dropped.
            base = formPrice;
        }
    } else if (row.LimitBase == Default()) {
        // With PriceDef off, base and offset stay empty and 0, and typeCode stays the row's.
        if (o.PriceDef) {
            // The open price decides here between regular and pre-open defaults, whereas
            // ValidateL1ExtOrder goes by the last price.
            const bool open = m_sender.Quote && m_sender.Quote->OpenPrice != 0.0;
            base = open ? (buy ? o.BuyPrice : o.SellPrice) : (buy ? o.BuyPricePre : o.SellPricePre);
            offset = open ? (buy ? o.BuyInc : o.SellInc) : (buy ? o.BuyIncPre : o.SellIncPre);
            typeCode = open ? (buy ? o.BuyStp : o.SellStp) : (buy ? o.BuyStpPre : o.SellStpPre);
        }
    } else {
        base = row.LimitBase;
        offset = row.LimitOffset;
    }
    return PriceAndIncToStr(base, offset);
}

// Builds, checks, confirms and sends one order per repeat. The steps depend on each other:
// destination before account, account before position, side before quantity and price, price
// before stop type.
int CL1HotkeySender::SendHotkeyOrderTo(CHotKeyRow& row, const std::string& dest)
{
    std::string root, cls;
    m_host.SplitSymbol(tvlgui::Trim(m_form.Text(L1Field::Symbol)), root, cls);
    if (!L1HotkeyRepeatAllowed(row, m_host))
        return 0;
    // Without this feature bit the row's currency is overwritten, so the destination's default
    // currency is used below.
    if (!(m_host.Features2() & 0x8000))
        row.Currency = Default();
    const CQuoteInfo* quote = m_sender.Quote;
    int sent = 0;
    // Every pass starts with a new message and reads the form again. A count below 1 skips the
    // loop but still reaches the after-send condition.
    for (int i = 0; i < row.RepeatCount; ++i) {
        COrderMsg o;
        FillL1HotkeyOrderHead(o, row, root, dest, quote, m_form, m_rules);
        if (row.Account.empty() || row.Account == Current())
            o.Acct = m_form.Text(L1Field::Acct);
        else if (row.Account == Default())
            o.Acct = m_rules.DefaultAcct(root, root, o.Dest, nullptr);
        else
            o.Acct = row.Account;
        // Has to run before the side and quantity, because the callback may change Position, which
        // CloseSide and HotkeyQty read below.
        if (AccountChosen)
            AccountChosen(o.Acct);
        o.CommName = m_host.CommissionName(o.Acct);
        o.Tif = IsKeyword(row.Tif) || row.Tif.empty() ? m_host.DefaultTif(o.Dest) : TifStringToCode(row.Tif);
        o.TifSeconds = o.Tif == '3' ? 180 : o.Tif == '5' ? 300 : 0;
        o.Currency = IsKeyword(row.Currency) ? m_host.DefaultCurrency(o.Dest, quote) : row.Currency;
        // An algo row keeps its algo name in Strategy, so it must not go out as a broker;
        // ApplyL1HotkeyDisplayAndAlgo puts it into the order. Otherwise Current starts as the
        // listed or OTC default, which the extended form replaces further down.
        if (!row.IsAlgo)
            o.ExecBroker = row.Strategy == Current()
                               ? (m_host.IsListedSymbol(root) ? m_rules.Options().DefListed : m_rules.Options().DefOtc)
                               : row.Strategy;
        // Side and quantity by the row's codes.
        std::string side;
        const int code = row.Action;
        // These codes close the position, so the side comes from Position and not from the form.
        if (code == 7 || code == 8 || code == 64)
            side = CL1OrderRules::CloseSide(Position);
        else if (code == 65)
            side = m_form.Text(L1Field::Side);
        else if (code == 1)
            side = l1::BuyWord();
        else if (code == 2)
            side = l1::SellWord();
        else if (code == 3)
            side = l1::ShortWord();
        // The sides the plain form has no word for go out by their code's character all the same.
        const bool wordless = code == 4 || code == 5 || code == 6 || code == 57;
        // Wordless codes leave side empty and are translated directly. For the other codes an
        // empty side gives character 0.
        const char sc = wordless ? CGlobalTexts::SideCodeToChar(code) : side.empty() ? 0 : m_host.SideTextToChar(side);
        o.Side = sc;
        o.Qty = m_rules.HotkeyQty(code, row.Quantity, Position, std::atoi(m_form.Text(L1Field::Qty).c_str()), side,
                                  root);
        int typeCode = 0;
        // Sets typeCode too, so it has to come before the price type, the peg letter and the stop
        // type text, which all use it.
        const std::string price = HotkeyPriceText(row, m_form.Text(L1Field::Price), l1::IsBuySide(side), typeCode);
        o.PriceType = typeCode;
        // The stop price: the row's stop text with its offset; Current is the extended form's
        // stop limit field, and nothing in the plain form, which has none.
        std::string secondBase = row.StopBase;
        double secondOffset = row.StopOffset;
        // Fields the row marks Current were given the plain form's defaults above; here the
        // extended form's own values replace them.
        if (Extended) {
            const CL1ExtValues ext = Extended->Values();
            if (row.Tif == Current())
                o.Tif = TifStringToCode(ext.Tif);
            if (row.Currency == Current())
                o.Currency = ext.Currency;
            if (!row.IsAlgo && row.Strategy == Current())
                o.ExecBroker = ext.ExecBroker;
            // The second price may itself be an expression, so it is parsed into base and offset,
            // replacing the row's pair.
            if (row.StopBase == Current())
                ParsePriceStr(ext.StopLimit, secondBase, secondOffset);
        } else if (row.StopBase == Current()) {
            secondBase.clear();
            secondOffset = 0.0;
        }
        // Peg codes name no stop type; their execution instruction goes with the order.
        if (const char peg = L1PegExecInstChar(typeCode)) {
            o.ExecInst += ' ';
            o.ExecInst += peg;
            // Removes the leading blank left when ExecInst was empty: " R" becomes "R", while "E"
            // with the letter added stays "E R".
            o.ExecInst = tvlgui::Trim(o.ExecInst);
        }
        m_host.ApplyStopPriceType(o, price, L1StopTypeText(typeCode), BaseValue(secondBase, secondOffset, quote), quote);
        // Comes after ApplyStopPriceType because it tests the flags as that call left them: an
        // order already carrying 0x20000 keeps its own trail values.
        if (!(o.OrderFlags & 0x20000) && AutoTstp && (m_host.Features() & 0x10000)) {
            o.OrderFlags |= 0x40000;
            o.TrailAmt = TrailAmt;
            o.TrailInc = TrailInc;
        }
        ApplyL1HotkeyDisplayAndAlgo(o, row);
        // A refusal here or at the confirmation ends the remaining repeats and jumps over the
        // after-send step: if the third of five is refused, the answer is 2.
        if (!m_host.CheckOrder(o))
            return sent;
        if (m_host.OrderConfirmOn() && !m_host.ConfirmOrder(o))
            return sent;
        // With a desk order open, symbol and side must match it before the order is linked to its
        // record. If both differ, the warning and the focus go to the symbol.
        if (const CL1EditedOrder* desk = m_sender.EditedOrder) {
            if (o.Sym != desk->Sym || o.Side != desk->Side) {
                const bool sym = o.Sym != desk->Sym;
                m_host.Warn(sym ? "Symbol does not match desk order." : "Side does not match desk order.", 3534);
                m_form.Focus(sym ? L1Field::Symbol : L1Field::Side);
                return sent;
            }
            o.ParentRecordId = desk->RecordId;
            o.OrderFlags |= 0x1000000;
            // Opener may be null, so it is tested before its flag is read.
            if (m_sender.Opener && m_sender.Opener->Flag)
                o.OrderFlags |= 0x100;
        }
        // A refusal by the gate is just not counted; the next repeat is still tried.
        if (m_gate.SendOrder(o, quote))
            ++sent;
    }
    // After-send only once the gate let an order out, so a refused hotkey order keeps the window.
    if ((row.RepeatCount < 1 || sent > 0) && !m_sender.MultiDestSending())
        m_sender.AfterSend();
    return sent;
}

// Writes the form field by field and sends nothing. When it answers false, the fields set up to
// that point keep their new values, and the row's currency may have been replaced too.
bool CL1HotkeySender::ApplyHotkey(CHotKeyRow& row)
{
    const std::string symbol = tvlgui::Trim(m_form.Text(L1Field::Symbol));
    if (m_form.Text(L1Field::Qty).empty())
        m_form.SetText(L1Field::Qty, "0");
    const CQuoteInfo* quote = m_sender.Quote;
    // A row with no destination or account of its own leaves the form's (an empty text is no value).
    if (!row.Destination.empty() && row.Destination != Current())
        m_form.Select(L1Field::Dest,
                      row.Destination == Default() ? m_rules.DefaultDest(symbol, quote, nullptr) : row.Destination);
    // Read back after the selection, so the account, TIF and currency defaults below belong to the
    // destination the form now holds.
    const std::string dest = m_form.Text(L1Field::Dest);
    if (!row.Account.empty() && row.Account != Current())
        m_form.SetText(L1Field::Acct,
                       row.Account == Default() ? m_rules.DefaultAcct(symbol, symbol, dest, nullptr) : row.Account);
    // Announced before the side and quantity are worked out, since both may depend on the Position
    // the callback sets.
    if (AccountChosen)
        AccountChosen(tvlgui::Trim(m_form.Text(L1Field::Acct)));
    // Code 0 clears the side. Codes not listed, such as 65, keep the side already in the form.
    switch (row.Action) {
    case 0: m_form.Select(L1Field::Side, ""); break;
    case 1: m_form.Select(L1Field::Side, l1::BuyWord()); break;
    case 2: m_form.Select(L1Field::Side, l1::SellWord()); break;
    case 3: m_form.Select(L1Field::Side, l1::ShortWord()); break;
    case 7: case 8: case 64: m_form.Select(L1Field::Side, CL1OrderRules::CloseSide(Position)); break;
    // The same four codes that SendHotkeyOrderTo treats as wordless: the form has no side to
    // select for them.
    case 4: case 5: case 6: case 57: return false;
    default: break;
    }
    m_form.UpdateSideColors();
    const std::string side = m_form.Text(L1Field::Side);
    // A quantity of -3 leaves the form's quantity alone; other values go through HotkeyQty with
    // the side just selected.
    if (row.Quantity != -3)
        m_form.SetText(L1Field::Qty, std::to_string(m_rules.HotkeyQty(row.Action, row.Quantity, Position,
                                                                      std::atoi(m_form.Text(L1Field::Qty).c_str()),
                                                                      side, symbol)));
    int type = 0;
    const std::string formPrice = m_form.Text(L1Field::Price);
    // For Current the form's text is used untouched, so HotkeyPriceText is not called and the type
    // is taken from the row below.
    const std::string price =
        row.LimitBase == Current() ? formPrice : HotkeyPriceText(row, formPrice, l1::IsBuySide(side), type);
    if (row.LimitBase == Current())
        type = row.OrderType;
    // Tested before the price is written, so a row handed over for its stop type leaves the form's
    // price as it was.
    if (CL1OrderRules::IsExtendedStopType(type))
        return false;
    if (row.LimitBase != Current()) {
        // A window that keeps its price as a number writes what the expression stands for now.
        std::string shown = price;
        // Keywords such as "MKT" stand for no number and are shown as they are. "(Bid)" with
        // offset .05 and a bid of 10.00 is shown as 10.05.
        if (m_rules.Options().PriceAsNum && !shown.empty() && !HasPriceKeyword(shown)) {
            std::string base;
            double offset = 0.0;
            ParsePriceStr(shown, base, offset);
            shown = DoubleToString(BaseValue(base, offset, quote), false);
        }
        m_form.SetText(L1Field::Price, shown);
    }
    // Has to precede the currency comparison: a row set to Default never counts as a different
    // currency.
    if (!(m_host.Features2() & 0x8000))
        row.Currency = Default();
    // A TIF that is a keyword or empty asks for nothing special; a named one matters only if its
    // code differs from the destination's default.
    const bool tifOther = !IsKeyword(row.Tif) && !row.Tif.empty() && TifStringToCode(row.Tif) != m_host.DefaultTif(dest);
    const bool currencyOther = !IsKeyword(row.Currency) && row.Currency != m_host.DefaultCurrency(dest, quote);
    const CL1OrderOptions& o = m_rules.Options();
    const std::string& defBroker = m_host.IsListedSymbol(symbol) ? o.DefListed : o.DefOtc;
    // An algo row is left out because its Strategy is no broker; Current and an empty text are
    // content with the form's default.
    const bool brokerOther = !row.IsAlgo && row.Strategy != Current() && !row.Strategy.empty() && row.Strategy != defBroker;
    if (tifOther || currencyOther || brokerOther)
        return false;
    m_form.Focus(L1Field::Price);
    return true;
}
