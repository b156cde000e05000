// Fuzz entry for account-family frames: connection-layer steps, then every message decoder of the
// account and routing families, and every item decoder on the raw bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "msg/account/AcctAlloc.h"
#include "msg/account/AcctListRplyMsg.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Bullet.h"
#include "msg/account/BulletRouting.h"
#include "msg/account/Comm.h"
#include "msg/account/Conversion.h"
#include "msg/account/Htb.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/account/Risk.h"
#include "msg/routing/RoutingMsgs.h"

namespace {

// Decodes the frame as one message type. The base message is parsed anew for each type, so no
// decoder sees what an earlier one left behind.
template <class T>
void DecodeAs(const std::string& frame) {
    CBaseMsg base;
    if (!BaseMsgFromFrame(frame, base))
        return;
    T msg(&base);
    // The result is not looked at, so the encoder also runs on whatever a refused decode left in
    // the message.
    msg.TvlDecode(nullptr);
    // What decoded must encode again (or be refused cleanly).
    std::string out;
    msg.TvlEncode(out);
}

// The fold over the comma runs DecodeAs for each listed type from left to right; a new message
// type is covered by adding it to the list in the entry function.
template <class... T>
void DecodeAll(const std::string& frame) {
    (DecodeAs<T>(frame), ...);
}

template <class Item>
void DecodeItemText(const std::string& text) {
    Item item;
    // Unlike DecodeAs, this encodes only after a decode that did not give a negative result.
    if (item.TvlDecode(text.c_str()) >= 0) {
        std::string out;
        item.TvlEncode(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built from pointer and size, so zero bytes inside the input stay in the frame.
    std::string frame(reinterpret_cast<const char*>(data), size);
    // Every type is tried whatever message the frame claims to be. If BaseMsgFromFrame refuses the
    // bytes, each of these returns at once and only the item decoders below do any work.
    DecodeAll<CAcctRqstMsg, CAcctRplyMsg, CAcctBalanceUpdateMsg, CAcctListRqstMsg, CAcctListRplyMsg,
              CAcctMaintRqstMsg, CAcctMaintRplyMsg, CAcctAllocListRqstMsg, CAcctAllocListRplyMsg,
              CAcctAllocMaintRqstMsg, CAcctAllocMaintRplyMsg, CRiskListRqstMsg, CRiskListRplyMsg,
              CMarginTierRqstMsg, CMarginTierRplyMsg, CPositionMsg, CPositionRqstMsg, CPositionRplyMsg,
              COpeningPositionMaintRqstMsg, COpeningPositionMaintRplyMsg, CCommListRqstMsg, CCommListRplyMsg,
              CCommMaintRqstMsg, CCommMaintRplyMsg, CInterestRateRqstMsg, CInterestRateRplyMsg,
              CInterestRateMaintRqstMsg, CInterestRateMaintRplyMsg, CHtbMaintRqstMsg, CHtbMaintRplyMsg,
              CConversionMaintRqstMsg, CConversionMaintRplyMsg, CBulletMaintRqstMsg, CBulletMaintRplyMsg,
              CBulletRoutingListRqstMsg, CBulletRoutingListRplyMsg, CBulletRoutingMaintRqstMsg,
              CBulletRoutingMaintRplyMsg, CRoutingRqstMsg, CRoutingRplyMsg>(frame);
    // Item decoders take a C text: they see the bytes up to the first NUL.
    DecodeItemText<CAcctItem>(frame);
    DecodeItemText<CAcctGroupIdItem>(frame);
    DecodeItemText<CAcctAllocItem>(frame);
    DecodeItemText<CRiskItem>(frame);
    DecodeItemText<CMarginTierItem>(frame);
    DecodeItemText<CPositionItem>(frame);
    DecodeItemText<CCommItem>(frame);
    DecodeItemText<CInterestRateItem>(frame);
    DecodeItemText<CBulletRoutingItem>(frame);
    DecodeItemText<CRoutingItem>(frame);
    // No result is compared here, so a failure shows as a crash or a sanitizer report.
    return 0;
}
