// The greek calculation of an option quote record: the implied volatility, theoretical value and
// greeks by the Black-Scholes or the binomial procedure, from inputs the record has gathered.
#pragma once
#include <vector>

namespace tvl::cache {

struct GreekDividend {
    double Time = 0.0;    // years from today
    double Amount = 0.0;  // cash
    double Rate = 0.0;    // the rate of its own month, for its present value
};

struct GreekInputs {
    int Model = 0;        // [General] GreekModel: 0 Black-Scholes, 1 binomial, else nothing
    int Steps = 30;       // [General] BinomSteps
    int VolType = 1;      // 0 the underlying's server volatility, 1 the implied one, else Fixed
    double FixedVol = 0.0;
    double ServerVol = 0.0;
    double S = 0.0, K = 0.0, r = 0.0, T = 0.0;
    bool Call = false;
    double OptionPrice = 0.0;
    std::vector<GreekDividend> Dividends;  // in slot order
};

struct GreekResults {
    double ImpliedVol = 0.0, TheoValue = 0.0, Delta = 0.0, Gamma = 0.0, Theta = 0.0, Vega = 0.0, Rho = 0.0;
};

// Updates out from in. An implied volatility search that failed (0, or -1000 from the binomial
// call search) is not stored and not used as the volatility: with VolType 1 the theoretical value
// and greeks keep their previous values too. Returns false when nothing was computed.
bool ComputeGreeks(const GreekInputs& in, GreekResults& out);

} // namespace tvl::cache
