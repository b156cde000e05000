// The Level 2 frame's account side: the account and position shown in the status bar, the last
// status message of the symbol's log lines, orders and trades, the easy-to-borrow marks, the station
// permissions re-applied, and the symbol's market alerts (imbalance record and indicative rows).
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "gui/skin/Skin.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvl::level2 {

void CLevelTwoFrame::SetAccount(const std::string& symbol, const std::string& acct, bool prefill) {
    std::string root, cls;
    host_->SplitSymbol(symbol, root, cls);
    account_ = acct.empty() ? std::string(" ") : acct;
    if (env_.feed != nullptr) {
        env_.feed->RegisterAccount(this, acct);
        position_ = env_.feed->PositionQty(symbol, acct, cls.empty() ? 0 : cls.front());
    }
    status_->UpdatePosition(position_);
    if (prefill)
        entry_->Prefill();
    UpdateCaptionText();
    // The borrow marks are asked for once per account and root (the entry bar's account signal and
    // the first quote both come here).
    const std::string key = acct + "," + root;
    if (env_.feed != nullptr && !root.empty() && !acct.empty() && key != borrowKey_) {
        borrowKey_ = key;
        status_->UpdateEtb(false);
        status_->UpdateTickPilot(false);
        env_.feed->RequestBorrow(this, acct, root);
    }
}

void CLevelTwoFrame::ApplyEntryAccount() {
    const std::string symbol = levelOne_->SymbolText();
    if (!symbol.empty())
        SetAccount(symbol, entry_->Text(L2Ctl::Acct), false);
}

void CLevelTwoFrame::ShowStatus(const std::optional<tvl::core::StatusLine>& line) {
    if (!line)
        return;
    statusText_ = line->text;
    status_->SetMessage(line->text, line->colour);
}

void CLevelTwoFrame::OnPositionMsg(const std::string& sym, const std::string& acct, long long quantity) {
    if (symbol_.empty() || sym != symbol_ || acct != account_)
        return;
    if (quantity != position_) {
        position_ = quantity;
        if (desk_ != nullptr && desk_->isHidden())
            entry_->Prefill();
    }
    status_->UpdatePosition(position_);
}

void CLevelTwoFrame::RefreshImbalance() {
    const bool entitled24 = env_.feed != nullptr && env_.feed->HasQuoteEntitlement(24);
    const L2ImbalanceFacts* record = imbalance_ ? &*imbalance_ : nullptr;
    exQuote_->SetCurrentImbalance(record, entitled24);
    exQuote_->SetRegulatoryImbalance(record, entitled24);
    const int d = std::max(view_->Settings().PriceDecimals, 2);
    exQuote_->SetImbalancePrice(record != nullptr && hasLevelOne_ && record->price > 0 ? DoubleToF(record->price, d)
                                                                                      : std::string());
}

void CLevelTwoFrame::RefreshShortRestriction() {
    L2MarketRecord record;
    const bool found = hasLevelOne_ && env_.feed != nullptr && !symbol_.empty() &&
                       env_.feed->FindMarketRecord(
                           MarketRecordKey(symbol_, levelOneQuote_.ListingExch, levelOneQuote_.Market), record);
    status_->UpdateSsr(found && IsShortRestricted(record.status));
}

void CLevelTwoFrame::RefreshQuoteBars() {
    RefreshShortRestriction();
    L2MarketRecord record;
    if (!hasLevelOne_ || env_.feed == nullptr || symbol_.empty() || !env_.options.recordRows ||
        view_->Book().symbol.brazil ||
        !env_.feed->FindMarketRecord(MarketRecordKey(symbol_, levelOneQuote_.ListingExch, levelOneQuote_.Market),
                                     record))
        return;  // a missing record leaves the indicative rows as they are
    CL2BookSides& book = view_->Book();
    book.SetIndicativePrice(Side::Bid, record.indicativeBid, {});
    book.SetIndicativePrice(Side::Ask, record.indicativeAsk, {});
    bookChanged_ = true;
}

void CLevelTwoFrame::OnAlert(const CAlert2Msg& a) {
    if (symbol_.empty() || a.Sym != symbol_ || !Permitted(a.QuoteEntitlement0))
        return;
    RefreshShortRestriction();  // the cache took the alert's market status first
    L2ImbalanceFacts record = imbalance_.value_or(L2ImbalanceFacts{});
    if (ApplyImbalanceAlert(a, record)) {
        imbalance_ = record;
        RefreshImbalance();
    }
    if (view_->Book().symbol.brazil)
        return;
    if (const auto prices = IndicativePrices(a)) {
        CL2BookSides& book = view_->Book();
        const std::string time = a.Time14;
        book.SetIndicativePrice(Side::Bid, prices->bid, time);
        book.SetIndicativePrice(Side::Ask, prices->ask, time);
        bookChanged_ = true;
    }
}

void CLevelTwoFrame::OnStationConfig() {
    // A new station configuration: its flag words reach the order entry and the book's rules.
    if (env_.oeGlobals) {
        env_.oe = env_.oeGlobals();
        view_->Book().options.stationFlags4 = env_.oe.features4;
    }
    entry_->FillDestinations();
    entry_->FillPriceTypes();
    entry_->FillTifs();
    entry_->ApplyCurrencyPermission();
    const std::string symbol = view_->Symbol();
    if (!symbol.empty()) {
        Subscribe(symbol, false, true);
        Subscribe(symbol, true, true);
    }
    lastBidSize_ = lastAskSize_ = 0;
    position_ = 0;
    status_->SetListing("");
}

} // namespace tvl::level2
