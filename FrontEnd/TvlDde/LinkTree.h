// The rules of the links window: the tree of conversations, their quote symbols with the linked
// item types, and their accounts with the position types, built from the engine's link records.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/TvlDde/Links.h"

namespace tvldde {

struct LinkTreeNode {
    std::string text;
    bool expanded = false;
    std::vector<LinkTreeNode> children;
};

// "Last Price", "Pos" ...; "Type %d" for a type outside the quote and position tables.
std::string LinkTypeName(int type);
// One root per conversation: "Conversation - %d Links" > "Linked Items" > "Quotes" (symbol > type
// name > the item's name) and "Positions" (account > type name).
std::vector<LinkTreeNode> BuildLinkTree(const std::vector<std::unique_ptr<CLinks>>& conversations);

}  // namespace tvldde
