// The test program's output folder.
#include "tests/support/TestOutput.h"

#include <cstdlib>

namespace tvltest {

// An empty TVL_TEST_OUTPUT counts as unset; a folder that cannot be created goes unreported here,
// so the caller's own write must be checked.
std::filesystem::path TestOutputDir() {
    const char* env = std::getenv("TVL_TEST_OUTPUT");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env)
                                            : std::filesystem::temp_directory_path() / "tvl-test-output";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

} // namespace tvltest
