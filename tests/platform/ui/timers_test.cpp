// Tests of timers by id: the system's id comes back as WM_TIMER's wParam, a second SetTimer restarts
// the same id, KillTimer stops it, and a timer dies with its object.
#include "platform/ui/MessageMap.h"
#include "platform/ui/Timers.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

class TimedObject : public QObject {
public:
    std::map<WPARAM, int> ticks;
    TimedObject() {
        map.On(WM_TIMER, [this](WPARAM id, LPARAM) { ++ticks[id]; });
    }
    bool event(QEvent* e) override { return map.Dispatch(e) || QObject::event(e); }

private:
    MessageMap map;
};

} // namespace

TEST(Timers, DeliverTheSystemsIdsSeparately) {
    TimedObject obj;
    EXPECT_EQ(SetTimer(&obj, 5, 20), 5u);
    EXPECT_EQ(SetTimer(&obj, 1002, 20), 1002u);
    QTRY_VERIFY(obj.ticks[5] >= 2 && obj.ticks[1002] >= 2);
    EXPECT_EQ(obj.ticks.size(), 2u);
    EXPECT_TRUE(KillTimer(&obj, 5));
    EXPECT_FALSE(HasTimer(&obj, 5));
    EXPECT_TRUE(HasTimer(&obj, 1002));
    int stopped = obj.ticks[5];
    QTest::qWait(80);
    EXPECT_EQ(obj.ticks[5], stopped);
    EXPECT_GT(obj.ticks[1002], 2);
}

TEST(Timers, SetTimerAgainRestartsTheSameIdWithTheNewPeriod) {
    TimedObject obj;
    SetTimer(&obj, 11, 60000);
    SetTimer(&obj, 11, 20);
    QTRY_VERIFY(obj.ticks[11] >= 3);
    EXPECT_TRUE(KillTimer(&obj, 11));
    EXPECT_FALSE(KillTimer(&obj, 11));
}

TEST(Timers, RefusedWithoutObjectIdOrFromAnotherThread) {
    TimedObject obj;
    EXPECT_EQ(SetTimer(nullptr, 1, 10), 0u);
    EXPECT_EQ(SetTimer(&obj, 0, 10), 0u);
    EXPECT_FALSE(KillTimer(&obj, 1));
    unsigned fromWorker = 1;
    std::thread([&] { fromWorker = SetTimer(&obj, 3, 10); }).join();
    EXPECT_EQ(fromWorker, 0u);
    EXPECT_FALSE(HasTimer(&obj, 3));
}

TEST(Timers, DieWithTheirObject) {
    auto* obj = new TimedObject;
    SetTimer(obj, 7, 10);
    delete obj; // must not tick into freed memory (the sanitizer would tell)
    QTest::qWait(40);
    SUCCEED();
}
