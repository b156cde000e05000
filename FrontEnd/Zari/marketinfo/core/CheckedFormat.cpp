// The checked formatter of the language's format texts.
#include "FrontEnd/Zari/marketinfo/core/CheckedFormat.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace tvl::marketinfo {

namespace {
std::function<void(unsigned, const std::string&)>& Report()
{
    static std::function<void(unsigned, const std::string&)> report;
    return report;
}

void ReportOnce(unsigned id, const std::string& format)
{
    static std::mutex lock;
    static std::set<unsigned> told;
    std::lock_guard<std::mutex> hold(lock);
    if (told.insert(id).second && Report())
        Report()(id, format);
}

// One conversion of the format: its text ("%-8.2f") and what it takes; none for "%%".
struct Spec {
    std::string text;
    char conv = 0;
};

// The conversions in order; false when one is of a kind no argument can be.
bool Parse(const std::string& f, std::vector<Spec>& specs, std::vector<std::string>& literals)
{
    std::string lit;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            lit += f[i];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            lit += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < f.size() && std::string_view("-+ #0").find(f[j]) != std::string_view::npos)
            ++j;
        while (j < f.size() && ((f[j] >= '0' && f[j] <= '9') || f[j] == '.'))
            ++j;
        while (j < f.size() && f[j] == 'l')
            ++j;
        if (j >= f.size())
            return false;
        const char c = f[j];
        if (std::string_view("sfgeFGEdi").find(c) == std::string_view::npos)
            return false;
        literals.push_back(lit);
        lit.clear();
        std::string spec = f.substr(i, j - i + 1);
        // The length modifier has no meaning for these conversions here.
        std::erase(spec, 'l');
        specs.push_back({spec, c});
        i = j;
    }
    literals.push_back(lit);
    return true;
}
} // namespace

void SetFormatMismatchReport(std::function<void(unsigned, const std::string&)> report) { Report() = std::move(report); }

std::string FormatChecked(unsigned id, const std::string& format, const std::vector<FormatArg>& args)
{
    std::vector<Spec> specs;
    std::vector<std::string> literals;
    bool ok = Parse(format, specs, literals) && specs.size() == args.size();
    for (std::size_t i = 0; ok && i < specs.size(); ++i)
        ok = (specs[i].conv == 's') == std::holds_alternative<std::string>(args[i]);
    if (!ok) {
        ReportOnce(id, format);
        return format;
    }
    std::string out = literals[0];
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (const auto* s = std::get_if<std::string>(&args[i])) {
            // Width and precision of a text conversion apply as printf applies them.
            const int n = std::snprintf(nullptr, 0, specs[i].text.c_str(), s->c_str());
            std::string piece(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
            if (n > 0)
                std::snprintf(piece.data(), piece.size() + 1, specs[i].text.c_str(), s->c_str());
            out += piece;
        } else {
            const double v = std::get<double>(args[i]);
            char buf[512];
            if (specs[i].conv == 'd' || specs[i].conv == 'i') {
                // A whole-number conversion takes the number without its fraction.
                std::string spec = specs[i].text;
                spec.insert(spec.size() - 1, "ll");
                std::snprintf(buf, sizeof buf, spec.c_str(), static_cast<long long>(v));
            } else {
                std::snprintf(buf, sizeof buf, specs[i].text.c_str(), v);
            }
            out += buf;
        }
        out += literals[i + 1];
    }
    return out;
}

} // namespace tvl::marketinfo
