// Order and action hotkeys of the position list, and the order windows opened for its rows.
#include "FrontEnd/Zari/positions/core/PosHotkeys.h"

#include <cmath>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::positions {
namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool IsBuy(char s) { return s == 'B' || s == 'C' || s == 'M'; }

std::string FormatCount(const std::string& format, int n) {
    const std::size_t at = format.find("%d");
    return at == std::string::npos ? format : format.substr(0, at) + std::to_string(n) + format.substr(at + 2);
}

// An error of the order's fields: reported (a level 1 hand-over when that is on), the press ends.
struct Fail {};

} // namespace

std::string CPosHotkeys::OrderSideForAction(const std::string& actionText, int position) const {
    if (actionText == shell_.ResString(2612) || actionText == shell_.ResString(6347) ||
        actionText == shell_.ResString(7484))
        return shell_.ResString(position <= 0 ? 2709 : 2710);
    return actionText;
}

std::string CPosHotkeys::DefaultHotkeyDestination(const CQuoteInfo* quote) {
    if (quote == nullptr)
        return {};
    std::string dest = shell_.SymbolDest(quote->Sym);
    return dest.empty() ? shell_.DefaultDest(quote->Instrument) : dest;
}

std::string CPosHotkeys::ResolveHotkeyDestination(const CHotKeyRow& hk, const CPosRow* row) {
    if (hk.Destination == KeepLabel())
        return {};
    if (hk.Destination.empty() || hk.Destination == DefaultLabel())
        return row != nullptr ? DefaultHotkeyDestination(row->Quote) : std::string();
    return hk.Destination;
}

std::string CPosHotkeys::DefaultHotkeyAccount(const std::string& sym, const std::string& dest, char instrument) {
    std::string acct = shell_.SymbolAccount(sym);
    const int byPos = shell_.OrderSettings().AcctByPos;
    if (acct.empty() && (byPos == 0 || byPos == 1))
        acct = shell_.PositionAccount(sym);
    if (acct.empty())
        acct = shell_.DestDefaultAccount(dest, instrument);
    return acct;
}

int CPosHotkeys::DefaultHotkeyQuantity(const std::string& sideText, const std::string& sym, int position,
                                       char instrument) {
    const PosOrderSettings& s = shell_.OrderSettings();
    if (int q = shell_.SymbolDefaultQty(sym); q >= 1)
        return q;
    if (int q = shell_.SymbolLotSize(sym); q >= 1)
        return q;
    if (s.QtyPerSym)
        if (int q = shell_.SymbolTableQty(sym); q > 0)
            return q;
    if (instrument == 'F' && futuresDefaultQty)
        return s.FutureDefQty;
    if (instrument == 'O')
        return s.OptionDefQty;
    const int p = std::abs(position);
    if (position == 0)
        return s.QtyToOpen;
    const bool buy = sideText.find(shell_.ResString(2709)) != std::string::npos;
    const bool closing = position > 0 ? !buy : buy;
    if (closing) {
        if (s.QtyToClose < 1)
            return std::abs(s.QtyToClose);
        if (s.QtyToClose == 50)
            return CGlobalCore::HalveQuantity(position, s.RoundUp);
        return static_cast<int>(static_cast<long long>(s.QtyToClose) * p / 100);
    }
    if (s.QtyToInc >= 0)
        return s.QtyToInc;
    // Up to the next multiple of QtyToOpen strictly above the position; none without a step.
    if (s.QtyToOpen <= 0)
        return 0;
    return (p / s.QtyToOpen + 1) * s.QtyToOpen - p;
}

bool CPosHotkeys::ReportHotkeyError(const std::string& text, const COrderMsg* order) {
    if (order != nullptr && shell_.OrderSettings().LevelOne && order->Instrument == 'E') {
        shell_.HandOrderToLevelOne(*order, currentRepeat);
        return false;
    }
    shell_.Warn(text, 3016);
    return false;
}

bool CPosHotkeys::CheckHotkeyOrder(COrderMsg& o) {
    auto fail = [&](int id) { return ReportHotkeyError(shell_.ResString(id), &o); };
    const std::string dest = Trim(o.Dest), acct = Trim(o.Acct);
    if (o.Qty <= 0)
        return fail(2881);
    if (Trim(o.Sym).empty())
        return fail(2882);
    if (dest.empty())
        return fail(2883);
    if (acct.empty())
        return fail(2884);
    if (!shell_.IsKnownAccount(acct))
        return fail(2885);
    if (o.Tif == 0 || o.Tif == '?')
        return fail(2887);
    if (o.Side == 0 || std::string(OrderSideCodeToString(o.Side)) == "???")
        return fail(2888);
    if (dest != "SWIPE") {
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return fail(2889);
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return fail(2890);
        if (o.PriceType == 0)
            return fail(2891);
    }
    return true;
}

