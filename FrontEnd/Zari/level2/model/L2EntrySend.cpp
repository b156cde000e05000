// The entry-bar send and the send hotkeys of the Level 2 window: checks in their fixed order (the
// first failure only), the order built from the bar, the row and the book, and the reset after it.
#include "FrontEnd/Zari/level2/model/L2EntrySend.h"
#include "FrontEnd/Zari/level2/model/L2DialogRules.h"
#include "FrontEnd/Zari/level2/model/L2PriceRule.h"

#include <cstdlib>

#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/PriceWords.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::level2 {
namespace {
using tvlgui::Trim;
bool Has(const std::string& s, const std::string& part) { return !part.empty() && s.find(part) != std::string::npos; }
int Magnitude(long long p) { return static_cast<int>(p < 0 ? -p : p); }
// A plain number (no keyword, no fraction blank).
bool IsPlainNumber(const std::string& s) {
    if (s.empty())
        return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end != nullptr && *end == 0;
}
} // namespace

std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            out += next < args.size() ? args[next] : std::string();
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

char CL2EntrySender::SideLetter(const std::string& sideText) const {
    for (const L2SideButton& b : kSideButtons)
        if (host_.Text(b.textId) == sideText)
            return b.letter;
    return 0;
}

bool CL2EntrySender::IsSpecialTif(const std::string& tif) const {
    for (int id : {2823, 2824, 2714, 3064})
        if (tif == host_.Text(id))
            return true;
    return tif == "OFFX";
}

std::vector<std::string> CL2EntrySender::ListOf(const std::string& entry, bool skipEmpty) const {
    std::vector<std::string> out;
    if ((g_.features2 & 0x1) == 0 || entry.size() < 3 || entry.front() != '[' || entry.back() != ']')
        return out;
    const std::size_t limit = (g_.features5 & 0x10) != 0 ? 4 : 999;
    std::size_t counted = 0;
    for (const std::string& d : host_.MultiDestList(entry)) {
        if (d.empty() && skipEmpty)
            continue;  // the entry send skips empty entries uncounted
        if (counted++ >= limit)
            break;
        out.push_back(d);  // the hotkey send counts empty entries, and skips them when it sends
    }
    return out;
}

int CL2EntrySender::SendEntryOrder(const std::string& sideText) {
    const std::string entry = form_.Text(L2Ctl::Dest);
    const std::vector<std::string> list = ListOf(entry, true);
    if (list.empty()) {
        const Step s = BuildAndSendEntryOrder(sideText);
        // What the gate refuses it reports itself: the window resets as after a sent order.
        if (s != Step::Stop)
            AfterSend();
        return s == Step::Sent ? 1 : 0;
    }
    int sent = 0;
    bool stopped = false;
    multiDest_ = true;
    for (std::size_t i = 0; i < list.size() && !stopped; ++i) {
        if (i + 1 == list.size())
            multiDest_ = false;
        form_.Select(L2Ctl::Dest, list[i]);
        const Step s = BuildAndSendEntryOrder(sideText);
        sent += s == Step::Sent;
        stopped = s == Step::Stop;
    }
    multiDest_ = false;
    // The reset runs once, after the last destination, whatever the gate made of the orders.
    if (!stopped)
        AfterSend();
    if (g_.afterAction == 2)
        form_.Select(L2Ctl::Dest, entry);
    return sent;
}

