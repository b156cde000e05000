// CIpPort defaults and look-up comparison; CDataSocketUserData as an owned polymorphic base.
#include "utility/socket/DataSocketUserData.h"
#include "utility/socket/IpPort.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks what Clear resets in a CIpPort, which fields CompareElements weighs, and that a
// CDataSocketUserData can be deleted through its base. The tests set members directly and share no
// state. Counted reports its destruction through a reference to the test's own counter, so the
// count can be read after the object is gone.
TEST(IpPort, ClearGivesTheDefaults)
{
    CIpPort p("10.0.0.1", "A", 7000);
    p.m_nSetting1 = 9;
    p.m_nSetting13 = 4;
    p.m_pBuffer = std::make_shared<std::vector<unsigned char>>(8);
    p.Clear();
    EXPECT_EQ("", p.m_strHost);
    EXPECT_EQ(0u, p.m_nPort);
    EXPECT_EQ("", p.m_strName);
    EXPECT_EQ(5, p.m_nSetting1);
    EXPECT_EQ(5, p.m_nSetting11);
    EXPECT_EQ(-1, p.m_nSetting13);
    EXPECT_FALSE(p.m_pBuffer);
    std::tm start{}, end{};
    localtime_r(&p.m_tStart, &start);
    localtime_r(&p.m_tEnd, &end);
    // tm_year counts from 1900 and tm_mon from 0, so 100, 0 and 1 mean 1 January 2000, local time.
    EXPECT_EQ(100, start.tm_year);
    EXPECT_EQ(0, start.tm_mon);
    EXPECT_EQ(1, start.tm_mday);
    EXPECT_EQ(8, start.tm_hour);
    EXPECT_EQ(18, end.tm_hour);
    EXPECT_EQ(1, end.tm_mday);
}

TEST(IpPort, CompareElementsUsesHostNameAndPortOnly)
{
    CIpPort a("10.0.0.1", "A", 7000), lower("10.0.0.1", "a", 7000), other("10.0.0.1", "A", 7001);
    CIpPort same("10.0.0.1", "A", 7000);
    same.m_nSetting1 = 1;
    same.m_nSettings5[2] = 3;
    // CompareElements takes the address of a pointer, so each object needs a named one.
    const CIpPort *pa = &a, *pl = &lower, *po = &other, *ps = &same;
    EXPECT_FALSE(CIpPort::CompareElements(&pa, &pl));
    EXPECT_FALSE(CIpPort::CompareElements(&pa, &po));
    EXPECT_TRUE(CIpPort::CompareElements(&pa, &ps));
    CIpPort copy = a;
    const CIpPort* pc = &copy;
    EXPECT_TRUE(CIpPort::CompareElements(&pa, &pc));
}

struct Counted : CDataSocketUserData {
    explicit Counted(int& d) : deaths(d) {}
    ~Counted() override { ++deaths; }
    int& deaths;
};

TEST(DataSocketUserData, DeletesThroughTheBase)
{
    int deaths = 0;
    std::unique_ptr<CDataSocketUserData> owned = std::make_unique<Counted>(deaths);
    // Reaches ~Counted only because the base destructor is virtual.
    owned.reset();
    EXPECT_EQ(1, deaths);
}

} // namespace
