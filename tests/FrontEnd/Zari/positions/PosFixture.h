// A scripted cache and application for the position window's tests: accounts, position and quote
// records, spread legs and orders held in plain maps, and a shell and order gate that record.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/positions/core/PosData.h"
#include "FrontEnd/Zari/positions/core/PosShell.h"
#include "msg/account/AcctItem.h"
#include "msg/base/BaseMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"

namespace postest {

// Stands in for the position window's cache, order gate and shell, so a test can script the
// answers and then read back what the window did. A test fills FakeData through its builder
// methods, and the window reads the same records through the IPositionData overrides. Orders then
// reach Gate and user-facing actions reach Shell, which answer from plain members and append to
// vectors. FakeData owns its records through unique_ptr, so references from the builders stay good
// while the containers grow. They end with the FakeData object, or when an account, quote or order
// is added again under the same key.
struct FakeData : tvl::positions::IPositionData {
    std::map<std::string, std::unique_ptr<CAcctItem>> accounts;
    std::vector<std::unique_ptr<CPositionItemEx>> positions;
    std::map<std::string, std::unique_ptr<CQuoteInfo>> quotes;
    std::map<std::string, std::vector<std::unique_ptr<CPosRow>>> legs;
    // Kept apart from legs: adding a leg does not give the spread a symbol, so a test that needs
    // one sets it here under the same key.
    std::map<std::string, std::string> spreadSymbols;
    std::map<int, std::unique_ptr<COrderUpdateItem>> orders;
    std::vector<std::unique_ptr<CTradeUpdateItem>> trades;

    CAcctItem& Account(const std::string& name, const std::string& group = "G1") {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = name;
        a->GroupId = group;
        a->BoGroupId = "BO-" + name;
        a->Description = "Desc " + name;
        // The reference is taken before the move, because the local pointer is null afterwards.
        // The other builders follow the same order.
        auto& ref = *a;
        accounts[name] = std::move(a);
        return ref;
    }
    // Appends without looking for duplicates. If the same symbol, account and instrument are added
    // twice, ForEachPosition visits both records but FindPosition returns the first.
    CPositionItemEx& Position(const std::string& sym, const std::string& acct, int pos, char instrument = 'E') {
        auto p = std::make_unique<CPositionItemEx>();
        p->Sym = sym;
        p->Acct = acct;
        p->Instrument = instrument;
        p->Position = pos;
        // The day's net starts equal to the whole position, so a test that needs the two to differ
        // must change one of them through the returned reference.
        p->DayNet = pos;
        auto& ref = *p;
        positions.push_back(std::move(p));
        return ref;
    }
    CQuoteInfo& Quote(const std::string& sym, char instrument = 'E', double last = 10.0) {
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->Instrument = instrument;
        q->LastPrice = last;
        // Bid and ask sit one cent either side of the last price: the default of 10.0 gives 9.99
        // and 10.01. Changing LastPrice later does not move them.
        q->BidPrice = last - 0.01;
        q->AskPrice = last + 0.01;
        q->BidSize = 300;
        q->AskSize = 500;
        q->Permitted = true;
        // An option counts 100 per contract and other instruments 1, so two options at 1.50 are
        // worth 300 where two shares come to 3.
        q->ContractMultiplier = instrument == 'O' ? 100 : 1;
        auto& ref = *q;
        // Stored under the cache key, not the bare symbol: "IBM" as an option is filed as "IBM.O"
        // while Sym stays "IBM". The share and the option can therefore exist side by side.
        quotes[CacheSymbol(sym, instrument)] = std::move(q);
        return ref;
    }
    // Returns a plain pointer that the trades list goes on owning. No override of this struct
    // reads that list, so a trade added here does not show up in any position by itself.
    CTradeUpdateItem* Trade(char side, int qty, double price, int orderRecordId = 0) {
        auto t = std::make_unique<CTradeUpdateItem>();
        t->Side = side;
        t->Qty = qty;
        t->ExecPrice = price;
        t->OrderRecordId = orderRecordId;
        trades.push_back(std::move(t));
        return trades.back().get();
    }
    // The first leg added under a key also creates the spread, so from then on HasSpread and
    // SpreadKeys report it. Legs keep the order in which they were added, and each is an option in
    // a row that holds its own position.
    CPosRow& Leg(const std::string& spread, const std::string& sym, const std::string& acct) {
        auto row = std::make_unique<CPosRow>();
        row->Fixed = true;
        row->SpreadKey = spread;
        auto& p = row->OwnPosition();
        p.Sym = sym;
        p.Acct = acct;
        p.Instrument = 'O';
        // Sets one bit with |= so that other flags the new row may start with are kept.
        p.Flags |= 1;
        auto& ref = *row;
        legs[spread].push_back(std::move(row));
        return ref;
    }
    COrderUpdateItem& Order(int recordId, int ratio) {
        auto o = std::make_unique<COrderUpdateItem>();
        o->RecordId = recordId;
        o->LegRatioQty = ratio;
        o->Dest = "OPTX";
        // This is the character '0', not a zero byte, so the field counts as filled in.
        o->Tif = '0';
        auto& ref = *o;
        orders[recordId] = std::move(o);
        return ref;
    }

