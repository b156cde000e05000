// The roles the DDE engine reads, filled from Zari's quote messages, so that the engine does not
// depend on how the message classes carry them.
#pragma once
#include <cstdint>

#include "FrontEnd/TvlDde/QuoteValues.h"

class CAlert2Msg;
class CMdx2Item;
class CQuoteItem;
class CQuoteMsg;

namespace tvldde {

QuoteItemIn FromQuoteItem(const CQuoteItem& item);
QuoteChangeIn FromQuoteMsg(const CQuoteMsg& quote);
// The imbalance and indicative roles of an alert, or of one entry of a market-data list reply.
AlertIn FromAlert(const CAlert2Msg& alert);
AlertIn FromMdxItem(const CMdx2Item& entry);
// Only imbalance (bits 0-1, 14-15) and indicative-price (bit 5) alerts reach the engine.
bool AlertQualifies(std::uint16_t kind);

}  // namespace tvldde
