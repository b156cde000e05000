// Positions in the cache: position messages and the position list, the account, group, underlying
// and waiting containers, the position request, lookups and the cancel on a position flip.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"

namespace {
// Root and one-character class after the last dot; "*" when there is none.
void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) {
    // Only a single character after the last dot is a class: "ABC.A" has its dot at 3 and size 5,
    // so it splits into "ABC" and "A", while "ABC.PR" stays whole with class "*".
    std::size_t dot = symbol.rfind('.');
    if (dot != std::string::npos && dot + 2 == symbol.size()) {
        root = symbol.substr(0, dot);
        cls = symbol.substr(dot + 1);
    } else {
        root = symbol;
        cls = "*";
    }
}
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
} // namespace

CAcctItem* CBaseCache::IsKnownAccount(const std::string& acct) {
    auto* slot = m_mapAccounts.Find(acct);
    return slot == nullptr ? nullptr : slot->get();
}

// Keeps the quote it found in the position itself and searches the map again only when that
// reference is no longer valid for m_mapQuotes. The result is null when the symbol has no quote
// record.
CQuoteInfo* CBaseCache::PositionQuote(const CPositionItemEx& p) {
    auto& ref = p.Quote.value;
    if (!ref.Valid(m_mapQuotes)) {
        auto* slot = m_mapQuotes.Find(GetCacheSymbol(p.Sym, p.Instrument));
        ref.Keep(m_mapQuotes, slot != nullptr ? slot->get() : nullptr);
    }
    return ref.value;
}

// Updates the account's record, or makes one through AddPosition, then refreshes the totals and
// quote subscriptions. It returns null when AddPosition refuses the position, for example for an
// account not in m_mapAccounts. The cache keeps ownership of the record returned.
CPositionItemEx* CBaseCache::UpdatePosition(const CPositionMsg& msg) {
    CPositionItemEx* record = nullptr;
    if (auto* info = m_mapItemInfo.Find(msg.Acct))
        record = (*info)->Find(msg.Sym, msg.Instrument);
    if (record != nullptr) {
        // The flip check compares the old net position with the message's, so it has to run before
        // the copy below overwrites the old one.
        CancelOnPositionFlip(*record, msg);
        tvl::cache::CopyPositionMsg(*record, msg);
        record->SaveServerValues(msg);
        record->ComputeRunningValues();
    } else {
        auto fresh = std::make_unique<CPositionItemEx>();
        CancelOnPositionFlip(*fresh, msg);
        tvl::cache::CopyPositionMsg(*fresh, msg);
        bool consumed = false;
        // AddPosition takes the pointer over unless it returns null, which is why raw is deleted
        // only in that case.
        CPositionItemEx* raw = fresh.release();
        CItemInfo* info = AddPosition(raw, &msg, consumed);
        if (info == nullptr) {
            delete raw;
            return nullptr;
        }
        if (consumed) {
            // The group's record took the values; it has no account, so its pass only clears its
            // totals. The account's own record is the one to return.
            if (host_.StationType() != 'S')
                info->Recalculate(*this, host_, true, false, false);
            auto* acctInfo = m_mapItemInfo.Find(msg.Acct);
            return acctInfo == nullptr ? nullptr : (*acctInfo)->Find(msg.Sym, msg.Instrument);
        }
        record = (*m_mapItemInfo.Find(msg.Acct))->Find(msg.Sym, msg.Instrument);
        record->SaveServerValues(msg);
        record->ComputeRunningValues();
    }
    if (host_.StationType() != 'S') {
        if (auto* acctInfo = m_mapItemInfo.Find(msg.Acct)) {
            // Only this position's share of the account's totals changes (a login of thousands of
            // position messages costs in proportion to their count); the refresh prices them all.
            (*acctInfo)->RecalculatePosition(*this, host_, *record);
            CItemInfo::ComputeFees(*record, *this, host_);
            (*acctInfo)->CheckBuyingPower(*this, host_);
        }
    }
    if (host_.QuotesOn() && m_mapAccounts.Contains(msg.Acct))
        SubscribePositionQuotes(*record);
    return record;
}