L2Check CL2EntrySender::CheckEntryFields(const std::string& sideText) {
    const L2EntryValues v = form_.Values();
    if (v.qty <= 0)
        return {false, 2893, L2Ctl::Qty};
    if (std::atoi(v.display.c_str()) < 0)
        return {false, 3538, L2Ctl::Display};
    if (Trim(v.symbol).empty())
        return {false, 2664, L2Ctl::Symbol};
    std::string price = Trim(v.price);
    const std::string dest = Trim(v.dest);
    if (v.tif == "GTD" && host_.DestMarket(dest) != "BVMF")
        return {false, 5753, L2Ctl::Tif};
    if (dest != "SWIPE") {
        const CLevelTwoSettings& st = rules_.Settings();
        if ((price.empty() || price == "0") && st.PriceDef) {
            const bool opened = state_.quote.present && state_.quote.open != 0;
            std::string rule;
            if (Has(sideText, host_.Text(2709)))
                rule = opened ? PriceAndIncToStr(st.BuyPrice, st.BuyInc) : PriceAndIncToStr(g_.buyPricePre, g_.buyIncPre);
            else if (Has(sideText, host_.Text(3753)))
                rule = opened ? PriceAndIncToStr(st.SellPrice, st.SellInc)
                              : PriceAndIncToStr(g_.sellPricePre, g_.sellIncPre);
            // A side that picks no default would go out without a price: refused as invalid.
            if (Trim(rule).empty())
                return {false, 2903, L2Ctl::Price};
            form_.SetText(L2Ctl::Price, rule);
        } else if (price == host_.Text(2817)) {
            return {false, 2902, L2Ctl::Price};
        } else if (!host_.IsPriceEntry(price)) {
            return {false, 2903, L2Ctl::Price};
        }
    }
    const std::string acct = Trim(v.acct);
    if (acct.empty())
        return {false, 2904, L2Ctl::Acct};
    if (!host_.AccountKnown(acct))
        return {false, 2895, L2Ctl::Acct};
    if (dest.empty())
        return {false, 2896, L2Ctl::Dest};
    if (Trim(v.tif).empty())
        return {false, 3539, L2Ctl::Tif};
    return {};
}

void CL2EntrySender::BuildEntryOrder(const std::string& sideText, COrderMsg& o) const {
    const L2EntryValues v = form_.Values();
    std::string root, cls;
    host_.SplitSymbol(Trim(v.symbol), root, cls);
    o.SetRequestKind(MsgReasons::Create);
    o.Side = SideLetter(sideText);
    o.Qty = v.qty;
    o.Sym = root;
    o.Acct = Trim(v.acct);
    const std::string dest = Trim(v.dest);
    o.Dest = host_.DestId(dest);
    o.ExecBroker = Trim(v.broker);
    o.ListingExch = state_.quote.listingExch;
    o.Tif = TifStringToCode(IsSpecialTif(v.tif) ? host_.DestTif(dest) : v.tif);
    host_.ApplyPriceType(o, Trim(v.price), v.tif, 0.0);
    const double broker = StringToDouble(o.ExecBroker);
    if (broker > 0) {
        if (v.tif == host_.Text(2823) || v.tif == host_.Text(2824)) {
            o.LmtPrice = broker;
            o.PriceType = 8;
            o.ExecBroker.clear();
        } else if (v.tif == host_.Text(2714)) {
            o.TrailInc = broker;
            o.ExecBroker.clear();
        }
    }
    ApplyAutoTrail(o);
    if (state_.extendedRow) {
        o.CommName = v.commission == host_.Text(2861) ? std::string() : v.commission;
        o.Station = v.trader;
        o.Currency = v.currency;
        o.Display = v.display == host_.Text(3537) ? v.qty : std::atoi(v.display.c_str());
        if (v.dateEnabled)
            o.GoodTilDate = v.date;
    }
}

void CL2EntrySender::ApplyAutoTrail(COrderMsg& o) const {
    if ((o.OrderFlags & 0x20000) == 0 && g_.autoTstp && (g_.features1 & 0x10000) != 0) {
        o.OrderFlags |= 0x40000;
        o.TrailAmt = g_.trailAmt;
        o.TrailInc = g_.trailInc;
    }
}

CL2EntrySender::Step CL2EntrySender::BuildAndSendEntryOrder(const std::string& sideText) {
    const L2Check check = CheckEntryFields(sideText);
    if (!check.ok) {
        Report(check, nullptr);
        return Step::Stop;
    }
    COrderMsg o;
    BuildEntryOrder(sideText, o);
    return FinishAndSend(o);
}

CL2EntrySender::Step CL2EntrySender::FinishAndSend(COrderMsg& o) {
    // The Canadian bar's fields go into every order of the window, whatever sent it.
    if (state_.canadianShown) {
        o.User = state_.canadianUser;
        o.OrderFlags2 |= (state_.canadianFlag1 ? 0x10000 : 0) | (state_.canadianFlag2 ? 0x20000 : 0);
    }
    GlobalReserveBlock().ApplyTo(o);  // a reserve order being sent
    if (g_.orderConfirm && !host_.ConfirmOrder(o))
        return Step::Stop;
    if (state_.deskBarShown) {
        const char* fault = !state_.deskSelected         ? "No desk order is currently selected."
                            : o.Sym != state_.deskSym    ? "Symbol does not match currently selected desk order."
                            : o.Side != state_.deskSide  ? "Side does not match currently selected desk order."
                                                         : nullptr;
        if (fault != nullptr) {
            host_.Warn(fault, host_.Text(3534));
            window_.FocusDeskBar();
            return Step::Stop;
        }
        o.OrderFlags |= 0x1000000;
        o.ParentRecordId = state_.deskRecordId;
        // The drop's flag counts only for a record id that names an equity order the cache holds.
        const auto it = state_.deskDrops.find(state_.deskRecordId);
        if (it != state_.deskDrops.end() && it->second.flag && host_.IsEquityOrder(state_.deskRecordId))
            o.OrderFlags |= 0x100;
    }
    return gate_.SendOrder(o, nullptr) ? Step::Sent : Step::NotSent;
}

