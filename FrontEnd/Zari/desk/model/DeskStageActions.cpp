// Replaces, cancels, staging defaults, re-staged rejects and totals of the desk's stage pane.
#include "FrontEnd/Zari/desk/model/DeskStageActions.h"

#include <cstdio>
#include <cstdlib>

#include "FrontEnd/Zari/desk/model/DeskStageSend.h"
#include "utility/convert/OrderCodes.h"

namespace tvl::desk {

namespace {

// Turns stage pane input into order messages and staged orders. BuildReplace copies the live order
// through OrderMsgFromItem and lays the edited cells over it, with CellOr supplying the order's
// own text for a cell that was not edited. BuildCancel fills just the identifying fields, and
// InCancelClass picks the orders a class command covers. New staged orders get their defaults by
// StagingDefaultsFrom followed by ApplyStagingDefaults, and RestageRejected turns a refused create
// back into a staged order. Texts are matched against the context's resource texts, so the cells
// must come from the same context.
std::string CellOr(const std::map<int, std::string>& cells, int id, const std::string& own)
{
    const auto it = cells.find(id);
    return it == cells.end() ? own : it->second;
}

std::string Num(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

bool IsSellSide(char side) { return side == 'P' || side == 'S'; }
bool IsShortSide(char side) { return side == 'T' || side == 'E'; }

} // namespace

void OrderMsgFromItem(const COrderUpdateItem& o, COrderMsg& m)
{
    m.Instrument = o.Instrument;
    m.Station = o.Station;
    m.Acct = o.Acct;
    m.Side = o.Side;
    m.Qty = o.Qty;
    m.LvsQty = o.LvsQty;
    m.MinQty = o.MinQty;
    m.Display = o.Display;
    m.Sym = o.Sym;
    m.ListingExch = o.ListingExch;
    m.LmtPrice = o.LmtPrice;
    m.StpPrice = o.StpPrice;
    m.PriceType = o.PriceType;
    m.Tif = o.Tif;
    m.ExecInst = o.ExecInst;
    m.Dest = o.Dest;
    m.ExecBroker = o.ExecBroker;
    m.RecordId = o.RecordId;
    m.ParentRecordId = o.ParentRecordId;
    m.OrderFlags = o.OrderFlags;
    m.OrderFlags2 = o.OrderFlags2;
    m.Discretion = o.Discretion;
    m.PegDiff = o.PegDiff;
    m.CommName = o.CommName;
    m.BatchId = o.BatchId;
    m.User = o.User;
    m.TrailAmt = o.TrailAmt;
    m.TrailInc = o.TrailInc;
    m.LocateBroker = o.LocateBroker;
    m.ClOrdId = o.ClOrdId;
}

// The message is filled before the later checks run, so out is meant for sending only when the
// result is None.
ReplaceError BuildReplace(const COrderUpdateItem& o, const std::map<int, std::string>& cells, bool mayChange,
                          bool locateOption, const DeskStageContext& c, COrderMsg& out)
{
    if (!mayChange)
        return ReplaceError::NotPermitted;
    if (o.LvsQty <= 0)
        return ReplaceError::Done;
    OrderMsgFromItem(o, out);
    out.SetRequestKind(MsgReasons::Replace);
    const int q = std::atoi(CellOr(cells, 2, std::to_string(o.Qty)).c_str());
    // New leaves = q - (Qty - LvsQty), the part not yet executed of the new quantity.
    if (q <= o.Qty - o.LvsQty)
        return ReplaceError::BelowFilled;
    out.Qty = q;
    out.LvsQty = q + o.LvsQty - o.Qty;
    out.OldQty = o.Qty;
    out.OldAcct = o.Acct;
    // These were copied from the live order above and must be emptied after that copy, or the
    // replace would carry them.
    out.ClOrdId.clear();
    out.ListingExch = 0;
    out.User.clear();
    const std::string tif = CellOr(cells, 9, TifCodeToString(o.Tif, o.OrderFlags, 0));
    // An unknown or empty code leaves the order's own time in force, already copied, in place.
    if (const char code = TifStringToCode(tif); code != '?' && code != 0)
        out.Tif = code;
    const std::string display = CellOr(cells, 18, LiveCellText(o, 18, c));
    // The text 3537 stands for the whole order, so the display follows the new quantity, not the
    // old one.
    out.Display = display == c.T(3537) ? q : std::atoi(display.c_str());
    if (locateOption) {
        out.LocateBroker = o.LocateBroker;
    }
    const std::string flag = CellOr(cells, 11, LiveCellText(o, 11, c));
    // The flag is set or cleared to match the cell, and the other order flags stay as they were.
    out.OrderFlags = flag == c.T(4987) ? (out.OrderFlags | kNoForwardFlag) : (out.OrderFlags & ~kNoForwardFlag);
    return IsOrderComplete(out) ? ReplaceError::None : ReplaceError::Incomplete;
}

bool BuildCancel(const COrderUpdateItem& o, COrderMsg& out)
{
    if (o.LvsQty < 1)
        return false;
    out.SetRequestKind(MsgReasons::Cancel);
    out.RecordId = o.RecordId;
    out.Acct = o.Acct;
    out.Instrument = o.Instrument;
    out.Sym = o.Sym;
    out.Side = o.Side;
    return true;
}

bool InCancelClass(unsigned command, const COrderUpdateItem& o, const std::string& batch)
{
    switch (command) {
    case kCancelAll: return true;
    case kCancelBuys: return IsBuySide(o.Side);
    case kCancelSells: return IsSellSide(o.Side);
    case kCancelShorts: return IsShortSide(o.Side);
    case kCancelSellsShorts: return IsSellSide(o.Side) || IsShortSide(o.Side);
    // An empty batch matches nothing; otherwise the command would take in every order that has no
    // batch id.
    case kCancelBatch: return !batch.empty() && o.BatchId == batch;
    default: return false;
    }
}

std::string CancelClassLabel(unsigned command, const std::string& batch, const DeskStageContext& c)
{
    switch (command) {
    case kCancelBuys: return c.T(2976);
    case kCancelSells: return c.T(2977);
    case kCancelShorts: return c.T(2978);
    case kCancelSellsShorts: return c.T(2979);
    case kCancelBatch: return " " + batch + " ";
    default: return " ";
    }
}

DeskStagingDefaults StagingDefaultsFrom(const std::string& acct, const std::string& dest, const std::string& tif,
                                        const std::string& price, bool noForward, const DeskStageContext& c)
{
    DeskStagingDefaults d;
    // A text meaning "keep the order's own" becomes empty here, because ApplyStagingDefaults takes
    // an empty text as "leave this field alone".
    d.Acct = acct == c.T(4964) ? std::string() : acct;
    d.Dest = dest == "<Use Global Default>" ? std::string() : dest;
    d.Tif = tif == c.T(4965) ? std::string() : tif;
    d.Price = price == c.T(4966) ? std::string() : price;
    d.NoForward = noForward;
    return d;
}

void ApplyStagingDefaults(CDeskStageOrder& s, const DeskStagingDefaults& d, const std::string& shellDest, int display)
{
    const std::string* flagsText = s.Field(323);
    int flags = flagsText ? std::atoi(flagsText->c_str()) : 0;
    // The default decides this bit both ways, so a flag already on the order is removed when
    // NoForward is off. The other bits survive, and a result of 0 is stored as an empty text.
    flags = d.NoForward ? (flags | kNoForwardFlag) : (flags & ~kNoForwardFlag);
    s.SetField(323, flags ? std::to_string(flags) : std::string());
    s.SetField(145, std::to_string(display));
    if (!d.Acct.empty())
        s.SetField(54, d.Acct);
    if (!d.Tif.empty())
        if (const char code = TifStringToCode(d.Tif); code != '?' && code != 0)
            s.SetField(66, std::string(1, code));
    if (!d.Price.empty())
        s.PriceText = d.Price;
    // Unlike the account and time in force, the destination is written in any case, so one already
    // on the order does not survive.
    s.SetField(68, d.Dest.empty() ? shellDest : d.Dest);
}

// Only a rejected create comes back; a rejected replace or cancel gives null. Zero prices, price
// type and locate quantity are left unset instead of being stored as "0".
std::unique_ptr<CDeskStageOrder> RestageRejected(const COrderMsg& r, bool deskDest)
{
    if (!r.IsReject() || !r.IsReason(MsgReasons::Create))
        return nullptr;
    auto s = std::make_unique<CDeskStageOrder>();
    s->Sym = r.Sym;
    s->Qty = r.Qty;
    // A reply without an instrument counts as equity.
    s->Instrument = r.Instrument ? r.Instrument : 'E';
    s->Reference = std::to_string(r.ParentRecordId);
    s->SetField(54, r.Acct);
    s->SetField(58, r.Side ? std::string(1, r.Side) : std::string());
    if (r.LmtPrice > 0)
        s->SetField(62, Num(r.LmtPrice));
    if (r.StpPrice > 0)
        s->SetField(63, Num(r.StpPrice));
    if (r.PriceType)
        s->SetField(64, std::to_string(r.PriceType));
    s->SetField(66, r.Tif ? std::string(1, r.Tif) : std::string());
    // For a desk destination the field stays unset, so the order is not staged back to a desk.
    if (!deskDest)
        s->SetField(68, r.Dest);
    s->SetField(122, r.ExecBroker);
    // The from-stage bit is taken off, so the staged copy starts without the mark of its earlier
    // sending.
    const int flags = r.OrderFlags & ~kFromStageFlag;
    s->SetField(323, flags ? std::to_string(flags) : std::string());
    s->SetField(145, std::to_string(r.Display));
    s->SetField(377, r.BatchId);
    s->SetField(444, r.LocateBroker);
    if (r.LocateQty)
        s->SetField(567, std::to_string(r.LocateQty));
    s->SetField(568, r.LocateTime);
    s->NoForward = (r.OrderFlags & kNoForwardFlag) != 0;
    return s;
}

std::string FormatQty(long long qty, char sep)
{
    // The sign is kept out of the grouping and put back at the end; otherwise -123 would become
    // "-,123".
    std::string digits = std::to_string(qty < 0 ? -qty : qty);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: 1234567 has
        // six left after the 1, then three, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return qty < 0 ? "-" + out : out;
}

} // namespace tvl::desk
