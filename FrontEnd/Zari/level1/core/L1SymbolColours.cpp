// The symbol field's colours by quick mode and whether the typed text is the loaded symbol.
#include "FrontEnd/Zari/level1/core/L1SymbolColours.h"

CL1Colours L1SymbolColours(bool quickMode, bool loaded, const std::function<unsigned(int)>& skin)
{
    if (quickMode)
        return {0x000000, 0xFFFFFF};
    return loaded ? CL1Colours{skin(5), skin(8)} : CL1Colours{skin(13), skin(14)};
}
