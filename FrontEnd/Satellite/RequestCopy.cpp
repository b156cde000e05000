// The kept copies of Zari's requests in the quote bridges.
#include "FrontEnd/Satellite/RequestCopy.h"

namespace tvl::satellite {

// Builds the copy of a request that outlives the original, so that an answer sent later still
// finds its way back; the quote copy takes its routing from CopyRouting and adds the request's own
// fields.
void CopyRouting(const CBaseMsg& from, CBaseMsg& to) {
    to.Object = from.Object;
    to.SourceHostName = from.SourceHostName;
    to.SourceIp = from.SourceIp;
    to.SourcePort = from.SourcePort;
    to.SourceThreadId = from.SourceThreadId;
    to.DestHostName = from.DestHostName;
    to.DestIp = from.DestIp;
    to.DestPort = from.DestPort;
    to.DestThreadId = from.DestThreadId;
    to.Instrument = from.Instrument;
}

// Fields are assigned one by one, so a field added to the message reaches the copy when it is also
// listed here.
std::unique_ptr<CQuoteRqstMsg> CopyQuoteRequest(const CQuoteRqstMsg& rq) {
    auto c = std::make_unique<CQuoteRqstMsg>();
    CopyRouting(rq, *c);
    c->RqstId = rq.RqstId;
    c->Market = rq.Market;
    c->Level = rq.Level;
    c->Registering = rq.Registering;
    c->SnapQuote = rq.SnapQuote;
    c->TimeSalesType = rq.TimeSalesType;
    c->RecordCnt = rq.RecordCnt;
    c->RqstFields = rq.RqstFields;
    c->FundamentalData = rq.FundamentalData;
    c->Time = rq.Time;
    c->RqstType = rq.RqstType;
    c->SpecialInst = rq.SpecialInst;
    c->LongTime = rq.LongTime;
    c->Registration = rq.Registration;
    c->Id = rq.Id;
    return c;
}

} // namespace tvl::satellite