// Gathers what is missing into one request: the position's own quote and, when the currencies
// differ, the exchange rate. A quote that already has data is only registered for streaming,
// except that futures are requested each time because the test below leaves 'F' out.
void CBaseCache::SubscribePositionQuotes(const CPositionItemEx& record) {
    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    rqst.SourceThreadId = host_.MainFrameId();
    bool any = false;
    auto subscribe = [&](const std::string& cacheSym, bool exchangeRate) {
        const CQuoteInfo* q = nullptr;
        if (!exchangeRate) {
            q = PositionQuote(record);
        } else if (auto* slot = m_mapQuotes.Find(cacheSym)) {
            q = slot->get();
        }
        if (q != nullptr && q->HasData() && q->Instrument != 'F') {
            host_.RegisterQuoteStream(cacheSym);
            if (!exchangeRate)
                RecalcUnderlyingGroup(record, *q);
            return;
        }
        std::string root, cls;
        if (exchangeRate) {
            root = cacheSym;
            cls = "*";
        } else {
            SplitSymbol(cacheSym, root, cls);
        }
        rqst.AddSym(root, cls);
        any = true;
    };
    subscribe(GetCacheSymbol(record.Sym, record.Instrument), false);
    std::string acctCur;
    if (CAcctItem* acct = IsKnownAccount(record.Acct))
        acctCur = Trim(acct->BaseCurrency);
    if (acctCur.empty())
        acctCur = "USD";
    // The symbol's own currency comes first, then the quote's, then USD. A CAD symbol in a USD
    // account leads to the pair "CAD/USD".
    std::string posCur = GetSymbolCurrency(record.Sym);
    if (posCur.empty()) {
        if (const CQuoteInfo* q = PositionQuote(record))
            posCur = q->Currency;
    }
    if (posCur.empty())
        posCur = "USD";
    // Pence and pounds are one currency: both codes are compared, and paired, normalised.
    posCur = NormaliseCurrency(posCur);
    acctCur = NormaliseCurrency(acctCur);
    if (posCur != acctCur)
        subscribe(posCur + "/" + acctCur, true);
    if (any)
        host_.RequestQuote(rqst);
}

// Recalculates the one group that AddToUnderlyingGroup filed under this underlying and account,
// with a key such as "ABC-ACCT1". Without such a group nothing happens.
void CBaseCache::RecalcUnderlyingGroup(const CPositionItemEx& record, const CQuoteInfo& quote) {
    if ((record.Instrument != 'E' && record.Instrument != 'O') || quote.Underlying().empty())
        return;
    if (auto* slot = m_mapHedgeItemInfo.Find(quote.Underlying() + "-" + record.Acct))
        (*slot)->Recalculate(*this, host_, false, false, false);
}

// Finds the factor from the symbol's currency to the account's. It is 1.0 both for equal
// currencies and when no rate is at hand, so the result alone does not tell the two apart. In the
// second case a non-null request collects the missing pair while quotes are on.
double CBaseCache::ConversionRate(const std::string& sym, char instrument, const CAcctItem* acct,
                                  const CQuoteInfo* quote, CQuoteRqstMsg* request) {
    std::string acctCur = acct != nullptr ? Trim(acct->BaseCurrency) : std::string();
    if (acctCur.empty())
        acctCur = "USD";
    std::string posCur = GetSymbolCurrency(sym);
    if (posCur.empty() && quote == nullptr)
        if (auto* q = m_mapQuotes.Find(GetCacheSymbol(sym, instrument)))
            quote = q->get();
    if (posCur.empty() && quote != nullptr)
        posCur = quote->Currency;
    if (posCur.empty())
        posCur = "USD";
    if (posCur == acctCur)
        return 1.0;
    const std::string pair = posCur + "/" + acctCur;
    double rate = 0.0;
    if (auto* q = m_mapQuotes.Find(pair); q != nullptr && (*q)->HasData()) {
        rate = (*q)->Mid;
        host_.RegisterQuoteStream(pair);
    }
    // A quote with data can still have a zero Mid, and a zero rate would wipe out whatever is
    // multiplied by it, so anything below 1e-10 counts as missing.
    if (rate < 1e-10) {
        if (host_.QuotesOn() && request != nullptr) {
            const std::string entry = pair + "@*";
            if (std::find(request->SymList.begin(), request->SymList.end(), entry) == request->SymList.end())
                request->AddSym(pair, "*");
        }
        return 1.0;
    }
    if (posCur == "GBX")
        rate /= 100.0;
    if (acctCur == "GBX")
        rate *= 100.0;
    return rate;
}

