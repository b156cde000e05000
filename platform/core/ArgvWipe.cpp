// The in-place wipe of switch values in argv.
#include "platform/core/ArgvWipe.h"

#include <cstring>
#include <strings.h>

namespace tvl {

int WipeSwitchValues(int argc, char** argv, std::string_view switchName) {
    int wiped = 0;
    for (int i = 1; i < argc && argv; ++i) {
        char* a = argv[i];
        if (!a)
            continue;
        const std::size_t start = (a[0] == '/' || a[0] == '-') ? 1 : 0;
        if (std::strlen(a + start) < switchName.size() ||
            strncasecmp(a + start, switchName.data(), switchName.size()) != 0)
            continue;
        char* value = a + start + switchName.size();
        const std::size_t n = std::strlen(value);
        if (n == 0)
            continue;
        // Through a volatile pointer, so the stores are not dropped as dead.
        volatile char* p = value;
        for (std::size_t k = 0; k < n; ++k)
            p[k] = '\0';
        ++wiped;
    }
    return wiped;
}

} // namespace tvl