bool CPosHotkeys::BuildOrder(CHotKeyRow& hk, CPosRow& row, const std::string& destArg, COrderMsg& o) {
    const PosOrderSettings& s = shell_.OrderSettings();
    const std::string keep = KeepLabel(), def = DefaultLabel();
    const bool lenient = s.LevelOne;
    const CQuoteInfo* q = row.Quote;
    // Errors the level 1 hand-over forgives: the field keeps what it holds.
    auto soft = [&](int id) {
        if (!lenient) {
            ReportHotkeyError(shell_.ResString(id), &o);
            throw Fail{};
        }
    };
    auto hard = [&](int id) {
        ReportHotkeyError(shell_.ResString(id), nullptr);
        throw Fail{};
    };
    o.SetRequestKind(MsgReasons::Create);
    o.Source = 'C';
    o.Sym = row.Pos != nullptr ? row.Pos->Sym : std::string();
    o.ListingExch = q->Market;
    o.Instrument = q->Instrument;
    // Destination.
    if (!destArg.empty())
        o.Dest = destArg;
    else if (hk.Destination == keep)
        soft(6334);
    else if (hk.Destination == def)
        o.Dest = DefaultHotkeyDestination(q);
    else
        o.Dest = hk.Destination;
    // Account and position.
    int position = 0;
    if (row.Pos != nullptr) {
        std::string acct;
        if (hk.Account == keep)
            acct = row.Pos->Acct;
        else if (hk.Account == def)
            acct = DefaultHotkeyAccount(o.Sym, o.Dest, o.Instrument);
        else
            acct = hk.Account;
        if (acct != row.Pos->Acct)
            hard(6335);
        o.Acct = acct;
        position = row.Pos->Position;
    }
    // Side.
    const int action = hk.Action;
    if (action == 0 || action == 65)
        o.Side = 0;
    else if ((action >= 1 && action <= 6) || action == 57)
        o.Side = CGlobalTexts::SideCodeToChar(action);
    else if (action == 7 || action == 8 || action == 64)
        o.Side = position > 0 ? 'S' : position < 0 ? 'B' : 'T';
    // Quantity.
    if (action == 7)
        o.Qty = std::abs(position);
    else if (action == 8)
        o.Qty = CGlobalCore::HalveQuantity(position, s.RoundUp);
    else if (action == 64)
        o.Qty = CGlobalCore::QuarterQuantity(position, s.RoundUp);
    else if (hk.Quantity >= 0)
        o.Qty = hk.Quantity;
    else if (hk.Quantity == -1)
        o.Qty = std::abs(position);
    else if (hk.Quantity == -2)
        o.Qty = DefaultHotkeyQuantity(shell_.ResString(IsBuy(o.Side) ? 2709 : 2710), o.Sym, position, o.Instrument);
    else if (hk.Quantity == -3)
        soft(6336);
    else if (hk.Quantity == -4)
        o.Qty = CGlobalCore::HalveQuantity(position, s.RoundUp);
    else if (hk.Quantity == -5)
        o.Qty = CGlobalCore::QuarterQuantity(position, s.RoundUp);
    const std::string forbidden = shell_.ResString(3543);
    if (!forbidden.empty() && (hk.LimitBase == forbidden || hk.Destination == forbidden))
        hard(6338);
    if (!hk.IsAlgo) {
        if (hk.Strategy == keep)
            soft(6339);
        else
            o.ExecBroker = hk.Strategy;
    }
    if (!s.CurrencyPermitted)
        hk.Currency = def;
    if (hk.Currency == keep)
        soft(7337);
    else if (hk.Currency == def)
        o.Currency = shell_.DefaultCurrency(o.Dest, o.Instrument);
    else
        o.Currency = hk.Currency;
    if (shell_.IsKnownAccount(o.Acct))
        o.CommName = shell_.CommissionName(o.Acct);
    if (hk.Tif == keep)
        soft(6340);
    else if (hk.Tif == def)
        o.Tif = TifStringToCode(shell_.DestDefaultTif(o.Dest, o.Instrument));
    else
        o.Tif = TifStringToCode(hk.Tif);
    // Price.
    std::string base = hk.LimitBase;
    double offset = hk.LimitOffset;
    int typeIndex = hk.OrderType;
    bool priceOk = true;
    if (base == keep || base.find("(Current)") != std::string::npos) {
        soft(6341);
        priceOk = false;
    } else if (base == def) {
        const bool buy = IsBuy(o.Side);
        if (o.Instrument == 'O' && s.OptionPriceDef) {
            base = buy ? s.OptBuyPrice : s.OptSellPrice;
            offset = buy ? s.OptBuyInc : s.OptSellInc;
            typeIndex = buy ? s.OptBuyStp : s.OptSellStp;
        } else if (o.Instrument != 'O' && s.GeneralPriceDef) {
            const bool open = q->OpenPrice > 0.0;
            base = open ? (buy ? s.BuyPrice : s.SellPrice) : (buy ? s.BuyPricePre : s.SellPricePre);
            offset = open ? (buy ? s.BuyInc : s.SellInc) : (buy ? s.BuyIncPre : s.SellIncPre);
            typeIndex = open ? (buy ? s.BuyStp : s.SellStp) : (buy ? s.BuyStpPre : s.SellStpPre);
        } else {
            soft(6342);
            priceOk = false;
        }
    }
    std::string typeText;
    switch (typeIndex) {
    case 1: typeText = shell_.ResString(2823); break;
    case 2: typeText = shell_.ResString(2824); break;
    case 3: typeText = shell_.ResString(2712); break;
    case 4: typeText = shell_.ResString(2713); break;
    case 5: typeText = shell_.ResString(2714); break;
    case 10: typeText = shell_.ResString(3064); break;
    case 6: case 7: case 8: case 9: {
        static const char letters[] = {'R', 'P', 'M', 'T'};
        o.ExecInst = Trim(o.ExecInst + " " + std::string(1, letters[typeIndex - 6]));
        break;
    }
    default: break;
    }
    double second = 0.0;
    if (hk.StopBase == keep)
        soft(6343);
    else if (!hk.StopBase.empty())
        second = std::atof(hk.StopBase.c_str()) + hk.StopOffset;
    if (priceOk)
        shell_.ApplyPriceType(o, PriceAndIncToStr(base, offset), typeText, second, q);
    // Display quantity.
    if (hk.SecondQty == -3)
        soft(6344);
    else if (hk.SecondQty == -1)
        o.Display = o.Qty;
    else if (hk.SecondQty >= 0)
        o.Display = hk.SecondQty;
    if ((o.OrderFlags & 0x20000) == 0 && s.AutoTstp && s.TrailPermitted) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = s.TrailAmt;
        o.TrailInc = s.TrailInc;
    }
    if (o.Instrument == 'O') {
        o.Underlying = q->Underlying();
        o.Maturity = q->Maturity;
        o.StrikePrice = q->StrikePrice;
        o.PutCall = q->PutCall;
        o.CoverUncover = s.Covered == shell_.ResString(4604) ? 'C' : 'U';
        const bool buy = IsBuy(o.Side);
        o.OpenClose = (buy && position < 0) || (!buy && o.Side != 0 && position > 0) ? 'C' : 'O';
    }
    if (hk.IsAlgo) {
        o.OrderFlags |= 0x4000;
        o.Strategy = hk.Strategy;
    }
    return true;
}

