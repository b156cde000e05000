// Where a test leaves files for a reviewer (screenshots, printed PDFs): $TVL_TEST_OUTPUT, set by
// CTest per test program, else a folder under the system's temporary folder.
#pragma once
#include <filesystem>

namespace tvltest {

// The test program's output folder, created on first use.
std::filesystem::path TestOutputDir();

} // namespace tvltest