// On null the record still belongs to the caller. Otherwise it is either kept in the account's
// Positions or, after its values went into an existing record, deleted here, so the caller must
// look the position up again instead of using its pointer. consumed means that the account's group
// already had the position; the group's info is then returned in place of the account's.
CItemInfo* CBaseCache::AddPosition(CPositionItemEx* record, const CPositionMsg* msg, bool& consumed) {
    consumed = false;
    if (record == nullptr || record->Sym.empty() || record->Acct.empty() || !m_mapAccounts.Contains(record->Acct))
        return nullptr;
    bool keptByAccount = false;
    CPositionItemEx* stored = nullptr;
    CItemInfo* acctInfo = nullptr;
    if (auto* slot = m_mapItemInfo.Find(record->Acct)) {
        acctInfo = slot->get();
        if (CPositionItemEx* existing = acctInfo->Find(record->Sym, record->Instrument)) {
            // For a position the account already holds, stored points to the old record, since
            // that is the one the group below may refer to.
            existing->CopyFrom(*record);
            stored = existing;
        } else {
            acctInfo->Positions.push_back(record);
            keptByAccount = true;
            stored = record;
        }
    } else {
        auto info = std::make_unique<CItemInfo>(true);
        info->Acct = record->Acct;
        info->pAcct = IsKnownAccount(record->Acct);
        info->Positions.push_back(record);
        keptByAccount = true;
        stored = record;
        acctInfo = m_mapItemInfo.Set(record->Acct, std::move(info)).get();
    }
    if (const auto* group = m_mapAcctNames.Find(record->Acct)) {
        auto& slot = m_mapAcctItemInfo[*group];
        if (!slot)
            slot = std::make_unique<CItemInfo>();  // refers to the accounts' own records
        // A group can span several accounts, so the account is part of this search, unlike the one
        // in the account's own list.
        if (CPositionItemEx* same = slot->Find(record->Sym, record->Acct, record->Instrument)) {
            same->CopyFrom(*record);
            if (msg != nullptr)
                same->SaveServerValues(*msg);
            same->ComputeRunningValues();
            consumed = true;
            if (!keptByAccount)
                delete record;
            return slot.get();
        }
        slot->Positions.push_back(stored);
    }
    // A record whose values went into an existing one is freed below: only a kept record is grouped
    // (the existing one was grouped when it arrived).
    if (keptByAccount && (stored->Instrument == 'E' || stored->Instrument == 'O')) {
        // Grouping needs the quote's underlying. A position without a quote record waits under a
        // key such as "ABC-E", which leaves the account out, so positions of different accounts in
        // that symbol wait together.
        if (const CQuoteInfo* q = PositionQuote(*stored))
            AddToUnderlyingGroup(stored, *q);
        else
            m_mapPositionLists[stored->Sym + "-" + stored->Instrument].push_back(stored);
    }
    if (!keptByAccount)
        delete record;
    return acctInfo;
}

// Returns false only when the quote names no underlying. Nothing here looks for duplicates, so a
// record passed twice would stand in the group twice.
bool CBaseCache::AddToUnderlyingGroup(CPositionItemEx* record, const CQuoteInfo& quote) {
    const std::string& underlying = quote.Underlying();
    if (underlying.empty())
        return false;
    const std::string key = underlying + "-" + record->Acct;
    if (auto* slot = m_mapHedgeItemInfo.Find(key)) {
        (*slot)->Positions.push_back(record);
        return true;
    }
    auto group = std::make_unique<CItemInfo>();
    group->Positions.push_back(record);
    group->Underlying = underlying;
    group->Acct = record->Acct;
    group->pAcct = IsKnownAccount(record->Acct);
    CItemInfo& g = *m_mapHedgeItemInfo.Set(key, std::move(group));
    // Sent only for a new group, once it holds its first position and is stored, so the reference
    // passed is to the map's own object.
    host_.BroadcastPositionGroupAdded(key, g);
    return true;
}

