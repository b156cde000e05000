// The basket text file without a window: the export's text and write, and the import into a new
// stored basket with its default destinations, import prices and the list of unknown destinations.
#pragma once
#include "addons/Bundlex/core/BundlexCore.h"
#include "addons/Bundlex/dialogs/BasketManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

// ".\Baskets\" below the working folder, then the name.
std::string BasketsFolderPath(const std::string& name);

// symbol,quantity,destination CR LF for every line; a symbol or destination holding a comma makes
// refused name it and the result empty.
std::string ExportText(const std::vector<ManagerStock>& stocks, std::string* refused);
// Creates or replaces the file with the bytes; false with the system's words.
bool WriteBasketFile(const std::string& path, const std::string& bytes, std::string* error);

// The import window's destination choices: "<none>" then the enabled destinations (trimmed), or
// nothing when there are none.
std::vector<std::string> ImportDestChoices(const BasketDb& db);

struct ImportFields {
    std::string sym, qty, dest, price;
};
// A line split at commas into at most four fields, nothing trimmed; what a line does not reach is
// empty and text after a fourth comma is ignored.
ImportFields SplitImportLine(const std::string& line);

struct ImportRequest {
    std::string basketName, buttonName, fileName, listed, otc;
};
struct ImportOutcome {
    std::string text, title; // a refusal or failure told; empty on success
    int focus = 0;           // 1 basket name, 2 button name, 3 file name
    std::int32_t basketNum = 0;
    std::vector<std::string> invalidDests; // in file order, once for every line
    bool ok() const { return text.empty(); }
};

// The import: checks, the file read whole, then the basket and every line in one transaction (a
// line the database would refuse, such as a quantity that is no number, stores nothing and is
// told), then the import prices into the core's map.
ImportOutcome ImportBasket(BundlexCore& core, const ImportRequest& request);

} // namespace tvl::bundlex
