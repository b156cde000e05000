// The settings file object over platform/core's profile functions, with the add-ons' buffer
// sizes, NUL handling, sticky default and placement rules.
#include "addons/shared/clsIniFile.h"

#include "addons/shared/VbText.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <cmath>

namespace tvl::addons {

namespace {
// Reads and writes one settings file through the profile functions, which get their section, key
// and default from the object's public fields. Writes and deletes pass through Write, which
// records the outcome; reads leave that result alone. The placement methods borrow Key, and on
// loading Default too, and put them back before returning, even after a standard exception.
constexpr std::uint32_t kValueBuffer = 255;
// Bounds a whole list of names, so key or section lists that exceed it are cut.
constexpr std::uint32_t kListBuffer = 8192;

// A piece counts only once its NUL is found: "a", NUL, "b" gives just "a", and text without a NUL
// gives nothing.
void Split(const std::string& list, bool keepEmpty, std::vector<std::string>& out, std::int32_t& count) {
    out.clear();
    count = 0;
    std::size_t from = 0;
    for (std::size_t at = list.find('\0'); at != std::string::npos; at = list.find('\0', from)) {
        std::string piece = list.substr(from, at - from);
        from = at + 1;
        if (piece.empty() && !keepEmpty)
            continue;
        out.push_back(std::move(piece));
        ++count;
    }
}

std::string Number(double v) { return ShortestDecimal(v); }
} // namespace

std::string clsIniFile::Value() const {
    char buf[kValueBuffer] = {};
    const std::uint32_t n =
        GetPrivateProfileString(Section.c_str(), Key.c_str(), Default.c_str(), buf, kValueBuffer, Path.c_str());
    return std::string(buf, n);
}

// A null value removes the key and a null key removes the whole section, which is how the delete
// methods work.
void clsIniFile::Write(const char* key, const char* value) {
    lastReturnCode_ = WritePrivateProfileString(Section.c_str(), key, value, Path.c_str()) ? 1 : 0;
}

void clsIniFile::SetValue(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    // The text is passed on as a C string, which would end at the first NUL and lose the rest.
    for (char c : text)
        if (c != '\0')
            clean += c;
    Write(Key.c_str(), clean.c_str());
}

void clsIniFile::DeleteKey() { Write(Key.c_str(), nullptr); }
void clsIniFile::DeleteSection() { Write(nullptr, nullptr); }
void clsIniFile::SetINISection(std::string_view) { Write(nullptr, nullptr); }

std::string clsIniFile::INISection() const {
    std::string buf(kListBuffer, '\0');
    const std::uint32_t n =
        GetPrivateProfileString(Section.c_str(), nullptr, Default.c_str(), buf.data(), kListBuffer, Path.c_str());
    // Cuts to the returned length, not at the first NUL, because NULs separate the names inside
    // the list.
    buf.resize(n);
    return buf;
}

std::string clsIniFile::Sections() const {
    std::string buf(kListBuffer, '\0');
    const std::uint32_t n =
        GetPrivateProfileString(nullptr, nullptr, Default.c_str(), buf.data(), kListBuffer, Path.c_str());
    buf.resize(n);
    return buf;
}

void clsIniFile::EnumerateCurrentSection(std::vector<std::string>& keys, std::int32_t& count) const {
    Split(INISection(), true, keys, count);
}

void clsIniFile::EnumerateAllSections(std::vector<std::string>& sections, std::int32_t& count) const {
    Split(Sections(), false, sections, count);
}

std::int32_t clsIniFile::CLngDefault(std::string_view text, std::int32_t def) {
    const auto v = StrictLong(text);
    return v ? *v : def;
}

void clsIniFile::SaveFormPosition(const FormGeometry& form) {
    const std::string keptKey = Key;
    try {
        const auto state = form.WindowState();
        // A minimised window writes nothing, so the placement saved earlier survives. A maximised
        // one changes only the flag and keeps the stored normal size.
        if (state != FormGeometry::State::Minimised) {
            Key = "Maximised";
            SetValue(state == FormGeometry::State::Maximised ? "1" : "0");
            if (state == FormGeometry::State::Normal) {
                const std::pair<const char*, double> values[] = {
                    {"Left", form.Left()}, {"Top", form.Top()}, {"Width", form.Width()}, {"Height", form.Height()}};
                for (const auto& [key, v] : values) {
                    Key = key;
                    SetValue(Number(v));
                }
            }
        }
    } catch (const std::exception&) {
        lastReturnCode_ = 0;
    }
    Key = keptKey;
}

void clsIniFile::LoadFormPosition(FormGeometry& form, double minWidth, double minHeight) {
    const std::string keptKey = Key, keptDefault = Default;
    try {
        // Not a number, so a missing key makes CLngDefault fall back to the window's current
        // value, whatever Default the caller had set.
        Default = "FAIL";
        auto read = [&](const char* key, double current) {
            Key = key;
            return double(CLngDefault(Value(), ToLong(current).value_or(0)));
        };
        double left = read("Left", form.Left());
        double top = read("Top", form.Top());
        double width = read("Width", form.Width());
        double height = read("Height", form.Height());
        // The minimum is applied before fitting, so that the position is worked out for the size
        // really wanted.
        width = std::max(width, minWidth);
        height = std::max(height, minHeight);
        // Moves the window first and shrinks it only as a last resort. With a screen of 1000 and
        // an edge of 4, position 900 and size 300 become 696 and 300; size 1200 ends at position 4
        // with size 992.
        auto fit = [](double& pos, double& size, double screen, double px) {
            const double edge = 4 * px;
            if (pos < edge)
                pos = edge;
            if (pos + size > screen - edge)
                pos = screen - edge - size;
            if (pos < edge)
                pos = edge;
            if (pos + size > screen - edge)
                size = screen - pos - edge;
        };
        fit(left, width, form.ScreenWidth(), form.PixelWidth());
        fit(top, height, form.ScreenHeight(), form.PixelHeight());
        // Fitting may have shrunk the size below the minimum on a small screen; the window then
        // stays where it is.
        if (width >= minWidth && height >= minHeight)
            form.Move(left, top, width, height);
        Key = "Maximised";
        // Done after Move, so the normal placement is set before the window is maximised. A
        // missing key reads as 0 and leaves it alone.
        if (CLngDefault(Value(), 0) != 0)
            form.Maximise();
    } catch (const std::exception&) {
        lastReturnCode_ = 0;
    }
    // Placed after the handler, so both fields are restored on the failure path as well.
    Key = keptKey;
    Default = keptDefault;
}

} // namespace tvl::addons