void CL2EntrySender::Report(const L2Check& check, const COrderMsg* order) {
    if (order != nullptr && g_.hkLevelOne) {
        host_.OpenTicket(order->Sym, TvlGuiOrderSideCodeToString(order->Side), order->Acct, order->Dest, {},
                         order->Qty, {});
        return;
    }
    host_.Warn(host_.Text(check.messageId), host_.Text(3534));
    form_.Focus(check.ctl);
}

void CL2EntrySender::AfterSend() {
    if (multiDest_)
        return;
    window_.ClearSelectedRow();
    if (!state_.deskBarShown) {
        switch (g_.afterAction) {
        case 0:
            form_.SetText(L2Ctl::Symbol, "");
            window_.ChangeSymbol("");
            break;
        case 1:
            form_.SetText(L2Ctl::Qty, "0");
            form_.SetText(L2Ctl::Price, "");
            form_.Highlight(0);
            break;
        case 3: window_.ResetEntry(); break;
        default: break;
        }
    }
    form_.Focus(g_.afterFocus == 1 ? L2Ctl::Price : L2Ctl::Symbol);
}

// ---- send hotkeys ---------------------------------------------------------------------------------

void CL2EntrySender::OnHotkeySend(const CHotKeyRow& row) {
    if (pending_)
        return;
    if (row.Kind == hk::kKindAction) {
        window_.ExecuteAction(row);
        return;
    }
    if (row.Kind != hk::kKindOrder)
        return;
    if (row.IsAlgo && (g_.features5 & 0x2) == 0) {
        host_.Warn("Trader not enabled for Algo hotkeys.", "Invalid Hotkey");
        return;
    }
    pendingRow_ = row;
    const std::string sym = Trim(row.Symbol);
    // An empty hotkey symbol keeps the window's symbol.
    if (!sym.empty() && sym != host_.Text(6101) && sym != Trim(form_.Text(L2Ctl::Symbol))) {
        form_.SetText(L2Ctl::Symbol, sym);
        pending_ = true;
        window_.ChangeSymbol(sym);
        return;
    }
    SendPendingHotkey();
}

std::string CL2EntrySender::GetEntryDestination(const CHotKeyRow& row) const {
    if (row.Destination == host_.Text(6101))
        return Trim(form_.Text(L2Ctl::Dest));
    if (row.Destination.empty() || row.Destination == host_.Text(2600)) {
        std::string root, cls;
        host_.SplitSymbol(Trim(form_.Text(L2Ctl::Symbol)), root, cls);
        return rules_.ResolveDestination(root);
    }
    return row.Destination;
}

int CL2EntrySender::SendPendingHotkey() {
    pending_ = false;
    if (!pendingRow_)
        return 0;
    const CHotKeyRow row = *pendingRow_;
    const std::vector<std::string> list = ListOf(GetEntryDestination(row), false);
    int sent = 0;
    bool stop = false;
    if (list.empty()) {
        sent = SendHotkeyOrder(row, {}, stop);
    } else {
        multiDest_ = true;
        for (std::size_t i = 0; i < list.size() && !stop; ++i) {
            if (i + 1 == list.size())
                multiDest_ = false;
            if (!list[i].empty())
                sent += SendHotkeyOrder(row, list[i], stop);
        }
        multiDest_ = false;
    }
    if (!stop)
        AfterSend();
    return sent;
}

