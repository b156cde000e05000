// The money side of one dollar-amount desk order: the progress table (amount ordered, completed by
// fills, remaining), the share quantity for the next order, and the accounting of each fill.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tvl::notionix {

// The texts of the window's fields that the calculation reads on every run.
struct CalcInputs {
    std::string comm;     // commission per share
    std::string minComm;  // minimum commission (its leading number)
    std::string secFee;   // SEC fee per $1,000,000
    std::string price;    // the limit price as the price source gives it
};

// The two rounding methods: 1 sizes to no more than the money, anything else to at least it.
struct CalcMethods {
    int buy = 0;
    int sell = 0;
};

// "B" and "BUY" are buys; every other side is worked as a sell.
bool IsBuySide(const std::string& side);

// What one calculation gave: nothing (Update Qty off, or a field that is not a number), a failure
// to show ("<number> <description>"), or the quantity; complete is true the one time the quantity
// reached 0 in a window that has a desk order to report to.
struct CalcResult {
    enum class Kind { Skipped, Failed, Qty } kind = Kind::Skipped;
    std::int32_t qty = 0;
    std::string error;
    bool complete = false;
};

enum class Row { Original, Completed, Remaining };
enum class Col { Label, Account, TotalAmt, Shares, AvgPrc, Comm, SecFee };

class DollarProgress {
public:
    // The Original row's values; a sell start fails (false) when the SEC fee is not a number.
    // The amount is kept to the cent in a double beside its currency cell.
    bool Start(double amount, const std::string& account, const std::string& startSide, const CalcInputs& in,
               bool hasRecordId);

    CalcResult CalcQty(bool updateQty, const CalcInputs& in, const CalcMethods& m);
    // One fill of n shares at p, accounted by the side the window shows now.
    void Fill(std::int32_t n, double p, const std::string& shownSide, const CalcInputs& in);

    const std::string& Cell(Row r, Col c) const { return cells_[int(r)][int(c)]; }
    double Remaining() const { return amount_ - net_; }
    double Net() const { return net_; }
    double Gross() const { return gross_; }
    double Commission() const { return comm_; }
    double SecFee() const { return sec_; }
    double AvgPrice() const { return avg_; }
    std::int32_t Shares() const { return shares_; }
    bool CompletionHandled() const { return completionHandled_; }

private:
    std::string cells_[3][7];
    double amount_ = 0;
    std::string startSide_;
    bool hasRecordId_ = false;
    bool completionHandled_ = false;
    double net_ = 0, gross_ = 0, comm_ = 0, sec_ = 0, avg_ = 0;
    double commShown_ = 0;  // the Completed commission as its cell shows it (to the cent)
    std::int32_t shares_ = 0;
};

// Money as the window shows it: "$25,000.00", "-$1.50".
std::string FormatCurrency(double v);
// A 32-bit float's shortest decimal text ("0.005", "25000").
std::string ShortestFloat(float v);
// Half-even rounding to a number of decimals (of the value's shortest decimal text, so 0.125 is .12).
double RoundDecimals(double v, int decimals);

} // namespace tvl::notionix
