// The quote object of the workstation as the pump uses it: made by Start, let go by Stop, and one
// quote sent from a row under the caller key.
#pragma once
#include "addons/Sheetcast/core/QuoteRow.h"

#include <string>

namespace tvl::sheetcast {

struct SinkFault {
    // Gone: the workstation or its object is no longer there; Failed: any other failure.
    enum class Kind { None, Gone, Failed };
    Kind kind = Kind::None;
    // Where it failed: while setting the quote's fields (113) or in the send call (109).
    int checkpoint = 0;
    int number = 0;
    std::string description;
};

class QuoteSink {
public:
    virtual ~QuoteSink() = default;
    // A new quote object of the workstation; false with the reason when it could not be made.
    virtual bool Create(SinkFault* fault) = 0;
    virtual void Release() = 0;
    virtual bool Made() const = 0;
    // Sets the row's fields on the object and sends it: the workstation's result (0 or more sent,
    // negative refused), or false with the fault when a call itself failed.
    virtual bool Send(const QuoteRow& row, const std::string& callerKey, int* result, SinkFault* fault) = 0;
};

} // namespace tvl::sheetcast
