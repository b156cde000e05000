// How the basket core tells the trader about a failure: a fixed text and title in an OK box. The
// window side shows it through the application's message box; tests record it.
#pragma once
#include <string>

namespace tvl::bundlex {

class BasketMessages {
public:
    virtual ~BasketMessages() = default;
    virtual void Show(const std::string& text, const std::string& title) = 0;
};

// Texts of this program that the old files' and settings' handling adds (ids 63250 on).
inline constexpr const char* kTextOldDatabaseNotRead =
    "baskets.mdb was made by the Windows version and cannot be read here. A new basket database "
    "(baskets.db) was started; the old file was left as it is.";
inline constexpr const char* kTextBasketFileRefused = "The basket file name must name a file in the Baskets folder: ";
inline constexpr const char* kTextImportLineSkipped = "A line with a value that is not a number was skipped: ";
inline constexpr const char* kTextSchemaStepFailed = "The basket database could not be upgraded to version ";
inline constexpr const char* kTextBasketNotSaved = "The basket could not be saved; its stored lines were kept. ";

} // namespace tvl::bundlex