// Files a copy of each item, without the flip check and quote subscriptions of UpdatePosition. The
// result is the last item's record id, even if that item was refused, or 0 for an empty list.
int CBaseCache::OnPositionReply(CPositionRplyMsg& reply) {
    int last = 0;
    for (const auto& item : reply.PositionList) {
        last = item->RecordId;
        auto* record = new CPositionItemEx(*item);
        bool consumed = false;
        if (AddPosition(record, nullptr, consumed) == nullptr)
            delete record;
    }
    return last;
}

void CBaseCache::RequestPositions(int recordId) {
    // Only a request with id 0 is held back while one is outstanding; other ids go out without a
    // look at the flag.
    if (recordId == 0) {
        if (m_bPosRequestOutstanding)
            return;
        m_bPosRequestOutstanding = true;
    }
    CPositionRqstMsg rqst;
    rqst.Station = host_.TraderId();
    rqst.RecordId = recordId;
    m_nLastPosRecordId = recordId;
    rqst.RecordCnt = 1000;
    if (m_bPosRqstTypeB)
        rqst.RqstType = 'B';
    rqst.SourceThreadId = host_.MainFrameId();
    if (host_.HasServerConnection())
        host_.SendToServer(rqst);
}

CPositionItemEx* CBaseCache::FindPosition(const std::string& symbol, const std::string& acct, char instrument) {
    auto* slot = m_mapItemInfo.Find(acct);
    return slot == nullptr ? nullptr : (*slot)->Find(symbol, instrument);
}

// Only the account infos are counted. Group and underlying infos point to the same records and
// would count a position more than once.
int CBaseCache::CountPositions() const {
    int n = 0;
    for (const auto& [acct, info] : m_mapItemInfo)
        n += static_cast<int>(info->Positions.size());
    return n;
}

int CBaseCache::CountOpenPositions() const {
    int n = 0;
    for (const auto& [acct, info] : m_mapItemInfo)
        for (const CPositionItemEx* p : info->Positions)
            if (p->Position != 0)
                ++n;
    return n;
}

std::string CBaseCache::GetMainAccount(const std::string& symbol) const {
    return GetMainAccount(symbol, host_.MainAccountByOpeningPosition());
}

// Picks the account of the single position with the largest measure; positions of one account are
// not added up. The class is cut off first, so "ABC.A" is searched as "ABC".
std::string CBaseCache::GetMainAccount(const std::string& symbol, bool byOpening) const {
    std::string root, cls;
    SplitSymbol(symbol, root, cls);
    long long best = 0;
    std::string answer;
    for (const auto& [acct, info] : m_mapItemInfo)
        for (const CPositionItemEx* p : info->Positions) {
            if (p->Sym != root)
                continue;
            // Openings of 300 and -500 measure 300 and 500, so the short one wins; by tickets, 3
            // bought and 4 sold make 7 and beat 6 bought. Widening before the absolute value keeps
            // the lowest int from overflowing.
            long long measure = byOpening ? std::llabs(static_cast<long long>(p->OpeningPosition))
                                          : static_cast<long long>(p->TicketsBot) + p->TicketsSld;
            // A tie keeps the account met first, and when no measure is above zero the answer
            // stays empty.
            if (measure > best) {
                best = measure;
                answer = p->Acct;
            }
        }
    return answer;
}

// Calls for a cancel when an equity position stops or starts being long. From 100 to 0 it stops,
// which needs bit 27 of Flags2; from 0 to 50 it starts, which needs bit 25; from -100 to 0 is
// neither. Bit 0x8000 of Flags3 turns both off.
void CBaseCache::CancelOnPositionFlip(const CPositionItemEx& record, const CPositionMsg& msg) {
    if (msg.Instrument != 'E')
        return;
    CAcctItem* acct = IsKnownAccount(msg.Acct);
    if (acct == nullptr || (acct->Flags3 & 0x8000))
        return;
    const long long oldPos = tvl::cache::NetPosition64(record);
    const long long newPos = tvl::cache::NetPosition64(msg);
    if (oldPos >= 1 && newPos < 1 && (acct->Flags2 & (1 << 27)))
        CancelOrders(msg.Acct, msg.Sym, 61, 'E');
    else if (oldPos < 1 && newPos >= 1 && (acct->Flags2 & (1 << 25)))
        CancelOrders(msg.Acct, msg.Sym, 62, 'E');
}

