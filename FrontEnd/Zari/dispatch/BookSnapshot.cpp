// Splitting a book snapshot update into one bid and one ask book update.
#include "FrontEnd/Zari/dispatch/BookSnapshot.h"

#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"

namespace tvl::dispatch {

namespace {

// The update of one row: the row's side, size, price, time and entry, under the snapshot's
// symbol, source number, price code and book kind. A row without a participant is the book's own.
void FillFromRow(const CBookRplyMsg& snap, const CBookItem& row, CBookUpdateMsg& out) {
    out.Clear();
    out.QuoteEntitlement0 = snap.QuoteEntitlement0;
    out.Action = 'C';
    out.Sym = snap.Sym;
    out.Side = row.Side == 'B' ? 'B' : 'S';
    out.Size = row.Size;
    out.Price = row.Price;
    out.Time = row.Time;
    out.MarketMakerId = row.MarketMakerId.empty() ? snap.Origin : row.MarketMakerId;
    out.PriceDisplay = snap.PriceDisplay;
    out.KeyNo = snap.DisplayType;
    out.EntryId = row.EntryId;
    out.ExtraNo = row.ExtraNo;
    out.Object = out.EntryKey();
}

} // namespace

int SplitBookSnapshot(const CBookRplyMsg& snapshot, CBookUpdateMsg& bid, CBookUpdateMsg& ask) {
    int filled = 0;
    for (const auto& row : snapshot.BookItemList) {
        if (!row)
            continue;
        if (row->Side == 'B') {
            if (!(filled & kSnapshotBid)) {
                FillFromRow(snapshot, *row, bid);
                filled |= kSnapshotBid;
            }
        } else if (!(filled & kSnapshotAsk)) {
            FillFromRow(snapshot, *row, ask);
            filled |= kSnapshotAsk;
        }
        if (filled == (kSnapshotBid | kSnapshotAsk))
            break;
    }
    return filled;
}

} // namespace tvl::dispatch
