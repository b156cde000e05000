// The messages the monitor's commands build from a stored order or trade: an order message copied
// from the order record (replaces, cancels, status requests) and the order and trade maintenance
// requests filled from their records.
#pragma once

class COrderMsg;
class COrderMaintRqstMsg;
class COrderUpdateItem;
class CTradeMaintRqstMsg;
class CTradeUpdateItem;

namespace tvl::monitor {

// Every field the order message shares with the record, the record's instrument as the message's.
void OrderMsgFromRecord(COrderMsg& msg, const COrderUpdateItem& order);
// A replace of the order with the values it has: reason Replace, ClOrdId empty, OldQty and OldAcct
// from the record. Callers change Qty and the prices, then call KeepLeavesInStep.
void ReplaceFromRecord(COrderMsg& msg, const COrderUpdateItem& order);
// LvsQty moves by the change of Qty against OldQty, so the executed part stays as it was.
void KeepLeavesInStep(COrderMsg& msg, const COrderUpdateItem& order);
// A request of one kind (Cancel or Status) naming the order: instrument, RecordId, Acct and side.
void OrderRequestFromRecord(COrderMsg& msg, const COrderUpdateItem& order, bool cancel);

void OrderMaintFromRecord(COrderMaintRqstMsg& msg, const COrderUpdateItem& order);
void TradeMaintFromRecord(CTradeMaintRqstMsg& msg, const CTradeUpdateItem& trade);

} // namespace tvl::monitor
