// Reads the comma-separated values of a general message the way the satellites write them
// ("%[^,]", "%d", "%c"), with every text bounded so that no value can overrun what it fills.
#pragma once
#include <cstddef>
#include <string>
#include <utility>

namespace tvl::dispatch {

class CValueScan {
public:
    // Longest text one "%[^,]" part may hold; a longer one ends the reading there.
    static constexpr std::size_t kMaxText = 255;

    explicit CValueScan(std::string value) : m_Value(std::move(value)) {}
    // Each reader returns false (and reads nothing more) once a part is missing or unreadable.
    // A non-empty run of characters up to the next comma.
    bool Text(std::string& out);
    // Optional white space, a sign and at least one digit.
    bool Int(int& out);
    // Any one character.
    bool Char(char& out);
    // The rest of the value, possibly empty ("%s" after a comma reads to the next space).
    bool Word(std::string& out);
    // The literal comma between two parts.
    bool Comma();
    // How many parts were read so far.
    int Count() const { return m_nCount; }

private:
    std::string m_Value;
    std::size_t m_nPos = 0;
    bool m_bFailed = false;
    int m_nCount = 0;
};

} // namespace tvl::dispatch
