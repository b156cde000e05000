// The lower panes' rows, cell texts, index values and cancels, kept apart from the grids so that
// they are checked without a window.
#include "FrontEnd/Zari/basket/BasketPanes.h"

#include "FrontEnd/Zari/basket/BasketBook.h"
#include "gui/format/CodeText.h"
#include "gui/format/DateFormat.h"
#include "gui/format/NumberFormat.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OrderCodes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tvl::basket {
namespace {

const BasketPaneColumn kMid[kMidKinds] = {
    {2721, false, 30}, {2792, false, 70}, {2679, false, 70}, {2768, true, 70}, {2769, true, 70},
    {2716, true, 80},  {2724, true, 70},  {2770, true, 70},  {2771, true, 70}, {2772, true, 70},
    {2773, true, 70},  {2774, true, 70},  {2775, true, 70},  {2776, true, 70}, {2732, false, 70},
    {2796, true, 0},   {2795, true, 0},   {2723, false, 0},
};

const BasketPaneColumn kBot[kBotKinds] = {
    {2721, false, 30}, {2679, false, 70}, {2722, false, 70}, {2619, false, 70}, {2723, false, 70},
    {2724, true, 70},  {2725, true, 70},  {2726, true, 70},  {2727, true, 70},  {2728, false, 70},
    {2729, false, 70}, {2730, false, 70}, {2731, false, 70}, {2732, false, 70}, {2733, false, 70},
    {2734, true, 70},  {2735, false, 70}, {2736, false, 85}, {2737, false, 75}, {2738, false, 70},
    {2739, false, 70}, {2740, true, 75},  {2741, false, 70}, {2742, true, 70},  {2743, true, 70},
    {2744, false, 85}, {2745, false, 70}, {2746, false, 70}, {2714, true, 70},  {6098, false, 70},
    {2747, false, 70}, {2748, false, 70}, {2749, true, 70},
};

std::string Whole(long v) { return std::to_string(v); }

std::string Decimal(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

constexpr PaneRgb kBuyRgb{88, 184, 254}, kSellRgb{255, 72, 72}, kShortRgb{255, 80, 255};

std::string TextOf(const BasketPaneTexts& texts, int id) { return texts.text ? texts.text(id) : std::string(); }

bool Holds(const std::string& text, const std::string& word) { return !word.empty() && text.find(word) != std::string::npos; }

// The cancel cell: a red button while something is left, yellow with a black "x" while a cancel
// is pending; nothing at all once the basket or order is done.
PaneCell CancelButton(int lvsQty, bool pending)
{
    PaneCell c;
    if (lvsQty <= 0)
        return c;
    c.text = "x";
    if (pending) {
        c.back = PaneRgb{192, 192, 0};
        c.border = PaneRgb{255, 255, 0};
        c.fore = PaneRgb{0, 0, 0};
    } else {
        c.back = PaneRgb{255, 0, 0};
        c.border = PaneRgb{255, 72, 72};
        c.fore = PaneRgb{255, 255, 255};
    }
    return c;
}

// A number key that orders like the texts it came from; a text that reads as no number (or as
// not-a-number) sorts first, so the order stays strict and weak.
double SortNumber(const std::string& text, bool whole)
{
    if (whole)
        return static_cast<double>(std::strtoll(text.c_str(), nullptr, 10));
    const double v = std::strtod(text.c_str(), nullptr);
    return std::isnan(v) ? -HUGE_VAL : v;
}

} // namespace

PaneRgb OrderStatusRgb(int status, int cumExecQty)
{
    if (cumExecQty > 0 && status != 5 && status != 10)
        return {128, 255, 128};
    switch (status) {
    case 1: case 2: case 14: return {255, 255, 32};
    case 3: case 8: case 9: return {176, 176, 176};
    case 5: case 10: return {64, 255, 64};
    case 6: case 7: case 11: case 13: case 15: return {230, 230, 230};
    case 16: return {255, 169, 83};
    default: return {255, 72, 72};
    }
}

PaneSort MidSortOf(int kind)
{
    switch (kind) {
    case 1: case 17: return PaneSort::Text;
    case 2: return PaneSort::Time;
    case 14: return PaneSort::Date;
    case 9: case 10: case 11: case 12: case 13: case 16: return PaneSort::Decimal;
    case 3: case 4: case 5: case 6: case 7: case 8: case 15: return PaneSort::Whole;
    default: return PaneSort::None;
    }
}

PaneSort BotSortOf(int kind)
{
    switch (kind) {
    case 1: case 22: case 30: return PaneSort::Time;
    case 13: return PaneSort::Date;
    case 5: case 6: case 8: case 15: case 23: case 24: case 32: return PaneSort::Whole;
    case 7: case 21: return PaneSort::Decimal;
    default: return kind >= 1 && kind < kBotKinds ? PaneSort::Text : PaneSort::None;
    }
}

bool PaneTextBefore(PaneSort sort, const std::string& a, const std::string& b)
{
    switch (sort) {
    case PaneSort::Time: return FromTimeDisplay(a) < FromTimeDisplay(b);
    case PaneSort::Date: return FromDateDisplayGui(a) < FromDateDisplayGui(b);
    case PaneSort::Whole: return SortNumber(a, true) < SortNumber(b, true);
    case PaneSort::Decimal: return SortNumber(a, false) < SortNumber(b, false);
    case PaneSort::Text: return a < b;
    case PaneSort::None: break;
    }
    return false;
}

const BasketPaneColumn& MidColumn(int kind) { return kMid[kind >= 0 && kind < kMidKinds ? kind : 0]; }
const BasketPaneColumn& BotColumn(int kind) { return kBot[kind >= 0 && kind < kBotKinds ? kind : 0]; }

std::vector<PaneColumn> ParsePaneColumns(const std::string& kinds, const std::string& widths, bool bottom)
{
    const int count = bottom ? kBotKinds : kMidKinds;
    std::vector<PaneColumn> columns;
    for (int i = 0; i < count; ++i)
        columns.push_back({i, (bottom ? BotColumn(i) : MidColumn(i)).width});
    std::istringstream k(kinds), w(widths);
    int value = 0;
    for (std::size_t i = 0; i < columns.size() && k >> value; ++i)
        if (value >= 0 && value < count)
            columns[i].kind = value;
    for (std::size_t i = 0; i < columns.size() && w >> value; ++i)
        if (value >= 0)
            columns[i].width = value;
    return columns;
}

std::string FormatPaneKinds(const std::vector<PaneColumn>& columns)
{
    std::string text;
    for (const PaneColumn& c : columns)
        text += (text.empty() ? "" : " ") + std::to_string(c.kind);
    return text;
}

std::string FormatPaneWidths(const std::vector<PaneColumn>& columns)
{
    std::string text;
    for (const PaneColumn& c : columns)
        text += (text.empty() ? "" : " ") + std::to_string(c.width);
    return text;
}

void CBasketMidModel::OnBasketRecord(int recordId, int lvsQty)
{
    m_Open.erase(recordId);
    if (lvsQty > 0)
        m_Open[recordId] = lvsQty;
    RebuildWanted = true;
}

void CBasketMidModel::OnQuote(const std::string& symbol, const CBasketServerData& data)
{
    if (data.Watches(symbol))
        ValuesChanged = true;
}

void CBasketMidModel::Clear()
{
    m_Open.clear();
    RebuildWanted = ValuesChanged = false;
}

std::vector<CBasketMidData*> CBasketMidModel::Rows(const CBasketServerData& data, const std::string& topName) const
{
    std::vector<CBasketMidData*> rows;
    if (Mode < 1 || Mode > 3 || (Mode == 3 && topName.empty()))
        return rows;
    const auto& all = data.Baskets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const CBasketItem& b = *(*it)->Item;
        if (Mode == 2 && b.LvsQty <= 0)
            continue;
        if (Mode == 3 && b.BasketName != topName)
            continue;
        rows.push_back(it->get());
    }
    return rows;
}

