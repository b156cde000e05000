// The recording host and the test windows of the window-layer tests.
#include "FrameFixture.h"

#include "platform/ui/ResourceText.h"

namespace tvltest {

// Sets up and tears down the windows, satellites and log that a window-layer test shares. Windows
// are owned by the fixture, while the host and the frame list see plain pointers.
FrameFixture::FrameFixture()
{
    EXPECT_TRUE(OpenResourceLibrary("ENG"));
    EXPECT_EQ(tvl::frames::GetFrameList(), &frames);
    auto m = std::make_unique<TestFrame>(log, "main", 130);
    main = m.get();
    owned.push_back(std::move(m));
    host.m_pMain = main;
}

FrameFixture::~FrameFixture()
{
    // Every window leaves the frame list before any is destroyed, so the list holds no pointer to
    // a dead one.
    for (auto& f : owned)
        frames.RemoveFrame(f.get());
    owned.clear();
}

TestFrame& FrameFixture::Open(const std::string& name, int kind)
{
    auto f = std::make_unique<TestFrame>(log, name, kind);
    TestFrame& ref = *f;
    owned.push_back(std::move(f));
    host.m_Open.push_back(&ref);
    return ref;
}

void* FrameFixture::Satellite(int kind, int group, bool tabStop, std::uint32_t identity)
{
    // The slot's address serves as a unique, non-null connection. There are eight slots, so a test
    // may connect at most eight satellites.
    void* connection = &satelliteTokens[host.m_Sats.size()];
    host.m_Sats.push_back({connection, kind, group, tabStop, identity});
    return connection;
}

Log FrameFixture::Take()
{
    // Swapping empties the log, so the next Take returns only later entries.
    Log out;
    out.swap(log);
    return out;
}

} // namespace tvltest
