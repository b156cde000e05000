// Integer settings written to a profile file in a temporary working folder, and read back.
// The write goes through the platform profile functions, so it is atomic and names are checked.
#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"
#include "utility/convert/ProfileInt.h"

namespace {

TEST(WritePrivateProfileInt, WritesDecimalTextAndReportsRefusal) {
  tvltest::TempWorkDir dir;
  EXPECT_TRUE(WritePrivateProfileInt("Layout", "Columns", 12, "settings.ini"));
  EXPECT_TRUE(WritePrivateProfileInt("Layout", "Offset", -2147483647 - 1, "settings.ini"));
  EXPECT_EQ(GetPrivateProfileInt("Layout", "Columns", 0, "settings.ini"), 12);
  EXPECT_EQ(GetPrivateProfileString("Layout", "Offset", "", "settings.ini"), "-2147483648");
  EXPECT_FALSE(WritePrivateProfileInt(nullptr, "Columns", 1, "settings.ini"));
  EXPECT_FALSE(WritePrivateProfileInt("Layout", "Bad=Key", 1, "settings.ini"));
}

}  // namespace