void CBasketMidModel::ComputeIndexValues(const CBasketServerData& data, const CBasketBook& book,
                                         const std::string& priceKind)
{
    for (const auto& b : data.Baskets())
        b->IndexValue = b->WeightedTotal = b->PriceTotal = 0.0;
    for (const auto& o : data.Orders()) {
        const COrderUpdateItem* order = o->Order;
        if (!order || (order->OrderFlags & 0x4000000) != 0)
            continue;
        CBasketMidData* basket = data.FindBasket(order->BasketRecordId);
        if (!basket)
            continue;
        const CTemplate* local = book.Find(basket->Item->BasketName);
        if (!local)
            continue;
        for (const auto& line : local->Lines)
            if (line->Symbol == order->Sym) {
                basket->WeightedTotal += Number(line->IndexShares) * order->AvgExecPrice;
                basket->PriceTotal += order->AvgExecPrice;
                break;
            }
        double divisor = Number(local->Divisor);
        // A divisor of nothing, below any price step or negative would blow up or turn the value
        // round: it counts as 1.
        if (divisor < 1e-10)
            divisor = 1.0;
        basket->IndexValue = (local->IndexKind == priceKind ? basket->PriceTotal : basket->WeightedTotal) / divisor;
    }
}

char CBasketMidModel::SideOfBasket(const CBasketServerData& data, int basketRecordId)
{
    char side = 0;
    for (const auto& o : data.Orders()) {
        if (!o->Order || o->Order->BasketRecordId != basketRecordId)
            continue;
        if (side == 0)
            side = o->Order->Side;
        else if (side != o->Order->Side)
            return 0;
    }
    return side;
}