    std::vector<CPosRow*> SpreadLegs(const std::string& key) override {
        std::vector<CPosRow*> out;
        // Uses find and not operator[], which would insert an empty entry for an unknown key and
        // make HasSpread answer true afterwards. An unknown key gives an empty list.
        if (auto it = legs.find(key); it != legs.end())
            for (auto& r : it->second)
                out.push_back(r.get());
        return out;
    }
    bool HasSpread(const std::string& key) override { return legs.count(key) != 0; }
    const COrderUpdateItem* FindOrderByRecordId(int id) override {
        auto it = orders.find(id);
        return it == orders.end() ? nullptr : it->second.get();
    }
    const CPositionItemEx* FindPosition(const std::string& sym, const std::string& acct, char instrument) override {
        // The instrument must match as well as symbol and account, so a share position is not
        // returned for an option on the same symbol.
        for (auto& p : positions)
            if (p->Sym == sym && p->Acct == acct && p->Instrument == instrument)
                return p.get();
        return nullptr;
    }
    // A fixed rate of one keeps currency out of the arithmetic: expected values in tests are the
    // plain product of price, quantity and multiplier.
    double ConversionRate(const std::string&, char, const std::string&, const CQuoteInfo*) override { return 1.0; }
    const CAcctItem* FindAccount(const std::string& acct) override {
        auto it = accounts.find(acct);
        return it == accounts.end() ? nullptr : it->second.get();
    }
    // Names come out in the map's sorted order, not in the order the test added the accounts.
    std::vector<std::string> AccountNames() override {
        std::vector<std::string> out;
        for (auto& [k, v] : accounts)
            out.push_back(k);
        return out;
    }
    // Hands out the stored records themselves, so changes made by fn last. fn must not call
    // Position, since growing the vector during the loop would invalidate its iterators.
    void ForEachPosition(const std::function<void(CPositionItemEx&)>& fn) override {
        for (auto& p : positions)
            fn(*p);
    }
    std::string TradeNote(const std::string& sym) override { return "note " + sym; }
    std::string CacheSymbol(const std::string& sym, char instrument) override {
        return instrument == 'E' ? sym : sym + "." + std::string(1, instrument);
    }
    // Expects a key already built by CacheSymbol. Passing the bare symbol of an option finds the
    // share's quote or nothing.
    CQuoteInfo* FindQuote(const std::string& key) override {
        auto it = quotes.find(key);
        return it == quotes.end() ? nullptr : it->second.get();
    }
    std::vector<std::string> SpreadKeys() override {
        std::vector<std::string> out;
        for (auto& [k, v] : legs)
            out.push_back(k);
        return out;
    }
    std::string SpreadSymbol(const std::string& key) override {
        auto it = spreadSymbols.find(key);
        return it == spreadSymbols.end() ? std::string() : it->second;
    }
};

// The fields of an order that the tests look at (orders themselves do not copy).
struct SentOrder {
    // A field added here also needs an initializer in the constructor below, otherwise it keeps
    // its zero or empty default whatever the order held.
    char Side = 0, OpenClose = 0;
    int Qty = 0, PriceType = 0, Legs = 0;
    double LmtPrice = 0;
    std::string Acct, Dest, Sym, Underlying;
    // Copies values out while the order is still alive, so the record can be read after the sender
    // has destroyed it. Of the legs only their count is kept.
    explicit SentOrder(const COrderMsg& o)
        : Side(o.Side), OpenClose(o.OpenClose), Qty(o.Qty), PriceType(o.PriceType), Legs(o.LegList.GetCount()),
          LmtPrice(o.LmtPrice), Acct(o.Acct), Dest(o.Dest), Sym(o.Sym), Underlying(o.Underlying) {}
};

struct Gate : tvl::positions::IPosOrderGate {
    std::vector<SentOrder> sent, checked;
    bool refuse = false;
    // Counts accepted sends from zero: with 2, the first two orders pass and the third is refused
    // because sent already holds two. 0 refuses from the start, and a negative value turns the
    // rule off.
    int refuseAfter = -1;  // refuse from the n-th send on
    bool SendOrder(COrderMsg& order, const CQuoteInfo*, bool send) override {
        // A check without sending is recorded even when it is refused, and refuseAfter has no
        // effect on it.
        if (!send) {
            checked.emplace_back(order);
            return !refuse;
        }
        // A refused send leaves no trace in sent, so the count stands still and later sends are
        // refused too until the test changes the settings.
        if (refuse || (refuseAfter >= 0 && static_cast<int>(sent.size()) >= refuseAfter))
            return false;
        sent.emplace_back(order);
        return true;
    }
};

struct Shell : tvl::positions::IPosShell {
    tvl::positions::PosOrderSettings settings;
    std::vector<std::string> warnings;
    // Filled together by both question methods, so the same index in each belongs to one question.
    std::vector<std::string> questions, captions;
    // One reply for both yes/no questions and for ConfirmOrder. A test cannot accept one and
    // decline the next without changing it in between.
    bool answer = true;
    std::vector<tvl::positions::CloseRequest> closes;
    std::vector<std::string> cancels;
    std::vector<int> serverTypes;
    std::vector<std::string> opened;
    std::vector<unsigned> dialogs;
    bool connected = true;

