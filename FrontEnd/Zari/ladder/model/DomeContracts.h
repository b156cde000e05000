// The futures contract tree of the ladder's contract picker: market | exchange | product |
// contract, with contract texts whose leading year and month code sort the months in time order
// and are dropped from the shown text; and the contract-to-path map shared by all ladders.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvl::ladder {

struct ContractNode {
    std::string text;
    std::string data;  // the contract symbol of a contract item
    ContractNode* parent = nullptr;
    std::vector<std::unique_ptr<ContractNode>> children;
    bool expanded = false;
};

class CContractTree {
public:
    CContractTree();
    ContractNode& Root() { return *root_; }
    const ContractNode& Root() const { return *root_; }
    void Clear();
    // The item of a "|"-separated path, its missing levels created.
    ContractNode* AddPath(const std::string& path);
    ContractNode* FindPath(const std::string& path) const;
    static std::string PathOf(const ContractNode* node);
    static void SortChildren(ContractNode* node);
    static void Delete(ContractNode* node);

private:
    std::unique_ptr<ContractNode> root_;
};

struct FuturesProduct {
    std::string exchange;
    std::string name;
};

// What the tree asks of the application object.
struct ContractServices {
    std::function<bool(const std::string&)> isInternational;  // root with a market suffix
    std::function<std::string(const std::string&)> normalize;
    std::function<std::string(const std::string&)> rootOf;    // futures root of a contract symbol
    std::function<std::string(int)> text;                     // language texts (month names)
};
ContractServices DefaultContractServices(std::function<std::string(int)> text);

// The shown text of a contract with its sort key in front: for a calendar spread year, code,
// second year, second code (6 characters), else year and code (3). n = the length before '.'.
std::string ContractText(const std::string& symbol, int n, const std::string& year, bool international,
                         const std::function<std::string(int)>& text);
// Whether the part of a text before "]" (or the text) ends like a spread: code digit digit code
// digit digit.
bool EndsLikeSpread(const std::string& s);

struct ContractPaths {
    std::unordered_map<std::string, std::string> paths;
    bool complete = false;
};
// The map shared by every ladder of the process.
ContractPaths& SharedContractPaths();

void BuildContractTree(CContractTree& tree, const std::map<std::string, FuturesProduct>& products,
                       const std::map<std::string, std::string>& contracts, const ContractServices& services,
                       ContractPaths& shared);

} // namespace tvl::ladder
