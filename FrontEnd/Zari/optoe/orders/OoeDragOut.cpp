// The options window's drag payload: the option in class O (unless it has it) and its underlying,
// coded as the "%d=%s~" fields of the shared symbol payload.
#include "FrontEnd/Zari/optoe/orders/OoeDragOut.h"

#include "gui/payload/DragAndDropInfo.h"

namespace tvl::optoe {

std::string OptionDragText(const std::string& optionSymbol, const std::string& underlying,
                           const std::function<std::string(const std::string&, char)>& join)
{
    if (optionSymbol.empty() || underlying.empty())
        return {};
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(optionSymbol.find(".O") != std::string::npos ? optionSymbol : join(optionSymbol, 'O'));
    info.m_lstSecond.push_back(underlying);
    return info.IncodeFixString();
}

} // namespace tvl::optoe
