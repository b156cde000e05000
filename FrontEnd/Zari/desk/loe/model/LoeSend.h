// The send of a prepared list: one Create order per ticked row, its checks, the automatic trailing
// stop, and the list of the last send's orders (highest record id first) that one button cancels.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"

#include <functional>
#include <string>
#include <vector>

class COrderMsg;
class CQuoteInfo;

namespace tvl::loe {

struct CLoeSendRules {
    bool AutoTstp = false;        // [OES-Misc] AutoTstp, with the station's trailing-stop feature
    bool StationTrails = false;   // station feature bit 0x10000
    double TrailAmt = 0.0, TrailInc = 0.0;
    // The price type, prices and trailing values of the order from the row's texts (the gate's rule).
    std::function<void(COrderMsg&, const std::string& price, const std::string& type, double aux, const CQuoteInfo*)>
        ApplyPriceType;
    std::function<bool(const std::string& acct)> IsAccount;
    std::function<char(const std::string& side)> SideCode;
    std::function<char(const std::string& tif)> TifCode;
};

// The order of one row: reason Create, the row's symbol whole (a class suffix stays), the list's side.
void BuildRowOrder(const CLoeRow& row, const std::string& sideText, const CQuoteInfo* quote,
                   const CLoeSendRules& rules, COrderMsg& o);
// False at the first failed check; the texts it trims stay trimmed in the order.
bool ValidateRow(COrderMsg& o, const CLoePriceCell& cell, const CQuoteInfo* quote, const CLoeSendRules& rules,
                 const CLoePriceContext& prices);

struct ORDERINFO {
    int RecordId = 0;
    std::string Acct;
    std::string Sym;
};

// The orders of the last send, highest record id first (equal ids side by side, newest last).
class CSentOrders {
public:
    void Clear() { m_orders.clear(); }
    void Add(int recordId, const std::string& acct, const std::string& sym);
    // An update of an order: kept while open for a known account, else the first entry of its id goes.
    void OnUpdate(int recordId, int status, bool knownAccount);
    const std::vector<ORDERINFO>& Entries() const { return m_orders; }
    // The cancels in the order they go out: lowest record id first, ids of 0 or less left out.
    std::vector<ORDERINFO> CancelOrder() const;

private:
    std::vector<ORDERINFO> m_orders;
};

bool IsOpenStatus(int status);

} // namespace tvl::loe
