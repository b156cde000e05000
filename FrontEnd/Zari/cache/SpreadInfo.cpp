// The spread record: its definition line, its value from the legs and its change against the
// reference value.
#include "FrontEnd/Zari/cache/SpreadInfo.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/Paths.h"

namespace tvl::cache {

double SpreadLegPrice(const CQuoteInfo& q, int field)
{
    switch (field) {
    case 1: return q.BidPrice;
    case 2: return q.AskPrice;
    case 3: return q.HighPrice;
    case 4: return q.LowPrice;
    case 5: return q.OpenPrice;
    case 6: return q.ClosePrice;
    default: return q.LastPrice;
    }
}

double ApplySpreadOp(int op, double a, double b)
{
    switch (op) {
    case CSpreadInfo::OpSubtract: return a - b;
    case CSpreadInfo::OpAdd: return a + b;
    case CSpreadInfo::OpMultiply: return a * b;
    case CSpreadInfo::OpDivide: return b != 0.0 ? a / b : a;
    default: return a;
    }
}

} // namespace tvl::cache

namespace {

// Selects ClosePrice in SpreadLegPrice. CalcReference uses it for both legs, whatever price fields
// the definition chose.
constexpr int kReferenceField = 6;

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool Permitted(const CStationCfg* station, const CQuoteInfo& quote)
{
    const int id = quote.QuoteEntitlement0;
    // Tested before the station, so that such a quote counts even when no station is set.
    if (id == 127)
        return true;
    if (!station)
        return false;
    // IsPermitted gives two answers; only the first decides here.
    bool allowed = false, allowedDisplay = false;
    station->IsPermitted(id, allowed, allowedDisplay);
    return allowed;
}

double Final(int op, double factor, double v)
{
    switch (op) {
    case CSpreadInfo::FinalTimes: return factor * v;
    // The factor is the dividend: factor 100 and v 4 give 25. FinalMinus takes the factor away
    // from v instead, giving -96 for the same numbers.
    case CSpreadInfo::FinalOver: return v != 0.0 ? factor / v : v;
    case CSpreadInfo::FinalPlus: return factor + v;
    case CSpreadInfo::FinalMinus: return v - factor;
    default: return v;
    }
}

} // namespace

void CSpreadInfo::Clear()
{
    // Zero is a real code for each operator, not "none". The final step becomes FinalTimes with
    // factor 0, so a cleared spread computes to 0 even while its legs are set.
    m_nCombineOp = m_nLeg1Op = m_nLeg2Op = m_nLeg1Field = m_nLeg2Field = m_nFinalOp = 0;
    m_dFinalFactor = m_dLeg1Factor = m_dLeg2Factor = 0.0;
    m_strLeg1.clear();
    m_strLeg2.clear();
    m_strName.clear();
    m_cDirection = 0;
    m_dValue = m_dReference = m_dChange = 0.0;
}

bool CSpreadInfo::Load(const std::string& name)
{
    Clear();
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(tvl::MapPath(".\\$TvlSpreads.dat"), lines))
        return false;
    for (const auto& line : lines) {
        CSpreadRow row;
        // Only the name from the file is trimmed, so a name passed in with blanks around it
        // matches nothing. A line that does not parse is passed over.
        if (!row.ParseLine(line) || Trim(row.Name) != name)
            continue;
        // Only the leg names are taken here. The quote pointers still refer to the earlier legs
        // until the caller sets them to match.
        m_strName = Trim(row.Name);
        m_strLeg1 = Trim(row.Text2);
        m_strLeg2 = Trim(row.Text3);
        m_nCombineOp = row.Int[0];
        m_nLeg1Op = row.Int[1];
        m_nLeg2Op = row.Int[2];
        m_nLeg1Field = row.Int[3];
        m_nLeg2Field = row.Int[4];
        m_nFinalOp = row.Int[5];
        m_dFinalFactor = row.Amount[0];
        m_dLeg1Factor = row.Amount[1];
        m_dLeg2Factor = row.Amount[2];
        return true;
    }
    return false;
}

bool CSpreadInfo::Compute(int field1, int field2, double& result) const
{
    // On this return result is untouched, which is why both callers set their target to 0 first.
    if (!m_pLeg1 || !m_pLeg2 || !Permitted(m_pStationCfg, *m_pLeg1) || !Permitted(m_pStationCfg, *m_pLeg2))
        return false;
    using tvl::cache::ApplySpreadOp;
    using tvl::cache::SpreadLegPrice;
    // Each leg is adjusted by its own factor before the two are combined. Prices 50 and 20,
    // multiplied by 1 and 2 and then subtracted, give 50 - 40 = 10; FinalTimes with factor 1 keeps
    // 10.
    const double a = ApplySpreadOp(m_nLeg1Op, SpreadLegPrice(*m_pLeg1, field1), m_dLeg1Factor);
    const double b = ApplySpreadOp(m_nLeg2Op, SpreadLegPrice(*m_pLeg2, field2), m_dLeg2Factor);
    result = Final(m_nFinalOp, m_dFinalFactor, ApplySpreadOp(m_nCombineOp, a, b));
    return true;
}

void CSpreadInfo::UpdateChange()
{
    m_dChange = m_dValue - m_dReference;
    // The narrow band around zero keeps rounding noise from showing a direction: 0.1 + 0.2 - 0.3
    // leaves about 5.6e-17, which counts as unchanged.
    m_cDirection = m_dChange > 1e-10 ? 'U' : m_dChange < -1e-10 ? 'D' : '?';
}

void CSpreadInfo::CalcLast()
{
    m_dValue = 0.0;
    m_dChange = 0.0;
    if (!Compute(m_nLeg1Field, m_nLeg2Field, m_dValue))
        return;
    UpdateChange();
}

// CalcLast and this method both end in UpdateChange, so they can run in either order. Until the
// reference is computed it is 0, and the change equals the whole value.
void CSpreadInfo::CalcReference()
{
    m_dReference = 0.0;
    m_dChange = 0.0;
    if (!Compute(kReferenceField, kReferenceField, m_dReference))
        return;
    UpdateChange();
}
