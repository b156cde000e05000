// Making sure baskets.db exists with the current schema (m_Upgrade): creation at "1.2.0", the first
// data, the import of the old account and basket text files, and the steps up to "5010".
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/BasketMessages.h"

#include <string>

namespace tvl::bundlex {

inline constexpr const char* kCurrentDbVersion = "5010";

// -1 when the file's length cannot be read (missing, inaccessible), 0 when it is empty, 1 otherwise.
int CheckDbFile(const std::string& path);
// Creates the database with the six tables of "1.2.0" (an empty file at the path is replaced) on a
// connection of its own, then closes it. Throws AddonError.
void CreateNewDatabase(const std::string& path);
// The eight destinations (enabled) and the version row "1.2.0", added without looking at what is
// stored. Throws AddonError.
void CreateInitialData(BasketDb& db);
// ".\account.txt": one account a line. Ends at the first failure with its message; start-up goes on.
void ImportAccounts(BasketDb& db, BasketMessages& messages);
// ".\Baskets\basket.txt" and the basket files it names in ".\Baskets\". A line whose flag or
// quantity is no number, or whose file name would leave the folder, is skipped and reported.
void ImportBaskets(BasketDb& db, BasketMessages& messages);

// One schema step each: in one transaction the change, a check with the table's columns that it
// took, then the version. A step that fails changes nothing, says so and gives false.
bool UpgradeTo121(BasketDb& db, BasketMessages& messages);
bool UpgradeTo4010(BasketDb& db, BasketMessages& messages);
bool UpgradeTo4013(BasketDb& db, BasketMessages& messages);
bool UpgradeTo5010(BasketDb& db, BasketMessages& messages);
// The steps from the stored version (compared exactly) to "5010"; any other text runs none. Stops
// at a failed step.
void RunUpgradeChain(BasketDb& db, BasketMessages& messages);

// The start's database part: when ".\baskets.db" is missing, empty or a making that never ended
// (no tables, or no version row), builds a new one whole beside it (saying once that an old
// ".\baskets.mdb" is not read), fills and imports it, and renames it into place; then opens it and
// upgrades.
// Throws AddonError when the database cannot be created or opened.
void PrepareDatabase(BasketDb& db, BasketMessages& messages);

} // namespace tvl::bundlex
