// CSpreadInfo: one user-defined spread of two legs, read by name from the spread definitions file,
// with its live value, reference value and direction computed from the legs' quote records.
#pragma once
#include <string>
#include <vector>

class CBaseFrame;
class CQuoteInfo;
class CStationCfg;

class CSpreadInfo {
public:
    // Operators of the legs and of their combination.
    enum { OpSubtract = 0, OpAdd = 1, OpMultiply = 2, OpDivide = 3 };
    // Final operations of the combined value v and the final factor f.
    enum { FinalTimes = 0, FinalOver = 1, FinalPlus = 2, FinalMinus = 3 };

    CSpreadInfo() { Clear(); }
    CSpreadInfo(const CSpreadInfo&) = delete;
    CSpreadInfo& operator=(const CSpreadInfo&) = delete;
    ~CSpreadInfo() { m_Windows.clear(); }

    // Numbers 0, texts empty, direction 0; the legs and the windows stay.
    void Clear();
    // Clears, then takes the first line of ".\$TvlSpreads.dat" whose trimmed name equals name (case
    // included); false when there is none or the file is missing.
    bool Load(const std::string& name);
    // The value from the legs' chosen prices; 0 without both legs or with a leg the station does
    // not permit.
    void CalcLast();
    // The reference value from both legs' reference prices (their seventh price field).
    void CalcReference();

    int m_nCombineOp = 0;
    int m_nLeg1Op = 0, m_nLeg2Op = 0;
    int m_nLeg1Field = 0, m_nLeg2Field = 0;  // 0-6: last, bid, ask, high, low, open, reference
    int m_nFinalOp = 0;
    double m_dFinalFactor = 0, m_dLeg1Factor = 0, m_dLeg2Factor = 0;
    std::string m_strLeg1, m_strLeg2, m_strName;
    char m_cDirection = 0;  // 'U', 'D' or '?'
    double m_dValue = 0, m_dReference = 0, m_dChange = 0;

    // Quote records of the cache, not owned; null until the legs are known.
    CQuoteInfo* m_pLeg1 = nullptr;
    CQuoteInfo* m_pLeg2 = nullptr;
    // The station whose permission set gates the legs; without one only unrestricted quotes count.
    const CStationCfg* m_pStationCfg = nullptr;
    // The windows showing the spread, not owned.
    std::vector<CBaseFrame*> m_Windows;

private:
    // Computes the spread from one price field per leg; false when a leg is missing or not permitted.
    bool Compute(int field1, int field2, double& result) const;
    void UpdateChange();
};

namespace tvl::cache {
// Price field 0-6 of a quote record (any other number: field 0).
double SpreadLegPrice(const CQuoteInfo& quote, int field);
// a combined with b by a leg or combination operator; a zero divisor leaves a unchanged.
double ApplySpreadOp(int op, double a, double b);
} // namespace tvl::cache
