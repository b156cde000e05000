// Factory rows of the account messages: positions, accounts and their maintenance and updates, risk,
// hard-to-borrow, conversion, bullet, allocation, commission, interest-rate and margin-tier replies.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/account/AcctAlloc.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/Comm.h"
#include "msg/account/Conversion.h"
#include "msg/account/Htb.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/account/Risk.h"
#include "msg/account/TextRplyMsg.h"

namespace tvl::zari {

using namespace conv;

namespace {

// Ties each account message type to the class a received body becomes and to the conversion of its
// symbols and times, then does the same for requests going out. An incoming row without a function
// decodes through the class's own TvlDecode and leaves the fields as received. Incoming and
// outgoing rows sit in separate slots indexed by type, so a second registration of a type in the
// same direction replaces the first.
void AcctUpdateToLocal(CAcctMaintRqstMsg& m, const Host& h) {
    Time(m.UpdateTime, h);
    EachItem(m.RiskList, [&](CRiskItem& i) { Sym(i.Product, h); });
}

} // namespace

// The lambdas handed to In and Out must capture nothing, since both take plain function pointers;
// the host reaches them as a parameter. The inner ones given to EachItem may capture it, because
// they run before the row's function returns.
void RegisterAccountFamily(CMsgTypeTable& t) {
    t.In<CPositionMsg>(MsgTypes::PositionMsg, [](CPositionMsg& m, const Host& h) { Sym(m.Sym, h); });
    t.In<CPositionRqstMsg>(MsgTypes::PositionRqstMsg);
    // The reply has a symbol of its own besides those of its positions; both levels are converted,
    // or one message would mix the two forms.
    t.In<CPositionRplyMsg>(MsgTypes::PositionRplyMsg, [](CPositionRplyMsg& m, const Host& h) {
        Sym(m.Sym, h);
        EachItem(m.PositionList, [&](CPositionItem& i) { Sym(i.Sym, h); });
    });
    t.In<CAcctRqstMsg>(MsgTypes::AcctRqstMsg);
    t.In<CAcctRplyMsg>(MsgTypes::AcctRplyMsg, [](CAcctRplyMsg& m, const Host& h) {
        EachItem(m.AcctList, [&](CAcctItem& i) { Time(i.UpdateTime, h); });
    });
    t.In<CAcctMaintRplyMsg>(MsgTypes::AcctMaintRplyMsg);
    // Both updates arrive in the class of the maintenance request, so one conversion serves the
    // two types.
    t.In<CAcctMaintRqstMsg>(MsgTypes::AcctUpdateMsg, AcctUpdateToLocal);
    t.In<CAcctMaintRqstMsg>(MsgTypes::RiskUpdateMsg, AcctUpdateToLocal);
    t.In<COpeningPositionMaintRplyMsg>(MsgTypes::OpeningPositionMaintRplyMsg);
    t.In<CHtbMaintRplyMsg>(MsgTypes::HtbMaintRplyMsg, [](CHtbMaintRplyMsg& m, const Host& h) { Sym(m.Sym, h); });
    t.In<CConversionMaintRplyMsg>(MsgTypes::ConversionMaintRplyMsg);
    t.In<CBulletMaintRplyMsg>(MsgTypes::BulletMaintRplyMsg);
    t.In<CAcctAllocListRplyMsg>(MsgTypes::AcctAllocListRplyMsg);
    t.In<CCommListRplyMsg>(MsgTypes::CommListRplyMsg);
    t.In<CCommMaintRplyMsg>(MsgTypes::CommMaintRplyMsg);
    t.In<CRiskListRplyMsg>(MsgTypes::RiskListRplyMsg, [](CRiskListRplyMsg& m, const Host& h) {
        EachItem(m.RiskList, [&](CRiskItem& i) { Sym(i.Product, h); });
    });
    t.In<CInterestRateRplyMsg>(MsgTypes::InterestRateRplyMsg);
    t.In<CInterestRateMaintRplyMsg>(MsgTypes::InterestRateMaintRplyMsg);
    t.In<CMarginTierRplyMsg>(MsgTypes::MarginTierRplyMsg);

    t.Out<CPositionRqstMsg>(MsgTypes::PositionRqstMsg, [](CPositionRqstMsg& m, const Host& h) { SymOut(m.Sym, h); });
    // Mirrors AcctUpdateToLocal field by field; a symbol or time added to one needs its
    // counterpart in the other.
    t.Out<CAcctMaintRqstMsg>(MsgTypes::AcctMaintRqstMsg, [](CAcctMaintRqstMsg& m, const Host& h) {
        TimeOut(m.UpdateTime, h);
        EachItem(m.RiskList, [&](CRiskItem& i) { SymOut(i.Product, h); });
    });
    t.Out<COpeningPositionMaintRqstMsg>(MsgTypes::OpeningPositionMaintRqstMsg,
                                        [](COpeningPositionMaintRqstMsg& m, const Host& h) { SymOut(m.Sym, h); });
    t.Out<CConversionMaintRqstMsg>(MsgTypes::ConversionMaintRqstMsg,
                                   [](CConversionMaintRqstMsg& m, const Host& h) { SymOut(m.Sym, h); });
    t.Out<CBulletMaintRqstMsg>(MsgTypes::BulletMaintRqstMsg, [](CBulletMaintRqstMsg& m, const Host& h) { SymOut(m.Sym, h); });
}

} // namespace tvl::zari
