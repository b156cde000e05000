// A position request sender for tests: keeps a copy of every request sent (which must encode),
// stamps a fixed host and address, and can drop the order connection.
#pragma once
#include "FrontEnd/Zari/positions/requests/RequestSender.h"
#include "msg/account/Bullet.h"
#include "msg/account/OpeningPosition.h"
#include "msg/trades/TradeMaintMsgs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tvltest {

// Tests set `connected` and `manager` directly and read `sent` afterwards. The vector owns the
// copies in the order they were sent, so the index given to At is the send order.
struct RecordingSender : tvl::positions::IPositionRequestSender {
    bool connected = true;
    bool manager = false;
    std::vector<std::unique_ptr<CBaseMsg>> sent;

    // Only reports the flag; SendToServer does not look at it, so holding a request back is up to
    // the caller.
    bool HasOrderConnection() const override { return connected; }
    tvl::positions::SourceStamp StampSource(CBaseMsg&) override { return {"desk-7", "10.1.2.3"}; }
    bool SendToServer(CBaseMsg& msg) override
    {
        // The encoded text is dropped, only success counts. EXPECT lets the copy be kept even when
        // encoding fails.
        std::string wire;
        EXPECT_TRUE(msg.TvlEncode(wire)) << "the request must encode";
        // Copying through CBaseMsg would cut off the derived fields, and the cast in At would then
        // fail. A request class whose own fields a test reads needs its own branch here.
        if (auto* m = dynamic_cast<CBulletMaintRqstMsg*>(&msg))
            sent.push_back(std::make_unique<CBulletMaintRqstMsg>(*m));
        else if (auto* o = dynamic_cast<COpeningPositionMaintRqstMsg*>(&msg))
            sent.push_back(std::make_unique<COpeningPositionMaintRqstMsg>(*o));
        else if (auto* t = dynamic_cast<CTradeMaintRqstMsg*>(&msg))
            sent.push_back(std::make_unique<CTradeMaintRqstMsg>(*t));
        else
            sent.push_back(std::make_unique<CBaseMsg>(msg));
        return true;
    }
    std::string TraderId() const override { return "TRD1"; }
    std::string OriginId() const override { return "MGR9"; }
    bool ManagerMode() const override { return manager; }
    std::string ServerTimeStamp() const override { return "20261227143000"; }

    template <class M>
    const M& At(std::size_t n) const
    {
        // at() throws when fewer requests were sent. A wrong class is reported, and an empty
        // message is returned so that the test can go on.
        const auto* m = dynamic_cast<const M*>(sent.at(n).get());
        EXPECT_NE(m, nullptr) << "request " << n << " is of another class";
        static M none;
        return m ? *m : none;
    }
};

} // namespace tvltest
