// Clicked-column prices and the chain's drag payload, coded as the windows' shared drag text.
#include "FrontEnd/Zari/optchain/OcChainLinks.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "gui/payload/DragAndDropInfo.h"

namespace tvl::optchain {

OcClickedPrice ClickedPrice(const CQuoteInfo& q, int columnId)
{
    // Put columns sit at the base plus the call id, so the remainder folds both sides into one
    // switch: with puts at 100-129, id 104 gives 4 and takes the bid like its call twin.
    switch (columnId % kPutIdBase) {
    case 3: case 4: case 9:
        return {q.BidPrice, q.BidExch, true};
    case 5: case 6: case 10:
        return {q.AskPrice, q.AskExch, false};
    default:
        return {};
    }
}

std::string BuildDragText(const COcRow* option)
{
    // CollapseExpiry and the zero-bid filter null the Quote of an option that stays in the model,
    // so a known symbol alone is not enough to read the description below.
    if (!option || !option->Quote || option->Symbol.empty())
        return {};
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(option->Symbol);
    info.m_lstSecond.push_back(option->Quote->Description.empty() ? option->Symbol : option->Quote->Description);
    return info.IncodeFixString();
}

std::string DroppedSymbol(const std::string& text, std::string* first, std::string* second)
{
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    // Either list may be empty after decoding, and front() on an empty list is undefined.
    const std::string one = info.m_lstFirst.empty() ? std::string() : info.m_lstFirst.front();
    const std::string two = info.m_lstSecond.empty() ? std::string() : info.m_lstSecond.front();
    if (first)
        *first = one;
    if (second)
        *second = two;
    return two.empty() ? one : two;
}

} // namespace tvl::optchain
