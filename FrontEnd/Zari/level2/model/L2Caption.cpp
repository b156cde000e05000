// The caption title rule of the Level 2 window.
#include "FrontEnd/Zari/level2/model/L2Caption.h"

namespace tvl::level2 {

std::string L2CaptionTitle(const L2CaptionParts& p)
{
    const std::string acct = p.acctInTitle && !p.account.empty() ? "-" + p.account : std::string();
    const std::string bracket = "[" + p.symbol + acct + "]";
    return p.symOnLeft ? bracket + " " + p.name : p.name + " " + bracket;
}

} // namespace tvl::level2
