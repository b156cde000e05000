// The futures contract tree.
// The sort key in front of a contract text puts the months in time order.
#include "FrontEnd/Zari/ladder/model/DomeContracts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Format.h"

namespace tvl::ladder {
namespace {
// Builds the contract picker's tree and the contract texts in it. BuildContractTree walks the
// products, matches contracts to them through the rootOf service, and adds each as a path that
// AddPath turns into nodes. ContractText puts a sort key in front of each contract text. The key
// has to survive until the contracts are sorted, is then cut off, and only after that are paths
// recorded in the shared map, so a stored path matches the texts the tree ends up with.
// EndsLikeSpread decides the key's width both when it is written and when it is cut.
constexpr const char* kMonthCodes = "FGHJKMNQUVXZ";
// strchr also finds the terminating 0, so without the first test the 0 that At returns for a
// missing character would pass as a month code.
bool IsMonthCode(char c) { return c != 0 && std::strchr(kMonthCodes, c) != nullptr; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
// The month texts have consecutive ids in the order of kMonthCodes: F gives 3068, H at index 2
// gives 3070. Other characters, 0 included, give 2886.
int MonthTextId(char code) {
    const char* p = std::strchr(kMonthCodes, code);
    return code != 0 && p != nullptr ? 3068 + static_cast<int>(p - kMonthCodes) : 2886;
}
// The character at i, or 0 before the start or past the end.
char At(const std::string& s, int i) { return i >= 0 && i < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i)] : 0; }
// Empty parts are kept, so an empty path yields one empty part and "a||b" yields three. A text
// holding a bar becomes two levels.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        const auto bar = path.find('|', pos);
        parts.push_back(path.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos));
        if (bar == std::string::npos)
            return parts;
        pos = bar + 1;
    }
}
} // namespace

CContractTree::CContractTree() : root_(std::make_unique<ContractNode>()) {}

void CContractTree::Clear() { root_->children.clear(); }

// Walks down from the root and takes the first child with the same text at each level. Children
// are held by unique_ptr, so the returned pointer and the parent links stay valid when siblings
// are added or sorted, until the node is deleted or the tree cleared.
ContractNode* CContractTree::AddPath(const std::string& path) {
    ContractNode* node = root_.get();
    for (const std::string& part : Split(path)) {
        auto it = std::find_if(node->children.begin(), node->children.end(),
                               [&](const auto& c) { return c->text == part; });
        if (it == node->children.end()) {
            auto child = std::make_unique<ContractNode>();
            child->text = part;
            child->parent = node;
            node->children.push_back(std::move(child));
            // child was moved from just above, so the new node is reached through the vector.
            node = node->children.back().get();
        } else {
            node = it->get();
        }
    }
    return node;
}

ContractNode* CContractTree::FindPath(const std::string& path) const {
    // Split would give one empty part here, and the search would look for a child with an empty
    // text.
    if (path.empty())
        return nullptr;
    ContractNode* node = root_.get();
    for (const std::string& part : Split(path)) {
        auto it = std::find_if(node->children.begin(), node->children.end(),
                               [&](const auto& c) { return c->text == part; });
        if (it == node->children.end())
            return nullptr;
        node = it->get();
    }
    return node;
}

// Climbs to the root, whose own text is left out, so FindPath on the same tree accepts the result.
// Null and the root give an empty path.
std::string CContractTree::PathOf(const ContractNode* node) {
    std::string path;
    for (; node != nullptr && node->parent != nullptr; node = node->parent)
        path = path.empty() ? node->text : node->text + "|" + path;
    return path;
}

// Sorts one level only, by plain character order. This is why a contract text must carry its key
// in front while it is sorted.
void CContractTree::SortChildren(ContractNode* node) {
    std::stable_sort(node->children.begin(), node->children.end(),
                     [](const auto& a, const auto& b) { return a->text < b->text; });
}

// Destroys the node with its whole subtree, so pointers into it are dead afterwards. The root has
// no parent and is left alone.
void CContractTree::Delete(ContractNode* node) {
    if (node == nullptr || node->parent == nullptr)
        return;
    auto& sib = node->parent->children;
    sib.erase(std::remove_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == node; }), sib.end());
}

ContractServices DefaultContractServices(std::function<std::string(int)> text) {
    ContractServices s;
    s.normalize = [](const std::string& sym) { return sym; };
    s.isInternational = [](const std::string& root) {
        const auto dot = root.rfind('.');
        // True when exactly two characters follow the last dot: in "ABC.XX" the size 6 less the
        // dot's index 3 is 3.
        return dot != std::string::npos && root.size() - dot == 3;
    };
    s.rootOf = [](const std::string& sym) {
        // Only the part before the first dot is shortened and the suffix is put back, so the root
        // still matches a product key that carries one. "ESH4" gives "ES", "ABCH24.XX" gives
        // "ABC.XX" and "ESH24M24" gives "ES".
        std::string base = sym.substr(0, sym.find('.'));
        const std::string suffix = sym.find('.') == std::string::npos ? std::string() : sym.substr(sym.find('.'));
        // A spread drops both legs' codes and years, a contract its code and year digits.
        if (EndsLikeSpread(base))
            base.resize(base.size() - 6);
        else {
            while (!base.empty() && IsDigit(base.back()))
                base.pop_back();
            if (!base.empty() && IsMonthCode(base.back()))
                base.pop_back();
        }
        return base + suffix;
    };
    s.text = std::move(text);
    return s;
}

