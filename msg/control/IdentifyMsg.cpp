// Field table of the identify message, in the order its encoder writes the fields; its flags
// read by presence except CompressMsgs.
#include "msg/control/IdentifyMsg.h"

// Supplies the one table that TvlEncode, TvlDecode and Clear in the header all work from, so a
// member missing here is neither sent, read nor reset.
const tvl::msg::FieldTable<CIdentifyMsg>& CIdentifyMsg::Fields() {
    using F = tvl::msg::FieldDef<CIdentifyMsg>;
    using C = CIdentifyMsg;
    // &C::DbsNo picks the member declared in CIdentifyMsg, which hides the one in CBaseMsg, so the
    // body's number stays apart from the routing one. CompressMsgs is judged by its first
    // character, so a value of 0 reads as false.
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Pid, &C::Pid),
        F::Int(MsgTags::ProcessType, &C::ProcessType),
        F::Int(MsgTags::SubProcessType, &C::SubProcessType),
        F::Int(MsgTags::ThreadId, &C::ThreadId),
        F::Text(MsgTags::LocalHostName, &C::LocalHostName),
        F::Text(MsgTags::LocalIp, &C::LocalIp),
        F::Int(MsgTags::LocalPort, &C::LocalPort),
        F::Int(MsgTags::DbsNo, &C::DbsNo),
        F::Char(MsgTags::QuoteProvider, &C::QuoteProvider),
        F::Int(MsgTags::Version, &C::Version),
        F::Flag(MsgTags::SuperUser, &C::SuperUser),
        F::Int(MsgTags::FastServer, &C::FastServer),
        F::Flag(MsgTags::CompressMsgs, &C::CompressMsgs).ReadFirstCharOne(),
        F::Text(MsgTags::QuoteId, &C::QuoteId),
        F::Flag(MsgTags::Multicast, &C::Multicast),
        F::Char(MsgTags::QuoteSource, &C::QuoteSource),
        F::Flag(MsgTags::OneQuoteOneMsg, &C::OneQuoteOneMsg),
    }};
    return table;
}
