// Level 1 translation: the service's level 1 records and field lists answer the pending level 1
// requests with a quote reply and go out as quote updates.
#include <cmath>
#include <ctime>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/core/Format.h"
#include "utility/convert/CTime.h"

namespace corvath {
namespace {

bool A(RecordView r, int bitNo) { return (r.U32(l1::A) >> bitNo) & 1u; }
bool B(RecordView r, int bitNo) { return (r.U32(l1::B) >> bitNo) & 1u; }
double Price(RecordView r, std::size_t off) { return ConvertPrice(r.I32(off), r.U8(l1::Format)); }
char FirstChar(RecordView r, std::size_t off) { return static_cast<char>(r.U8(off)); }
bool ExtendedHours(RecordView r) { return r.I32(l1::ExtWord) < 0; }
bool HasTradeTime(RecordView r) { return (r.U32(l1::A) & l1::kTradeTimeBits) == l1::kTradeTimeBits; }

// Field list: bytes and presence bits of the integer fields 19 to 31.
struct IntSlot {
    std::size_t off;
    int bit;
};
IntSlot IntField(int id) {
    switch (id) {
    case 19: return {l1::Last, 31};
    case 20: return {l1::Bid, 30};
    case 21: return {l1::Ask, 29};
    case 22: return {l1::High, 28};
    case 23: return {l1::Low, 27};
    case 24: return {l1::Open, 26};
    case 25: return {l1::Close, 24};
    case 26: return {40, 23};
    case 27: return {l1::ExtLast, 22};
    case 28: return {l1::LastSize, 21};
    case 29: return {l1::Volume, 20};
    case 30: return {l1::BidSize, 18};
    default: return {l1::AskSize, 17};
    }
}

void SetBit(Bytes& b, std::size_t word, int bitNo) {
    RecordView v(b);
    PutI32(b, word, static_cast<std::int32_t>(v.U32(word) | (1u << bitNo)));
}

void PutUtcFields(Bytes& b, std::size_t off, std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    if (!gmtime_r(&tt, &tm)) return;
    PutU8(b, off, static_cast<std::uint8_t>(tm.tm_sec));
    PutU8(b, off + 1, static_cast<std::uint8_t>(tm.tm_min));
    PutU8(b, off + 2, static_cast<std::uint8_t>(tm.tm_hour));
    PutU8(b, off + 3, static_cast<std::uint8_t>(tm.tm_mday));
    PutU8(b, off + 4, static_cast<std::uint8_t>(tm.tm_mon + 1));
    PutI16(b, off + 5, tm.tm_year + 1900);
}

}  // namespace

std::string CFeedEngine::TimeText(std::int32_t time, bool withSeconds) {
    if (time < 0) return {};
    std::tm tm = LocalFields(time);
    return withSeconds ? Format("%02d%02d%02d", tm.tm_hour, tm.tm_min, tm.tm_sec)
                       : Format("%02d%02d", tm.tm_hour, tm.tm_min);
}

std::string CFeedEngine::DateText(std::int32_t time) {
    if (time < 0) return {};
    std::tm tm = LocalFields(time);
    return Format("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::string CFeedEngine::TradeTimeText(RecordView r) {
    std::tm utc{};
    utc.tm_sec = r.U8(l1::TradeTime);
    utc.tm_min = r.U8(l1::TradeTime + 1);
    utc.tm_hour = r.U8(l1::TradeTime + 2);
    utc.tm_mday = r.U8(l1::TradeTime + 3);
    utc.tm_mon = r.U8(l1::TradeTime + 4) - 1;
    utc.tm_year = r.U16(l1::TradeTime + 5) - 1900;
    std::time_t t = timegm(&utc);
    std::tm tm = LocalFields(t);
    return Format("%02d%02d%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void CFeedEngine::SetCurrentSymbol(const std::string& esignal) { g_.ToBaseSymbol(esignal, current_); }

void CFeedEngine::ReadLevel1FieldList(RecordView data) {
    CFieldList list;
    if (!list.Load(data)) {
        g_.WriteLog("ERROR: Error loading data into LRT!");
        return;
    }
    Bytes rec(l1::kSize, 0);
    Bytes fund(fund::kSize, 0);
    std::string symbol;
    int chainNumber = 0;
    std::vector<std::string> chain;
    bool haveChain = false;
    int fields = 0;
    for (int more = list.First(); more == 0; more = list.Next()) {
        if (++fields > 201) {
            g_.WriteLog(Format("ERROR: UpdateLRT error: nFields [%s]", symbol.c_str()));
            break;
        }
        const ListField& f = list.Current();
        const auto num = static_cast<std::int32_t>(f.number);
        switch (f.id) {
        case 1: PutU8(rec, 86, static_cast<std::uint8_t>(f.number)); SetBit(rec, l1::A, 10); break;
        case 13: symbol = f.text.substr(0, 254); break;
        case 14: PutUtcFields(rec, 137, f.number); for (int i = 10; i <= 15; ++i) SetBit(rec, l1::B, i); break;
        case 15: PutUtcFields(rec, 121, f.number); for (int i = 24; i <= 29; ++i) SetBit(rec, l1::B, i); break;
        case 16: PutUtcFields(rec, l1::TradeTime, f.number); for (int i = 4; i <= 9; ++i) SetBit(rec, l1::A, i); break;
        case 17: if (!f.text.empty()) { PutText(rec, 96, f.text.substr(0, 6), 7); SetBit(rec, l1::A, 1); } break;
        case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
        case 30: case 31: {
            IntSlot s = IntField(f.id);
            PutI32(rec, s.off, num);
            SetBit(rec, l1::A, s.bit);
            break;
        }
        case 32: case 33: case 34: case 35: {
            static const std::size_t kOff[] = {l1::BidExch, l1::AskExch, l1::LastExch, l1::Exch};
            if (!f.text.empty()) {
                PutText(rec, kOff[f.id - 32], f.text.substr(0, 3), 4);
                SetBit(rec, l1::A, 16 - (f.id - 32));
            }
            break;
        }
        case 36:
            PutU8(rec, l1::Format, static_cast<std::uint8_t>(f.number & 0xFF));
            PutU8(rec, 85, static_cast<std::uint8_t>((f.number >> 8) & 0xFF));
            SetBit(rec, l1::A, 12);
            SetBit(rec, l1::A, 11);
            break;
        case 39: PutI16(rec, 94, num); SetBit(rec, l1::A, 3); break;
        case 40: if (!f.text.empty()) SetBit(rec, l1::A, 2); break;
        case 43: PutU8(rec, 117, static_cast<std::uint8_t>(num)); SetBit(rec, l1::B, 21); break;
        case 44: PutI16(rec, 114, num); SetBit(rec, l1::B, 23); break;
        case 45: PutU8(rec, 116, static_cast<std::uint8_t>(num)); SetBit(rec, l1::B, 22); break;
        case 46: PutI16(rec, 118, num); SetBit(rec, l1::B, 20); break;
        case 47: PutU8(rec, 120, static_cast<std::uint8_t>(num)); SetBit(rec, l1::B, 19); break;
        case 48: PutU8(rec, 136, static_cast<std::uint8_t>(num)); SetBit(rec, l1::B, 16); break;
        case 50: PutI32(fund, fund::High52, num); break;
        case 51: PutI32(fund, fund::Low52, num); break;
        case 56: PutI32(fund, fund::DivFreq, num); break;
        case 57: PutI32(fund, fund::F57, num); break;
        case 88: PutI32(fund, fund::Shares, num); break;
        case 52: PutF64(fund, fund::Eps, f.real); break;
        case 53: PutF64(fund, fund::Real53, f.real); break;
        case 55: PutF64(fund, fund::DivAmt, f.real); break;
        case 224: PutF64(fund, fund::AvgVolume, f.real); break;
        case 54: PutI64(fund, fund::ExDiv, f.number); break;
        case 86: PutI64(fund, fund::T86, f.number); break;
        case 87: PutI64(fund, fund::T87, f.number); break;
        case 58: if (!f.text.empty()) PutText(fund, fund::Company, f.text.substr(0, 127), 128); break;
        case 67: case 68: case 90: case 104:
            for (const std::string& s : f.list) g_.WriteLog(Format("%d: %s", f.id, s.c_str()));
            break;
        case 134: PutI32(rec, l1::ExtLast, num); break;
        case 135: PutI32(rec, l1::ExtWord, num); break;
        case 141: chainNumber = num; g_.m_ChainNumber = num; break;
        case 495: chain = f.list; haveChain = true; break;
        default: break;
        }
    }
    OnLevel1Record(chainNumber, haveChain ? &chain : nullptr, symbol, RecordView(rec), &fund);
}

void CFeedEngine::OnLevel1Record(int chainNumber, const std::vector<std::string>* chainList,
                                 const std::string& esignal, RecordView record, const Bytes* fundamentals) {
    if (chainNumber > 0) {
        AddChainEntries(esignal, chainNumber, chainList);
        return;
    }
    SetCurrentSymbol(esignal);
    if (auto it = g_.m_L1Requests.find(esignal); it != g_.m_L1Requests.end()) {
        OwnedList<CQuoteRqstMsg> copies = std::move(it->second);
        g_.m_L1Requests.erase(it);
        for (auto& c : copies) AnswerLevel1Request(record, fundamentals, *c);
    }
    if (auto it = g_.m_TodayBarWaits.find(esignal); it != g_.m_TodayBarWaits.end()) {
        std::vector<std::int64_t> ids = std::move(it->second);
        g_.m_TodayBarWaits.erase(it);
        for (std::int64_t id : ids) CompleteTodayBar(record, id);
    }
    const bool quoteChange = record.U8(l1::QuoteChange) & 1;
    SendQuoteUpdate(record, 0, quoteChange);
    if (esignal.find('=') != std::string::npos) {
        if (quoteChange) {
            SendQuoteUpdate(record, '&', true);
        } else {
            SendQuoteUpdate(record, '&', false);
            SendQuoteUpdate(record, 't', false);
        }
    }
}

void CFeedEngine::AnswerLevel1Request(RecordView r, const Bytes* fundamentals, const CQuoteRqstMsg& copy) {
    CQuoteRplyMsg reply;
    reply.Compressed = false;
    reply.Instrument = copy.Instrument;
    reply.RqstId = copy.RqstId;
    reply.Market = copy.Market;
    reply.Level = copy.Level;
    reply.Registering = copy.Registering;
    reply.SnapQuote = copy.SnapQuote;
    reply.TimeSalesType = copy.TimeSalesType;
    reply.RecordCnt = copy.RecordCnt;
    reply.RqstFields = copy.RqstFields;
    reply.Time = copy.Time;
    reply.RqstType = copy.RqstType;
    reply.SpecialInst = copy.SpecialInst;
    reply.Registration = copy.Registration;
    if (copy.SnapQuote) reply.GetDestFromSource(&copy);

    auto* item = new CQuoteItem;
    reply.AddQuoteItem(item);
    SplitResult sp = SplitSymbol(current_);
    item->Sym = sp.root;
    item->Market = sp.exch.empty() ? '*' : sp.exch[0];
    if (ExtendedHours(r)) {
        item->AltLastPrice = Price(r, l1::ExtLast);
        item->SetPriceFlag(15);
        item->QuoteFlags[0] |= 0x80;
    }
    if (A(r, 31)) {
        item->LastPrice = Price(r, l1::Last);
        item->SetPriceFlag(0);
        item->UpdateTime = TimeText(r.I32(l1::LastTime), true);
    }
    if (A(r, 30)) {
        item->BidPrice = Price(r, l1::Bid);
        item->SetPriceFlag(1);
        item->BidTime = TimeText(r.I32(l1::BidTime), true);
    }
    if (A(r, 29)) {
        item->AskPrice = Price(r, l1::Ask);
        item->SetPriceFlag(2);
        item->AskTime = TimeText(r.I32(l1::AskTime), true);
    }
    if (A(r, 28)) { item->HighPrice = Price(r, l1::High); item->SetPriceFlag(4); }
    if (A(r, 27)) { item->LowPrice = Price(r, l1::Low); item->SetPriceFlag(5); }
    if (A(r, 26)) { item->OpenPrice = Price(r, l1::Open); item->SetPriceFlag(3); }
    if (A(r, 24)) { item->ClosePrice = Price(r, l1::Close); item->SetPriceFlag(6); }
    if (A(r, 21)) item->LastSize = r.I32(l1::LastSize);
    const int lot = HasCountrySuffix(current_) ? 1 : 100;
    if (A(r, 18)) item->BidSize = r.I32(l1::BidSize) * lot;
    if (A(r, 17)) item->AskSize = r.I32(l1::AskSize) * lot;
    if (A(r, 20)) item->CumVolume = r.I32(l1::Volume);
    if (HasTradeTime(r)) item->UpdateTime = TradeTimeText(r);
    if (A(r, 14)) item->LastExch = FirstChar(r, l1::LastExch);
    if (A(r, 16)) item->BidExch = FirstChar(r, l1::BidExch);
    if (A(r, 15)) item->AskExch = FirstChar(r, l1::AskExch);
    if (A(r, 13) && FirstChar(r, l1::Exch) != 0) item->Exch = std::string(1, FirstChar(r, l1::Exch));
    if (B(r, 5)) { item->_52WeekHigh = Price(r, l1::High52); item->QuoteFlags[0] |= 0x01; }
    if (B(r, 4)) { item->_52WeekLow = Price(r, l1::Low52); item->QuoteFlags[0] |= 0x01; }
    if (fundamentals) {
        RecordView f(*fundamentals);
        const std::uint8_t fmt = r.U8(l1::Format);
        item->QuoteFlags[0] |= 0x03;
        item->CompanyName = f.Text(fund::Company, 128);
        item->_52WeekHigh = ConvertPrice(f.I32(fund::High52), fmt);
        item->_52WeekLow = ConvertPrice(f.I32(fund::Low52), fmt);
        double avg = f.F64(fund::AvgVolume);
        item->AvgVolume = std::isfinite(avg) && std::fabs(avg) < 2e9 ? static_cast<int>(avg) : 0;
        item->Eps = f.F64(fund::Eps);
        item->SharesOutstanding = f.I32(fund::Shares);
        item->DivAmt = f.F64(fund::DivAmt);
        item->DivFreq = f.I32(fund::DivFreq);
        item->AuxDouble4 = f.F64(fund::Real53);
        if (std::int64_t ex = f.I64(fund::ExDiv); ex > 0) {
            std::tm tm = LocalFields(ex);
            item->ExDivDate = Format("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        }
    }
    Send(reply);
}

void CFeedEngine::SendQuoteUpdate(RecordView r, char suffix, bool quoteChange) {
    CQuoteMsg m;
    m.Compressed = false;
    m.QuoteEntitlement0 = 127;
    m.Level = 1;
    m.Instrument = GetInstrumentCode(current_);
    m.QuoteType = GetSecurityTypeCode(current_);
    SplitResult sp = SplitSymbol(current_);
    m.Sym = sp.root;
    m.Market = sp.exch.empty() ? '*' : sp.exch[0];
    m.Object = sp.root + "@" + std::string(1, suffix ? suffix : m.Market);
    if (ExtendedHours(r)) {
        m.LastPrice = Price(r, l1::ExtLast);
        m.PriceFlags |= 0x40;
    } else if (A(r, 31)) {
        m.LastPrice = Price(r, l1::Last);
        m.PriceFlags |= 0x01;
    }
    if (A(r, 30)) { m.BidPrice = Price(r, l1::Bid); m.PriceFlags |= 0x02; }
    if (A(r, 29)) { m.AskPrice = Price(r, l1::Ask); m.PriceFlags |= 0x04; }
    if (A(r, 28)) { m.HighPrice = Price(r, l1::High); m.PriceFlags |= 0x10; }
    if (A(r, 27)) { m.LowPrice = Price(r, l1::Low); m.PriceFlags |= 0x20; }
    if (A(r, 26)) { m.OpenPrice = Price(r, l1::Open); m.PriceFlags |= 0x08; }
    if (A(r, 21)) m.LastSize = r.I32(l1::LastSize);
    const int lot = HasCountrySuffix(current_) ? 1 : 100;
    if (A(r, 18)) m.BidSize = r.I32(l1::BidSize) * lot;
    if (A(r, 17)) m.AskSize = r.I32(l1::AskSize) * lot;
    if (A(r, 20)) m.CumVolume = r.I32(l1::Volume);
    if (HasTradeTime(r)) m.UpdateTime = TradeTimeText(r);
    if (A(r, 14)) m.LastExch = FirstChar(r, l1::LastExch);
    if (A(r, 16)) m.BidExch = FirstChar(r, l1::BidExch);
    if (A(r, 15)) m.AskExch = FirstChar(r, l1::AskExch);
    if (suffix == '&' || suffix == 't') {
        if (quoteChange) {
            m.LastPrice = -1;
            m.LastSize = -1;
            m.LastExch = 0;
            m.PriceFlags &= static_cast<std::uint16_t>(~0x01);
        } else {
            m.BidPrice = m.AskPrice = -1;
            m.BidSize = m.AskSize = -1;
            m.BidExch = m.AskExch = 0;
            m.PriceFlags &= static_cast<std::uint16_t>(~0x06);
        }
    }
    Send(m);
}

}  // namespace corvath
