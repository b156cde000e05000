// A staged parent order filled from a staged desk order dropped on the staged view: the order
// part's fields by their wire tags, the side and algorithm texts as the trader reads them.
#pragma once
#include "FrontEnd/Zari/staging/StagedOrder.h"

#include <functional>
#include <string>

class CDeskStageOrder;

// The display texts the shell gives for an aggression code and for a risk value of a strategy.
struct CDeskOrderTexts {
    std::function<std::string(int)> ExecAggression;
    std::function<std::string(const std::string& risk, const std::string& strategy, const std::string& dest)>
        AlgoParamValue;
};

// Fields the desk order does not carry keep their values (a fresh record keeps its cleared ones).
void SetFromDeskOrder(CStagedOrder& staged, const CDeskStageOrder& order, const CDeskOrderTexts& texts = {});