bool EndsLikeSpread(const std::string& text) {
    const std::string s = text.substr(0, text.find(']'));
    const int n = static_cast<int>(s.size());
    // Six characters make the spread ending, and at least one more must stand before it as the
    // root.
    if (n < 7)
        return false;
    return IsMonthCode(At(s, n - 6)) && IsDigit(At(s, n - 5)) && IsDigit(At(s, n - 4)) && IsMonthCode(At(s, n - 3)) &&
           IsDigit(At(s, n - 2)) && IsDigit(At(s, n - 1));
}

std::string ContractText(const std::string& symbol, int n, const std::string& year, bool international,
                         const std::function<std::string(int)>& text) {
    auto name = [&](char code) { return text ? text(MonthTextId(code)) : std::string(); };
    // A negative n would turn into a huge length in the cast, so it is clamped to an empty base.
    const std::string base = symbol.substr(0, static_cast<std::size_t>(std::max(0, n)));
    if (EndsLikeSpread(base)) {
        // "ESH24M24" with n 8 and year "24" gives the key "24H24M", followed by the first leg's
        // month name, ", 2024" and the symbol in brackets.
        const char first = At(symbol, n - 6), second = At(symbol, n - 3);
        const std::string secondYear{At(symbol, n - 2), At(symbol, n - 1)};
        return Format("%s%c%s%c%s, 20%s [%s]", year.c_str(), first, secondYear.c_str(), second, name(first).c_str(),
                      year.c_str(), symbol.c_str());
    }
    // A symbol too short for its month code has none (the code text then names no month).
    const char code = At(symbol, international ? n - 3 : n - 2);
    std::string out = year;
    // The blank stands in for a missing code so that the key stays three characters wide with a
    // two-digit year, which is what BuildContractTree cuts off.
    out += code != 0 ? code : ' ';
    out += name(code) + ", 20" + year + " [" + symbol + "]";
    return out;
}

ContractPaths& SharedContractPaths() {
    static ContractPaths paths;
    return paths;
}

void BuildContractTree(CContractTree& tree, const std::map<std::string, FuturesProduct>& products,
                       const std::map<std::string, std::string>& contracts, const ContractServices& sv,
                       ContractPaths& shared) {
    // Until a build has completed the map, leftovers of an earlier attempt are dropped. Afterwards
    // the paths are left as they are and only the caller's tree is built.
    if (!shared.complete)
        shared.paths.clear();
    tree.Clear();
    for (const auto& [root, product] : products) {
        const std::string norm = sv.normalize ? sv.normalize(root) : root;
        const bool intl = sv.isInternational && sv.isInternational(norm);
        // The market is the last two characters of an international root, "XX" for "ABC.XX". A
        // shorter root is used whole, as size() - 2 would wrap around.
        const std::string market = intl ? (norm.size() < 2 ? norm : norm.substr(norm.size() - 2)) : "US";
        const std::string productPath = market + "|" + product.exchange + "|" + product.name + " [" + root + "]";
        ContractNode* item = tree.AddPath(productPath);
        for (const auto& [sym, year] : contracts) {
            // The result is compared with the product's key as it stands, not with its normalized
            // form. Without a rootOf service no contract matches and every product is removed
            // again below.
            if (!sv.rootOf || sv.rootOf(sym) != root)
                continue;
            const int n = static_cast<int>(sym.find('.') == std::string::npos ? sym.size() : sym.find('.'));
            const std::string text = ContractText(sym, n, year, intl, sv.text);
            ContractNode* c = tree.AddPath(productPath + "|" + text);
            c->data = sym;
        }
        // The product was added before its contracts were known. Deleting it can leave its
        // exchange empty, which the later pass over the markets clears up.
        if (item->children.empty()) {
            CContractTree::Delete(item);
            continue;
        }
        // Must come before the keys are cut, or the contracts would be ordered by month name.
        CContractTree::SortChildren(item);
        for (auto& child : item->children) {
            // "24HMarch, 2024 [ESH4]" loses three characters and a spread text such as
            // "24H24MMarch, 2024 [ESH24M24]" loses six. The min keeps substr from throwing on a
            // text shorter than its key.
            child->text = child->text.substr(std::min<std::size_t>(child->text.size(), EndsLikeSpread(child->text) ? 6 : 3));
            if (!shared.complete)
                shared.paths[child->data] = CContractTree::PathOf(child.get());
        }
    }
    for (auto& market : tree.Root().children) {
        auto& kids = market->children;
        kids.erase(std::remove_if(kids.begin(), kids.end(), [](const auto& c) { return c->children.empty(); }),
                   kids.end());
        // Sorts the products of each exchange, then the exchanges of the market. The contracts are
        // not sorted again, since their keys are gone.
        for (auto& k : kids)
            CContractTree::SortChildren(k.get());
        CContractTree::SortChildren(market.get());
        market->expanded = true;
    }
    CContractTree::SortChildren(&tree.Root());
    // A window opened before the futures lists came has nothing to share: the next one builds
    // the map again, or no window of the run would find a contract's path.
    shared.complete = !shared.paths.empty();
}

} // namespace tvl::ladder
