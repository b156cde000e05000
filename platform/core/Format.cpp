// Formatting under a per-thread "C" locale (uselocale), so the process locale that Qt sets from the
// environment never changes a decimal point; the process locale itself is never touched.
#include "platform/core/Format.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// Switches only the calling thread's locale and puts the former one back on every way out of the
// scope, early returns included.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

// Tries a stack buffer first and formats a second time, straight into out, only when the text is
// longer. A null fmt or a formatting error leaves out as it was.
void AppendFormatV(std::string& out, const char* fmt, va_list args) {
    if (!fmt)
        return;
    ScopedCLocale c;
    char small[256];
    va_list copy;
    // The first pass uses up the copy, so args is still unread for the second.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0)
        return;
    // n leaves out the terminator: 255 characters fit in small, 256 do not.
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    size_t start = out.size();
    // One byte extra for the terminator vsnprintf writes; the last resize drops it again.
    out.resize(start + static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data() + start, static_cast<size_t>(n) + 1, fmt, args);
    out.resize(start + static_cast<size_t>(n));
}

} // namespace

std::string FormatV(const char* fmt, va_list args) {
    std::string out;
    AppendFormatV(out, fmt, args);
    return out;
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = FormatV(fmt, args);
    va_end(args);
    return out;
}

void AppendFormat(std::string& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    AppendFormatV(out, fmt, args);
    va_end(args);
}
