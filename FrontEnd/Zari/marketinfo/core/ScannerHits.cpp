// The scanner's hit list, its pool and the binding of hits to display slots.
#include "FrontEnd/Zari/marketinfo/core/ScannerHits.h"

#include <algorithm>
#include <cstdio>

namespace tvl::marketinfo {

namespace {

// Turns each scanner hit into one text-ready record per condition it meets and binds the records
// that pass the filters to a fixed set of display slots. Live hits enter at the head of m_Hits and
// snapshot items at the tail; both take a record from the pool, fill and format it, then trim the
// list from its old end. The slots hold bare pointers into that list, so AssignRows has to run
// after hits or filters change and before the slots are read. Dropped records go back to the pool
// while it has room.
bool Carries(const ScannerHit& h, int condition)
{
    switch (condition) {
    case 1: return (h.Flags & 0x04) != 0;
    case 2: return (h.Flags & 0x01) != 0;
    case 3: return (h.Flags & 0x08) != 0;
    case 4: return (h.Flags & 0x02) != 0;
    case 5: return h.LastSize > 0;
    default: return false;
    }
}

std::string PlainPrice(double p)
{
    char b[32];
    // snprintf stops within the 32 bytes, so a huge number is cut short; 12.5 gives "12.50".
    std::snprintf(b, sizeof b, "%.2f", p);
    return b;
}

} // namespace

CScannerHits::CScannerHits()
    : FormatPrice(&PlainPrice), FormatQty([](int q) { return std::to_string(q); }),
      FormatTime([](const std::string& t) { return t; })
{
}

void CScannerHits::Blank()
{
    // Records are blanked in place, so the kept count stays the same; with condition 0 they fail
    // Shown, and AssignRows leaves the slots empty.
    for (auto& r : m_Hits)
        *r = ScannerRow();
    for (auto& r : m_Pool)
        *r = ScannerRow();
    AssignRows();
}

std::unique_ptr<ScannerRow> CScannerHits::Take()
{
    if (m_Pool.empty())
        return std::make_unique<ScannerRow>();
    // The record is moved out before pop_back destroys its place, then reset so that nothing of
    // its former hit remains.
    std::unique_ptr<ScannerRow> r = std::move(m_Pool.back());
    m_Pool.pop_back();
    *r = ScannerRow();
    return r;
}

void CScannerHits::Fill(ScannerRow& r, const ScannerHit& hit, int condition) const
{
    r.Item = hit;
    r.Condition = condition;
    Format(r);
}

void CScannerHits::Format(ScannerRow& r) const
{
    // A blank record skips FormatTime, which would otherwise be handed an empty time.
    r.TimeText = r.Condition == 0 ? std::string() : FormatTime(r.Item.Time);
    static const char* const kTexts[6] = {"", "52 Wk High", "High", "52 Wk Low", "Low", "Last Size"};
    r.ConditionText = r.Condition >= 0 && r.Condition <= 5 ? kTexts[r.Condition] : "";
    switch (r.Condition) {
    case 1: r.ValueText = FormatPrice(r.Item.High52); break;
    case 2: r.ValueText = FormatPrice(r.Item.High); break;
    case 3: r.ValueText = FormatPrice(r.Item.Low52); break;
    case 4: r.ValueText = FormatPrice(r.Item.Low); break;
    case 5: r.ValueText = FormatQty(r.Item.LastSize); break;
    default: r.ValueText.clear(); break;
    }
}

void CScannerHits::Trim()
{
    while (m_Hits.size() > kMaxKept) {
        // The back of the list goes first. Once the pool holds kMaxKept records, pop_back frees
        // the record instead.
        if (m_Pool.size() < kMaxKept)
            m_Pool.push_back(std::move(m_Hits.back()));
        m_Hits.pop_back();
    }
}

bool CScannerHits::OnLive(const ScannerHit& hit, bool permitted)
{
    if (hit.Entitlement != 127 && !permitted)
        return false;
    ScannerHit copy = hit;
    copy.Entitlement = 127;
    // Each record is pushed in front of the last one: flags 0x05 with LastSize 200 meet conditions
    // 1, 2 and 5 and read 5, 2, 1 from the top.
    for (int c = 1; c <= 5; ++c) {
        if (!Carries(hit, c))
            continue;
        std::unique_ptr<ScannerRow> r = Take();
        Fill(*r, copy, c);
        m_Hits.push_front(std::move(r));
    }
    Trim();
    return true;
}

void CScannerHits::OnSnapshot(const ScannerHit& hit, bool permitted)
{
    ScannerHit copy = hit;
    if (!permitted) {
        copy.High = copy.Low = copy.High52 = copy.Low52 = 0.0;
        copy.LastSize = 0;
    }
    for (int c = 5; c >= 1; --c) {
        // The test uses the original hit, not the zeroed copy, so a size of 200 without permission
        // still gives a condition 5 record, formatted from 0.
        if (!Carries(hit, c))
            continue;
        std::unique_ptr<ScannerRow> r = Take();
        Fill(*r, copy, c);
        m_Hits.push_back(std::move(r));
    }
    Trim();
}

bool CScannerHits::Shown(const ScannerRow& r) const
{
    bool on = false;
    switch (r.Condition) {
    case 1: on = Show.High52; break;
    case 2: on = Show.High; break;
    case 3: on = Show.Low52; break;
    case 4: on = Show.Low; break;
    case 5: on = Show.LastSz; break;
    default: return false;
    }
    // Without MultiSym the set is ignored; with MultiSym and an empty set nothing is shown.
    return on && (!Show.MultiSym || Symbols.count(r.Item.Sym) != 0);
}

void CScannerHits::AssignRows()
{
    // Cleared first, so slots beyond the last shown record stay null and no pointer from the
    // former binding survives.
    m_Slots.fill(nullptr);
    std::size_t slot = 0;
    for (std::size_t i = 0; i < m_Hits.size(); ++i) {
        if (!Shown(*m_Hits[i]))
            continue;
        if (slot == kSlots) {
            // The 151st shown line: it and everything older, shown or not, go to the pool.
            for (std::size_t j = i; j < m_Hits.size(); ++j)
                if (m_Pool.size() < kMaxKept)
                    m_Pool.push_back(std::move(m_Hits[j]));
            m_Hits.erase(m_Hits.begin() + static_cast<std::ptrdiff_t>(i), m_Hits.end());
            break;
        }
        m_Slots[slot++] = m_Hits[i].get();
    }
}

void CScannerHits::RefreshTexts()
{
    for (auto& r : m_Hits)
        Format(*r);
}

std::string CScannerHits::CellText(const ScannerRow& r, int column)
{
    switch (column) {
    case 0: return r.TimeText;
    case 1: return r.Item.Sym;
    case 2: return r.ValueText;
    case 3: return r.ConditionText;
    default: return {};
    }
}

std::string CScannerHits::CopyText(const std::vector<int>& columns) const
{
    std::string out;
    for (const ScannerRow* r : m_Slots) {
        if (r == nullptr)
            continue;
        std::string line;
        for (std::size_t i = 0; i < columns.size(); ++i)
            line += (i ? "\t" : "") + CellText(*r, columns[i]);
        // A blank cell text still brings its tab, so a row with nothing but tabs counts as empty.
        if (line.find_first_not_of('\t') == std::string::npos)
            continue;
        out += (out.empty() ? "" : "\r\n") + line;
    }
    return out;
}

std::vector<std::string> CScannerHits::ParseSymbolList(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1) {
        if (comma == from)
            break;
        out.push_back(text.substr(from, comma - from));
    }
    return out;
}

std::string CScannerHits::SymbolListText(const std::set<std::string>& symbols)
{
    std::string out;
    // The comma after the last symbol is needed, since ParseSymbolList drops a piece without one;
    // an empty symbol would end its reading early.
    for (const std::string& s : symbols)
        if (!s.empty())
            out += s + ",";
    return out;
}

} // namespace tvl::marketinfo