bool CPosHotkeys::ExecuteHotKey(CHotKeyRow* hk, CPosRow* row, const std::string& dest) {
    auto refuse = [&](int id) {
        shell_.Warn(shell_.ResString(id), 3016);
        return false;
    };
    if (hk == nullptr)
        return refuse(6329);
    if (hk->Kind != hk::kKindOrder)
        return refuse(6330);
    if (row == nullptr)
        return refuse(6331);
    if (row->Quote == nullptr)
        return refuse(6332);
    const std::string sym = Trim(hk->Symbol);
    if (sym != KeepLabel() && row->Pos != nullptr && sym != row->Pos->Sym)
        return refuse(6333);
    const PosOrderSettings& s = shell_.OrderSettings();
    if (hk->IsAlgo && (!s.AlgoPermitted || row->Quote->Instrument != 'E')) {
        shell_.Warn(s.AlgoPermitted ? "Algo hotkeys are only supported for equity orders."
                                    : "Trader not enabled for Algo hotkeys.",
                    -1);
        return false;
    }
    if (!s.RepeatPermitted)
        hk->RepeatCount = 1;
    else if (hk->RepeatCount >= 2 && s.HkRepeatBox &&
             !shell_.AskYesNo(FormatCount(shell_.ResString(2899), hk->RepeatCount), 2900))
        return false;
    if (hk->RepeatCount < 1)
        return true;
    for (int i = 0; i < hk->RepeatCount; ++i) {
        COrderMsg o;
        try {
            BuildOrder(*hk, *row, dest, o);
        } catch (const Fail&) {
            return false;
        }
        if (!CheckHotkeyOrder(o))
            return false;
        if (s.OrderConfirm &&
            !shell_.ConfirmOrder(o, o.Instrument == 'O' && row->Quote ? row->Quote->Description : std::string()))
            return false;
        // A refusal at the gate stops the remaining repeats.
        if (!gate_.SendOrder(o, row->Quote, true))
            return false;
    }
    return true;
}

