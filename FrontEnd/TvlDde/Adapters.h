// The roles the DDE engine reads, filled from Zari's quote messages, so that the engine does not
// depend on how the message classes carry them.
#pragma once
#include "FrontEnd/TvlDde/QuoteValues.h"

class CQuoteItem;
class CQuoteMsg;

namespace tvldde {

QuoteItemIn FromQuoteItem(const CQuoteItem& item);
QuoteChangeIn FromQuoteMsg(const CQuoteMsg& quote);

}  // namespace tvldde
