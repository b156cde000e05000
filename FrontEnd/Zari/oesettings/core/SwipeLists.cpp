// The list dialog's rows and OK step and the list editor's checks.
#include "FrontEnd/Zari/oesettings/core/SwipeLists.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"

#include <algorithm>
#include <cwctype>

namespace {
// Marks an option list's key in the single map that holds both kinds of swipe list. The
// constructor cuts it off and WriteBack puts it back, so both must use this constant.
constexpr const char* kOptionSuffix = "_^";

// Narrows the range from both ends: "  AB " gives b = 2 and e = 4, hence "AB". A text of spaces
// alone meets in the middle and gives an empty string. The cast to unsigned char keeps bytes above
// 127 from turning negative before iswspace.
std::string TrimWide(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::iswspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::iswspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}
} // namespace

// Removes every square bracket, also inside the name, not just an outer pair.
std::string StripBrackets(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != '[' && c != ']')
            out += c;
    return out;
}

// Drops empty pieces and repeats, keeping the first occurrence: "A,,B,A" gives A, B. Pieces are
// not trimmed, so " B" and "B" count as different.
DestList SplitDests(const std::string& text)
{
    DestList out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        std::string piece = text.substr(start, comma - start);
        if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(std::move(piece));
        // Past the last piece this becomes size + 1, which ends the loop. A trailing comma merely
        // leads to one more, empty piece.
        start = comma + 1;
    }
    return out;
}

// The separator goes before every element but the first, so there is no trailing comma and
// SplitDests can read the text back.
std::string JoinDests(const DestList& list)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + list[i];
    return out;
}

// Works on copies of the lists and default names; the working lists change just when WriteBack is
// called. Multi mode reads two separate maps, swipe mode one map whose keys tell the two kinds
// apart.
CSwipeListModel::CSwipeListModel(bool multiMode, const SwipeWorkingLists& lists)
    : m_multi(multiMode), m_defEq(lists.defSwipe), m_defOpt(lists.defSwipeOpt)
{
    if (m_multi) {
        for (const auto& [name, dests] : lists.multi)
            m_rows.push_back({name, false, dests});
        for (const auto& [name, dests] : lists.optMulti)
            m_rows.push_back({name, true, dests});
    } else {
        for (const auto& [key, dests] : lists.swipe) {
            // The key "X_^" becomes an option row named "X", while "X" stays an equity row.
            const std::size_t at = key.find(kOptionSuffix);
            if (at != std::string::npos)
                m_rows.push_back({key.substr(0, at), true, dests});
            else
                m_rows.push_back({key, false, dests});
        }
    }
    Sort();
}

// Brackets are ignored, so "[B]" sorts as "B". The sort is stable: rows of equal name keep their
// order, and in multi mode the option list was pushed after its equity namesake.
void CSwipeListModel::Sort()
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row& a, const Row& b) { return StripBrackets(a.name) < StripBrackets(b.name); });
}

// The default is remembered by name, not by row number, so sorting and deleting other rows cannot
// shift it. Multi mode has no defaults.
bool CSwipeListModel::Marked(int row) const
{
    if (m_multi || row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    return r.name == DefaultName(r.option);
}

// Takes the name without brackets and adds them in multi mode, as the rows there carry them. The
// same name may exist once as an equity list and once as an option list.
bool CSwipeListModel::ListExists(const std::string& name, bool option) const
{
    const std::string shown = m_multi ? "[" + name + "]" : name;
    for (const Row& r : m_rows)
        if (r.name == shown && r.option == option)
            return true;
    return false;
}

int CSwipeListModel::Add(std::string name, bool option, const DestList& dests)
{
    // Stripping first prevents doubled brackets when the caller passes a name that already has
    // them.
    if (m_multi)
        name = "[" + StripBrackets(name) + "]";
    m_rows.push_back({name, option, dests});
    const std::size_t added = m_rows.size() - 1;
    // Sort keeps the new row's identity by remembering its position after the sort.
    std::vector<std::size_t> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts positions instead of rows, so the new row can be recognised afterwards by its old
    // index. With A, C and a new B the order is 0, 2, 1, and the returned row is 1.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return StripBrackets(m_rows[a].name) < StripBrackets(m_rows[b].name);
    });
    std::vector<Row> sorted;
    int at = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == added)
            at = static_cast<int>(i);
        // Rows are moved out after the sort has finished, since its comparisons still read the
        // names in m_rows.
        sorted.push_back(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    return at;
}

// Replaces just the destinations. Name and kind stay, so neither the sort order nor the default
// marks need updating.
void CSwipeListModel::EditDests(int row, const DestList& dests)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[static_cast<std::size_t>(row)].dests = dests;
}

void CSwipeListModel::Delete(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // Must come before the erase, while the row can still be read. Clearing the name keeps a
    // deleted list from remaining the default.
    if (Marked(row))
        (m_rows[static_cast<std::size_t>(row)].option ? m_defOpt : m_defEq).clear();
    m_rows.erase(m_rows.begin() + row);
}

