// Finding and running the platform/core test helper program, which is built beside the tests.
#pragma once
#include "platform/core/Process.h"

#include <gtest/gtest.h>
#include <string>

namespace coretest {

inline std::string HelperPath() { return tvl::FindProgramBesideSelf("platform_core_test_helper"); }

} // namespace coretest
