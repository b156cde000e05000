// The fields of a window's status bar without widgets: each its text and colours as last set, and
// what a new text or colour asks of the bar that paints them (nothing, a repaint, a new measure).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tvl::core {

// A field's text and its ground and text colours, in the window's own colour form.
struct StatusField {
    std::string text;
    std::uint32_t back = 0, fore = 0;
    bool operator==(const StatusField&) const = default;
};

template <std::size_t N>
class CStatusFields {
public:
    static constexpr std::size_t kCount = N;
    // What a new text or colour changed: nothing, the colours alone (a repaint) or the text (a
    // measure, and a repaint).
    enum class Change { None, Colours, Text };
    CStatusFields(std::uint32_t back, std::uint32_t fore) {
        for (StatusField& f : fields_)
            f = {std::string(), back, fore};
    }
    Change Set(std::size_t field, const std::string& text, std::uint32_t back, std::uint32_t fore) {
        StatusField& f = fields_.at(field);
        const bool newText = f.text != text;
        const bool newColours = f.back != back || f.fore != fore;
        if (newText)
            f.text = text;
        f.back = back;
        f.fore = fore;
        return newText ? Change::Text : (newColours ? Change::Colours : Change::None);
    }
    const StatusField& At(std::size_t field) const { return fields_.at(field); }

private:
    std::array<StatusField, N> fields_;
};

} // namespace tvl::core