bool CPosHotkeys::SendHotKeyToDestinations(CHotKeyRow* hk) {
    if (hk == nullptr)
        return false;
    CPosRow* row = model_.GetSelectedRow();
    const std::string dest = ResolveHotkeyDestination(*hk, row);
    // With the multi-destination permission an equity or option row's destination may name a
    // list: the hotkey runs once per entry (at most four with the limit bit), empty entries skipped
    // but counted.
    const PosOrderSettings& s = shell_.OrderSettings();
    const char instrument = row != nullptr && row->Quote != nullptr ? row->Quote->Instrument : 0;
    if (s.MultiDestPermitted && (instrument == 'E' || instrument == 'O')) {
        const std::vector<std::string> list = shell_.DestinationList(dest, instrument);
        if (!list.empty()) {
            const std::size_t limit = s.FourDestLimit ? 4 : 999;
            bool all = true;
            for (std::size_t i = 0; i < list.size() && i < limit; ++i)
                if (!list[i].empty() && !ExecuteHotKey(hk, row, list[i]))
                    all = false;
            return all;
        }
    }
    return ExecuteHotKey(hk, row, dest);
}

void CPosHotkeys::RunHotkeyAction(CHotKeyRow* hk) {
    if (hk == nullptr)
        return;
    auto command = [this](unsigned id) {
        if (runCommand)
            runCommand(id);
    };
    switch (hk->Action) {
    case 13: OpenOrderWindowForRow(shell_.ResString(2709), false); break;
    case 14: OpenOrderWindowForRow(shell_.ResString(2710), false); break;
    case 15: OpenOrderWindowForRow(shell_.ResString(2711), false); break;
    case 19: command(33139); break;
    case 20: command(33142); break;
    case 21: command(33159); break;
    case 58: command(33320); break;
    case 59: command(33319); break;
    case 66: command(33196); break;
    case 27: command(32904); break;
    case 30: command(32853); break;
    case 35:
        if (reloadFilter)
            reloadFilter();
        break;
    default: shell_.DoGlobalAction(*hk); break;
    }
}

void CPosHotkeys::OpenOrderWindowForRow(const std::string& actionText, bool singleRow) {
    const PosOrderSettings& s = shell_.OrderSettings();
    const std::vector<int> sel = model_.SelectedItems();
    const int mark = model_.SelectionMark();
    if (mark >= 0 && sel.size() == 1 && (s.OeWnd == 0 || singleRow)) {
        CPosRow* row = model_.Item(mark);
        if (row == nullptr || row->SpreadRow || row->Pos == nullptr || row->Pos->Sym.empty() ||
            row->Pos->Acct.empty() || row->IsSpreadLeg())
            return;  // spread rows close through the window's spread closing
        const CPositionItemEx& p = *row->Pos;
        int qty = 0;
        if (actionText == shell_.ResString(2612))
            qty = std::abs(p.Position);
        else if (actionText == shell_.ResString(6347))
            qty = CGlobalCore::HalveQuantity(p.Position, s.RoundUp);
        else if (actionText == shell_.ResString(7484))
            qty = CGlobalCore::QuarterQuantity(p.Position, s.RoundUp);
        const std::string side = OrderSideForAction(actionText, p.Position);
        if (p.Instrument == 'O')
            shell_.OpenOptionsOe(p.Sym, side, p.Acct, qty);
        else if (p.Instrument == 'F')
            shell_.OpenDome(p.Sym, side, p.Acct, qty);
        else
            shell_.OpenLevelOne(p.Sym, side, p.Acct, qty, row->Quote);
        return;
    }
    if (!s.LoeAvailable || sel.empty())
        return;
    std::vector<std::string> symbols;
    for (int i : sel) {
        const CPosRow* row = model_.Item(i);
        if (row != nullptr && !row->QuoteKey.empty() && row->Pos != nullptr && row->Pos->Instrument != 'F' &&
            !row->IsSpreadLeg())
            symbols.push_back(row->QuoteKey);
    }
    if (!symbols.empty())
        shell_.OpenLoe(actionText, symbols);
}

} // namespace tvl::positions