bool CL2EntrySender::BuildHotkeyOrder(const CHotKeyRow& r, const std::string& destOverride, COrderMsg& o) {
    const L2EntryValues v = form_.Values();
    const CLevelTwoSettings& st = rules_.Settings();
    const std::string keep = host_.Text(6101), deflt = host_.Text(2600), book = host_.Text(3543);
    std::string root, cls;
    host_.SplitSymbol(Trim(v.symbol), root, cls);
    long long p = state_.position;

    o.SetRequestKind(MsgReasons::Create);
    o.Sym = root;
    o.ListingExch = state_.quote.listingExch;
    o.Source = 'C';
    if (!destOverride.empty())
        o.Dest = destOverride;
    else if (r.Destination == keep)
        o.Dest = Trim(v.dest);
    else if (r.Destination == deflt)
        o.Dest = rules_.ResolveDestination(root);
    else if (r.Destination != book)
        o.Dest = r.Destination;

    if (r.Account == keep)
        o.Acct = Trim(v.acct);
    else if (r.Account == deflt) {
        if (r.Destination == book) {
            host_.Warn(host_.Text(3544), host_.Text(3545));
            return false;
        }
        o.Acct = rules_.ResolveOrderAccount(o.Dest, Trim(v.symbol));
    } else
        o.Acct = r.Account;
    // The close and position quantities follow the position of the order's own account.
    window_.PositionIn(Trim(v.symbol), o.Acct, p);

    switch (r.Action) {
    case 0: o.Side = 0; break;
    case 1: case 2: case 3: case 4: case 5: case 6: case 57: o.Side = CGlobalTexts::SideCodeToChar(r.Action); break;
    case 7: case 8: case 64: o.Side = p > 0 ? 'S' : (p < 0 ? 'B' : 'T'); break;
    case 65:
        if (st.ButtonHilite == 3)
            if (const L2SideButton* b = SideButton(form_.Highlighted()))
                o.Side = b->letter;
        break;
    default: break;
    }
    const std::string sideText = TvlGuiOrderSideCodeToString(o.Side);
    if (r.Action == 7)
        o.Qty = Magnitude(p);
    else if (r.Action == 8)
        o.Qty = CGlobalCore::HalveQuantity(Magnitude(p), g_.roundUp);
    else if (r.Action == 64)
        o.Qty = CGlobalCore::QuarterQuantity(Magnitude(p), g_.roundUp);
    else if (r.Quantity >= 0)
        o.Qty = r.Quantity;
    else if (r.Quantity == -1)
        o.Qty = Magnitude(p);
    else if (r.Quantity == -4)
        o.Qty = CGlobalCore::HalveQuantity(Magnitude(p), g_.roundUp);
    else if (r.Quantity == -5)
        o.Qty = CGlobalCore::QuarterQuantity(Magnitude(p), g_.roundUp);
    else if (r.Quantity == -2) {
        const L2SideButton* b = SideButton(SideButtonOf(o.Side));
        o.Qty = rules_.HotkeyQuantity(b != nullptr ? host_.Text(b->textId) : sideText, Trim(v.symbol), p);
    } else if (r.Quantity == -3)
        o.Qty = v.qty;

    std::string bookPrice;
    bookMaker_.clear();
    if (r.LimitBase == book || r.Destination == book) {
        if (window_.NextBookRow(IsBuyOrder(o.Side), r.CommandId, bookPrice, bookMaker_) && r.Destination == book &&
            destOverride.empty()) {
            o.Dest = host_.MakerDestination(bookMaker_);
            if (o.Dest.empty())
                o.Dest = rules_.ResolveDestination(root);
        }
    }
    if (!r.IsAlgo)
        o.ExecBroker = r.Strategy == keep ? Trim(v.broker) : (r.Destination == book ? bookMaker_ : r.Strategy);
    if (host_.AccountKnown(o.Acct))
        o.CommName = host_.AccountCommission(o.Acct);

    std::string typeLabel;
    std::string tif;
    if (r.Tif == keep) {
        tif = v.tif;
        if (IsSpecialTif(tif) && tif != "OFFX") {
            typeLabel = tif;
            tif = "DAY";
        }
    } else if (r.Tif == deflt) {
        tif = host_.DestTif(o.Dest);
    } else {
        tif = r.Tif;
    }
    o.Tif = TifStringToCode(tif);
    o.Currency = r.Currency == keep ? v.currency : (r.Currency == deflt ? host_.DestCurrency(o.Dest) : r.Currency);

    std::string label = r.LimitBase;
    double offset = r.LimitOffset;
    int typeCode = r.OrderType;
    if (r.LimitBase == keep) {
        ParsePriceStr(Trim(v.price), label, offset);
    } else if (Has(r.LimitBase, "(Current)")) {
        const std::string entry = Trim(v.price);
        if (entry.find('(') != std::string::npos) {
            ParsePriceStr(entry, label, offset);
            offset += r.LimitOffset;
        } else if (IsPlainNumber(entry)) {
            label = DoubleToString(std::strtod(entry.c_str(), nullptr) + r.LimitOffset, false);
            offset = 0;
        } else {
            label = entry;
            offset = 0;
        }
    } else if (r.LimitBase == book) {
        label = bookPrice;
    } else if (r.LimitBase == deflt) {
        if (st.PriceDef) {
            const bool buy = IsBuyOrder(o.Side);
            const bool opened = state_.quote.present && state_.quote.open != 0;
            label = opened ? (buy ? st.BuyPrice : st.SellPrice) : (buy ? g_.buyPricePre : g_.sellPricePre);
            offset = opened ? (buy ? st.BuyInc : st.SellInc) : (buy ? g_.buyIncPre : g_.sellIncPre);
            typeCode = opened ? (buy ? st.BuyStp : st.SellStp) : (buy ? g_.buyStpPre : g_.sellStpPre);
        } else {
            label.clear();
            offset = 0;
        }
    }
    static const std::map<int, int> kTypeLabels{{1, 2823}, {2, 2824}, {3, 2712}, {4, 2713}, {5, 2714}, {10, 3064}};
    static const std::map<int, const char*> kPegLetters{{6, "R"}, {7, "P"}, {8, "M"}, {9, "T"}};
    if (const auto t = kTypeLabels.find(typeCode); t != kTypeLabels.end())
        typeLabel = host_.Text(t->second);
    else if (const auto peg = kPegLetters.find(typeCode); peg != kPegLetters.end())
        o.ExecInst = Trim(o.ExecInst + " " + peg->second);

    std::string label2 = r.StopBase;
    double offset2 = r.StopOffset;
    if (r.StopBase == keep)
        ParsePriceStr(Trim(v.broker), label2, offset2);
    const double second = HotkeyStopPrice(label2, offset2);
    host_.ApplyPriceType(o, PriceAndIncToStr(label, offset), typeLabel, second);

    if (r.SecondQty == -3) {
        if (state_.extendedRow)
            o.Display = v.display == host_.Text(3537) ? o.Qty : std::atoi(v.display.c_str());
    } else if (r.SecondQty == -1) {
        o.Display = o.Qty;
    } else if (r.SecondQty >= 0) {
        o.Display = r.SecondQty;
    }
    ApplyAutoTrail(o);
    if (r.IsAlgo) {
        o.OrderFlags |= 0x4000;
        o.Strategy = r.Strategy;
        host_.FormatAlgoParams(o);
    }
    return true;
}

