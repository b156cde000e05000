// The editor checks nothing it writes: the engine reports a text it cannot read and skips the row,
// and a saved row is read afresh, so a mended text lets the slice go again.
#include "addons/Spandler/core/SliceEditor.h"

#include "addons/shared/VbText.h"

namespace tvl::spandler {

namespace {
int Wrap(int secondsOfDay) { return ((secondsOfDay % 86400) + 86400) % 86400; }
int StepOf(StepKey k) {
    switch (k) {
    case StepKey::Left: return -60;
    case StepKey::Right: return 60;
    case StepKey::Up: return 1;
    case StepKey::Down: return -1;
    }
    return 0;
}
std::int64_t DayStart(std::int64_t local) { return (local >= 0 ? local / 86400 : (local - 86399) / 86400) * 86400; }
} // namespace

bool SliceEditor::LoadOrder(const SliceBook& book, int intRowNum) {
    if (intRowNum < 1 || std::size_t(intRowNum) > book.slices.size())
        return false;
    const SliceRow& r = book.slices[std::size_t(intRowNum) - 1];
    key_ = r.key;
    side = r.col[kSide];
    qty = r.col[kSliceQty];
    sym = r.col[kSymbol];
    price = r.col[kOrdPrice];
    mod = r.col[kMod];
    acct = r.col[kAcct];
    dest = r.col[kDest];
    if (r.col[kSendTime] != "ASAP")
        if (const auto t = ReadTimeOfDay(r.col[kSendTime]))
            sendTime = *t;
    expTime = r.col[kExpTime];
    expAct = r.col[kExpAction];
    loadedSendTime_ = sendTime;
    return true;
}

bool SliceEditor::Save(SliceBook& book, std::int64_t now) const {
    SliceRow* r = book.FindSlice(key_);
    if (!r)
        return false;
    auto& c = r->col;
    // An ASAP slice whose time the trader left alone keeps its turn behind the parent's working
    // slice: the picker's time would send it at once beside that slice, or expire it unsent.
    if (c[kSendTime] != "ASAP" || sendTime != loadedSendTime_) {
        if (c[kSendTime] == "ASAP" || r->sendDay == 0)
            r->sendDay = DayStart(now);
        c[kSendTime] = TimeOfDayText(sendTime);
    }
    c[kSide] = side;
    // "Lvs Qty" stays as it was: the engine sends "Slice Qty", and the order's updates write the leaves.
    c[kSliceQty] = qty;
    c[kSymbol] = sym;
    c[kOrdPrice] = price;
    r->priceChoice = price;
    c[kMod] = mod;
    c[kAcct] = acct;
    c[kDest] = dest;
    if (c[kExpTime] == "N/A" || r->expDay == 0)
        r->expDay = DayStart(now);
    c[kExpTime] = expTime;
    c[kExpAction] = expAct;
    r->badInputReported = false;
    return true;
}

bool SliceEditor::CancelSlice(SliceBook& book) const {
    for (std::size_t i = 0; i < book.slices.size(); ++i) {
        const SliceRow& r = book.slices[i];
        if (r.key != key_)
            continue;
        // Whatever its status, and no order is cancelled: a sent slice's order keeps working.
        book.slices.erase(book.slices.begin() + std::ptrdiff_t(i));
        return true;
    }
    return false;
}

void SliceEditor::ModifierKeyUp(std::optional<StepKey> key) {
    if (mod.empty())
        mod = "0.00";
    if (key == StepKey::Up || key == StepKey::Down)
        mod = addons::FormatNumber(addons::Val(mod) + (key == StepKey::Up ? 0.01 : -0.01), "0.00");
}

void SliceEditor::ExpTimeKeyDown(std::optional<StepKey> key, int nowSecondsOfDay) {
    if (expTime.empty()) {
        expTime = TimeOfDayText(nowSecondsOfDay);
        return;
    }
    if (!key)
        return;
    // A text that is no time ("N/A") steps from now, so the field stays usable.
    const int from = ReadTimeOfDay(expTime).value_or(nowSecondsOfDay);
    expTime = TimeOfDayText(Wrap(from + StepOf(*key)));
}

void SliceEditor::SendTimeKeyDown(StepKey key) { sendTime = Wrap(sendTime + StepOf(key)); }

} // namespace tvl::spandler
