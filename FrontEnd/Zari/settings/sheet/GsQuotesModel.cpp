// The quotes page's controls, the enabling rules of the threshold, rates button, steps and login,
// and Defaults that leave the interest-rate table alone.
#include "FrontEnd/Zari/settings/sheet/GsQuotesModel.h"

namespace tvl::sheet {

namespace {
// Supplies the quotes page's bind table, its default values and its one check on leaving. Binomial
// steps and the rate table stand outside the bind table: the page parses the steps itself, and the
// rates are edited in a dialog of their own.
constexpr const char* kGen = "General";
} // namespace

const std::vector<Bind>& CGsQuotesModel::Binds()
{
    using K = BindKind;
    static const std::vector<Bind> binds = {
        {1059, kGen, "Precision", K::Text},       {1096, kGen, "ShowLastTick", K::Check},
        {1094, kGen, "SizeHundreds", K::Check},   {1095, kGen, "VolThousands", K::Check},
        {1100, kGen, "VolThreshold", K::Text},    {1174, kGen, "Parentheses", K::Check},
        {1142, kGen, "MinPrecision", K::Check},   {1148, kGen, "PrePostTrades", K::Check},
        {1948, kGen, "ServerIntRates", K::Check}, {2108, kGen, "GreekModel", K::Index},
        {1030, kGen, "Volatility", K::Text},      {2165, kGen, "ESignalQuotes", K::Check},
        {2327, kGen, "ESignalUsername", K::Text}, {2311, kGen, "ESignalPassword", K::Text},
        {1752, kGen, "AxCombineQuotes", K::Check}, {2321, "OES-LevelTwo", "FullBrazil", K::Check},
    };
    // Built once, on the first call, and shared from then on.
    return binds;
}

// Resets every bound value and the steps, but not the page's copy of the rates.
void CGsQuotesModel::SetDefaults(char thousands)
{
    values.Set(kGen, "Precision", std::string("2"));
    // Must match an entry of VolatilityItems letter for letter, as the value is held as text and
    // not as an index.
    values.Set(kGen, "Volatility", std::string("Implied Volatility"));
    for (const char* on : {"ShowLastTick", "SizeHundreds", "VolThousands", "ServerIntRates"})
        values.Set(kGen, on, true);
    for (const char* off : {"Parentheses", "MinPrecision", "PrePostTrades", "ESignalQuotes", "AxCombineQuotes"})
        values.Set(kGen, off, false);
    values.Set("OES-LevelTwo", "FullBrazil", false);
    // Uses the caller's separator: ',' gives "1,000,000" and '.' gives "1.000.000". Starting from
    // a std::string makes each + join text; a plain literal plus a char would move a pointer.
    values.Set(kGen, "VolThreshold", std::string("1") + thousands + "000" + thousands + "000");
    values.Set(kGen, "GreekModel", 0);
    // Stored even though model 0 keeps the steps box disabled, so 30 is ready when model 1 is
    // chosen.
    values.Set(kGen, "BinomSteps", 30);
    values.Set(kGen, "ESignalUsername", std::string());
    values.Set(kGen, "ESignalPassword", std::string());
}

PageCheck CGsQuotesModel::Validate() const
{
    // A negative index means no option model is selected.
    if (values.Int(kGen, "GreekModel") < 0)
        return {3642, {}, 3623, 2108};
    return {};
}

} // namespace tvl::sheet
