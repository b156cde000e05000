// Rules of the hotkeys page's list: defaults, missing action hotkeys, ids, order and saving.
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyCodes.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kEsc = 0x1B, kSpace = 0x20;
// This is the Alt bit of CHotKeyRow::Modifiers, not the accelerator flag FALT, which has another
// value.
constexpr unsigned kAlt = 4;

// Key 0 means the action is listed without a key. Letters can be written as characters because
// their virtual-key codes equal the upper-case ASCII codes.
struct DefaultAction {
    int action;
    int key;
    unsigned modifiers;
};

// The built-in action hotkeys, in the order they are added.
const std::vector<DefaultAction>& DefaultActions()
{
    static const std::vector<DefaultAction> list = [] {
        std::vector<DefaultAction> v = {
            {9, kEsc, 0},      {22, 'A', kAlt}, {13, 'B', kAlt}, {24, 'E', kAlt}, {21, 'H', kAlt},
            {20, 'L', kAlt},   {25, 'M', kAlt}, {26, 'N', kAlt}, {16, 'O', kAlt}, {12, 'P', kAlt},
            {11, 'Q', kAlt},   {18, 'R', kAlt}, {14, 'S', kAlt}, {15, 'T', kAlt}, {19, 'V', kAlt},
            {17, 'W', kAlt},   {10, 'X', kAlt}, {23, 'Y', kAlt}, {27, 0, 0},      {30, 0, 0},
            {31, 0, 0},        {32, 0, 0},      {33, 0, 0},      {34, kSpace, 0},
        };
        for (int a = 35; a <= 42; ++a)
            v.push_back({a, 0, 0});
        v.push_back({44, 0, 0});
        v.push_back({43, 0, 0});
        for (int a : {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 66})
            v.push_back({a, 0, 0});
        return v;
    }();
    return list;
}

// Action hotkeys added when the file lacks them, in that order (9 with Esc as a setting says).
const std::vector<DefaultAction>& MissingActions()
{
    // Actions 11 to 15 are among the defaults but not here, so a loaded file that lacks them is
    // not topped up with them. The order decides which id each added action gets.
    static const std::vector<DefaultAction> list = [] {
        std::vector<DefaultAction> v = {
            {9, kEsc, 0},     {10, 'X', kAlt}, {16, 'O', kAlt}, {17, 'W', kAlt}, {18, 'R', kAlt},
            {19, 'V', kAlt},  {20, 'L', kAlt}, {21, 'H', kAlt}, {22, 'A', kAlt}, {23, 'Y', kAlt},
            {24, 'E', kAlt},  {25, 'M', kAlt}, {26, 'N', kAlt}, {27, 0, 0},      {30, 0, 0},
            {31, 0, 0},       {32, 0, 0},      {33, 0, 0},      {34, kSpace, 0},
        };
        for (int a = 35; a <= 42; ++a)
            v.push_back({a, 0, 0});
        v.push_back({44, 0, 0});
        v.push_back({43, 0, 0});
        for (int a : {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 56, 55, 60, 61, 62, 63, 66})
            v.push_back({a, 0, 0});
        return v;
    }();
    return list;
}

int KindRank(int kind)
{
    // Puts order hotkeys ahead of the actions, although their kind number is the higher one.
    return kind == hk::kKindOrder ? 0 : kind;
}

// Header texts become comment lines of their own, whatever the language library holds.
std::string HeaderLine(std::string text)
{
    // Strips the text's own line ends so that exactly one is added below: "Keys\r\n" becomes "*
    // Keys\n".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty() || text[0] != '*')
        text = "* " + text;
    return text + "\n";
}

} // namespace

void CHotkeyList::LoadLines(const std::vector<std::string>& lines)
{
    m_rows.clear();
    for (const std::string& line : lines) {
        // A fresh row for each line is needed because Parse does not reset: fields absent from a
        // line would otherwise keep the values of the line before.
        CHotKeyRow r;
        r.Parse(line);
        AddRow(r);
    }
}

// With a file, its rows are read first and only then topped up, since both the new ids and the key
// check depend on the rows present. Without one, the list holds just the defaults, and no warning
// or count is reported.
CHotkeyList::LoadResult CHotkeyList::Load(bool escKeyCancels)
{
    LoadResult result;
    std::vector<std::string> lines;
    if (!hk::ReadHotKeyLines(hk::kHotKeyFile, lines)) {
        m_rows.clear();
        AddDefaults();
        return result;
    }
    result.fileFound = true;
    LoadLines(lines);
    // Starting at 11000 means that in a list without higher ids the first added action gets 11001.
    int highest = hk::kFirstCommandId;
    for (const auto& r : m_rows)
        highest = std::max<int>(highest, r->CommandId);
    result.keyWarning = AddMissingActionHotkeys(highest, escKeyCancels, &result.added);
    return result;
}

