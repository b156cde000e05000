// Desk drops, the desk bar's list and the desk checks of the algo window.
#include "FrontEnd/Zari/algo/window/AlgoDeskOrders.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
// Parses dropped desk text, lists desk orders by record id and works out what a child order takes
// from its desk order. CAlgoDeskList keeps two states: m_nSel, an index into m_Entries, and
// m_nChosen, a record id that can be 0 while an entry is still selected. The list stores just the
// formatted text and the id, and asks m_Lookup again when it needs an order's facts.
constexpr const char* kDeskPrefix = "_TVL~";

bool ReadDeskNumber(const std::string& field, int& out)
{
    // strtol sets errno on overflow but does not clear it, so an old error would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(field.c_str(), &end, 10);
    // *end catches trailing text such as "12a"; the INT range test matters where long is wider
    // than int.
    if (field.empty() || end == nullptr || *end != 0 || errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

bool IsAlgoDeskDrop(const std::string& text) { return text.rfind(kDeskPrefix, 0) == 0; }

std::optional<AlgoDeskDrop> ParseAlgoDeskDrop(const std::string& text)
{
    if (!IsAlgoDeskDrop(text))
        return std::nullopt;
    AlgoDeskDrop d;
    // The two arrays run in parallel by field position: exactly one of texts[i] and numbers[i] is
    // set, so a new field needs an entry in both and a higher loop count.
    std::string* texts[] = {&d.Side, &d.Symbol, &d.Price, nullptr, &d.Acct, nullptr, nullptr, &d.Tif, &d.Dest};
    int* numbers[] = {nullptr, nullptr, nullptr, &d.Qty, nullptr, &d.RecordId, &d.Flag, nullptr, nullptr};
    const std::size_t stop = std::min(text.find('|'), text.size());
    std::size_t pos = std::char_traits<char>::length(kDeskPrefix);
    for (int i = 0; i < 9; ++i) {
        const std::size_t end = text.find('~', pos);
        // A "~" beyond stop belongs to the next record, so a record with eight fields fails
        // instead of borrowing one from its neighbour.
        if (end == std::string::npos || end > stop || end == pos || end - pos > kAlgoDeskFieldMax)
            return std::nullopt;
        const std::string field = text.substr(pos, end - pos);
        if (texts[i])
            *texts[i] = field;
        else if (!ReadDeskNumber(field, *numbers[i]))
            return std::nullopt;
        pos = end + 1;
    }
    return d;
}

AlgoDeskRecord AlgoDeskRecordOf(const AlgoDeskDrop& drop)
{
    // Filled by position: the four strings must follow the member order of AlgoDeskRecord, as a
    // swap would still compile.
    return AlgoDeskRecord{drop.Flag != 0, drop.Acct, drop.Tif, drop.Price, drop.Dest};
}

std::string AlgoDeskEntryText(const AlgoDeskFacts& o, const std::string& sideText)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s %d (%d) %s %s %s %s - %d", sideText.c_str(), o.Qty, o.Leaves, o.Symbol.c_str(),
                  o.PriceText.c_str(), o.Dest.c_str(), o.Acct.c_str(), o.RecordId);
    return buf;
}

CAlgoDeskList::CAlgoDeskList(Lookup lookup, std::function<std::string(char)> sideText)
    : m_Lookup(std::move(lookup)), m_SideText(std::move(sideText))
{
}

int CAlgoDeskList::IndexOf(int recordId) const
{
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].RecordId == recordId)
            return static_cast<int>(i);
    return -1;
}

CAlgoDeskList::Outcome CAlgoDeskList::Add(int recordId)
{
    const std::optional<AlgoDeskFacts> o = m_Lookup ? m_Lookup(recordId) : std::nullopt;
    if (!o)
        return kMissing;
    if (o->Instrument != 'E')
        return kNotEquity;
    // An order already listed is selected again with its text as it was, so no id appears twice.
    m_nSel = IndexOf(recordId);
    if (m_nSel < 0) {
        m_Entries.push_back({AlgoDeskEntryText(*o, m_SideText(o->Side)), recordId});
        m_nSel = static_cast<int>(m_Entries.size()) - 1;
    }
    m_nChosen = recordId;
    return kChosen;
}

CAlgoDeskList::Outcome CAlgoDeskList::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Entries.size()))
        return kNothing;
    // The selection follows the combo before the lookup, so on kMissing m_nSel has moved while
    // m_nChosen keeps its earlier id.
    m_nSel = index;
    const int id = m_Entries[static_cast<std::size_t>(index)].RecordId;
    if (!m_Lookup || !m_Lookup(id))
        return kMissing;
    m_nChosen = id;
    return kChosen;
}

CAlgoDeskList::Outcome CAlgoDeskList::OnUpdate(int recordId, int leaves)
{
    const int at = IndexOf(recordId);
    if (at < 0)
        return kNothing;
    // Taken before the erase, which shifts later indexes. With ids 5, 7, 9 and 9 selected at index
    // 2, removing 5 makes IndexOf(9) give 1.
    const int selectedId = m_nSel >= 0 ? m_Entries[static_cast<std::size_t>(m_nSel)].RecordId : 0;
    if (leaves > 0) {
        // Written again where it stood; the selection stays on the order it named.
        if (const std::optional<AlgoDeskFacts> o = m_Lookup ? m_Lookup(recordId) : std::nullopt)
            m_Entries[static_cast<std::size_t>(at)].Text = AlgoDeskEntryText(*o, m_SideText(o->Side));
        return kNothing;
    }
    m_Entries.erase(m_Entries.begin() + at);
    if (selectedId == recordId) {
        m_nSel = -1;
        if (m_nChosen == recordId) {
            m_nChosen = 0;
            return kLostSelected;
        }
        return kNothing;
    }
    m_nSel = selectedId ? IndexOf(selectedId) : -1;
    return kNothing;
}

void CAlgoDeskList::Forget() { m_nChosen = 0; }

int AlgoDeskQuantity(int setting, const AlgoDeskFacts& order, int childQty, int defaultQty)
{
    const int q = setting == 1 ? order.Leaves : setting == 2 ? order.Qty - childQty : defaultQty;
    // With 500 ordered, 200 left and setting 2, 400 in child orders gives 100, while 500 gives 0
    // and so falls back to 200.
    return q < 1 || q > order.Leaves ? order.Leaves : q;
}

std::string AlgoDeskDestination(const AlgoDeskRecord& record, const std::string& windowDefault,
                                const std::string& applicationDefault)
{
    if (!record.Dest.empty() && record.Dest != kAlgoUseGlobalDefault)
        return record.Dest;
    return windowDefault == "*" ? applicationDefault : windowDefault;
}

AlgoDeskLink CheckAlgoDeskLink(const AlgoDeskFacts* chosen, const AlgoDeskRecord* record, const std::string& symbol,
                               char side)
{
    AlgoDeskLink r;
    if (!chosen)
        r.Message = "No desk order is currently selected.";
    else if (symbol != chosen->Symbol)
        r.Message = "Symbol does not match currently selected desk order.";
    else if (side != chosen->Side)
        r.Message = "Side does not match currently selected desk order.";
    // Leaving here keeps ParentRecordId and FlagBits at 0, and a null chosen is not read below.
    if (!r.Message.empty())
        return r;
    r.ParentRecordId = chosen->RecordId;
    r.FlagBits = 0x1000000u | (record && record->Flag ? 0x100u : 0u);
    return r;
}
