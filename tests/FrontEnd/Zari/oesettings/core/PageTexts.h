// Texts of the settings pages' tests: every id reads "T<id>" except the few whose words matter
// (instruments, price bases, stop types, peg names), so a test can tell which id a text came from.
#pragma once
#include <string>

namespace oestest {
void InstallPageTexts();
std::string T(int id);
} // namespace oestest