double CL2EntrySender::HotkeyStopPrice(const std::string& label, double offset) const {
    // The book's best prices stand for the quote's bid and ask, in the row's words of any language.
    using tvl::pricewords::QuotePrice;
    const tvl::pricewords::PriceWord word =
        tvl::pricewords::FindPriceWord(label, [this](int id) { return host_.TextInEveryLanguage(id); });
    if (word.price == QuotePrice::Bid || word.price == QuotePrice::Ask) {
        const double best = word.price == QuotePrice::Bid ? window_.BestBid() : window_.BestAsk();
        return word.percent ? best * (1 + offset / 100) : best + offset;
    }
    return host_.ParsePriceText(label, offset);
}

L2Check CL2EntrySender::CheckHotkeyOrder(const COrderMsg& o) const {
    if (o.Qty <= 0)
        return {false, 2881, L2Ctl::Qty};
    if (Trim(o.Sym).empty())
        return {false, 2882, L2Ctl::Symbol};
    if (o.Dest.empty())
        return {false, 2883, L2Ctl::Dest};
    if (o.Acct.empty())
        return {false, 2884, L2Ctl::Acct};
    if (!host_.AccountKnown(o.Acct))
        return {false, 2885, L2Ctl::Acct};
    if (o.Tif == 0 || o.Tif == '?')
        return {false, 2887, L2Ctl::Tif};
    if (SideButtonOf(o.Side) == 0 && o.Side != 'M' && o.Side != 'P')
        return {false, 2888, L2Ctl::Symbol};
    if (o.Dest != "SWIPE") {
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return {false, 2889, L2Ctl::Price};
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return {false, 2890, L2Ctl::Price};
        if (o.PriceType == 0)
            return {false, 2891, L2Ctl::Price};
    }
    return {};
}