std::string CBasketMidModel::CellText(int kind, const CBasketMidData& row, const CBasketServerData& data,
                                      const BasketPaneTexts& texts)
{
    const CBasketItem& b = *row.Item;
    switch (kind) {
    case 1: return b.BasketName;
    case 2: return ToTimeDisplayGui(b.Time);
    case 3: return Whole(b.RecordId);
    case 4: return Whole(b.Issues);
    case 5: return Whole(b.OpenIssues);
    case 6: return Whole(b.Qty);
    case 7: return Whole(b.LvsQty);
    case 8: return Whole(b.CumExecQty);
    case 9: return Decimal(b.DollarsBot);
    case 10: return Decimal(b.DollarsSld);
    case 11: return Decimal(b.Qty > 0 ? 100.0 * b.CumExecQty / b.Qty : 0.0);
    case 12: return Decimal(row.IndexValue);
    case 13: return Decimal(texts.lastPrice && !b.Index.empty() ? texts.lastPrice(b.Index) : 0.0);
    case 14: return ToDateDisplayGui(b.Time);
    case 15: return Whole(b.Delta);
    case 16: return Decimal(b.Multiplier);
    case 17: {
        const char side = SideOfBasket(data, b.RecordId);
        return side ? TvlGuiOrderSideCodeToString(side) : (texts.text ? texts.text(3438) : std::string());
    }
    default: return {};
    }
}

PaneCell CBasketMidModel::Cell(int kind, const CBasketMidData& row, const CBasketServerData& data,
                               const BasketPaneTexts& texts)
{
    if (kind == 0)
        return CancelButton(row.Item->LvsQty, false);
    PaneCell c{CellText(kind, row, data, texts), {}, {}, {}};
    if (kind == 17) {
        if (Holds(c.text, TextOf(texts, 2709)))
            c.fore = kBuyRgb;
        else if (Holds(c.text, TextOf(texts, 2710)))
            c.fore = kSellRgb;
        else if (Holds(c.text, TextOf(texts, 2711)))
            c.fore = kShortRgb;
    }
    return c;
}

void CBasketMidModel::FillCancel(CBasketOrderMsg& msg, int basketRecordId, bool reverse, const std::string& originId)
{
    msg.AddReason(reverse ? MsgReasons::CancelReverse : MsgReasons::Cancel);
    msg.RecordId = basketRecordId;
    msg.OriginPid = originId;
}

void CBasketBotModel::OnOrderRecord(int recordId, int lvsQty)
{
    m_Open.erase(recordId);
    if (lvsQty > 0)
        m_Open[recordId] = lvsQty;
    RebuildWanted = true;
}

void CBasketBotModel::Clear()
{
    m_Open.clear();
    RebuildWanted = false;
}