// Appends to whatever the list holds, so Load clears it first. No CommandId is assigned here;
// SaveText numbers the rows that are still below 11000.
void CHotkeyList::AddDefaults()
{
    for (const DefaultAction& d : DefaultActions()) {
        CHotKeyRow r;
        r.Version1 = true;
        r.Kind = hk::kKindAction;
        r.Action = d.action;
        r.VirtualKey = static_cast<std::uint16_t>(d.key);
        r.Modifiers = static_cast<std::uint16_t>(d.modifiers);
        r.RepeatCount = 1;
        AddRow(r);
    }
    // The keys are F1, F2 and F3, with actions 2, 3 and 1.
    for (const auto& [key, action] : {std::pair{0x70, 2}, std::pair{0x71, 3}, std::pair{0x72, 1}}) {
        CHotKeyRow r;
        r.Version1 = true;
        r.Kind = hk::kKindOrder;
        r.VirtualKey = static_cast<std::uint16_t>(key);
        r.Action = action;
        r.Quantity = 1000;
        r.RepeatCount = 1;
        r.LimitBase = HkText(2879);
        r.Account = r.Destination = r.Tif = r.Currency = HkText(2600);
        AddRow(r);
    }
}

// Appends the actions that HasAction does not find, giving each an id at once. An action whose Alt
// key is taken is still added, only without a key, and the result reports that.
bool CHotkeyList::AddMissingActionHotkeys(int highestId, bool escKeyCancels, int* added)
{
    bool warn = false;
    int next = highestId;
    int count = 0;
    for (const DefaultAction& d : MissingActions()) {
        if (HasAction(d.action))
            continue;
        // Ids go upwards from the highest one; past 12999 the lowest free id is taken instead, and
        // with none free the action is left out (its id would collide with the second range).
        int id = next + 1;
        // Rebuilt on each pass because AddRow has just added an id that the next one must not
        // repeat.
        std::vector<int> used;
        for (const auto& r : m_rows)
            used.push_back(r->CommandId);
        if (id > hk::kLastCommandId || std::find(used.begin(), used.end(), id) != used.end())
            id = NextFreeCommandId(used);
        if (id == 0)
            break;
        // An id taken from a gap does not lower `next`. With a highest id of 12999, the candidate
        // is 13000 every time, so each further action goes through the search for the lowest free
        // id.
        next = std::max(next, id);
        CHotKeyRow r;
        r.Version1 = true;
        r.Kind = hk::kKindAction;
        r.Action = d.action;
        r.RepeatCount = 1;
        r.CommandId = static_cast<std::uint16_t>(id);
        // Action 9 joins the list even when Esc is not to cancel; it then has no key.
        if (d.action == 9) {
            if (escKeyCancels)
                r.VirtualKey = kEsc;
        } else if (d.modifiers == kAlt) {
            // Only the Alt letters are compared with the existing rows, so the warning can come
            // from here alone.
            if (IsKeyUsed(d.key, kAlt))
                warn = true;
            else {
                r.VirtualKey = static_cast<std::uint16_t>(d.key);
                r.Modifiers = kAlt;
            }
        } else {
            r.VirtualKey = static_cast<std::uint16_t>(d.key);
        }
        AddRow(r);
        ++count;
    }
    if (added)
        *added = count;
    return warn;
}

CHotKeyRow& CHotkeyList::AddRow(const CHotKeyRow& row)
{
    // Stores a copy on the heap. The returned reference therefore survives later additions and
    // sorting, and ends only when the row is deleted or the list is reloaded.
    m_rows.push_back(std::make_unique<CHotKeyRow>(row));
    return *m_rows.back();
}

void CHotkeyList::Sort()
{
    // Rows that compare equal keep their order. Only the pointers move, but positions change, so
    // an index taken before sorting may name another row afterwards.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const auto& a, const auto& b) { return CompareRows(*a, *b); });
}