    // The "%s" texts have no space before the placeholder, so an inserted word must bring its own;
    // an empty one gives "Close positions?". An id not listed comes back as its number, such as
    // "#1234", which makes an unexpected text easy to spot in a failure.
    std::string ResString(int id) const override {
        switch (id) {
        case 6101: return "Current";
        case 2600: return "Default";
        case 2709: return "Buy";
        case 2710: return "Sell";
        case 2711: return "Short";
        case 2612: return "Close All";
        case 6347: return "Close Half";
        case 7484: return "Close Quarter";
        case 2714: return "Limit";
        case 2879: return "Market";
        case 6478: return "Close%s positions?";
        case 6477: return "Close%s Positions";
        case 6471: return "Cancel%s Orders";
        case 2937: return "Cancel%s orders?";
        default: return "#" + std::to_string(id);
        }
    }
    std::string TraderId() const override { return "TRADER1"; }
    void Warn(const std::string& text, int) override { warnings.push_back(text); }
    bool AskYesNo(const std::string& text, int captionId) override {
        questions.push_back(text);
        // A question without a caption id still adds an empty caption, which keeps the two lists
        // the same length.
        captions.push_back(captionId > 0 ? ResString(captionId) : std::string());
        return answer;
    }
    bool AskYesNoCaptioned(const std::string& text, const std::string& caption) override {
        questions.push_back(text);
        captions.push_back(caption);
        return answer;
    }
    bool ConfirmOrder(COrderMsg&, const std::string&) override { return answer; }
    const tvl::positions::PosOrderSettings& OrderSettings() const override { return settings; }
    std::string DefaultDest(char) override { return "NSDQ"; }
    std::map<std::string, std::string> exchangeDests;  // listing exchange -> destination
    // An exchange the test has not mapped falls back to the default destination, "NSDQ".
    std::string ListingExchangeDest(const CQuoteInfo& q, char instrument) override {
        auto it = exchangeDests.find(q.ListingExch);
        return it != exchangeDests.end() ? it->second : DefaultDest(instrument);
    }
    std::string DestDefaultAccount(const std::string&, char) override { return "A1"; }
    // A fixed pair, independent of the accounts held in FakeData: adding an account "A3" there
    // does not make it known here.
    bool IsKnownAccount(const std::string& acct) override { return acct == "A1" || acct == "A2"; }
    // atof reads the leading number and gives 0 for text without one, so "10.5" with an offset of
    // 0.25 becomes 10.75 and "abc" becomes 0.25.
    double PriceTextValue(const std::string& text, double offset, const CQuoteInfo*) override { return std::atof(text.c_str()) + offset; }
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& type, double,
                        const CQuoteInfo*) override {
        // Only the exact text "Limit" gives price type 5. The limit price is filled in either way,
        // so a market order with the text "10" still carries 10.
        order.PriceType = type == "Limit" ? 5 : 1;
        order.LmtPrice = std::atof(priceText.c_str());
    }
    void OpenLevelOne(const std::string& sym, const std::string& side, const std::string& acct, int qty,
                      const CQuoteInfo*) override {
        // All the window openers write to this one list, so a test can check their order too. An
        // entry reads like "L1 IBM Buy A1 100".
        opened.push_back("L1 " + sym + " " + side + " " + acct + " " + std::to_string(qty));
    }
    void OpenLevelTwo(const std::string& sym) override { opened.push_back("L2 " + sym); }
    void OpenTas(const std::string& sym) override { opened.push_back("TAS " + sym); }
    void OpenLoe(const std::string& action, const std::vector<std::string>& symbols) override {
        opened.push_back("LOE " + action + " " + std::to_string(symbols.size()));
    }
    void RunDialogCommand(unsigned id) override { dialogs.push_back(id); }
    void CancelOrders(const std::string& acct, char, const std::string& sym, int category) override {
        cancels.push_back(acct + " " + sym + " " + std::to_string(category));
    }
    void ClosePositions(const tvl::positions::CloseRequest& r) override { closes.push_back(r); }
    std::map<std::string, std::vector<std::string>> destLists;  // "<instrument>:<dest>" -> list
    std::vector<std::string> DestinationList(const std::string& dest, char instrument) override {
        // The key joins instrument and destination, for example "O:CBOE". A pair the test has not
        // set gives an empty list.
        auto it = destLists.find(std::string(1, instrument) + ":" + dest);
        return it == destLists.end() ? std::vector<std::string>{} : it->second;
    }
    bool SendToServer(CBaseMsg& msg) override {
        // While disconnected the message is neither recorded nor reported as sent. Otherwise only
        // its type number is kept, not its contents.
        if (!connected)
            return false;
        serverTypes.push_back(static_cast<int>(msg.MsgType));
        return true;
    }
};

} // namespace postest