std::vector<CBasketBotData*> CBasketBotModel::Rows(const CBasketServerData& data, int selectedBasket) const
{
    std::vector<CBasketBotData*> rows;
    if (Mode < 1 || Mode > 3 || (Mode == 3 && selectedBasket == 0))
        return rows;
    const auto& all = data.Orders();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const COrderUpdateItem* o = (*it)->Order;
        if (!o || (Mode == 2 && o->LvsQty <= 0) || (Mode == 3 && o->BasketRecordId != selectedBasket))
            continue;
        rows.push_back(it->get());
    }
    return rows;
}

std::string CBasketBotModel::CellText(int kind, const COrderUpdateItem& o, const BasketPaneTexts& texts)
{
    switch (kind) {
    case 1: return ToTimeDisplayGui(o.OrderTime);
    case 2: return texts.statusText ? texts.statusText(o.Status) : Whole(o.Status);
    case 3: return o.Sym;
    case 4: return TvlGuiOrderSideCodeToString(o.Side);
    case 5: return Whole(o.Qty);
    case 6: return Whole(o.LvsQty);
    case 7: return Decimal(o.LmtPrice);
    case 8: return Whole(o.CumExecQty);
    case 9: return o.Dest;
    case 10: return o.Acct;
    case 11: return o.Station;
    case 12: return texts.stationOption && texts.groupOf ? texts.groupOf(o.Acct) : std::string();
    case 13: return ToDateDisplayGui(o.OrderTime);
    case 14: return texts.stationOption ? o.ExecBroker : std::string();
    case 15: return Whole(o.SeqNo);
    case 16: return o.ClOrdId;
    case 17: return o.ExchClOrdId;
    case 18: return o.ExchOrderId;
    case 19: return TvlGuiOriginCodeToString(o.Source);
    case 20: return TifCodeToString(o.Tif, o.OrderFlags, 0);
    case 21: return Decimal(o.AvgExecPrice);
    case 22: return ToTimeDisplayGui(o.UpdateTime);
    case 23: return Whole(o.RecordId);
    case 24: return Whole(std::labs(o.Display));
    case 25: return o.CommName;
    case 26: return o.OrderCreator;
    case 27: return o.BatchId;
    case 28:
        if ((o.OrderFlags & 0x20000) == 0)
            return {};
        return DoubleToString(o.TrailAmt, false) + " " + (texts.text ? texts.text(2753) : std::string()) + " " +
               DoubleToString(o.TrailInc, false);
    case 29: return texts.stationOption ? o.LocateBroker : std::string();
    case 30: return ToTimeDisplayGui(o.OrderRcvdTime);
    case 31: return texts.stationOption ? o.Giveup : std::string();
    case 32: return Whole(o.BasketRecordId);
    default: return {};
    }
}

PaneCell CBasketBotModel::Cell(int kind, const COrderUpdateItem& o, const BasketPaneTexts& texts)
{
    if (kind == 0)
        return CancelButton(o.LvsQty, o.Status == 1);
    PaneCell c{CellText(kind, o, texts), {}, {}, {}};
    if (kind == 2)
        c.fore = OrderStatusRgb(o.Status, o.CumExecQty);
    else if (kind == 4)
        c.fore = Holds(c.text, TextOf(texts, 2709)) ? kBuyRgb : Holds(c.text, TextOf(texts, 2710)) ? kSellRgb : kShortRgb;
    return c;
}

std::string CBasketBotModel::CancelQuestion(const COrderUpdateItem& o, const BasketPaneTexts& texts)
{
    char tail[512];
    std::snprintf(tail, sizeof tail, "\n\n%s %d %s%s %s %s", TvlGuiOrderSideCodeToString(o.Side).c_str(), o.Qty,
                  o.Sym.c_str(), texts.priceText ? texts.priceText(o).c_str() : "", o.Dest.c_str(),
                  o.ExecBroker.c_str());
    return TextOf(texts, 2751) + tail;
}

bool CBasketBotModel::FillCancel(COrderMsg& msg, const COrderUpdateItem& order)
{
    if (order.LvsQty <= 0 || order.Status == 1)
        return false;
    msg.AddReason(MsgReasons::Cancel);
    msg.Acct = order.Acct;
    msg.Instrument = order.Instrument;
    msg.RecordId = order.RecordId;
    return true;
}

} // namespace tvl::basket
