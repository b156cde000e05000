// Integer settings through the platform's profile functions, which write atomically and refuse
// names that would plant other keys.
#include "utility/convert/ProfileInt.h"

#include <string>

#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

bool WritePrivateProfileInt(const char* section, const char* key, int value, const char* file) {
  std::string text;
  tvl::AppendInt(text, value);
  return WritePrivateProfileString(section, key, text.c_str(), file);
}
