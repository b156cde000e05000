// The book handler: books created and monitored per service symbol, snapshots of all rows for the
// waiting requests, and one compact level-2 message per row event.
#include "FrontEnd/Brindlow/BookHandler.h"

#include "FrontEnd/Brindlow/QuoteHandler.h"
#include "FrontEnd/Brindlow/SymbolMap.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"

namespace brindlow {

using infolink::CInfoValue;
using infolink::IOrderBook;

namespace {

// One book row read into a quote item or a quote message alike; the fields in the order read.
// Row value and row text travel in the third integer and text of the message's carried slots.
template <class T> void ReadRow(IOrderBook& book, long row, T& out, std::string& marketMaker, std::string& time,
                                int& rowValue, std::string& rowText) {
    if (CInfoValue v = book.GetValue(row, 1); !v.empty()) rowValue = v.AsInt();
    if (CInfoValue v = book.GetValue(row, 2); !v.empty()) rowText = v.AsText();
    if (CInfoValue v = book.GetValue(row, 3); !v.empty()) {
        const std::string mm = v.AsText();
        if (!mm.empty()) marketMaker = mm;
    }
    if (CInfoValue v = book.GetValue(row, 5); !v.empty()) time = v.ToDate().FormatDate("%H%M%S");
    if (CInfoValue v = book.GetValue(row, 7); !v.empty()) out.BidPrice = v.AsDouble(), out.SetBid();
    if (CInfoValue v = book.GetValue(row, 8); !v.empty()) out.BidSize = v.AsInt();
    if (CInfoValue v = book.GetValue(row, 9); !v.empty()) out.AskPrice = v.AsDouble(), out.SetAsk();
    if (CInfoValue v = book.GetValue(row, 10); !v.empty()) out.AskSize = v.AsInt();
}

// Adapters giving the item and the message one face for the price presence.
struct ItemRow {
    CQuoteItem& i;
    double& BidPrice;
    int& BidSize;
    double& AskPrice;
    int& AskSize;
    explicit ItemRow(CQuoteItem& it) : i(it), BidPrice(it.BidPrice), BidSize(it.BidSize), AskPrice(it.AskPrice), AskSize(it.AskSize) {}
    void SetBid() { i.SetPriceFlag(1); }
    void SetAsk() { i.SetPriceFlag(2); }
};
struct MsgRow {
    CQuoteMsg& m;
    double& BidPrice;
    int& BidSize;
    double& AskPrice;
    int& AskSize;
    explicit MsgRow(CQuoteMsg& msg) : m(msg), BidPrice(msg.BidPrice), BidSize(msg.BidSize), AskPrice(msg.AskPrice), AskSize(msg.AskSize) {}
    void SetBid() { m.PriceFlags |= CQuoteMsg::kBid; }
    void SetAsk() { m.PriceFlags |= CQuoteMsg::kAsk; }
};

}  // namespace

CBookHandler::CBookHandler(CBridgeContext& ctx) : ctx_(ctx) {
    pending_.reserve(331);
    books_.reserve(5003);
    cookies_.reserve(5003);
}

CBookHandler::~CBookHandler() {
    DeletePendingRequests();
    CloseAllBooks();
}

std::size_t CBookHandler::PendingCount(const std::string& s) const {
    auto it = pending_.find(s);
    return it == pending_.end() ? 0 : it->second.size();
}

void CBookHandler::Monitor(const std::string& s, bool monitor, const CQuoteRqstMsg& request, const std::string& zari) {
    ctx_.Log(Format(monitor ? "Book.Monitor (%s)" : "Book.StopMonitor (%s)", s.c_str()));
    Guarded(ctx_, [&] {
        current_.reset();
        if (auto it = books_.find(s); it != books_.end()) current_ = it->second;
        if (monitor) Start(s, request, zari);
        else Stop(s);
    });
    current_.reset();
}

void CBookHandler::Start(const std::string& s, const CQuoteRqstMsg& request, const std::string& zari) {
    if (!current_) {
        current_ = ctx_.Factory()->CreateOrderBook();
        if (!current_) throw infolink::CInfoLinkError("IFactory", "CreateOrderBook");
        current_->SetSymbol(s);
        current_->SetMode(0);
        const infolink::Cookie cookie = current_->Advise(this);
        ctx_.baseSymbols[s] = zari;
        books_[s] = current_;
        cookies_[s] = cookie;
    }
    pending_[s].push_back(CopyQuoteRequest(request));
    if (!current_->Monitor()) ctx_.Log(Format("ERROR: Book.Monitor failed (%s)", s.c_str()));
}

void CBookHandler::Stop(const std::string& s) {
    if (!current_) return;
    std::shared_ptr<IOrderBook> book = std::move(current_);
    books_.erase(s);
    auto c = cookies_.find(s);
    const infolink::Cookie cookie = c == cookies_.end() ? 0 : c->second;
    Guarded(ctx_, [&] {
        if (!book->StopMonitor()) ctx_.Log(Format("ERROR: Book.StopMonitor failed (%s)", s.c_str()));
    });
    book->Unadvise(cookie);
    book->Close();
}

void CBookHandler::OnError(long, const std::string& text, IOrderBook*) { ctx_.Log("Book.OnError: " + text); }

void CBookHandler::OnDataImage(IOrderBook* book) {
    if (!book) return;
    Guarded(ctx_, [&] {
        const std::string s = book->Symbol().substr(0, 255);
        if (s.empty()) {
            ctx_.Log("ERROR: Book.OnDataImage missing symbol");
            return;
        }
        ctx_.Log(Format("Book.OnDataImage: (%s)", s.c_str()));
        ctx_.SetCurrent(s);
        auto it = pending_.find(s);
        if (it == pending_.end()) return;
        auto list = std::move(it->second);
        pending_.erase(it);
        for (auto& rq : list) SendBookSnapshot(*rq, *book);
    });
}

void CBookHandler::SendBookSnapshot(const CQuoteRqstMsg& rq, IOrderBook& book) {
    CQuoteRplyMsg reply;
    FillReplyHeader(reply, rq, ctx_.currentZari);
    const std::string code = MarketCode(ctx_.currentZari);
    const long count = book.RowCount();
    for (long row = 0; row < count; ++row) {
        auto item = std::make_unique<CQuoteItem>();
        item->Instrument = rq.Instrument;
        item->QuoteEntitlement0 = 127;
        item->QuoteType = '2';
        item->Sym = ctx_.currentZari;
        item->Market = item->AuxChar1 = item->AuxChar2 = '*';
        item->AuxText1 = code;
        std::string time;
        ItemRow r(*item);
        ReadRow(book, row, r, item->AuxText1, time, item->AuxInt3, item->AuxText3);
        if (!time.empty()) item->BidTime = item->AskTime = time;
        reply.AddQuoteItem(item.release());
    }
    ctx_.SendText(reply, false);
}

void CBookHandler::OnAddRow(IOrderBook* b, long row) { RowEvent(b, row, "OnAddRow"); }
void CBookHandler::OnUpdateRow(IOrderBook* b, long row) { RowEvent(b, row, "OnUpdateRow"); }
void CBookHandler::OnDeletedRow(IOrderBook* b, long row) { RowEvent(b, row, "OnDeleteRow"); }
void CBookHandler::OnMoveRow(IOrderBook* b, long, long to) { RowEvent(b, to, "OnMoveRow"); }

void CBookHandler::RowEvent(IOrderBook* book, long row, const char* eventName) {
    if (!book) return;
    Guarded(ctx_, [&] {
        const std::string s = book->Symbol().substr(0, 255);
        if (s.empty()) {
            ctx_.Log(Format("ERROR: Book.%s missing symbol", eventName));
            return;
        }
        ctx_.SetCurrent(s);
        SendBookRow(*book, row);
    });
}

void CBookHandler::SendBookRow(IOrderBook& book, long row) {
    const std::string& zari = ctx_.currentZari;
    CQuoteMsg m;
    m.Compressed = false;
    m.Instrument = InstrumentOf(zari);
    m.QuoteEntitlement0 = 127;
    m.QuoteType = '2';
    m.Sym = zari;
    m.Market = '*';
    m.Object = zari + "@2";
    m.Level = 2;
    m.Exch = MarketCode(zari);
    MsgRow r(m);
    ReadRow(book, row, r, m.Exch, m.UpdateTime, m.AuxInt11, m.AuxText3);
    ctx_.SendCompact(m);
}

void CBookHandler::CloseAllBooks() {
    for (auto& [s, b] : books_) {
        auto c = cookies_.find(s);
        try {
            b->Unadvise(c == cookies_.end() ? 0 : c->second);
            b->Close();
        } catch (const infolink::CInfoLinkError& e) {
            ctx_.Log(std::string("ERROR: ") + e.what());
        }
    }
    books_.clear();
    current_.reset();
}

}  // namespace brindlow
