// The option calculator: the standard normal distribution, Black-Scholes values, greeks and implied
// volatilities, and American values on binomial trees with and without discrete cash dividends.
#pragma once
#include <vector>

// Units: S underlying price, K strike, r yearly rate (continuous), sigma yearly volatility as a
// fraction, T years (days / 365), N tree steps. Theta is per calendar day, vega per volatility
// point (0.01), rho per rate point (0.01). The calculator keeps no state: any thread may use it.
class COptionCalc {
public:
    COptionCalc() = default;
    ~COptionCalc() = default;

    double NormCdf(double x) const;
    double NormPdf(double x) const;
    double NormInv(double p) const;

    double BsCallPrice(const double& S, const double& K, const double& r, const double& sigma, const double& T) const;
    double BsPutPrice(const double& S, const double& K, const double& r, const double& sigma, const double& T) const;
    double BsCallPriceRaw(double S, double K, double r, double sigma, double T) const;
    double BsCallDelta(const double& S, const double& K, const double& r, const double& sigma, const double& T) const;
    double BsPutDelta(const double& S, const double& K, const double& r, const double& sigma, const double& T) const;
    void BsCallGreeks(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                      double& delta, double& gamma, double& theta, double& vega, double& rho) const;
    void BsPutGreeks(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                     double& delta, double& gamma, double& theta, double& vega, double& rho) const;
    // Newton-Raphson; 0 on failure.
    double BsCallImpliedVol(const double& S, const double& K, const double& r, const double& T,
                            const double& price) const;
    double BsPutImpliedVol(const double& S, const double& K, const double& r, const double& T,
                           const double& price) const;
    // Bisection; 0 on failure.
    double BsCallImpliedVolBisect(const double& S, const double& K, const double& r, const double& T,
                                  const double& price) const;
    double BsPutImpliedVolBisect(const double& S, const double& K, const double& r, const double& T,
                                 const double& price) const;
    double BsCallImpliedVolRaw(double S, double K, double r, double T, double price) const;

    // Cox-Ross-Rubinstein tree, American exercise; N below 1 counts as 1, below 2 as 2 for greeks.
    double CrrCallPrice(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                        const int& N) const;
    double CrrPutPrice(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                       const int& N) const;
    void CrrCallGreeks(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                       const int& N, double& delta, double& gamma, double& theta, double& vega, double& rho) const;
    void CrrPutGreeks(const double& S, const double& K, const double& r, const double& sigma, const double& T,
                      const int& N, double& delta, double& gamma, double& theta, double& vega, double& rho) const;

    // The tree with even weights of one half on both successors.
    double EvenTreeCallPrice(double S, double K, double r, double sigma, double T, int N) const;
    double EvenTreePutPrice(double S, double K, double r, double sigma, double T, int N) const;

    // American values with discrete cash dividends (times in years from now, amounts in cash).
    // The schedule is taken in time order; dividends outside (0, T) cannot affect the option and
    // are left out.
    double DividendCallPrice(double S, double K, double r, double sigma, double T, int N, std::vector<double> times,
                             std::vector<double> amounts) const;
    double DividendPutPrice(double S, double K, double r, double sigma, double T, int N, std::vector<double> times,
                            std::vector<double> amounts) const;
    // Bisection: the call gives -1000 on failure, the put 0; both 0 for a zero price.
    double DividendCallImpliedVol(double price, double S, double K, double r, double T, int N,
                                  std::vector<double> times, std::vector<double> amounts) const;
    double DividendPutImpliedVol(double price, double S, double K, double r, double T, int N,
                                 std::vector<double> times, std::vector<double> amounts) const;
};
