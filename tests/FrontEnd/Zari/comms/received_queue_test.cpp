// The received-message queue: of producers racing on an empty queue exactly one sees the count 1,
// pairs come out in order, and emptying deletes the messages.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"

TEST(ReceivedMsgQueue, ExactlyOneProducerSeesTheFirstPair) {
    CReceivedMsgQueue q;
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> ones{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> producers;
        for (int t = 0; t < 8; ++t) {
            producers.emplace_back([&] {
                while (!go) {
                }
                for (int i = 0; i < 20; ++i)
                    if (q.QueueMsg(CMsgPair{std::make_unique<CBaseMsg>(), nullptr}) == 1) ++ones;
            });
        }
        go = true;
        for (auto& p : producers) p.join();
        EXPECT_EQ(ones, 1);
        EXPECT_EQ(q.Count(), 160u);
        q.Clear();
        EXPECT_EQ(q.Count(), 0u);
    }
}

TEST(ReceivedMsgQueue, FirstInFirstOut) {
    CReceivedMsgQueue q;
    for (int i = 1; i <= 3; ++i) {
        auto m = std::make_unique<CBaseMsg>();
        m->MsgType = i;
        EXPECT_EQ(q.QueueMsg(CMsgPair{std::move(m), nullptr}), i);
    }
    for (int i = 1; i <= 3; ++i) {
        auto p = q.TakeHead();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Msg->MsgType, i);
    }
    EXPECT_FALSE(q.TakeHead());
    q.QueueMsg(CMsgPair{std::make_unique<CBaseMsg>(), nullptr});  // left for the destructor to delete
}