void CSwipeListModel::SetDefault(int row, bool option)
{
    if (m_multi || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    // A list can be the default for its own kind alone; a request for the other kind is ignored.
    if (r.option != option)
        return;
    (option ? m_defOpt : m_defEq) = r.name;
}

// Asks one question at a time. Passing true for a question already answered with no lets the next
// call go on to the other kind or close.
CSwipeListModel::OkResult CSwipeListModel::Ok(bool answeredNoEquity, bool answeredNoOption)
{
    if (m_multi)
        return OkResult::Closed;
    // A sole list becomes the default of its kind without a question, replacing any name held
    // there.
    if (m_rows.size() == 1)
        (m_rows[0].option ? m_defOpt : m_defEq) = m_rows[0].name;
    // With no rows at all there is nothing to choose from, so the dialog closes without either
    // question.
    if (!m_rows.empty() && m_defEq.empty() && !answeredNoEquity)
        return OkResult::AskEquityDefault;
    if (!m_rows.empty() && m_defOpt.empty() && !answeredNoOption)
        return OkResult::AskOptionDefault;
    return OkResult::Closed;
}

// Rebuilds the maps from the rows in display order. They are cleared first so that deleted lists
// disappear.
void CSwipeListModel::WriteBack(SwipeWorkingLists& lists) const
{
    auto put = [](ListMapRows& map, const std::string& key, const DestList& dests) {
        for (auto& e : map)
            if (e.first == key) {
                // A repeated key keeps its first place and takes the later destinations, so the
                // map never holds a key twice.
                e.second = dests;
                return;
            }
        map.emplace_back(key, dests);
    };
    if (m_multi) {
        lists.multi.clear();
        lists.optMulti.clear();
        for (const Row& r : m_rows)
            put(r.option ? lists.optMulti : lists.multi, r.name, r.dests);
        // Leaves before the default names are written, so multi mode keeps the working copy's
        // swipe defaults.
        return;
    }
    lists.swipe.clear();
    // The suffix keeps an equity and an option list of the same name apart; without it the later
    // one would overwrite the earlier.
    for (const Row& r : m_rows)
        put(lists.swipe, r.option ? r.name + kOptionSuffix : r.name, r.dests);
    lists.defSwipe = m_defEq;
    lists.defSwipeOpt = m_defOpt;
}

// In multi mode the editor holds the bare name; CSwipeListModel::Add puts the brackets back.
CSwipeDestModel::CSwipeDestModel(bool adding, bool multiMode, std::string name, bool option, DestList dests)
    : m_adding(adding), m_multi(multiMode), m_name(multiMode ? StripBrackets(name) : std::move(name)),
      m_option(option), m_dests(std::move(dests))
{
}

std::string CSwipeDestModel::Caption() const
{
    if (m_multi)
        return m_adding ? "Add Multi List" : "Edit Multi List";
    return HkText(m_adding ? 4619 : 4620);
}

std::string CSwipeDestModel::MessageCaption() const
{
    return m_multi ? "Add/Edit Multi List" : HkText(4621);
}

// Switching between equity and option empties the destinations, as they were picked for the other
// kind. Setting the same kind again keeps them.
void CSwipeDestModel::SetOption(bool option)
{
    if (option != m_option)
        m_dests.clear();
    m_option = option;
}

// Returns 0 on success or the id of the message to show: 2896 for an empty text, 3571 for a
// repeat. The text is trimmed first, so " X1 " counts as a repeat of "X1".
int CSwipeDestModel::AddDest(const std::string& text)
{
    const std::string dest = TrimWide(text);
    if (dest.empty())
        return 2896;
    if (std::find(m_dests.begin(), m_dests.end(), dest) != m_dests.end())
        return 3571;
    m_dests.push_back(dest);
    return 0;
}

void CSwipeDestModel::RemoveDest(int index)
{
    if (index >= 0 && index < static_cast<int>(m_dests.size()))
        m_dests.erase(m_dests.begin() + index);
}

// `to` is the position the entry has after the move. Moving 0 to 2 in A, B, C erases A, leaving B,
// C, then inserts it at 2: B, C, A.
void CSwipeDestModel::MoveDest(int from, int to)
{
    const int n = static_cast<int>(m_dests.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // Copied before the erase, which would destroy the entry.
    std::string d = m_dests[static_cast<std::size_t>(from)];
    m_dests.erase(m_dests.begin() + from);
    m_dests.insert(m_dests.begin() + to, d);
}

// Checks the name, then the destinations, and reports the first failure with its control.
OesCheckFailure CSwipeDestModel::Validate(const CSwipeListModel& owner)
{
    // ListExists adds its own pair of brackets, so typed ones have to go first or a duplicate
    // would be missed. A name made of brackets alone becomes empty and fails below.
    if (m_multi)
        m_name = StripBrackets(m_name);
    // Tested just when adding, because an edited list is itself in the owner's rows and would be
    // found there.
    if (m_adding && owner.ListExists(m_name, m_option))
        return {-1, 0, 1670};
    if (m_name.empty())
        return {4623, 0, 1670};
    // The instrument combo always holds one of its two entries here.
    if (m_dests.empty())
        return {4625, 0, 1270};
    return {};
}