int CL2EntrySender::SendHotkeyOrder(const CHotKeyRow& row, const std::string& destOverride, bool& stop) {
    // The row is the table's; the station's permissions change a copy.
    CHotKeyRow r = row;
    std::string root, cls;
    host_.SplitSymbol(Trim(form_.Text(L2Ctl::Symbol)), root, cls);
    if ((g_.features1 & 0x2000000) != 0) {
        if (r.RepeatCount >= 2 && g_.hkRepeatBox &&
            !host_.Ask(FillPlaceholders(host_.Text(2899), {std::to_string(r.RepeatCount), root, cls}), host_.Text(2900))) {
            stop = true;
            return 0;
        }
    } else {
        r.RepeatCount = 1;
    }
    if ((g_.features2 & 0x8000) == 0)
        r.Currency = host_.Text(2600);
    int sent = 0;
    for (int i = 0; i < r.RepeatCount; ++i) {
        COrderMsg o;
        if (!BuildHotkeyOrder(r, destOverride, o)) {
            stop = true;
            return sent;
        }
        const L2Check check = CheckHotkeyOrder(o);
        if (!check.ok) {
            Report(check, &o);
            stop = true;
            return sent;
        }
        const Step s = FinishAndSend(o);
        if (s == Step::Stop) {
            stop = true;
            return sent;
        }
        sent += s == Step::Sent;
        window_.ClearSelectedRow();
    }
    return sent;
}

// ---- order templates (first range) --------------------------------------------------------------

std::string CL2EntrySender::AsNumberWhenAsked(const std::string& price) const {
    // With PriceAsNum a rule in words the quote prices becomes that price; one it cannot price stays.
    if (!rules_.Settings().PriceAsNum || price.empty() || IsPlainNumber(price))
        return price;
    const double p = RulePrice(host_, price);
    return p > 0 ? DoubleToString(p, false) : price;
}

