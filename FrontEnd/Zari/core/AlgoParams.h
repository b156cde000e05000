// The broker algorithm fields of an order: copies the strategy defaults saved for its destination
// and strategy into the order, turning display texts into destination codes and custom FIX tags.
#pragma once

class CAlgoStrat;
class CBaseCache;
class COrderMsg;

// Completes the order from the record the cache keeps for its Dest and Strategy (creating one at
// defaults when none was saved). False, with the order unchanged, when there is no cache or record.
bool FormatAlgoParams(CBaseCache* cache, COrderMsg& order);
// The same from a given record.
void ApplyAlgoStrat(const CAlgoStrat& strat, COrderMsg& order);
