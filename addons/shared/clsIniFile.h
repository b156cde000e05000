// The add-ons' settings file object: a path, a section and a key set as properties, then the value
// read or written through the profile functions; key and section lists, and window placement.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::addons {

// A window's place as the placement operations see it, in the add-ons' window unit (1/1440 inch).
// The window side (Qt) implements it; a test gives a plain one.
class FormGeometry {
public:
    enum class State { Normal, Minimised, Maximised };
    virtual ~FormGeometry() = default;
    virtual State WindowState() const = 0;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double ScreenWidth() const = 0;
    virtual double ScreenHeight() const = 0;
    // One horizontal and one vertical pixel in window units.
    virtual double PixelWidth() const = 0;
    virtual double PixelHeight() const = 0;
    // Moves and sizes the window in one operation.
    virtual void Move(double left, double top, double width, double height) = 0;
    virtual void Maximise() = 0;
};

class clsIniFile {
public:
    std::string Path;
    std::string Section;
    std::string Key;
    // Returned by a read of a missing key; stays set until the caller changes it.
    std::string Default;

    // The result of the last write or delete (non-zero on success); 0 before the first.
    std::int32_t LastReturnCode() const { return lastReturnCode_; }
    bool Success() const { return lastReturnCode_ != 0; }

    // The key's value, cut to 254 characters; Default when the key, section or file is missing.
    std::string Value() const;
    // Writes the text, every NUL removed, creating the file, section and key as needed.
    void SetValue(std::string_view text);
    void DeleteKey();
    void DeleteSection();
    // The section's key names, each followed by one NUL.
    std::string INISection() const;
    // A write with no key: removes the section; the text is not stored.
    void SetINISection(std::string_view text);
    // The file's section names, each followed by one NUL.
    std::string Sections() const;

    // The pieces of INISection / Sections that end in a NUL (element 1 is out[0]); the section
    // list skips empty pieces, the key list keeps them.
    void EnumerateCurrentSection(std::vector<std::string>& keys, std::int32_t& count) const;
    void EnumerateAllSections(std::vector<std::string>& sections, std::int32_t& count) const;

    // The text as a number of the user's locale, rounded half-even; def when it does not convert or
    // lies outside the 32-bit range.
    static std::int32_t CLngDefault(std::string_view text, std::int32_t def);

    // Writes the placement in the current Section: nothing for a minimised window, "Maximised", and
    // for a normal window "Left", "Top", "Width", "Height". Key stays as it was.
    void SaveFormPosition(const FormGeometry& form);
    // Reads it back, fitted 4 px inside the screen and at least the minimum size; a window that
    // cannot be fitted keeps its geometry; "Maximised" non-zero maximises it.
    void LoadFormPosition(FormGeometry& form, double minWidth, double minHeight);

private:
    void Write(const char* key, const char* value);
    std::int32_t lastReturnCode_ = 0;
};

} // namespace tvl::addons
