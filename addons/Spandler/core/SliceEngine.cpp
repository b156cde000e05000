// Every routine walks the lists by position and looks its row up again after a call that may let
// events in, so an update or a removal meanwhile never leaves it holding a stale row.
#include "addons/Spandler/core/SliceEngine.h"

#include "addons/Spandler/core/OrderStatus.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"

#include <cmath>
#include <ctime>

namespace tvl::spandler {

namespace {

constexpr const char* kProgram = "Spandler";

// Rounds down to midnight for times before zero as well: 90000 gives 86400, and -1 gives -86400,
// where plain division would give 0. Send and Tick rely on local minus DayOf(local) lying between
// 0 and 86399.
std::int64_t DayOf(std::int64_t local) { return (local >= 0 ? local / 86400 : (local - 86399) / 86400) * 86400; }

std::string FirstChar(const std::string& s) { return s.empty() ? std::string() : s.substr(0, 1); }

// A side outside these three gives an empty code, which FillCommon puts on the ticket unchanged.
std::string SideCode(const std::string& side) {
    if (side == "BUY")
        return "B";
    if (side == "SELL")
        return "S";
    if (side == "SHORT")
        return "T";
    return {};
}

// Marks an option symbol. The length test comes first because the compare starts two characters
// from the end; FillCommon later cuts those same two characters off.
bool EndsWithO(const std::string& sym) { return sym.size() >= 2 && sym.compare(sym.size() - 2, 2, ".O") == 0; }

// Takes the text before the first blank. A symbol with no blank, or one that starts with a blank,
// is returned whole, so the result is empty only for an empty symbol.
std::string Underlying(const std::string& sym) {
    const auto blank = sym.find(' ');
    return blank == std::string::npos || blank == 0 ? sym : sym.substr(0, blank);
}

// Drops the separators by position, so it depends on TimeOfDayText giving two-digit fields:
// "09:30:00" becomes "093000".
std::string HHMMSS(std::int64_t local) {
    const std::string t = TimeOfDayText(local - DayOf(local));
    return t.substr(0, 2) + t.substr(3, 2) + t.substr(6, 2);
}

// The quote cell a price choice names, or none when the choice names no quote.
std::optional<int> QuoteColumnOf(const std::string& choice) {
    if (choice == "(Bid)")
        return kQBid;
    if (choice == "(Ask)")
        return kQAsk;
    if (choice == "(Last)")
        return kQLast;
    return std::nullopt;
}

// A value that does not convert reads as 0. For record ids 0 means "no order yet", so such an id
// behaves like a missing one in the tracking and cancel code.
std::int32_t RoundedLong(double v) { return addons::ToLong(v).value_or(0); }

// Carries an error number and its text from any depth of Send to the handler at its end, which
// shows both in one box.
struct SendFailure {
    int code;
    std::string text;
};

} // namespace

// ---- Send ------------------------------------------------------------------------------------

SendResult SliceEngine::Send(EntryPanel& p) {
    // Each refused check leaves Send through here: the trader sees the text, and the caller gets
    // false with the name of the control to focus, or an empty name when there is none.
    auto box = [&](const std::string& text, Box b, const char* focus) {
        if (host.message)
            host.message(text, kProgram, b);
        return SendResult{false, focus};
    };
    const std::int64_t now = host.now ? host.now() : 0;
    try {
        if (p.inter.empty())
            return box("Please enter an interval.", Box::Plain, "txtInter");
        const auto interval = addons::StrictNumber(p.inter);
        if (!interval)
            throw SendFailure{13, "Type mismatch"};
        // An interval of zero means an untimed order: its slices carry no clock times, and Tick
        // sends them one after another as the parent becomes free.
        const bool timed = *interval != 0;
        // The pickers show a time of day alone: a window left open past midnight still holds the
        // day it started on, which the trader neither sees nor can change. Such a slicing starts
        // at its time of day today, so the start-time check below compares times of day.
        if (timed && host.now && DayOf(p.startTime) < DayOf(now)) {
            // Both ends move by the same whole number of days, so the window keeps its length and
            // its times of day. The panel itself is changed, and stays so even if a later check
            // refuses the entry.
            const std::int64_t shift = DayOf(now) - DayOf(p.startTime);
            p.startTime += shift;
            p.endTime += shift;
        }
        // 0.25 minutes is 15 seconds. Negative intervals count as timed too, so they are refused
        // here.
        if (timed && addons::Val(p.inter) < 0.25) {
            // The text shows the user's own decimal sign, put over the point at position 1.
            std::string min = "0.25";
            min[1] = addons::UserNumberLocale().decimal;
            return box("Minimum slice interval is " + min + " minutes.", Box::Plain, "");
        }
        // A start equal to the current second still passes. Tick accepts a slice up to 5 seconds
        // after its send time.
        if (timed && p.startTime < now)
            return box("Start time has past.", Box::Plain, "");
        if (p.side.text.empty())
            return box("Please select a side.", Box::Error, "");
        if (p.qty.empty())
            return box("Enter a slice quantity.", Box::Error, "txtQty");
        if (p.sym.empty())
            return box("Enter a symbol.", Box::Error, "txtSym");
        if (p.price.text.empty())
            return box("Enter a price.", Box::Error, "cboPrice");
        if (p.dest.text.empty())
            return box("Enter a destination.", Box::Error, "cboDest");
        if (p.slices.empty())
            return box("Invalid number of slices.", Box::Error, "txtSlices");
        if (p.expAct.text.empty())
            return box("Enter an expiration action.", Box::Error, "cboExpAct");
        if (p.acct.text.empty())
            return box("Enter an account.", Box::Error, "cboAcct");

        // The order log.
        const std::string line = p.side.text + "~" + p.qty + "~" + p.sym + "~" + p.price.text + "~" + p.mod + "~" +
                                 p.dest.text + "~" + p.acct.text + "~" + HHMMSS(p.startTime) + "~" +
                                 HHMMSS(p.endTime) + "~" + p.inter + "~" + p.slices + "~" + p.totalQty + "~" +
                                 FirstChar(p.expAct.text);
        // Logging comes before any row is added, so if it throws an AddonError the book is still
        // untouched.
        if (host.writeLog)
            host.writeLog(line);

        // The quote row, once per symbol.
        const std::string sym = Trim(p.sym);
        if (!book.QuoteOf(p.sym)) {
            QuoteRow q;
            // The row count at the end keeps keys apart when two quotes for the same symbol text
            // are added within one second.
            q.key = sym + "-" + std::to_string(now) + "-" + std::to_string(book.quotes.size());
            q.col[kQSymbol] = p.sym;
            book.quotes.push_back(q);
            // An option is registered without its last two characters, the same cut FillCommon
            // makes for the ticket. OnQuote looks symbols up under this registered name.
            const std::string quoteSym = p.optionOrder ? p.sym.substr(0, p.sym.size() - 2) : sym;
            // registered_ grows in step with book.quotes, so a position in one is a position in
            // the other. The index stores that position counted from 1, and OnQuote subtracts 1
            // again. Adding to one list without the other would send prices to the wrong row.
            registered_.push_back(quoteSym);
            if (!symbolIndex_.Exists(quoteSym))
                symbolIndex_.Add(quoteSym, int(registered_.size()));
            if (host.registerQuote)
                host.registerQuote(quoteSym, p.optionOrder ? "O" : "*");
        }

        // The parent.
        const std::string parentId = std::to_string(parentSeqNum);
        ParentRow parent;
        parent.key = parentId + "-" + sym;
        // The key joins the parent number and the symbol, so a clash means that number was already
        // used for this symbol. It is checked before the row is added.
        for (const auto& other : book.parents)
            if (other.key == parent.key)
                throw SendFailure{35602, "Key is not unique in collection"};
        parent.col[kPStatus] = "New";
        parent.col[kPSymbol] = p.sym;
        parent.col[kPSide] = p.side.text;
        parent.col[kPTotalQty] = p.totalQty;
        // A numeric price is shown with the modifier already added, 10.5 and 0.25 as 10.75. A
        // quote choice or a market order has no number yet, so the choice and the modifier stand
        // side by side.
        parent.col[kPOrderPrice] = addons::StrictNumber(p.price.text)
                                       ? addons::ShortestDecimal(addons::Val(p.price.text) + addons::Val(p.mod))
                                       : p.price.text + "  " + p.mod;
        parent.col[kPDest] = p.dest.text;
        parent.col[kPAcct] = p.acct.text;
        parent.col[kPInterval] = p.inter;
        parent.col[kPOrderId] = parentId;
        // "0" means no slice of this parent is out. Tick sends the next slice of an untimed parent
        // only in this state, and SendSlice sets it to "1".
        parent.col[kPWorkingOrder] = "0";
        book.parents.push_back(parent);

        // The desk cap and the split.
        const std::int32_t D = ignoreTotalQty ? 0 : p.desk.totalQty;
        // D is the desk's total, with 0 meaning no cap, and R is what the desk total exceeds the
        // entered total by. With a desk total of 1000, an entered total of 900 and three slices of
        // 300, R is 100 and the slices become 400, 300 and 300.
        std::int32_t R = 0;
        if (D >= 1) {
            const auto r = addons::ToLong(double(D) - addons::Val(p.totalQty));
            if (!r)
                throw SendFailure{6, "Overflow"};
            R = *r;
        }
        const auto n = addons::ToInt(addons::Val(p.slices));
        if (!n)
            throw SendFailure{6, "Overflow"};
        const double q = addons::Val(p.qty);
        const double I = addons::Val(p.inter);
        std::int64_t S = 0;
        for (int k = 1; k <= *n; ++k) {
            // Only the first slice takes the remainder, and only a positive one. A negative R is
            // not subtracted here; the cap below shortens the later slices instead.
            const auto e0 = addons::ToLong(k == 1 && R > 0 ? q + R : q);
            if (!e0)
                throw SendFailure{6, "Overflow"};
            std::int64_t e = *e0;
            if (D > 0) {
                // S is the quantity already handed out. With a cap of 500 and slices of 200 the
                // result is 200, 200 and 100; a fourth slice would get 0, so the loop stops there
                // rather than add an empty row.
                if (S + e > D)
                    e = D - S;
                if (e <= 0)
                    break;
            }
            S += e;
            SliceRow row;
            // For slice 1 of parent 7 in XYZ the key is "1-XYZ-7-Key". SendSlice and ExpireSlice
            // keep this key and use it to find the row again after a call, so it has to be unique
            // in the book.
            row.key = std::to_string(k) + "-" + sym + "-" + parentId + "-Key";
            auto& c = row.col;
            c[kSlice] = std::to_string(k);
            c[kStatus] = "Pending";
            c[kSide] = p.side.text;
            c[kSliceQty] = std::to_string(e);
            c[kSymbol] = p.sym;
            c[kOrdPrice] = p.price.text;
            // OnOrderUpdate overwrites the order price column with the order's limit, so the
            // trader's original choice is kept separately for ExpireSlice to price a replacement
            // from.
            row.priceChoice = p.price.text;
            c[kMod] = p.mod;
            c[kAcct] = p.acct.text;
            c[kDest] = p.dest.text;
            if (timed) {
                // Slice k runs from (k-1) to k intervals after the start, less one second. At 0.25
                // minutes the first slice is sent at +0 and expires at +14, and the second is sent
                // at +15. Rounding each offset from the start keeps fractional intervals from
                // drifting.
                const std::int64_t sendAt = p.startTime + std::llround((k - 1) * I * 60);
                const std::int64_t expAt = p.startTime + std::llround(k * I * 60) - 1;
                c[kSendTime] = TimeOfDayText(sendAt - DayOf(sendAt));
                c[kExpTime] = TimeOfDayText(expAt - DayOf(expAt));
                // The columns show a time of day only. The day is kept beside it, so a window that
                // runs past midnight still compares correctly when Tick adds the two.
                row.sendDay = DayOf(sendAt);
                row.expDay = DayOf(expAt);
            } else {
                // Tick tests for these exact words to keep untimed slices out of its two clock
                // passes.
                c[kSendTime] = "ASAP";
                c[kExpTime] = "N/A";
            }
            c[kExpAction] = p.expAct.text;
            c[kExecQty] = "0";
            c[kLvsQty] = p.qty;
            c[kRecId] = "0";
            c[kParentOrderId] = parentId;
            c[kParentRecordId] = std::to_string(p.desk.recordId);
            c[kFwdDesk] = p.desk.noForward ? "True" : "False";
            c[kCovered] = FirstChar(p.covered.text);
            c[kOpenClose] = FirstChar(p.oc.text);
            c[kStrike] = p.strike.text;
            c[kMaturity] = p.exp.text;
            c[kPutCall] = FirstChar(p.pc.text);
            if (book.FindSlice(row.key))
                throw SendFailure{35602, "Key is not unique in collection"};
            book.slices.push_back(std::move(row));
        }

        // The desk's order is used up only now, when all slices exist. A refused or failed entry
        // keeps it, so the cap still applies to the next try.
        p.desk = DeskState{};
        p.deskCaption.clear();
        p.deskCaptionShown = false;
        // The number moves on only after a complete parent, and the host is given the new value to
        // store.
        ++parentSeqNum;
        if (host.storeParentSeq)
            host.storeParentSeq(parentSeqNum);
        // Fills in the new parent's executed and leaves totals, which were not set when its row
        // was built.
        RefreshParentOrders();
        return SendResult{true, ""};
    } catch (const SendFailure& f) {
        return box("There was an error generating the parent order.\n" + std::to_string(f.code) + " - " + f.text,
                   Box::Error, "");
    } catch (const addons::AddonError& e) { // the order log, for one
        return box("There was an error generating the parent order.\n" + std::to_string(e.Number()) + " - " +
                       e.Description(),
                   Box::Error, "");
    }
}

// ---- The tick --------------------------------------------------------------------------------

void SliceEngine::ReportBadInput(SliceRow& row, const std::string& what) {
    // The flag is set before the box opens, so a tick that runs while the box is up does not
    // report the row again. Nothing here clears it: Tick leaves the row alone from then on.
    if (row.badInputReported)
        return;
    row.badInputReported = true;
    if (host.message)
        host.message("Slice " + row.key + " is skipped: its " + what + " cannot be read.", kProgram, Box::Error);
}

// Expiry runs before sending. A slice expires strictly after its last second, which is the very
// second its successor is due, so a single tick cancels or replaces the old order first and then
// sends the next one.
void SliceEngine::Tick() {
    const std::int64_t now = host.now ? host.now() : 0;
    clock = TimeOfDayText(now - DayOf(now));

    // The pass covers the rows present at its start. The second bound is needed because a cancel
    // or a submit can let events remove rows while the loop runs.
    const std::size_t count = book.slices.size();
    for (std::size_t i = 0; i < count && i < book.slices.size(); ++i) {
        SliceRow& r = book.slices[i];
        if (r.col[kExpTime] == "N/A" || r.badInputReported)
            continue;
        const auto tod = ReadTimeOfDay(r.col[kExpTime]);
        if (!tod) {
            ReportBadInput(r, "expiration time \"" + r.col[kExpTime] + "\"");
            continue;
        }
        // The row stays past its time on every later tick, so ExpireSlice is called again and
        // again; its own flag and leaves checks make the repeats harmless.
        if (now - (r.expDay + *tod) > 0)
            ExpireSlice(i);
    }

    for (std::size_t i = 0; i < book.slices.size(); ++i) {
        SliceRow& r = book.slices[i];
        // SendSlice changes the status from "Pending" before it submits, so a nested or later tick
        // does not send the same slice twice.
        if (r.col[kSendTime] == "ASAP" || r.col[kStatus] != "Pending" || r.badInputReported)
            continue;
        const auto tod = ReadTimeOfDay(r.col[kSendTime]);
        if (!tod) {
            ReportBadInput(r, "send time \"" + r.col[kSendTime] + "\"");
            continue;
        }
        const std::int64_t d = now - (r.sendDay + *tod);
        if (d < 0)
            continue;
        // A slice may go out up to 5 seconds late. With a send time of 09:30:00 a tick at 09:30:05
        // still sends it; one at 09:30:06 marks it expired with nothing left, so a stalled clock
        // does not release a burst of old slices.
        if (d <= 5) {
            SendSlice(i);
        } else {
            r.col[kStatus] = "Expired";
            r.col[kLvsQty] = "0";
        }
    }

    for (std::size_t p = 0; p < book.parents.size(); ++p) {
        const ParentRow& parent = book.parents[p];
        // Only untimed parents with no slice out get past this line.
        if (addons::Val(parent.col[kPInterval]) != 0 || addons::Val(parent.col[kPWorkingOrder]) != 0)
            continue;
        // Copied, because the parent's row can move or go while SendSlice waits.
        const std::string id = parent.col[kPOrderId];
        for (std::size_t i = 0; i < book.slices.size(); ++i) {
            const SliceRow& r = book.slices[i];
            if (r.col[kParentOrderId] == id && r.col[kStatus] == "Pending" && !r.badInputReported) {
                SendSlice(i);
                // At most one slice per parent and tick, in list order. The next has to wait until
                // OnOrderUpdate sees this one filled or cancelled.
                break;
            }
        }
    }
}

void SliceEngine::SendError(int number, const std::string& description) {
    if (host.message)
        host.message("There was an error sending the order.\r\n" + std::to_string(number) + " " + description,
                     kProgram, Box::Error);
}

void SliceEngine::NoAnswer(const OrderTicket& t) {
    if (host.message)
        host.message("The workstation did not answer the order " + t.clOrdId +
                         " in time. It may have been sent: it is kept, and its updates will show it.",
                     kProgram, Box::Plain);
}

void SliceEngine::AdvanceSeq() {
    // Runs from 1 to 9999 and then starts at 1 again. The number ends every client order id made
    // here.
    seqNum = seqNum >= 9999 ? 1 : std::int16_t(seqNum + 1);
    if (host.storeSeq)
        host.storeSeq(seqNum);
}

// Gives 14 digits with the time and 8 without. First orders use the long form and replacements the
// short one.
std::string SliceEngine::DateText(bool withTime) const {
    const std::time_t t = std::time_t(host.now ? host.now() : 0);
    std::tm tm{};
    gmtime_r(&t, &tm); // the clock's seconds already carry the local offset
    char buf[32];
    std::strftime(buf, sizeof buf, withTime ? "%Y%m%d%H%M%S" : "%Y%m%d", &tm);
    return buf;
}

void SliceEngine::SetWorking(const std::string& parentId, const char* value) {
    for (auto& parent : book.parents)
        if (parent.col[kPOrderId] == parentId)
            parent.col[kPWorkingOrder] = value;
}

namespace {
// The ticket fields a slice and its replacement share: instrument, symbol, options, parent, side.
void FillCommon(OrderTicket& t, const SliceRow& r) {
    const auto& c = r.col;
    // The option fields are filled only for a symbol ending in ".O". Quantity, price and client
    // order id are left to the caller, since a slice and its replacement differ in them.
    t.option = EndsWithO(c[kSymbol]);
    if (t.option) {
        t.sym = c[kSymbol].substr(0, c[kSymbol].size() - 2);
        t.instrument = "O";
        t.coverUncover = c[kCovered];
        t.openClose = c[kOpenClose];
        t.strike = addons::Val(c[kStrike]);
        t.maturity = c[kMaturity];
        t.putCall = c[kPutCall];
        t.underlying = Underlying(c[kSymbol]);
    } else {
        t.sym = c[kSymbol];
        t.instrument = "E";
    }
    t.acct = c[kAcct];
    t.dest = c[kDest];
    t.tif = "D";
    t.parentRecordId = RoundedLong(addons::Val(c[kParentRecordId]));
    // Only an order that came from a desk record carries flags, so the forward column has no
    // effect when the record id is 0.
    if (t.parentRecordId > 0) {
        t.flags.push_back(24);
        if (c[kFwdDesk] == "True")
            t.flags.push_back(8);
    }
    t.side = SideCode(c[kSide]);
}
} // namespace

void SliceEngine::SendSlice(std::size_t index) {
    SliceRow& r = book.slices[index];
    const std::string key = r.key;
    // Quantity and modifier are checked before the status changes, so an unreadable row is
    // reported and stays "Pending" but is never submitted.
    const auto qty = addons::StrictLong(r.col[kSliceQty]);
    if (!qty) {
        ReportBadInput(r, "slice quantity \"" + r.col[kSliceQty] + "\"");
        return;
    }
    if (!r.col[kMod].empty() && !addons::StrictNumber(r.col[kMod])) {
        ReportBadInput(r, "modifier \"" + r.col[kMod] + "\"");
        return;
    }
    // The modifier is held in single precision and widened again when added to a price, so 0.05
    // adds about 0.0500000007.
    const float mod = float(addons::Val(r.col[kMod]));
    const std::string parentId = r.col[kParentOrderId];
    // Set before anything that can let events in, because Tick picks only "Pending" rows. An early
    // return below therefore leaves the slice at "New", and it is not tried again.
    r.col[kStatus] = "New";

    OrderTicket t;
    FillCommon(t, r);
    t.qty = *qty;
    const std::string choice = r.col[kOrdPrice];
    t.priceType = choice == "MKT" ? 1 : 5;
    // The first quote row for the symbol decides the price. A quote choice reads its cell, a
    // number is used directly, both with the modifier added, and a market order gets no limit.
    for (std::size_t qi = 0; qi < book.quotes.size(); ++qi) {
        const QuoteRow& q = book.quotes[qi];
        if (Trim(q.col[kQSymbol]) != r.col[kSymbol])
            continue;
        if (const auto cell = QuoteColumnOf(choice)) {
            if (q.col[*cell].empty()) {
                // The texts are picked by the column number itself, so the bid, ask and last
                // columns must keep positions 1, 2 and 3. The error numbers run 600, 601 and 602
                // in the same order.
                static const char* const words[] = {"", "Bid price not available.", "Ask price not available.",
                                                    "Last price not available."};
                SendError(600 + *cell - kQBid, words[*cell]);
                return;
            }
            t.lmtPrice = addons::Val(q.col[*cell]) + double(mod);
        } else if (choice != "MKT") {
            if (const auto fixed = addons::StrictNumber(choice)) {
                t.lmtPrice = *fixed + double(mod);
            } else if (host.message) {
                host.message("Could not get limit price for order.\r\nstrPrice = " + choice + "\r\nLine number: " +
                                 std::to_string(qi + 1),
                             "Order sending error.", Box::Plain);
            }
        }
        break;
    }
    t.clOrdId = "S-" + t.acct + "-" + DateText(true) + "-" + std::to_string(seqNum);
    // Stored before the call, so an update that arrives while the submit still waits can be
    // matched to this row by its id.
    r.col[kClOrdId] = t.clOrdId;
    AdvanceSeq();

    // The parent waits from before the call: the slice's fill can arrive while the call still waits,
    // and must not find the parent marked working only afterwards.
    std::vector<std::string> wasWorking;
    // The old flags are saved in list order and put back in the same order if the call fails. The
    // size check there covers a parent that was added during the wait.
    for (const auto& parent : book.parents)
        if (parent.col[kPOrderId] == parentId)
            wasWorking.push_back(parent.col[kPWorkingOrder]);
    SetWorking(parentId, "1");
    std::string why;
    // From here until Recorded, updates for this id are held back, so the host is not given an
    // update for an order it has not yet recorded as sent.
    Submitting(t.clOrdId);
    const int result = host.submit ? host.submit(t, &why) : SliceHost::kCallFailed;
    SliceRow* row = book.FindSlice(key); // events may have arrived while the call waited
    if (result == SliceHost::kCallFailed) {
        // A failing call leaves the parent as it was.
        std::size_t at = 0;
        for (auto& parent : book.parents)
            if (parent.col[kPOrderId] == parentId && at < wasWorking.size())
                parent.col[kPWorkingOrder] = wasWorking[at++];
        unrecorded_.erase(t.clOrdId);
        SendError(-1, why);
        return;
    }
    if (result == SliceHost::kNoReply) {
        NoAnswer(t);
        row = book.FindSlice(key); // and while the box was open
    }
    // The answer is judged by its low 16 bits, so 65535 counts as -1. The no-reply value is
    // excluded from the test because it is not an answer.
    const auto code = std::int16_t(result);
    if (result != SliceHost::kNoReply && code < 0) {
        unrecorded_.erase(t.clOrdId);
        // The slice stays "New" and its parent waits: a refusal (buying power, say) must not fire
        // the rest of the order; the trader clears it with the parent's commands.
        const auto [text, title] = SubmitErrorText(code, t);
        if (host.message)
            host.message(text, title, Box::Plain);
        return;
    }
    // An unanswered call may have placed the order: it is recorded, so its updates find it.
    if (host.recordSent && row)
        host.recordSent(t, SentOrder{row->col[kExpTime], FirstChar(row->col[kExpAction]), choice, mod,
                                     RoundedLong(addons::Val(parentId))});
    Recorded(t.clOrdId);
}

// Creates an empty slot for the id, or clears an old one if the id comes round again.
void SliceEngine::Submitting(const std::string& clOrdId) { unrecorded_[clOrdId].reset(); }

void SliceEngine::Recorded(const std::string& clOrdId) {
    const auto it = unrecorded_.find(clOrdId);
    if (it == unrecorded_.end())
        return;
    // The held update is copied and its slot removed before the host is called. If the slot were
    // still there, an update arriving during that call would be held again and then dropped.
    const std::optional<OrderUpdate> held = it->second;
    unrecorded_.erase(it);
    if (held && host.recordUpdate)
        host.recordUpdate(*held, std::string());
}

// Acts on the first letter of the expiration action: X cancels, M cancels and replaces at market,
// U cancels and replaces at the current price choice. Any other letter leaves the order working.
void SliceEngine::ExpireSlice(std::size_t index) {
    SliceRow& r = book.slices[index];
    if (r.expiryTaken)
        return;
    const std::string key = r.key;
    const std::int32_t rec = RoundedLong(addons::Val(r.col[kRecId]));
    const double leaves = addons::Val(r.col[kLvsQty]);
    // Nothing is left to work, or a cancel is already under way.
    if (leaves == 0 || r.col[kStatus] == "Cxl Pending")
        return;
    const std::string letter = FirstChar(r.col[kExpAction]);
    if (letter == "X") {
        // Set before the call so a tick that runs during the cancel does not send a second one.
        r.expiryTaken = true;
        if (host.cancel)
            host.cancel(r.col[kAcct], rec);
        return;
    }
    if (letter != "M" && letter != "U")
        return;
    if (!r.col[kMod].empty() && !addons::StrictNumber(r.col[kMod])) {
        ReportBadInput(r, "modifier \"" + r.col[kMod] + "\"");
        return;
    }
    // All the checks that can refuse the row come before the cancel, so a slice is not cancelled
    // when its replacement could not be built.
    const auto lvs = addons::ToLong(leaves);
    if (!lvs) {
        ReportBadInput(r, "leaves quantity \"" + r.col[kLvsQty] + "\"");
        return;
    }
    const float mod = letter == "U" ? float(addons::Val(r.col[kMod])) : 0.f;

    OrderTicket t;
    FillCommon(t, r);
    // The replacement works what is left of the slice, so a partly filled slice cannot overfill.
    t.qty = *lvs;
    t.priceType = letter == "M" ? 1 : 5;
    if (letter == "U") {
        // Three sources are tried in order: the chosen quote if it has a value, a fixed number,
        // and last the limit of the working order. That limit already includes the modifier, so it
        // is not added again.
        std::optional<double> price;
        const auto cell = QuoteColumnOf(r.priceChoice);
        const QuoteRow* q = book.QuoteOf(r.col[kSymbol]);
        if (cell && q && !q->col[*cell].empty())
            price = addons::Val(q->col[*cell]) + double(mod);
        else if (const auto fixed = addons::StrictNumber(r.priceChoice))
            price = *fixed + double(mod);
        else if (addons::Val(r.col[kOrdPrice]) > 0) // the working order's limit
            price = addons::Val(r.col[kOrdPrice]);
        if (!price) {
            ReportBadInput(r, "current price for \"" + r.priceChoice + "\"");
            return;
        }
        t.lmtPrice = price;
    }
    r.expiryTaken = true;
    // This id has the date without the time, so within one day and account only the sequence
    // number tells replacements apart.
    t.clOrdId = "S-" + t.acct + "-" + DateText(false) + "-" + std::to_string(seqNum);
    AdvanceSeq();
    // The replacement is tied to the slice before the calls: their updates (the first order's
    // cancel, the new order's acceptance) can arrive while the calls still wait.
    const std::string account = r.col[kAcct];
    const std::string before = r.replacementClOrdId;
    r.replacementClOrdId = t.clOrdId;
    r.firstRecId = rec;
    // What the slice has executed so far becomes the base to which the replacement's own fills are
    // added. With 100 done and 50 filled by the replacement, the slice shows 150.
    r.firstOrderExec = RoundedLong(addons::Val(r.col[kExecQty]));
    if (host.cancel)
        host.cancel(account, rec);
    std::string why;
    Submitting(t.clOrdId);
    const int result = host.submit ? host.submit(t, &why) : SliceHost::kCallFailed;
    SliceRow* row = book.FindSlice(key);
    const bool unanswered = result == SliceHost::kNoReply;
    const bool refused = result == SliceHost::kCallFailed || (!unanswered && std::int16_t(result) < 0);
    // The id is put back only if the row still names this replacement, so a newer one set during
    // the wait is kept.
    if (refused && row && row->replacementClOrdId == t.clOrdId)
        row->replacementClOrdId = before; // nothing to follow: the slice keeps its first order
    if (refused)
        unrecorded_.erase(t.clOrdId);
    if (result == SliceHost::kCallFailed) {
        SendError(-1, why);
        return;
    }
    if (unanswered) {
        NoAnswer(t);
        row = book.FindSlice(key);
    } else if (std::int16_t(result) < 0) {
        const auto [text, title] = SubmitErrorText(std::int16_t(result), t);
        if (host.message)
            host.message(text, title, Box::Plain);
        return;
    }
    if (!row) {
        unrecorded_.erase(t.clOrdId);
        return;
    }
    // Uses the row found again after the calls. A market replacement is recorded with an empty
    // price choice.
    if (host.recordSent)
        host.recordSent(t, SentOrder{"16:00:00", "N", letter == "M" ? std::string() : row->priceChoice, mod,
                                     RoundedLong(addons::Val(row->col[kParentOrderId]))});
    Recorded(t.clOrdId);
}

std::pair<std::string, std::string> SliceEngine::SubmitErrorText(int code, const OrderTicket& t) {
    static const char* const texts[] = {
        "Basket cannot be sent. Account is not valid.",
        "Order cannot be sent. Side is not valid.",
        "Order cannot be sent. Quantity is not valid.",
        "Order cannot be sent. Symbol is not valid.",
        "Order cannot be sent. Price Type is not valid.",
        "Order cannot be sent. TIF is not valid.",
        "Order cannot be sent. Destination is not valid.",
        "Order cannot be sent. This order would violate your exposure limit.",
        "Order cannot be sent. NYSE+ Rules Violation.",
        "Order cannot be sent. NYSE+ 30 Second Rule Violation.",
        "Order cannot be sent. SelectNet short sales are disabled.",
        "Order cannot be sent. Long sale position rule violation.",
        "Order cannot be sent. Short sale position rule violation.",
        "Order cannot be sent. Long sale position rule violation.",
        "ActiveX API not enabled.",
        "Order cannot be sent. Tarvelle Trader Qor is offline.",
        "Order cannot be sent. Security not marked as located.",
        "Futures order cannot be sent. Order size violation.",
        "Futures order cannot be sent. Position size violation.",
        "Futures order cannot be sent. Margin violation.",
        "Futures order cannot be sent. P/L violation.",
        "Futures order cannot be sent. Account not enabled for this product."};
    if (code == -1)
        return {texts[0], "Error submitting order"};
    if (code <= -2 && code >= -22) {
        // Codes -1 to -22 map to the table by position, so -4 gives the fourth text, the one about
        // the symbol. The order of the table must not change. -1 is shown without the order line,
        // and a code outside the range falls through to the unknown reject.
        const std::string order =
            t.side + " " + std::to_string(t.qty) + " " + t.sym + " " + t.dest + " " + t.acct;
        return {std::string(texts[-code - 1]) + "\r\n" + order, "Error submitting order"};
    }
    return {"Unknown reject. Reject Number = " + std::to_string(code), "Order Reject"};
}

// ---- Tracking --------------------------------------------------------------------------------

void SliceEngine::OnOrderUpdate(const OrderUpdate& u) {
    const std::string name = OrderStatusName(u.status);
    const std::string& ot = u.orderTime;
    // Picks hour and minute at fixed positions and the seconds from the last two characters, so
    // YYYYMMDD093015 gives "09:30:15". A shorter text gives an empty time.
    const std::string time =
        ot.size() >= 14 ? ot.substr(8, 2) + ":" + ot.substr(10, 2) + ":" + ot.substr(ot.size() - 2) : std::string();
    // While the submit is still waiting only the latest update is kept; a newer one replaces it.
    // The row below is brought up to date at once either way.
    if (const auto held = unrecorded_.find(u.clOrdId); !u.clOrdId.empty() && held != unrecorded_.end())
        held->second = u;
    else if (host.recordUpdate)
        host.recordUpdate(u, time);

    SliceRow* row = nullptr;
    bool isReplacement = false;
    for (auto& r : book.slices) {
        // An empty id or a record id of 0 must not be compared: unsent rows hold exactly these
        // values and would all match.
        const bool byId = !u.clOrdId.empty() && (r.col[kClOrdId] == u.clOrdId || r.replacementClOrdId == u.clOrdId);
        const bool byRec = u.recordId != 0 && (RoundedLong(addons::Val(r.col[kRecId])) == u.recordId ||
                                              r.firstRecId == u.recordId || r.replacementRecId == u.recordId);
        if (byId || byRec) {
            row = &r;
            isReplacement = !r.replacementClOrdId.empty() &&
                            ((!u.clOrdId.empty() && u.clOrdId == r.replacementClOrdId) ||
                             (u.recordId != 0 && u.recordId == r.replacementRecId));
            break;
        }
    }
    if (!row) {
        RefreshParentOrders();
        return;
    }
    if (!row->replacementClOrdId.empty() && !isReplacement) {
        // The first order of a replaced slice: only what it executed still counts.
        row->firstOrderExec = u.cumExec;
        row->col[kExecQty] = std::to_string(row->firstOrderExec + row->replacementExec);
        RefreshParentOrders();
        return;
    }
    row->col[kStatus] = name;
    // Only a filled or cancelled slice lets its parent's next one go; after a rejection the parent
    // waits, so a server that refuses every slice is not sent one after another.
    if (name == "Filled" || name == "Canceled")
        SetWorking(row->col[kParentOrderId], "0");
    // Follows the order now working, so a later cancel reaches the replacement and not the order
    // it replaced.
    row->col[kRecId] = std::to_string(u.recordId);
    row->col[kOrdPrice] = addons::ShortestDecimal(u.lmtPrice);
    if (isReplacement) {
        row->replacementRecId = u.recordId;
        row->replacementExec = u.cumExec;
        row->col[kExecQty] = std::to_string(row->firstOrderExec + u.cumExec);
        // A new order may be cancelled or replaced again when it expires in its turn.
        row->expiryTaken = row->expiryTaken && !(name == "Canceled" || name == "Filled");
    } else {
        row->col[kExecQty] = std::to_string(u.cumExec);
    }
    row->col[kLvsQty] = std::to_string(u.lvs);
    RefreshParentOrders();
}

void SliceEngine::OnOrderReject(const std::string& clOrdId) {
    // Unsent rows have an empty client order id, so an empty one would reject the first of them.
    if (clOrdId.empty())
        return;
    for (auto& r : book.slices) {
        // Once a replacement has taken over, a rejection naming the first order no longer applies
        // to the slice.
        const bool first = r.col[kClOrdId] == clOrdId && r.replacementClOrdId.empty();
        if (!first && r.replacementClOrdId != clOrdId)
            continue;
        // An order the server took has a record id from its updates: a refusal naming it refuses a
        // cancel of it, not the order, and its updates say where it stands.
        if (first ? RoundedLong(addons::Val(r.col[kRecId])) != 0 : r.replacementRecId != 0)
            break;
        r.col[kStatus] = OrderStatusName(kRejectedStatus);
        // With no leaves the slice is skipped by ExpireSlice and CancelRow. The parent's working
        // flag is not cleared, so its next slice waits.
        r.col[kLvsQty] = "0";
        // A rejection brings only an id, so an update is built for the host's record. It goes
        // through the same hold as real updates, since it too can arrive before the order is
        // recorded as sent.
        OrderUpdate u;
        u.clOrdId = clOrdId;
        u.status = kRejectedStatus;
        u.cumExec = first ? 0 : r.replacementExec;
        if (const auto held = unrecorded_.find(clOrdId); held != unrecorded_.end())
            held->second = u;
        else if (host.recordUpdate)
            host.recordUpdate(u, std::string());
        break;
    }
    RefreshParentOrders();
}

void SliceEngine::RefreshParentOrders() {
    // The totals are summed afresh from the slices each time, so a deleted slice drops out by
    // itself. This has to run after changes to slice quantities or rows for the parent list to
    // agree with them.
    for (auto& parent : book.parents) {
        std::int64_t exec = 0, lvs = 0;
        for (const auto& s : book.slices)
            if (s.col[kParentOrderId] == parent.col[kPOrderId]) {
                exec += RoundedLong(addons::Val(s.col[kExecQty]));
                lvs += RoundedLong(addons::Val(s.col[kLvsQty]));
            }
        parent.col[kPExecQty] = std::to_string(exec);
        parent.col[kPLvsQty] = std::to_string(lvs);
        // The order of the tests matters. With a total of 900, 300 executed and 600 left give
        // "Part. Fill"; 900 executed gives "Filled", compared as text; nothing executed and
        // nothing left gives "Canceled". If no test holds, the old status stays.
        if (exec == 0 && lvs > 0)
            parent.col[kPStatus] = "New";
        else if (exec > 0 && double(exec) < addons::Val(parent.col[kPTotalQty]))
            parent.col[kPStatus] = "Part. Fill";
        else if (parent.col[kPExecQty] == parent.col[kPTotalQty])
            parent.col[kPStatus] = "Filled";
        else if (exec == 0 && lvs == 0)
            parent.col[kPStatus] = "Canceled";
    }
}

void SliceEngine::OnQuote(const std::string& symbol, double bid, double ask, double last, bool snapshot) {
    if (!symbolIndex_.Exists(symbol))
        return;
    const int at = std::any_cast<int>(symbolIndex_.Item(symbol));
    // The stored position counts from 1. It is checked against the list before use, so an entry
    // without a quote row is ignored.
    if (at < 1 || std::size_t(at) > book.quotes.size())
        return;
    QuoteRow& q = book.quotes[std::size_t(at) - 1];
    const std::pair<int, double> cells[] = {{kQLast, last}, {kQBid, bid}, {kQAsk, ask}};
    // A snapshot overwrites all three cells, zeros included. Outside a snapshot a value of zero or
    // less leaves the earlier price standing. Prices are stored as text with two decimals, 10.5 as
    // "10.50".
    for (auto [cell, v] : cells)
        if (snapshot || v > 0)
            q.col[cell] = addons::FormatNumber(v, "#.00");
}

// ---- Menu commands ---------------------------------------------------------------------------

namespace {
// True only if no order was ever tied to the row: no client id, no replacement and no record id.
bool Unsent(const SliceRow& r) {
    return r.col[kClOrdId].empty() && r.replacementClOrdId.empty() && addons::Val(r.col[kRecId]) == 0;
}
} // namespace

bool SliceEngine::CancelRow(SliceRow& r) {
    const std::int32_t rec = RoundedLong(addons::Val(r.col[kRecId]));
    if (addons::Val(r.col[kLvsQty]) <= 0 || rec == 0) // nothing the workstation could cancel
        return false;
    // Events may remove the row during this call, so the reference is not used after it.
    if (host.cancel)
        host.cancel(r.col[kAcct], rec);
    return true;
}

bool SliceEngine::DeleteSlice(const std::string& key) {
    for (std::size_t i = 0; i < book.slices.size(); ++i)
        if (book.slices[i].key == key) {
            // Whatever its status: a sent slice's order keeps working, and its updates find no row.
            book.slices.erase(book.slices.begin() + std::ptrdiff_t(i));
            // Returning straight after the erase ends the loop, so the shifted positions do not
            // matter. The refresh takes the row's quantities out of its parent's totals.
            RefreshParentOrders();
            return true;
        }
    return false;
}

void SliceEngine::DeleteAllPendingSlices() {
    // Walks from the end, so erasing a row does not shift those still to be visited. Besides the
    // status, the row must show no trace of an order.
    for (std::size_t i = book.slices.size(); i-- > 0;)
        if (i < book.slices.size() && book.slices[i].col[kStatus] == "Pending" && Unsent(book.slices[i]))
            book.slices.erase(book.slices.begin() + std::ptrdiff_t(i));
    RefreshParentOrders();
}

void SliceEngine::CancelSliceOrder(const std::string& key) {
    // An unknown key does nothing. The row stays in the list, and its status changes only when the
    // updates come in.
    if (SliceRow* r = book.FindSlice(key))
        CancelRow(*r);
    RefreshParentOrders();
}

void SliceEngine::CancelAllOpenOrders() {
    // Pending slices stay and can still be sent later, since CancelRow passes over rows without a
    // record id. Nothing is erased here, so a forward walk is enough.
    for (std::size_t i = 0; i < book.slices.size(); ++i)
        CancelRow(book.slices[i]);
}

void SliceEngine::CancelParentOrder(const std::string& parentKey) {
    std::string id;
    for (const auto& p : book.parents)
        if (p.key == parentKey)
            id = p.col[kPOrderId];
    // Without this return an unknown key would leave an empty id, which reads as the number 0 in
    // the comparison below.
    if (id.empty())
        return;
    for (std::size_t i = book.slices.size(); i-- > 0;) {
        // The size is tested again on each step because a cancel can let events shorten the list
        // below the position reached.
        if (i >= book.slices.size() || addons::Val(book.slices[i].col[kParentOrderId]) != addons::Val(id))
            continue;
        if (book.slices[i].col[kStatus] == "Pending")
            book.slices.erase(book.slices.begin() + std::ptrdiff_t(i));
        else
            CancelRow(book.slices[i]);
    }
    // The parent's row itself stays. It turns to "Canceled" once none of its slices has anything
    // executed or left.
    RefreshParentOrders();
}

void SliceEngine::CancelAllOrders() {
    // Does for every parent what CancelParentOrder does for one: waiting slices are removed so
    // they cannot be sent later, and the others are asked to cancel.
    for (std::size_t i = book.slices.size(); i-- > 0;) {
        if (i >= book.slices.size())
            continue;
        if (book.slices[i].col[kStatus] == "Pending")
            book.slices.erase(book.slices.begin() + std::ptrdiff_t(i));
        else
            CancelRow(book.slices[i]);
    }
    RefreshParentOrders();
}

} // namespace tvl::spandler
