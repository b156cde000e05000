// The lists behind the book page's maker dialogs without widgets: the maker colour list, the
// symbol makers list with its import and export text, and a plain list of maker names.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2Settings.h"

namespace tvl::level2 {

// Why an add was refused, or what it did.
enum class L2ListEdit { kAdded, kReplaced, kEmptyName, kEmptyValue, kDuplicate };

// Trimmed of blanks, tabs and line ends at both ends.
std::string TrimBlanks(const std::string& text);
// Every blank and tab removed.
std::string RemoveBlanks(const std::string& text);
// The non-empty comma pieces in order of first appearance, each once.
std::vector<std::string> SplitNames(const std::string& text);
std::string JoinNames(const std::vector<std::string>& names);

// The maker colour dialog's items: names with their own colour pair.
class CL2MakerColorList {
public:
    void FromMap(const std::map<std::string, ColorPair>& map);
    std::map<std::string, ColorPair> ToMap() const;
    // kEmptyName (message 3506) or kDuplicate (message 3472) refuse; else the item is appended.
    L2ListEdit Add(const std::string& name, ColorPair colours);
    void Remove(int index);
    void RemoveAll() { items_.clear(); }
    const std::vector<std::pair<std::string, ColorPair>>& Items() const { return items_; }

private:
    std::vector<std::pair<std::string, ColorPair>> items_;
};

// The symbol makers dialog's items: a symbol and its names joined by commas.
class CL2SymMakerList {
public:
    void FromMap(const std::map<std::string, std::vector<std::string>>& map);
    // Every item's names without blanks, split into a list without empty or repeated names.
    std::map<std::string, std::vector<std::string>> ToMap() const;
    // kEmptyName (message 2664) or kEmptyValue (message 3523) refuse; an existing symbol's names are
    // replaced (kReplaced), else a new item is appended.
    L2ListEdit AddOrReplace(const std::string& symbol, const std::string& names);
    void Remove(int index);
    void RemoveAll() { items_.clear(); }
    const std::vector<std::pair<std::string, std::string>>& Items() const { return items_; }

    // The file's lines ("symbol,names"): each line gives an item; a line without a comma, or with an
    // empty symbol or empty names, is skipped. Lines and fields are taken up to a bound length.
    void Import(const std::string& text);
    // One "symbol,names\n" line per item, the names without blanks.
    std::string ExportText() const;

private:
    std::vector<std::pair<std::string, std::string>> items_;
};

inline constexpr std::size_t kMaxImportLine = 4096;

} // namespace tvl::level2
