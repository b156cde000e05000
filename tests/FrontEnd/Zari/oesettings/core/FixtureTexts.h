// A small language table installed as the GUI text loader for the hotkey tests, so texts by id are
// known without loading a resource library.
#pragma once

namespace hktest {
// Installs the table (idempotent); texts missing from it are empty.
void InstallFixtureTexts();
} // namespace hktest