void CBaseCache::ClearGroupInfos() {
    // The groups only refer to positions that the account records own. Every window hears of
    // each group before it goes, so none keeps a pointer to a deleted record.
    for (auto& [key, group] : m_mapAcctItemInfo)
        if (group)
            host_.BroadcastItemInfoChanged(key, *group, 'D');
    m_mapAcctItemInfo.clear();
}

// This destroys the positions themselves. The group, underlying and pending containers hold bare
// pointers to them, so those must be cleared first or not be read until they are.
void CBaseCache::ClearAccountInfos() { m_mapItemInfo.clear(); }

void CBaseCache::ClearSymbolInfos() { m_mapWatchItemInfo.clear(); }

void CBaseCache::ClearUnderlyingGroups() { m_mapHedgeItemInfo.clear(); }

void CBaseCache::ClearPendingPositions() { m_mapPositionLists.clear(); }

CQuoteInfo* CBaseCache::FindQuoteInfo(const std::string& root, char classChar) {
    auto* slot = m_mapQuotes.Find(host_.JoinSymbol(root, classChar));
    return slot == nullptr ? nullptr : slot->get();
}

// The address serves only as an identity and is not dereferenced; a connection that asks twice is
// listed once.
void CBaseCache::AddPositionRequester(const void* connection) {
    if (std::find(m_lstPosRequesters.begin(), m_lstPosRequesters.end(), connection) == m_lstPosRequesters.end())
        m_lstPosRequesters.push_back(connection);
}

void CBaseCache::AddAcctRequester(const void* connection) {
    if (std::find(m_lstAcctRequesters.begin(), m_lstAcctRequesters.end(), connection) == m_lstAcctRequesters.end())
        m_lstAcctRequesters.push_back(connection);
}

// Encodes the positions of all accounts as one reply into a new file and returns its path. An
// empty string means no file: either there were no positions, which shows no message, or a step
// failed, which shows one.
std::string CBaseCache::WritePositionsFile() {
    CPositionRplyMsg reply;
    for (const auto& [acct, info] : m_mapItemInfo)
        for (const CPositionItemEx* p : info->Positions) {
            // The server's values are restored on a copy, so the running values in the cached
            // record stay as they are.
            CPositionItemEx copy(*p);
            copy.RestoreServerValues();
            reply.AddPositionItem(new CPositionItem(static_cast<const CPositionItem&>(copy)));
        }
    if (reply.GetPositionItemCount() == 0)
        return std::string();
    std::string text;
    if (!reply.TvlEncode(text)) {
        host_.MessageBox(host_.LoadResString(2989), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
        return std::string();
    }
    // The prefix is a resource text: only a plain file name may become part of the path.
    std::string prefix = host_.LoadResString(2988);
    if (!tvl::IsPlainFileName(prefix) || prefix.size() > 64)
        prefix = "pos";
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) {
        host_.MessageBox(host_.LoadResString(2990), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
        return std::string();
    }
    // mkstemp needs the six X at the end and writes the chosen name back into this string, so name
    // holds the real path afterwards.
    std::string name = (folder / (prefix + "XXXXXX")).string();
    int fd = mkstemp(name.data());
    if (fd < 0) {
        host_.MessageBox(host_.LoadResString(2990), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
        return std::string();
    }
    std::size_t done = 0;
    bool ok = true;
    // A write may take fewer bytes than asked: if 4096 of 10000 go, the next call starts at 4096
    // with 5904 left. An interrupted call is repeated, and zero bytes written ends the loop as a
    // failure.
    while (ok && done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<std::size_t>(n);
    }
    // close stands first in the expression so that the descriptor is released even after a failed
    // write. Its own result counts too, because a write error may be reported only then.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        std::filesystem::remove(name, ec);
        host_.MessageBox(host_.LoadResString(2989), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
        return std::string();
    }
    return name;
}
