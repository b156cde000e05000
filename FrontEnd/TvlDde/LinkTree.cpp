// The links window's tree: one branch per conversation, from the quote and position groups.
#include "FrontEnd/TvlDde/LinkTree.h"

#include "platform/core/Format.h"

namespace tvldde {

// Quote types count from 1 and position types from 50, so 1 gives "Last Price", 18 "Imbalance", 50
// "Account" and 54 "Pos". Type 19 falls between the tables and gives "Type 19".
std::string LinkTypeName(int type) {
    static const char* const kQuote[] = {"Last Price", "Bid Price", "Ask Price", "Net Chg", "Last Size", "Bid Size",
                                         "Ask Size", "High", "Low", "Open", "Close", "Volume", "%Chg",
                                         "UpdateTime", "Avg Vol", "Ind Low", "Ind High", "Imbalance"};
    static const char* const kPosition[] = {"Account", "Symbol", "Qty Bot", "Qty Sld", "Pos", "$Unreal",
                                            "$Real", "Trds", "$Bot", "$Sld", "$Total P/L", "Opg Pos",
                                            "Last", "Chg", "Group", "Avd Exe Prc", "OPP"};
    // The bounds repeat the table lengths, 18 and 17 entries; a name added to a table needs its
    // bound moved too, or the type falls through to the number.
    if (type >= 1 && type <= 18) return kQuote[type - 1];
    if (type >= 50 && type <= 66) return kPosition[type - 50];
    return Format("Type %d", type);
}

std::vector<LinkTreeNode> BuildLinkTree(const std::vector<std::unique_ptr<CLinks>>& conversations) {
    std::vector<LinkTreeNode> roots;
    for (const auto& conv : conversations) {
        if (!conv) break;
        LinkTreeNode quotes{"Quotes", false, {}};
        LinkTreeNode positions{"Positions", false, {}};
        // Groups() is a sorted map, so symbols come out in order. A group whose links are all
        // removed still gives a branch, with no children.
        for (const auto& [symbol, group] : conv->Groups()) {
            LinkTreeNode sym{symbol, false, {}};
            for (const auto& link : group->links)
                sym.children.push_back({LinkTypeName(link->type), false, {{link->hsz, false, {}}}});
            quotes.children.push_back(std::move(sym));
            // Accounts hang under their symbol's group, so one account held in two symbols appears
            // twice under "Positions".
            for (const auto& [account, pg] : group->accounts) {
                LinkTreeNode acct{account, false, {}};
                for (const auto& link : pg->links) acct.children.push_back({LinkTypeName(link->type), false, {}});
                positions.children.push_back(std::move(acct));
            }
        }
        LinkTreeNode linked{"Linked Items", true, {std::move(quotes), std::move(positions)}};
        // The number is that of the indexed handles, quote and position links together.
        roots.push_back({Format("Conversation - %d Links", static_cast<int>(conv->LinkCount())), false,
                         {std::move(linked)}});
    }
    return roots;
}

}  // namespace tvldde