void CL2EntrySender::ApplyTemplate(const CHotKeyRow& r) {
    const std::string keep = host_.Text(6101), deflt = host_.Text(2600), book = host_.Text(3543);
    const CLevelTwoSettings& st = rules_.Settings();
    const std::string symbol = Trim(form_.Text(L2Ctl::Symbol));
    const long long position = state_.position;
    // 1. A repeated press steps the price.
    if (lastTemplate_ && lastTemplate_->CommandId == r.CommandId && st.ButtonHilite == 3 && r.PriceStep != 0) {
        const int side = form_.Highlighted();
        const double now = StringToDouble(AsNumberWhenAsked(Trim(form_.Text(L2Ctl::Price))));
        const double step = side == kBuyBtn || side == kCoverBtn ? r.PriceStep : -r.PriceStep;
        form_.SetText(L2Ctl::Price, DoubleToF(now + step, std::max(2, st.PriceDecimals)));
        return;
    }
    if (r.PriceStep != 0)
        lastTemplate_ = r;
    else
        lastTemplate_.reset();
    if (Trim(form_.Text(L2Ctl::Qty)).empty())
        form_.SetText(L2Ctl::Qty, "0");
    // 3. and 4. Destination and account.
    std::string dest = Trim(form_.Text(L2Ctl::Dest));
    if (r.Destination != keep && r.Destination != book) {
        dest = r.Destination == deflt ? rules_.ResolveDestination(symbol) : r.Destination;
        form_.Select(L2Ctl::Dest, dest);
    }
    if (r.Account != keep) {
        form_.SetText(L2Ctl::Acct, r.Account == deflt ? rules_.ResolveOrderAccount(dest, symbol) : r.Account);
        form_.AccountChanged();
    }
    // 5. Side.
    int side = 0;
    switch (r.Action) {
    case 1: side = kBuyBtn; break;
    case 2: side = kSellBtn; break;
    case 3: side = kShortBtn; break;
    case 6: side = kExemptBtn; break;
    case 57: side = kCoverBtn; break;
    case 7: case 8: case 64: side = position > 0 ? kSellBtn : (position == 0 ? kShortBtn : kBuyBtn); break;
    case 65: side = st.ButtonHilite == 3 ? form_.Highlighted() : 0; break;
    default: break;
    }
    form_.Highlight(side);
    // 6. A book row.
    std::string bookPrice, maker;
    if (r.LimitBase == book || r.Destination == book) {
        if (window_.NextBookRow(side == kBuyBtn, r.CommandId, bookPrice, maker) && r.Destination == book) {
            const std::string d = host_.MakerDestination(maker);
            form_.Select(L2Ctl::Dest, d.empty() ? rules_.ResolveDestination(symbol) : d);
        }
    } else {
        window_.ClearBookSelection();
    }
    // 7. Quantity.
    if (r.Quantity != -3) {
        int qty = 0;
        const bool round = g_.roundUp;
        // A close action sizes itself from the position whatever its quantity code says.
        if (r.Action == 7)
            qty = Magnitude(position);
        else if (r.Action == 8)
            qty = CGlobalCore::HalveQuantity(Magnitude(position), round);
        else if (r.Action == 64)
            qty = CGlobalCore::QuarterQuantity(Magnitude(position), round);
        else if (r.Quantity == -1)
            qty = Magnitude(position);
        else if (r.Quantity == -4)
            qty = CGlobalCore::HalveQuantity(Magnitude(position), round);
        else if (r.Quantity == -5)
            qty = CGlobalCore::QuarterQuantity(Magnitude(position), round);
        else if (r.Quantity == -2)
            qty = rules_.HotkeyQuantity(rules_.SideText(side), symbol, position);
        else if (r.Quantity >= 0)
            qty = r.Quantity;
        form_.SetText(L2Ctl::Qty, std::to_string(qty));
    }
    // 8. and 12. Time in force.
    if (r.Tif != keep) {
        static const std::map<int, int> kTifOfType{{1, 2823}, {3, 2823}, {2, 2824}, {4, 2824}, {5, 2714}, {10, 3064}};
        const auto t = kTifOfType.find(r.OrderType);
        const std::string tif =
            t != kTifOfType.end() ? host_.Text(t->second) : (r.Tif == deflt ? host_.DestTif(dest) : r.Tif);
        form_.Select(L2Ctl::Tif, tif);
    }
    // 9. Currency, where the station lets the trader choose one.
    if (r.Currency != keep && (g_.features2 & 0x8000) != 0)
        form_.Select(L2Ctl::Currency, r.Currency == deflt ? host_.DestCurrency(Trim(form_.Text(L2Ctl::Dest))) : r.Currency);
    // 10. The stop field: the row's broker, or for the stop order types the row's stop price.
    if (r.Strategy != keep) {
        std::string stopField = r.Destination == book ? std::string() : r.Strategy;
        if (r.OrderType >= 3 && r.OrderType <= 5 && r.StopBase != keep)
            stopField = AsNumberWhenAsked(PriceAndIncToStr(r.StopBase, r.StopOffset));
        form_.SetText(L2Ctl::Broker, stopField);
    }
    // 11. Limit price.
    if (r.LimitBase != keep) {
        std::string price;
        if (r.LimitBase == deflt) {
            if (st.PriceDef) {
                int stop = 0;
                price = rules_.DefaultPriceRule(side, state_.quote, stop);
                // The default's stop choice picks its stop entry of the TIF box.
                if (stop == 1 || stop == 2)
                    form_.Select(L2Ctl::Tif, host_.Text(stop == 1 ? 2823 : 2824));
            }
        } else if (r.LimitBase == book) {
            price = bookPrice;
        } else if (r.LimitBase.find("(Current)") != std::string::npos) {
            const std::string now = Trim(form_.Text(L2Ctl::Price));
            std::string label;
            double offset = 0;
            ParsePriceStr(now, label, offset);
            price = now.find('(') != std::string::npos
                        ? PriceAndIncToStr(label, offset + r.LimitOffset)
                        : DoubleToF(StringToDouble(now) + r.LimitOffset, std::max(2, st.PriceDecimals));
        } else {
            price = PriceAndIncToStr(r.LimitBase, r.LimitOffset);
        }
        form_.SetText(L2Ctl::Price, AsNumberWhenAsked(price));
    }
    // 13. Display quantity.
    if (r.SecondQty == -1)
        form_.SetText(L2Ctl::Display, host_.Text(3537));
    else if (r.SecondQty == -2)
        form_.SetText(L2Ctl::Display, rules_.DestinationDisplay(dest));
    else if (r.SecondQty >= 0)
        form_.SetText(L2Ctl::Display, std::to_string(r.SecondQty));
    form_.Focus(L2Ctl::Price);
}

} // namespace tvl::level2
