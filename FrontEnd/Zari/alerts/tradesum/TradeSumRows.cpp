// The trade summary's rows, commissions, fees, net amounts and totals.
#include "FrontEnd/Zari/alerts/tradesum/TradeSumRows.h"

#include <algorithm>
#include <cmath>

namespace tvl::tradesum {

// Several side letters fold into one class, so their executions share a row. A letter not listed
// gives None, and executions of that class are attached to no row.
SideClass SideClassOf(char side) {
    switch (side) {
    case 'B': case 'C': case 'M': return SideClass::Buy;
    case 'P': case 'S': return SideClass::Sell;
    case 'E': case 'T': return SideClass::Short;
    default: return SideClass::None;
    }
}

const char* SideCode(SideClass c) {
    switch (c) {
    case SideClass::Buy: return "B";
    case SideClass::Sell: return "S";
    case SideClass::Short: return "SS";
    default: return "";
    }
}

// The key takes the fixed code and not the label on screen, so a translated label does not change
// it. Account A1, symbol XYZ, Short and 'E' give "A1_XYZ_SS_E".
std::string RowKey(const std::string& acct, const std::string& sym, SideClass side, char instrument) {
    return acct + "_" + sym + "_" + SideCode(side) + "_" + std::string(1, instrument);
}

// The first source that has a schedule wins: the execution's own name, its own unit and rate, its
// order's name, then the account's settings. A name is looked up afterwards; one that is not found
// gives 0.
double CalcTradeCommission(const TsExecution* e, const ITradeSumData& data, double& min, double& max, double& add,
                           double& perOrder) {
    // The outputs are cleared before the first return, so a caller can use them when there is no
    // commission too.
    min = max = add = perOrder = 0;
    if (e == nullptr)
        return 0;
    std::string name;
    TsSchedule s;
    if (!e->CommName.empty()) {
        name = e->CommName;
    } else if (e->CommType != 0) {
        // Only unit and rate come from the execution. Minimum, maximum and addition stay 0, which
        // RecalcCommission takes as no limit and no addition.
        s.Unit = e->CommType, s.Rate = e->CommRate;
    } else if (std::string order = data.OrderCommName(e->OrderRecordId); !order.empty()) {
        name = order;
    } else if (const auto a = data.AccountCommission(e->Acct)) {
        const bool option = e->Instrument == 'O';
        const std::string& own = option ? a->OptionsCommName : a->CommName;
        if (!own.empty())
            name = own;
        else
            s = option ? a->Options : a->Equity;
    } else {
        return 0;
    }
    if (!name.empty()) {
        const auto found = data.Schedule(name);
        if (!found)
            return 0;
        s = *found;
    }
    // The limits are handed out and not applied, because they hold for a whole order;
    // RecalcCommission applies them to the sum of its executions.
    min = s.Min, max = s.Max, add = s.Addition;
    switch (s.Unit) {
    case 'C': return e->Qty * s.Rate;
    case 'E': return s.Rate;
    // The rate is a percentage of the traded value: 100 at a price of 50 with rate 0.1 gives 5.
    case 'N': return e->Qty * e->ExecPrice * s.Rate / 100.0;
    // The amount leaves through perOrder and the result is 0; returned as a commission, it would
    // be added once for each execution of the order.
    case 'D': perOrder = s.Rate; return 0;
    default: return 0;
    }
}

void RecalcCommission(CTsSummaryRow& row, const ITradeSumData& data) {
    struct Terms {
        double min = 0, max = 0, add = 0, perOrder = 0;
    };
    std::map<int, Terms> terms;
    std::map<int, double> sums;
    // The values are reset but the keys stay, since the number of entries is the order count shown
    // on screen.
    for (auto& [order, c] : row.OrderCommissions)
        c = 0, sums[order] = 0;
    // An order counts while one of its executions is still there.
    std::set<int> live;
    for (int id : row.TradeIds) {
        const auto e = data.FindTrade(id);
        if (!e)
            continue;
        Terms t;
        sums[e->OrderRecordId] += CalcTradeCommission(&*e, data, t.min, t.max, t.add, t.perOrder);
        // Each execution overwrites its order's terms, so the last one found in TradeIds sets the
        // limits for the whole order.
        terms[e->OrderRecordId] = t;
        live.insert(e->OrderRecordId);
    }
    row.Commission = 0;
    for (auto& [order, c] : row.OrderCommissions) {
        if (live.count(order) == 0) {
            c = 0;
            continue;
        }
        const Terms t = terms[order];
        // A per-order amount replaces the sum. Two executions of 0.40 and 0.30 with a minimum of 1
        // and an addition of 0.25 give 0.70, raised to 1, then 1.25.
        double v = t.perOrder > 0 ? t.perOrder : sums[order];
        if (t.min > 0 && v <= t.min)
            v = t.min;
        if (t.max > 0 && v >= t.max)
            v = t.max;
        // The addition comes after both limits, so the result can exceed the maximum.
        v += t.add;
        c = v;
        row.Commission += v;
    }
    RecalcNet(row);
}

void RecalcNet(CTsSummaryRow& row) {
    const double x = row.Fees + row.Commission;
    // Costs raise what a buy pays and lower what a sale brings: an amount of 1000 with costs of 6
    // gives 1006 or 994.
    row.Net = row.SideCode == "B" ? row.Amount + x : row.Amount - x;
}

double GetSecFee(char side, int qty, double price, double rate) {
    if (rate == 0 || SideClassOf(side) == SideClass::Buy)
        return 0;
    const double value = qty * price * rate / 1000000.0;
    // Adding just under one cent before cutting rounds up, while whole cents stay: 100 at 10 with
    // rate 20.5 is 0.0205, so 2.05 + 0.999999 is cut to 3 and gives 0.03.
    return std::trunc(value * 100 + 0.999999) / 100;
}

int CompareRows(const CTsSummaryRow& a, const CTsSummaryRow& b, int column) {
    const auto text = [](const std::string& x, const std::string& y) { return x < y ? -1 : y < x ? 1 : 0; };
    const auto number = [](double x, double y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (column) {
    case 0: return text(a.Acct, b.Acct);
    case 1: return text(a.SideLabel, b.SideLabel);
    case 2: return text(a.Sym, b.Sym);
    case 3: return number(a.Qty, b.Qty);
    case 4: return number(a.AvgPrice, b.AvgPrice);
    case 5: return number(a.Amount, b.Amount);
    case 6: return text(a.Cusip, b.Cusip);
    case 7: return text(a.TradeDate, b.TradeDate);
    case 8: return text(a.SettleDate, b.SettleDate);
    case 9: return text(a.BoAcct, b.BoAcct);
    case 10: return number(a.Commission, b.Commission);
    case 11: return number(a.Fees, b.Fees);
    case 12: return number(a.Net, b.Net);
    case 13: return text(a.AcctDescription, b.AcctDescription);
    case 14: return text(a.Currency, b.Currency);
    case 15: return number(static_cast<double>(a.OrderCommissions.size()), static_cast<double>(b.OrderCommissions.size()));
    default: return 0;
    }
}

// m_TradeRows lets an execution belong to one row only, so a repeated message adds nothing. An
// order already present keeps its entry, and two executions of one order count as one order.
bool CTradeSumRows::Attach(CTsSummaryRow& row, const std::string& key, int recordId, int orderRecordId) {
    if (m_TradeRows.count(recordId) != 0)
        return false;
    row.TradeIds.push_back(recordId);
    row.OrderCommissions.emplace(orderRecordId, 0.0);
    m_TradeRows[recordId] = key;
    return true;
}

std::vector<std::string> CTradeSumRows::OnPosition(const TsPosition& p, const TsRowContext& ctx,
                                                   const ITradeSumData& data) {
    std::vector<std::string> created;
    for (int i = 0; i < 3; ++i) {
        const SideClass side = static_cast<SideClass>(i);
        const std::string key = RowKey(p.Acct, p.Sym, side, p.Instrument);
        const int shares = p.Shares[i];
        // 200 shares for 5000 dollars give 25, or 0.25 with a divisor of 100. The test for less
        // than one share also prevents a division by zero.
        const double avg = shares < 1 ? 0.0 : p.Dollars[i] / shares / (p.AvgDivisor > 0 ? p.AvgDivisor : 1.0);
        auto it = m_Rows.find(key);
        if (it == m_Rows.end()) {
            if (shares < 1)
                continue;
            CTsSummaryRow row;
            row.Acct = p.Acct, row.Sym = p.Sym, row.Instrument = p.Instrument, row.Position = p.Record;
            row.SideCode = SideCode(side), row.SideLabel = ctx.Labels[i];
            row.BoAcct = ctx.BoAcct, row.AcctDescription = ctx.AcctDescription, row.Currency = ctx.Currency;
            row.SettleDate = ctx.SettleDate, row.TradeDate = ctx.TradeDate;
            it = m_Rows.emplace(key, std::move(row)).first;
            created.push_back(key);
        }
        CTsSummaryRow& row = it->second;
        // From here new and existing rows are treated alike. Labels, account texts and dates are
        // set at creation only.
        row.Qty = shares;
        row.AvgPrice = avg;
        row.Amount = p.Dollars[i];
        if (p.Record != nullptr)
            row.Position = p.Record;
        // 'S' serves for short rows as well, because GetSecFee only sets buys apart.
        if (side != SideClass::Buy)
            row.Fees = GetSecFee('S', row.Qty, row.AvgPrice, ctx.SecFeeRate);
        // A row that reached no shares goes, whether it is on screen or not.
        if (row.Qty < 1) {
            // The row's executions are released too; left in the map, Attach would refuse them if
            // a row with this key came back.
            for (int id : row.TradeIds)
                m_TradeRows.erase(id);
            // The erase ends the life of `row`, so the loop must go on without touching it.
            m_Rows.erase(it);
            continue;
        }
        RecalcCommission(row, data);
    }
    // An execution can arrive before its position; the rows just created may now take those that
    // wait.
    RetryPendingTrades(data);
    return created;
}

std::string CTradeSumRows::OnTrade(const TsExecution& e, char action, const ITradeSumData& data) {
    const SideClass side = SideClassOf(e.Side);
    if (side == SideClass::None)
        return {};
    const std::string key = RowKey(e.Acct, e.Sym, side, e.Instrument);
    auto it = m_Rows.find(key);
    if (it == m_Rows.end()) {
        if (action != 'D' && std::find(m_Pending.begin(), m_Pending.end(), e.RecordId) == m_Pending.end())
            m_Pending.push_back(e.RecordId);
        return {};
    }
    // The result is not needed: an execution already attached may have new values in the cache, so
    // the commission is recomputed either way.
    Attach(it->second, key, e.RecordId, e.OrderRecordId);
    RecalcCommission(it->second, data);
    return key;
}

namespace {
std::string QuoteKey(const std::string& sym, char instrument) { return sym + "_" + std::string(1, instrument); }
} // namespace

bool CTradeSumRows::AwaitCusip(const std::string& rowKey) {
    const auto it = m_Rows.find(rowKey);
    if (it == m_Rows.end())
        return false;
    // try_emplace leaves an existing list alone and tells whether the entry is new, which is what
    // limits the quote request to the first row.
    auto [entry, created] = m_PendingQuote.try_emplace(QuoteKey(it->second.Sym, it->second.Instrument));
    if (std::find(entry->second.begin(), entry->second.end(), rowKey) == entry->second.end())
        entry->second.push_back(rowKey);
    return created;
}

bool CTradeSumRows::OnCusip(const std::string& sym, char instrument, const std::string& cusip) {
    const auto entry = m_PendingQuote.find(QuoteKey(sym, instrument));
    if (entry == m_PendingQuote.end())
        return false;
    // A row removed while it waited is simply not found.
    for (const std::string& key : entry->second)
        if (const auto row = m_Rows.find(key); row != m_Rows.end())
            row->second.Cusip = cusip;
    // With the entry gone, a later row of the same symbol and class counts as the first again and
    // its quote is asked for anew.
    m_PendingQuote.erase(entry);
    return true;
}

void CTradeSumRows::RetryPendingTrades(const ITradeSumData& data) {
    std::vector<int> kept;
    for (int id : m_Pending) {
        const auto e = data.FindTrade(id);
        if (!e)
            continue;
        const std::string key = RowKey(e->Acct, e->Sym, SideClassOf(e->Side), e->Instrument);
        auto it = m_Rows.find(key);
        if (SideClassOf(e->Side) == SideClass::None)
            continue;
        if (it == m_Rows.end()) {
            kept.push_back(id);
            continue;
        }
        Attach(it->second, key, e->RecordId, e->OrderRecordId);
        RecalcCommission(it->second, data);
    }
    // The list is replaced only after the loop, so it does not change while it is walked, and the
    // ids still waiting keep their order.
    m_Pending = std::move(kept);
}

void CTradeSumRows::AddTrades(const std::vector<TsExecution>& trades, const ITradeSumData& data) {
    for (const TsExecution& e : trades) {
        const SideClass side = SideClassOf(e.Side);
        if (side == SideClass::None)
            continue;
        const std::string key = RowKey(e.Acct, e.Sym, side, e.Instrument);
        // An execution without a row is passed over here and does not join the pending list,
        // unlike in OnTrade.
        if (auto it = m_Rows.find(key); it != m_Rows.end())
            Attach(it->second, key, e.RecordId, e.OrderRecordId);
    }
    for (auto& [key, row] : m_Rows)
        RecalcCommission(row, data);
}

TsTotals CTradeSumRows::Totals(const Shown& shown, const std::function<double(const CTsSummaryRow&)>& amountOf) {
    TsTotals t;
    for (auto& [key, row] : m_Rows) {
        // A hidden row is left before its Amount and Net are refreshed, so it keeps its earlier
        // values.
        if (shown && !shown(row))
            continue;
        const int i = row.SideCode == "B" ? 0 : row.SideCode == "S" ? 1 : 2;
        row.Amount = row.Position != nullptr && amountOf ? amountOf(row) : 0.0;
        RecalcNet(row);
        // Orders are counted per row, so an order with executions in two rows adds one to each.
        const int orders = static_cast<int>(row.OrderCommissions.size());
        t.Amount[i] += row.Amount;
        t.Qty[i] += row.Qty;
        t.Orders[i] += orders;
        // Quantities are added without regard to side: 100 bought and 40 sold give 140.
        t.Qty[3] += row.Qty;
        t.Orders[3] += orders;
    }
    return t;
}

void CTradeSumRows::ForgetPositions() {
    // Until OnPosition sets a record again, Totals gives these rows an Amount of 0.
    for (auto& [key, row] : m_Rows)
        row.Position = nullptr;
}

} // namespace tvl::tradesum