bool CHotkeyList::CompareRows(const CHotKeyRow& a, const CHotKeyRow& b)
{
    const int ka = KindRank(a.Kind), kb = KindRank(b.Kind);
    if (ka != kb)
        return ka < kb;
    // Testing `a` is enough: the ranks are equal here, and only kind 3 has rank 3. Actions follow
    // their displayed text, so their order depends on the language.
    if (a.Kind == hk::kKindAction)
        return hk::ActionText(a.Action) < hk::ActionText(b.Action);
    if (a.Modifiers != b.Modifiers)
        return a.Modifiers < b.Modifiers;
    return a.VirtualKey < b.VirtualKey;
}

bool CHotkeyList::Delete(std::size_t index)
{
    // An action hotkey is refused as well as an index past the end. After a deletion the later
    // rows move down by one.
    if (index >= m_rows.size() || m_rows[index]->Kind != hk::kKindOrder)
        return false;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void CHotkeyList::DeleteAllOrders()
{
    std::erase_if(m_rows, [](const auto& r) { return r->Kind == hk::kKindOrder; });
}

// Modifiers must match in full, the extended bit included. Key 0 would match rows without a key,
// so callers must rule it out first.
bool CHotkeyList::IsKeyUsed(int key, unsigned modifiers, const CHotKeyRow* except) const
{
    for (const auto& r : m_rows)
        if (r.get() != except && r->VirtualKey == key && r->Modifiers == modifiers)
            return true;
    return false;
}

bool CHotkeyList::HasAction(int action) const
{
    for (const auto& r : m_rows)
        if (r->Kind == hk::kKindAction && r->Action == action)
            return true;
    return false;
}

// Names are compared with case, and an empty name matches unnamed rows, so the edit checks skip
// the call for one.
bool CHotkeyList::IsNameUsed(const std::string& name, const CHotKeyRow* except) const
{
    for (const auto& r : m_rows)
        if (r.get() != except && r->Name == name)
            return true;
    return false;
}

// Looks only at `used`, not at the rows, so a caller handing out several ids must add each one
// before asking again. The 0 for a full range is no valid id and must be tested.
int CHotkeyList::NextFreeCommandId(const std::vector<int>& used) const
{
    const std::set<int> taken(used.begin(), used.end());
    for (int id = hk::kFirstCommandId; id <= hk::kLastCommandId; ++id)
        if (!taken.count(id))
            return id;
    return 0;
}

// Adds the distinct ids in range to the rows that SaveText has yet to number. Of the 2000 ids,
// 1999 spoken for still gives true and 2000 gives false. Ids shared by two rows count once, and
// ids above 12999 take no place.
bool CHotkeyList::HasFreeCommandId() const
{
    std::size_t withId = 0, without = 0;
    std::set<int> ids;
    for (const auto& r : m_rows) {
        if (r->Kind != hk::kKindAction && r->Kind != hk::kKindOrder)
            continue;
        if (r->CommandId >= hk::kFirstCommandId && r->CommandId <= hk::kLastCommandId)
            ids.insert(r->CommandId);
        else if (r->CommandId < hk::kFirstCommandId)
            ++without;
    }
    withId = ids.size();
    const std::size_t range = hk::kLastCommandId - hk::kFirstCommandId + 1;
    return withId + without < range;
}

std::string CHotkeyList::SaveText()
{
    // All existing ids are collected before any is given out; otherwise a new row could take the
    // id of a row further down the list.
    std::vector<int> used;
    for (const auto& r : m_rows)
        if ((r->Kind == hk::kKindAction || r->Kind == hk::kKindOrder) && r->CommandId >= hk::kFirstCommandId)
            used.push_back(r->CommandId);
    std::string text = HeaderLine(HkText(2991)) + HeaderLine(HkText(6536)) + HeaderLine(HkText(6537));
    for (const auto& r : m_rows) {
        if (r->Kind != hk::kKindAction && r->Kind != hk::kKindOrder)
            continue;
        if (r->CommandId < hk::kFirstCommandId) {
            const int id = NextFreeCommandId(used);
            // The id is written back to the row, so a second save keeps the same number, and it
            // joins `used` so that the next new row gets another.
            r->CommandId = static_cast<std::uint16_t>(id);
            used.push_back(id);
        }
        text += r->Format();
        text += '\n';
    }
    return text;
}

bool CHotkeyList::SaveFile(std::string* error)
{
    // Only the temporary file is written. SaveText runs first, so the rows keep their new ids even
    // when the write fails.
    return hk::WriteHotKeyText(hk::kHotKeyTmpFile, SaveText(), error);
}
