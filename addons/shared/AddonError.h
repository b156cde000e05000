// A numbered failure that the add-ons' support classes raise to their caller: the number and the
// description that the caller's handler shows as "<number> <description>".
#pragma once
#include <stdexcept>
#include <string>

namespace tvl::addons {

class AddonError : public std::runtime_error {
public:
    AddonError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }
    std::string Description() const { return what(); }
    // "<number> <description>", as the handlers' message boxes show a failure.
    std::string Text() const { return std::to_string(number_) + " " + what(); }

private:
    int number_;
};

// The failure numbers the support classes use.
inline constexpr int kErrInvalidArgument = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrKeyExists = 457;
inline constexpr int kErrHashTable = 1001;

} // namespace tvl::addons
