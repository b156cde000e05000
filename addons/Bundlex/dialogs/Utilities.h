// The rules of "Basket Utilities" and the basket about box without their windows: the database test
// on the open connection and the two version lines.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"

#include <string>

namespace tvl::bundlex {

struct DbTestResult {
    bool ok = false;
    std::string text, title;
};
// "SELECT strDbVersion FROM tblConfig" on the open connection; no row counts as a failure.
DbTestResult TestDbConnection(const BasketDb& db);

inline constexpr int kBundlexMajor = 5, kBundlexMinor = 1, kBundlexRevision = 0;
// "Software Version 5.1.0".
std::string SoftwareVersionLine();
// "Database Version " and the version (empty when it cannot be read; the core then said so).
std::string DatabaseVersionLine(const BasketDb& db, BasketMessages& messages);

} // namespace tvl::bundlex
