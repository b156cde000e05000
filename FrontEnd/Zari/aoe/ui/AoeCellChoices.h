// The drop-list choices of a staged-order cell that both order panes offer alike: the row's own
// options, the times in force, the price words and the fixed yes/no and code lists.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

struct CAoeServices;
namespace tvl::aoe { struct CAoeRow; }

// The choices of staged column col of row r (free: the cell takes free text too); none for a
// column with no shared list.
std::vector<std::string> AoeCellChoices(int col, const tvl::aoe::CAoeRow& r, const CAoeServices& s, bool& free);
// The texts of ids.
std::vector<std::string> AoeTexts(const CAoeServices& s, std::initializer_list<unsigned> ids);
