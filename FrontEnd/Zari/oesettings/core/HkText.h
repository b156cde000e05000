// Language texts by id for the hotkey code: the GUI library's loader, so the Qt-free parts read the
// same library as the windows (an empty text when the id is missing).
#pragma once
#include <string>

std::string HkText(int id);
